#include "StringEdits.h"

#include "document/Wtf8.h"

namespace tessaly {

namespace {

JsonObject *groupOf(Document &document, const std::string &groupKey)
{
    JsonValue *group = document.find(groupKey);
    return group && group->isObject() ? &group->asObject() : nullptr;
}

const JsonObject *groupOf(const Document &document, const std::string &groupKey)
{
    const JsonValue *group = document.find(groupKey);
    return group && group->isObject() ? &group->asObject() : nullptr;
}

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

AddResult refused(const QString &why) { return {false, QStringLiteral("Not supported: ") + why}; }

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

}  // namespace

std::vector<EditField> editFieldsFor(const std::vector<Document> &documents, const QString &groupKey,
    const QString &stringKey)
{
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    std::vector<EditField> fields;
    fields.reserve(documents.size());
    for (const Document &document : documents) {
        const JsonObject *strings = groupOf(document, group);
        const JsonValue *value = strings ? strings->find(key) : nullptr;
        if (!value)
            fields.push_back({QString(), true, true});
        else if (value->isText())
            fields.push_back({qStringFromWtf8(value->scalar()), true, false});
        else
            fields.push_back({spellingOf(*value), false, false});
    }
    return fields;
}

bool storeEditedTexts(std::vector<Document> &documents, const QString &groupKey, const QString &stringKey,
    const QStringList &texts)
{
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    bool changed = false;
    for (std::size_t i = 0; i < documents.size() && i < static_cast<std::size_t>(texts.size()); ++i) {
        JsonObject *strings = groupOf(documents[i], group);
        if (!strings)
            continue;
        const QString &text = texts[static_cast<qsizetype>(i)];
        JsonValue *value = strings->find(key);
        if (value && !value->isText())
            continue;
        if (!value && text.isEmpty())
            continue;
        strings->insertOrAssign(key, JsonValue::text(wtf8FromQString(text)));
        changed = true;
    }
    return changed;
}

AddResult addString(std::vector<Document> &documents, const QString &groupKey, const QString &stringKey,
    const QStringList &texts)
{
    if (const QString why = keyRefusal(stringKey, QStringLiteral("string key")); !why.isEmpty())
        return refused(why);
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    for (const Document &document : documents) {
        const JsonObject *strings = groupOf(document, group);
        if (!strings)
            return refused(QStringLiteral("the group \"%1\" is missing from a file").arg(groupKey));
        if (strings->contains(key))
            return refused(QStringLiteral("the string key \"%1\" already exists").arg(stringKey));
    }
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const QString text = texts.value(static_cast<qsizetype>(i));
        groupOf(documents[i], group)->insertOrAssign(key, JsonValue::text(wtf8FromQString(text)));
    }
    return {true, QStringLiteral("Added the string \"%1\" to \"%2\"").arg(stringKey, groupKey)};
}

AddResult addGroup(std::vector<Document> &documents, const QString &groupKey, const QString &stringKey,
    const QStringList &texts)
{
    if (const QString why = keyRefusal(groupKey, QStringLiteral("group key")); !why.isEmpty())
        return refused(why);
    if (!stringKey.isEmpty()) {
        if (const QString why = keyRefusal(stringKey, QStringLiteral("string key")); !why.isEmpty())
            return refused(why);
    }
    const std::string group = wtf8FromQString(groupKey);
    for (const Document &document : documents) {
        if (document.contains(group))
            return refused(QStringLiteral("the group key \"%1\" already exists").arg(groupKey));
    }
    if (documents.empty())
        return refused(QStringLiteral("no file is open"));
    const std::size_t position = documents.front().size();
    const std::string key = wtf8FromQString(stringKey);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        JsonObject strings;
        if (!stringKey.isEmpty())
            strings.insertOrAssign(key, JsonValue::text(wtf8FromQString(texts.value(static_cast<qsizetype>(i)))));
        documents[i].insertAt(position, group, JsonValue::object(std::move(strings)));
    }
    if (stringKey.isEmpty())
        return {true, QStringLiteral("Added the group \"%1\"").arg(groupKey)};
    return {true, QStringLiteral("Added the group \"%1\" with the string \"%2\"").arg(groupKey, stringKey)};
}

}  // namespace tessaly
