#pragma once

#include "document/JsonObject.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tessaly {

// Where a string stands under its group: the keys from the group's object
// down to its text, one per level ("link", "create" for a text nested one
// level deeper). A dot in a key is part of the key, never a separator.
using KeyPath = std::vector<std::string>;

// The group's object in the document, or null when the document lacks it or
// holds something other than an object under the key.
const JsonObject *groupObject(const Document &document, std::string_view groupKey);
JsonObject *groupObject(Document &document, std::string_view groupKey);

// The value at the path below the object, or null where a key on the way is missing.
const JsonValue *valueAt(const JsonObject &object, const KeyPath &path);

// The path as the screen shows it: its keys joined by " › ".
QString displayPath(const KeyPath &path);
// The path as messages name it: each key in double quotes, joined by " › ".
QString quotedPath(const KeyPath &path);
QStringList pathToStrings(const KeyPath &path);
KeyPath pathFromStrings(const QStringList &keys);

}  // namespace tessaly
