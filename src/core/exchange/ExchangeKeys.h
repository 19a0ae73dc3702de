#pragma once

#include "document/KeyPath.h"

#include <QString>

#include <optional>

namespace tessaly {

// How a string's key path is spelt in the files handed to translators. A
// key may hold any character, so both spellings escape, and both read back
// to the very keys, WTF-8 bytes and all.

// An XLIFF unit's id, which must be an NMTOKEN: the keys joined by '.';
// in a key, ASCII letters, digits, '_' and '-' stand for themselves, any
// other byte is ':' and two upper-case hex digits ("link.create" →
// "link:2Ecreate"), and an empty key is "::".
QString unitIdOf(const KeyPath &path);
// None for an id that no path gives.
std::optional<KeyPath> pathOfUnitId(const QString &id);

// The path as a person reads it: the keys joined by '/', a '/' or '\' in a
// key after a '\' ("menu/link.create", "a\/b").
QString readablePathOf(const KeyPath &path);
// None where a '\' stands before anything but '/' or '\', or at the end.
std::optional<KeyPath> pathOfReadable(const QString &text);

}  // namespace tessaly
