#pragma once

#include "document/JsonObject.h"

#include <vector>

namespace tessaly {

// The shapes of translation file a project uses, each with its own rule for
// what the members of a file's top level are.
enum class DocumentFormat {
    // Groups of strings (objects), strings with no group (texts), or both.
    Plain,
    // Flutter's ARB: as Plain, but a member whose key starts with '@' is no
    // string: "@@locale" and the like belong to the file, "@key" to the
    // string "key" (its description, its placeholders).
    Arb,
    // A browser extension's messages.json: every member a string, an object
    // whose "message" is its text, beside its "description" and "placeholders".
    ExtensionMessages,
};

// What a member of a file's top level is.
enum class TopLevelRole {
    String,  // a string with no group
    Group,   // a group of strings
    Hidden,  // kept as it is and not shown: ARB's "@@locale", "@key"
    Other,   // a number, an array, ...: none of these, which a set refuses
};

TopLevelRole roleOf(const JsonObject::Member &member, DocumentFormat format);

// The format of a set's files, from what they hold: ARB where any file has
// an "@@" text ("@@locale": "de") or a string's "@key" object; extension messages where
// every member of every file is an object of "message", "description" and
// "placeholders" only, with "message" a text; else Plain.
DocumentFormat formatOf(const std::vector<const Document *> &documents);
DocumentFormat formatOf(const std::vector<Document> &documents);

}  // namespace tessaly
