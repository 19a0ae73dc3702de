#include "StringEdits.h"

#include "document/Wtf8.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

// The source spelling of a value that is not a text, on one line.
QString spellingOf(const JsonValue &value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Text:
    case JsonValue::Kind::Literal:
        return qStringFromWtf8(value.scalar());
    case JsonValue::Kind::Array:
        return QStringLiteral("[…]");
    case JsonValue::Kind::Object:
        return QStringLiteral("{…}");
    }
    return {};
}

QString notSupported(const QString &why) { return QStringLiteral("Not supported: ") + why; }

// Why a typed key cannot be one, or an empty text. A key of blanks only
// would look like no key at all in the grid.
QString keyRefusal(const QString &key, const QString &kind)
{
    if (key.isEmpty())
        return QStringLiteral("the %1 is empty").arg(kind);
    if (key.trimmed().isEmpty())
        return QStringLiteral("the %1 is blank").arg(kind);
    return {};
}

// Where a group that stands at `position` of the order goes in a document:
// right after the nearest group before it that the document holds, or first.
std::size_t insertionPoint(const Document &document, const GroupOrder &order, std::size_t position)
{
    for (std::size_t before = std::min(position, order.size()); before-- > 0;) {
        if (const std::size_t at = document.indexOf(order[before]); at != Document::npos)
            return at + 1;
    }
    return 0;
}

// The group's object in the document, created where the order places it.
JsonObject &groupCreating(Document &document, const GroupOrder &order, std::string_view groupKey)
{
    if (!document.contains(groupKey)) {
        const auto position = std::find(order.begin(), order.end(), groupKey);
        document.insertAt(insertionPoint(document, order, std::size_t(position - order.begin())),
            std::string(groupKey), JsonValue::object({}));
    }
    return document.find(groupKey)->asObject();
}

// The object that holds the path's last key, with the objects on the way
// created at the end of their parents; null where a value that is no object
// stands in the way.
JsonObject *parentCreating(JsonObject &group, const KeyPath &path)
{
    JsonObject *level = &group;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        JsonValue *value = level->find(path[i]);
        if (!value) {
            level->insertOrAssign(path[i], JsonValue::object({}));
            value = level->find(path[i]);
        }
        if (!value->isObject())
            return nullptr;
        level = &value->asObject();
    }
    return level;
}

// Whether the path can hold a text in the document: no value other than an
// object stands on its way.
bool pathOpen(const Document &document, std::string_view groupKey, const KeyPath &path)
{
    const JsonValue *value = document.find(groupKey);
    for (std::size_t i = 0; value && i < path.size(); ++i) {
        if (!value->isObject())
            return false;
        value = value->asObject().find(path[i]);
    }
    return true;
}

// Gives the member under `key` the key `newKey`, where it stands.
void renameMember(JsonObject &object, const std::string &key, const std::string &newKey)
{
    const std::size_t position = object.indexOf(key);
    if (position == JsonObject::npos)
        return;
    JsonValue value = object.at(position).value;
    object.remove(key);
    object.insertAt(position, newKey, std::move(value));
}

// The object that holds the path's last key in the document, or null.
JsonObject *holderOf(Document &document, std::string_view groupKey, const KeyPath &path)
{
    const JsonObject *strings = groupObject(std::as_const(document), groupKey);
    const KeyPath parentPath(path.begin(), path.end() - 1);
    const JsonValue *parent = strings && !parentPath.empty() ? valueAt(*strings, parentPath) : nullptr;
    if (!strings || (!parentPath.empty() && (!parent || !parent->isObject())))
        return nullptr;
    if (!(parentPath.empty() ? *strings : parent->asObject()).contains(path.back()))
        return nullptr;
    // Only now, for a file that holds it, is the group unshared from a save's snapshot.
    JsonObject *level = groupObject(document, groupKey);
    for (const std::string &key : parentPath)
        level = &level->find(key)->asObject();
    return level;
}

}  // namespace

