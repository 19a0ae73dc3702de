/*
 * Walks the source, documents[0], depth first and turns each of its texts into a SetString. The
 * forms of an i18next plural are folded into one entry that bears the plural's name. Walker shares
 * one KeyPath across the walk: it pushes a member's key before visiting it and pops it after, so
 * each emitted path is a copy of the prefix at that moment. Which keys are plural forms is decided
 * by a SuffixPlurals built from the keys at the same path in every document. The free helpers read
 * a plural's forms back from any document by rebuilding each form's key from the plural's name.
 */
#include "SetStrings.h"

#include "check/plural/SuffixPlurals.h"

#include <unordered_set>

namespace tessaly {

namespace {

constexpr std::string_view messageKey = "message";
constexpr std::string_view descriptionKey = "description";
constexpr std::string_view placeholdersKey = "placeholders";

// A null holder (no "@key" beside the string), a holder that is not an object, or a "description"
// that is not a text all give an empty description.
std::string descriptionIn(const JsonValue *holder)
{
    if (!holder || !holder->isObject())
        return {};
    const JsonValue *description = holder->asObject().find(descriptionKey);
    return description && description->isText() ? std::string(description->scalar()) : std::string();
}

// An extension's message: {"message": "...", "description": "...", "placeholders": {...}}.
bool isExtensionMessage(const JsonObject &object)
{
    const JsonValue *message = object.find(messageKey);
    if (!message || !message->isText())
        return false;
    // Any member beyond the three keys, such as a nested string beside "message", makes the object
    // an ordinary group that is walked instead.
    for (const JsonObject::Member &member : object) {
        if (member.key != messageKey && member.key != descriptionKey && member.key != placeholdersKey)
            return false;
    }
    return true;
}

bool isMetadata(const JsonObject &object, std::string_view key)
{
    // "@@locale" is always metadata; "@greeting" is metadata only where the same object holds
    // "greeting", so a lone "@x" is walked as a string of its own.
    return key.starts_with("@@") || (key.starts_with('@') && object.contains(key.substr(1)));
}

class Walker {
public:
    explicit Walker(const std::vector<Document> &documents)
        : m_documents(documents)
    {
    }

    void walk(const JsonObject &object, KeyPath &prefix, std::vector<SetString> &out) const
    {
        // Computed once per object, from the keys every file holds at this same path, so a form
        // held only by a translation still marks the source's keys.
        const SuffixPlurals plurals = pluralsAt(prefix);
        // A plural is emitted once, at its first form: "items_one" and "items_other" both map to
        // "items", and the second insert fails.
        std::unordered_set<std::string> pluralsSeen;
        for (const JsonObject::Member &member : object) {
            if (isMetadata(object, member.key))
                continue;
            // Each branch below leaves the prefix as it found it once the pop at the loop's end
            // runs.
            prefix.emplace_back(member.key);
            if (member.value.isObject()) {
                if (const JsonObject &inner = member.value.asObject(); isExtensionMessage(inner)) {
                    // The path ends in "message", and the description comes from the same object.
                    prefix.emplace_back(messageKey);
                    out.push_back({prefix, inner.find(messageKey), std::nullopt, descriptionIn(&member.value)});
                    prefix.pop_back();
                } else {
                    // Nested objects get their own metadata and plural checks at their own level.
                    walk(inner, prefix, out);
                }
            } else if (member.value.isText()) {
                if (const std::optional<PluralFormKey> form = plurals.formOf(member.key)) {
                    // Overwrites the form's key with the plural's name, which the pop below
                    // removes like any other key.
                    prefix.back() = std::string(form->name);
                    if (pluralsSeen.insert(prefix.back()).second)
                        out.push_back({prefix, nullptr, form->kind, {}});
                } else {
                    // ARB keeps a string's description in a sibling "@key" of the same object.
                    const JsonValue *metadata = object.find('@' + std::string(member.key));
                    out.push_back({prefix, &member.value, std::nullopt, descriptionIn(metadata)});
                }
            }
            prefix.pop_back();
        }
    }

private:
    SuffixPlurals pluralsAt(const KeyPath &path) const
    {
        SuffixPlurals plurals;
        for (const Document &document : m_documents) {
            // For the top level the whole document supplies keys; deeper, only a document whose
            // value at the path is an object contributes.
            const JsonValue *value = path.empty() ? nullptr : valueAt(document, path);
            if (path.empty())
                plurals.addKeysOf(document);
            else if (value && value->isObject())
                plurals.addKeysOf(value->asObject());
        }
        return plurals;
    }

    const std::vector<Document> &m_documents;
};

}  // namespace

std::vector<SetString> setStringsOf(const std::vector<Document> &documents)
{
    std::vector<SetString> strings;
    // Guards documents.front() below.
    if (documents.empty())
        return strings;
    KeyPath prefix;
    Walker(documents).walk(documents.front(), prefix, strings);
    return strings;
}

const JsonObject *holderIn(const Document &document, const KeyPath &path)
{
    // An empty or one-key path is held by the document itself; otherwise the last key is dropped
    // to find the parent.
    if (path.size() <= 1)
        return &document;
    const JsonValue *holder = valueAt(document, KeyPath(path.begin(), path.end() - 1));
    return holder && holder->isObject() ? &holder->asObject() : nullptr;
}

const JsonValue *textAt(const Document &document, const KeyPath &path)
{
    const JsonValue *value = path.empty() ? nullptr : valueAt(document, path);
    return value && value->isText() ? value : nullptr;
}

PluralForms pluralFormsIn(const Document &document, const SetString &plural)
{
    const JsonObject *holder = holderIn(document, plural.path);
    // The last key of a plural's path is its name, which is what formsWithText is given.
    return holder ? formsWithText(*holder, plural.path.back()) : PluralForms();
}

KeyPath formPath(const SetString &plural, PluralCategory category)
{
    KeyPath path = plural.path;
    path.back() = pluralFormKey(path.back(), category);
    return path;
}

const JsonValue *sourceFormText(const Document &source, const SetString &plural, PluralCategory category)
{
    // For a German "few" against English "one"/"other": there is no "items_few", so "items_other"
    // is returned; without an "other", the first category that has a text is used, in category
    // order.
    if (const JsonValue *own = textAt(source, formPath(plural, category)))
        return own;
    if (const JsonValue *other = textAt(source, formPath(plural, PluralCategory::Other)))
        return other;
    for (int i = 0; i < pluralCategoryCount; ++i) {
        if (const JsonValue *first = textAt(source, formPath(plural, PluralCategory(i))))
            return first;
    }
    return nullptr;
}

}  // namespace tessaly
