#pragma once

#include "document/Section.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// What a file says of a string besides its text. An ARB string "title" has
// its "@title" beside it, an object of its "description" and its
// "placeholders"; an extension's message holds its "description" and
// "placeholders" in its own object.

// The key of the member that belongs to the string and travels with it
// (renamed, removed, copied and restored with it): "@title" for an ARB
// file's "title"; none elsewhere.
std::optional<std::string> companionKey(const Section &section, const KeyPath &path);

// Whether the member of the document's top level travels with one of its
// strings ("@title" beside "title").
bool travelsWithAString(const Document &document, const Section &section, const JsonObject::Member &member);

// The string's description in the document, or empty.
QString descriptionOf(const Document &document, const Section &section, const KeyPath &path);

// The placeholders the document declares for an ARB string, each as its
// text spells one ("{count}"); none elsewhere.
std::vector<std::string> declaredPlaceholders(const Document &document, const Section &section, const KeyPath &path);

}  // namespace tessaly
