#include "DocumentEditor.h"

#include "document/Wtf8.h"
#include "state/DocumentRevision.h"
#include "state/GroupListModel.h"
#include "state/OpenFileSet.h"

namespace tessaly {

namespace {

// The position of the string in the first file's group, or npos.
std::size_t positionInFirst(const std::vector<Document> &documents, const std::string &group, const std::string &key)
{
    const JsonValue *strings = documents.empty() ? nullptr : documents.front().find(group);
    return strings && strings->isObject() ? strings->asObject().indexOf(key) : Document::npos;
}

}  // namespace

DocumentEditor::DocumentEditor(OpenFileSet *set, GroupListModel *rows)
    : m_set(set)
    , m_rows(rows)
{
}

QString DocumentEditor::groupKey(int groupIndex) const
{
    const std::vector<Document> *documents = m_set->documents();
    if (!documents || documents->empty() || groupIndex < 0 || std::size_t(groupIndex) >= documents->front().size())
        return {};
    return qStringFromWtf8(documents->front().at(std::size_t(groupIndex)).key);
}

void DocumentEditor::deleteString(const QString &groupKey, const QString &stringKey)
{
    std::vector<Document> *documents = m_set->documents();
    if (!documents || documents->empty())
        return;
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    const std::size_t groupIndex = documents->front().indexOf(group);
    m_rows->beginRemoveString(groupIndex == Document::npos ? -1 : int(groupIndex),
        positionInFirst(*documents, group, key));
    for (Document &document : *documents) {
        if (JsonValue *value = document.find(group); value && value->isObject())
            value->asObject().remove(key);
    }
    m_rows->endRemoveString();
    m_set->revision()->bump();
}

std::optional<quint64> DocumentEditor::storeTexts(int groupIndex, const QString &groupKey, const QString &stringKey,
    const QStringList &texts)
{
    std::vector<Document> *documents = m_set->documents();
    if (!documents || documents->empty())
        return std::nullopt;
    storeEditedTexts(*documents, groupKey, stringKey, texts);
    const std::size_t position = positionInFirst(*documents, wtf8FromQString(groupKey), wtf8FromQString(stringKey));
    if (position != Document::npos)
        m_rows->stringChanged(groupIndex, position);
    return m_set->revision()->bump(false);
}

AddResult DocumentEditor::addString(int groupIndex, const QString &groupKey, const QString &stringKey,
    const QStringList &texts)
{
    std::vector<Document> *documents = m_set->documents();
    if (!documents)
        return {};
    const AddResult result = tessaly::addString(*documents, groupKey, stringKey, texts);
    if (result.added) {
        m_rows->appendString(groupIndex);
        m_set->revision()->bump();
    }
    return result;
}

AddResult DocumentEditor::addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts)
{
    std::vector<Document> *documents = m_set->documents();
    if (!documents)
        return {};
    const AddResult result = tessaly::addGroup(*documents, groupKey, stringKey, texts);
    if (result.added) {
        m_rows->appendGroup();
        m_set->revision()->bump();
    }
    return result;
}

}  // namespace tessaly