std::vector<EditField> editFieldsFor(const std::vector<Document> &documents, std::string_view groupKey,
    const KeyPath &path)
{
    std::vector<EditField> fields;
    fields.reserve(documents.size());
    for (const Document &document : documents) {
        const JsonObject *strings = groupObject(document, groupKey);
        const JsonValue *value = strings ? valueAt(*strings, path) : nullptr;
        if (!value)
            fields.push_back({QString(), pathOpen(document, groupKey, path), true});
        else if (value->isText())
            fields.push_back({qStringFromWtf8(value->scalar()), true, false});
        else
            fields.push_back({spellingOf(*value), false, false});
    }
    return fields;
}

bool storeEditedTexts(std::vector<Document> &documents, const GroupOrder &order, std::string_view groupKey,
    const KeyPath &path, const QStringList &texts)
{
    bool changed = false;
    for (std::size_t i = 0; i < documents.size() && i < static_cast<std::size_t>(texts.size()); ++i)
        changed = storeText(documents[i], order, groupKey, path, texts[static_cast<qsizetype>(i)]) || changed;
    return changed;
}

bool storeText(Document &document, const GroupOrder &order, std::string_view groupKey, const KeyPath &path,
    const QString &text, std::size_t position)
{
    if (path.empty())
        return false;
    const JsonObject *strings = groupObject(std::as_const(document), groupKey);
    const JsonValue *stored = strings ? valueAt(*strings, path) : nullptr;
    if (stored ? !stored->isText() : (text.isEmpty() || !pathOpen(document, groupKey, path)))
        return false;
    JsonObject *parent = parentCreating(groupCreating(document, order, groupKey), path);
    if (!parent)
        return false;
    if (stored || position == JsonObject::npos)
        parent->insertOrAssign(path.back(), JsonValue::text(wtf8FromQString(text)));
    else
        parent->insertAt(position, path.back(), JsonValue::text(wtf8FromQString(text)));
    return true;
}

bool removeString(std::vector<Document> &documents, std::string_view groupKey, const KeyPath &path)
{
    if (path.empty())
        return false;
    bool changed = false;
    for (Document &document : documents) {
        if (JsonObject *holder = holderOf(document, groupKey, path))
            changed = holder->remove(path.back()) || changed;
    }
    return changed;
}

QString whyNotAddString(const std::vector<Document> &documents, const QString &groupKey, const KeyPath &path)
{
    if (const QString why = keyRefusal(qStringFromWtf8(path.back()), QStringLiteral("string key")); !why.isEmpty())
        return notSupported(why);
    const std::string group = wtf8FromQString(groupKey);
    for (const Document &document : documents) {
        const JsonValue *value = document.find(group);
        if (value && !value->isObject())
            return notSupported(QStringLiteral("the group \"%1\" is not an object in a file").arg(groupKey));
        if (value && valueAt(value->asObject(), path))
            return notSupported(
                QStringLiteral("the string key \"%1\" already exists").arg(qStringFromWtf8(path.back())));
    }
    return {};
}

EditResult addString(std::vector<Document> &documents, const GroupOrder &order, const QString &groupKey,
    const KeyPath &path, const QStringList &texts)
{
    if (QString why = whyNotAddString(documents, groupKey, path); !why.isEmpty())
        return {false, why};
    const std::string group = wtf8FromQString(groupKey);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const QString text = texts.value(static_cast<qsizetype>(i));
        // A file gets the string with an empty text only where its object is there already.
        const JsonObject *strings = groupObject(std::as_const(documents[i]), group);
        const KeyPath parentPath(path.begin(), path.end() - 1);
        const JsonValue *parent = strings && !parentPath.empty() ? valueAt(*strings, parentPath) : nullptr;
        const bool parentThere = strings && (parentPath.empty() || (parent && parent->isObject()));
        if ((!parentThere && text.isEmpty()) || !pathOpen(documents[i], group, path))
            continue;
        if (JsonObject *holder = parentCreating(groupCreating(documents[i], order, group), path))
            holder->insertOrAssign(path.back(), JsonValue::text(wtf8FromQString(text)));
    }
    return {true, QStringLiteral("Added the string \"%1\" to \"%2\"").arg(displayPath(path), groupKey)};
}

