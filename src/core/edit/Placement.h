#pragma once

#include "document/Section.h"

#include <QString>

#include <cstddef>

namespace tessaly {

// Where a string and what it needs go in a file that lacks them, and what
// stands at a string's place.

// A group at `position` of the order: right after the nearest group before
// it that the document holds; where it holds none, before its first group
// (after the strings of a mixed file's top level); else at the end.
std::size_t groupInsertionPoint(const Document &document, const GroupOrder &order, std::size_t position);

// A string of the top level: right after the last of the section's strings
// in the document, or of what travels with it; where it holds none, before
// its first group; else at the end.
std::size_t topLevelInsertionPoint(const Document &document, const Section &section);

// What a document holds at a string's place.
enum class Place {
    Text,     // a text, which an edit replaces where it stands
    NonText,  // a number, an array, ...: shown as the file spells it, never overwritten
    Missing,  // nothing, and a text may go there, with what it needs on the way
    Blocked,  // nothing, and a value that is no object (or no string of the section) stands on the way
};
Place placeOf(const Document &document, const Section &section, const KeyPath &path);

// Puts the text at the string's place, creating the group and the objects on
// the way where the document lacks them (see the insertion points above;
// objects inside a group go at the end of their parents, as does a string
// there). A text that is there is replaced where it stands; a new one goes
// at `position` of its object where that is given. Only for a place that is
// Text or Missing.
void putText(Document &document, const GroupOrder &order, const Section &section, const KeyPath &path,
    const QString &text, std::size_t position = JsonObject::npos);

// The object that holds the string's member in the document (the group's,
// a nested one, or the document itself), unshared for a change; null where
// the document does not hold the string.
JsonObject *holderOf(Document &document, const Section &section, const KeyPath &path);

}  // namespace tessaly
