#pragma once

#include "check/plural/PluralCategories.h"
#include "document/JsonObject.h"
#include "document/KeyPath.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// The strings of a set as its plural checks and its exchange with
// translators see them: every text of the source at its key path, with the
// forms of an i18next plural ("items_one", "items_other") as one string.
// Read from the documents alone, whatever their shape: groups of strings,
// nested objects, texts at the top level, ARB's "@key" metadata and an
// extension's {"message", "description"} objects.
struct SetString {
    // From the document's top: the group's key first where the top-level
    // value is an object. A plural's ends in its name ("items",
    // "place_ordinal"), a key that no file holds.
    KeyPath path;
    const JsonValue *text = nullptr;   // a text: its value in the source; null for a plural
    std::optional<PluralKind> plural;  // a plural: counting or ranking
    // What the file tells a translator about it: the "description" of ARB's
    // "@key" beside it, or the one beside an extension's "message".
    std::string description;
};

// The strings of the source, documents[0], in its order; a plural stands
// where its first form does. The other documents tell which keys are forms
// (see SuffixPlurals). Metadata is no string: a key that starts with "@@",
// "@key" beside "key", and the "description" and "placeholders" of an
// object that holds a text "message" and nothing else but those.
std::vector<SetString> setStringsOf(const std::vector<Document> &documents);

// The object that holds a string of the path in the document (the document
// itself for a top-level one), or null.
const JsonObject *holderIn(const Document &document, const KeyPath &path);

// The text at the path, or null where there is none (or no text).
const JsonValue *textAt(const Document &document, const KeyPath &path);

// The forms of the plural that the document holds with a text that is not empty.
PluralForms pluralFormsIn(const Document &document, const SetString &plural);

// The key path of one form of a plural string: "items" → "items_few".
KeyPath formPath(const SetString &plural, PluralCategory category);

// The source's text of a plural for a form of another language: the
// source's own form of it where it has one, else its "other", else its
// first form; null when it has none.
const JsonValue *sourceFormText(const Document &source, const SetString &plural, PluralCategory category);

}  // namespace tessaly
