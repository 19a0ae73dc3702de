/*
 * Decides which of three formats a set of decoded files follows, and what role each top-level
 * member plays under that format. formatOf tests for ARB across every file first, then for
 * extension messages, which needs every member of every file to be a message object. roleOf is
 * then asked once per member with the chosen format.
 */
#include "DocumentFormat.h"

#include <algorithm>
#include <string_view>

namespace tessaly {

namespace {

bool isMessageObject(const JsonValue &value)
{
    if (!value.isObject())
        return false;
    const JsonObject &object = value.asObject();
    const JsonValue *message = object.find("message");
    // A match needs "message" as a text and no key other than the three, so {"message": "Hi",
    // "note": "x"} fails.
    return message && message->isText() && std::all_of(object.begin(), object.end(), [](const JsonObject::Member &m) {
        return m.key == "message" || m.key == "description" || m.key == "placeholders";
    });
}

bool looksLikeArb(const Document &document)
{
    return std::any_of(document.begin(), document.end(), [&](const JsonObject::Member &member) {
        const std::string_view key = member.key.view();
        if (key.starts_with("@@"))
            return member.value.isText();
        // "@hi" counts only as an object beside a top-level text "hi": {"hi": "Hello", "@hi": {}}
        // makes the set ARB.
        if (!key.starts_with('@') || !member.value.isObject())
            return false;
        const JsonValue *string = document.find(key.substr(1));
        return string && string->isText();
    });
}

}  // namespace

TopLevelRole roleOf(const JsonObject::Member &member, DocumentFormat format)
{
    if (format == DocumentFormat::ExtensionMessages)
        return member.value.isObject() ? TopLevelRole::String : TopLevelRole::Other;
    // The '@' test comes before the value's kind, so "@@locale": "de" is Hidden rather than a
    // String.
    if (format == DocumentFormat::Arb && member.key.view().starts_with('@'))
        return TopLevelRole::Hidden;
    if (member.value.isText())
        return TopLevelRole::String;
    return member.value.isObject() ? TopLevelRole::Group : TopLevelRole::Other;
}

DocumentFormat formatOf(const std::vector<const Document *> &documents)
{
    if (std::any_of(documents.begin(), documents.end(), [](const Document *d) { return looksLikeArb(*d); }))
        return DocumentFormat::Arb;
    bool anyMember = false;
    for (const Document *document : documents) {
        for (const JsonObject::Member &member : *document) {
            // One member that is not a message object settles Plain at once.
            if (!isMessageObject(member.value))
                return DocumentFormat::Plain;
            anyMember = true;
        }
    }
    // Empty files, or no files at all, give Plain.
    return anyMember ? DocumentFormat::ExtensionMessages : DocumentFormat::Plain;
}

DocumentFormat formatOf(const std::vector<Document> &documents)
{
    std::vector<const Document *> pointers;
    pointers.reserve(documents.size());
    for (const Document &document : documents)
        pointers.push_back(&document);
    return formatOf(pointers);
}

}  // namespace tessaly
