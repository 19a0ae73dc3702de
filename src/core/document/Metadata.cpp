/*
 * Reads what ARB and extension-message files record about a string besides its text. metadataOf
 * finds the object that holds it: for a top-level ARB string, the "@"-prefixed companion member
 * beside it; for an extension message, the message's own object. descriptionOf and
 * declaredPlaceholders read "description" and "placeholders" from that object. companionKey and
 * travelsWithAString link a string and its "@" member, from either side.
 */
#include "Metadata.h"

#include "document/Wtf8.h"

namespace tessaly {

namespace {

// The object of what the document says of the string, or null.
const JsonObject *metadataOf(const Document &document, const Section &section, const KeyPath &path)
{
    // The companion is looked up on the document's top level, where an ARB file keeps it beside
    // its string.
    if (const std::optional<std::string> companion = companionKey(section, path)) {
        const JsonValue *value = document.find(*companion);
        return value && value->isObject() ? &value->asObject() : nullptr;
    }
    // An extension message's object holds both its text and its metadata, so the string itself
    // serves as the metadata.
    if (section.isTopLevel() && section.format() == DocumentFormat::ExtensionMessages) {
        const JsonValue *message = stringIn(document, section, path);
        return message && message->isObject() ? &message->asObject() : nullptr;
    }
    // Group strings and other formats have no metadata.
    return nullptr;
}

}  // namespace

std::optional<std::string> companionKey(const Section &section, const KeyPath &path)
{
    // Only a one-key path at an ARB top level has a companion: "title" gives "@title", while a
    // nested path or a group's string gives none.
    if (!section.isTopLevel() || section.format() != DocumentFormat::Arb || path.size() != 1)
        return std::nullopt;
    return '@' + path.front();
}

bool travelsWithAString(const Document &document, const Section &section, const JsonObject::Member &member)
{
    const std::string_view key = member.key.view();
    // Only a top-level ARB member whose key starts with '@' can be a companion.
    if (!section.isTopLevel() || section.format() != DocumentFormat::Arb || !key.starts_with('@'))
        return false;
    // The '@' is dropped and the member so named must exist and be one of the section's strings:
    // "@title" travels only while "title" is there, and "@@locale" looks for "@locale".
    const std::size_t string = document.indexOf(key.substr(1));
    return string != Document::npos && section.holds(document.at(string));
}

QString descriptionOf(const Document &document, const Section &section, const KeyPath &path)
{
    const JsonObject *metadata = metadataOf(document, section, path);
    const JsonValue *description = metadata ? metadata->find("description") : nullptr;
    // Missing metadata, a missing description or one that is not text all give an empty string.
    return description && description->isText() ? qStringFromWtf8(description->scalar()) : QString();
}

std::vector<std::string> declaredPlaceholders(const Document &document, const Section &section, const KeyPath &path)
{
    std::vector<std::string> declared;
    // Extension messages are left out here, although metadataOf would find their object.
    if (!companionKey(section, path))
        return declared;
    const JsonObject *metadata = metadataOf(document, section, path);
    const JsonValue *placeholders = metadata ? metadata->find("placeholders") : nullptr;
    if (!placeholders || !placeholders->isObject())
        return declared;
    // Each placeholder key becomes the form a text spells it in: "count" gives "{count}".
    for (const JsonObject::Member &placeholder : placeholders->asObject())
        declared.push_back('{' + std::string(placeholder.key) + '}');
    return declared;
}

}  // namespace tessaly
