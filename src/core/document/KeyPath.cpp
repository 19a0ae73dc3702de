/*
 * Resolves key paths inside a document's JSON objects, and turns paths into QStrings for the
 * screen and for messages, or back from them. Keys are held as WTF-8 bytes, so every conversion
 * goes through the Wtf8 functions.
 */
#include "KeyPath.h"

#include "document/Wtf8.h"

namespace tessaly {

const JsonObject *groupObject(const Document &document, std::string_view groupKey)
{
    const JsonValue *group = document.find(groupKey);
    // A group key that holds text or an array counts as absent, just like a missing one.
    return group && group->isObject() ? &group->asObject() : nullptr;
}

JsonObject *groupObject(Document &document, std::string_view groupKey)
{
    JsonValue *group = document.find(groupKey);
    return group && group->isObject() ? &group->asObject() : nullptr;
}

const JsonValue *valueAt(const JsonObject &object, const KeyPath &path)
{
    const JsonObject *level = &object;
    const JsonValue *value = nullptr;
    // Each key goes down one object level. A value that is not an object ends the walk, so any
    // further key gives null: for "link", "create" with "link" holding text, the second step finds
    // no level.
    for (const std::string &key : path) {
        if (!level)
            return nullptr;
        value = level->find(key);
        if (!value)
            return nullptr;
        level = value->isObject() ? &value->asObject() : nullptr;
    }
    // An empty path never enters the loop and gives null.
    return value;
}

QString displayPath(const KeyPath &path) { return pathToStrings(path).join(QStringLiteral(" \u203A ")); }

QString quotedPath(const KeyPath &path)
{
    QStringList keys;
    for (const std::string &key : path)
        keys.append(QLatin1Char('"') + qStringFromWtf8(key) + QLatin1Char('"'));
    return keys.join(QStringLiteral(" \u203A "));
}

QStringList pathToStrings(const KeyPath &path)
{
    QStringList keys;
    keys.reserve(qsizetype(path.size()));
    for (const std::string &key : path)
        keys.append(qStringFromWtf8(key));
    return keys;
}

KeyPath pathFromStrings(const QStringList &keys)
{
    KeyPath path;
    path.reserve(std::size_t(keys.size()));
    for (const QString &key : keys)
        path.push_back(wtf8FromQString(key));
    return path;
}

}  // namespace tessaly