QString whyNotAddGroup(const std::vector<Document> &documents, const QString &groupKey, const QString &stringKey)
{
    if (const QString why = keyRefusal(groupKey, QStringLiteral("group key")); !why.isEmpty())
        return notSupported(why);
    if (!stringKey.isEmpty()) {
        if (const QString why = keyRefusal(stringKey, QStringLiteral("string key")); !why.isEmpty())
            return notSupported(why);
    }
    const std::string group = wtf8FromQString(groupKey);
    for (const Document &document : documents) {
        if (document.contains(group))
            return notSupported(QStringLiteral("the group key \"%1\" already exists").arg(groupKey));
    }
    if (documents.empty())
        return notSupported(QStringLiteral("no file is open"));
    return {};
}

EditResult addGroup(std::vector<Document> &documents, const GroupOrder &order, std::size_t position,
    const QString &groupKey, const QString &stringKey, const QStringList &texts)
{
    if (QString why = whyNotAddGroup(documents, groupKey, stringKey); !why.isEmpty())
        return {false, why};
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        JsonObject strings;
        if (!stringKey.isEmpty())
            strings.insertOrAssign(key, JsonValue::text(wtf8FromQString(texts.value(static_cast<qsizetype>(i)))));
        documents[i].insertAt(insertionPoint(documents[i], order, position), group,
            JsonValue::object(std::move(strings)));
    }
    if (stringKey.isEmpty())
        return {true, QStringLiteral("Added the group \"%1\"").arg(groupKey)};
    return {true, QStringLiteral("Added the group \"%1\" with the string \"%2\"").arg(groupKey, stringKey)};
}

QString whyNotRenameString(const std::vector<Document> &documents, const QString &groupKey, const KeyPath &path,
    const QString &newKey)
{
    if (const QString why = keyRefusal(newKey, QStringLiteral("string key")); !why.isEmpty())
        return notSupported(why);
    KeyPath renamed = path;
    renamed.back() = wtf8FromQString(newKey);
    const std::string group = wtf8FromQString(groupKey);
    for (const Document &document : documents) {
        const JsonObject *strings = groupObject(document, group);
        if (strings && valueAt(*strings, renamed))
            return notSupported(QStringLiteral("the string key \"%1\" already exists").arg(newKey));
    }
    return {};
}

EditResult renameString(std::vector<Document> &documents, const QString &groupKey, const KeyPath &path,
    const QString &newKey)
{
    if (QString why = whyNotRenameString(documents, groupKey, path, newKey); !why.isEmpty())
        return {false, why};
    const std::string group = wtf8FromQString(groupKey);
    for (Document &document : documents) {
        if (JsonObject *holder = holderOf(document, group, path))
            renameMember(*holder, path.back(), wtf8FromQString(newKey));
    }
    return {true,
        QStringLiteral("Renamed the string \"%1\" to \"%2\"").arg(qStringFromWtf8(path.back()), newKey)};
}

QString whyNotRenameGroup(const std::vector<Document> &documents, const QString &newKey)
{
    if (const QString why = keyRefusal(newKey, QStringLiteral("group key")); !why.isEmpty())
        return notSupported(why);
    const std::string key = wtf8FromQString(newKey);
    for (const Document &document : documents) {
        if (document.contains(key))
            return notSupported(QStringLiteral("the group key \"%1\" already exists").arg(newKey));
    }
    return {};
}

EditResult renameGroup(std::vector<Document> &documents, const QString &groupKey, const QString &newKey)
{
    if (QString why = whyNotRenameGroup(documents, newKey); !why.isEmpty())
        return {false, why};
    const std::string group = wtf8FromQString(groupKey);
    for (Document &document : documents)
        renameMember(document, group, wtf8FromQString(newKey));
    return {true, QStringLiteral("Renamed the group \"%1\" to \"%2\"").arg(groupKey, newKey)};
}

}  // namespace tessaly
