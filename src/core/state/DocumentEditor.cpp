#include "DocumentEditor.h"

#include "document/Wtf8.h"
#include "state/DocumentRevision.h"
#include "state/GroupFlags.h"
#include "state/GroupListModel.h"
#include "state/OpenFileSet.h"

namespace tessaly {

DocumentEditor::DocumentEditor(OpenFileSet *set, GroupListModel *rows, GroupFlags *flags)
    : m_set(set)
    , m_rows(rows)
    , m_flags(flags)
{
}

bool DocumentEditor::isGroup(int groupIndex) const
{
    return m_set->documents() && groupIndex >= 0 && std::size_t(groupIndex) < m_set->index().groupCount();
}

QString DocumentEditor::groupKey(int groupIndex) const
{
    return isGroup(groupIndex) ? qStringFromWtf8(m_set->index().groupKey(std::size_t(groupIndex))) : QString();
}

void DocumentEditor::refreshStrings(int groupIndex, std::size_t position, int removed, int inserted)
{
    m_set->index().refreshGroup(std::size_t(groupIndex));
    m_rows->stringsReplaced(groupIndex, position, removed, inserted);
}

void DocumentEditor::deleteString(int groupIndex, const KeyPath &path)
{
    if (!isGroup(groupIndex))
        return;
    const SetIndex &index = m_set->index();
    const std::size_t position = index.stringPosition(std::size_t(groupIndex), path);
    removeString(*m_set->documents(), index.groupKey(std::size_t(groupIndex)), path);
    if (position != SetIndex::npos)
        refreshStrings(groupIndex, position, 1, 0);
    m_set->revision()->bump();
}

std::optional<quint64> DocumentEditor::storeTexts(int groupIndex, const KeyPath &path, const QStringList &texts)
{
    if (!isGroup(groupIndex))
        return std::nullopt;
    SetIndex &index = m_set->index();
    const std::size_t group = std::size_t(groupIndex);
    const std::size_t countBefore = index.stringCount(group);
    storeEditedTexts(*m_set->documents(), index.groupOrder(), index.groupKey(group), path, texts);
    // Typing into the lead file a string it lacked gives the group one more.
    index.refreshGroup(group);
    if (index.stringCount(group) != countBefore)
        m_rows->stringsReplaced(groupIndex, 0, 0, 0);
    else if (const std::size_t position = index.stringPosition(group, path); position != SetIndex::npos)
        m_rows->stringChanged(groupIndex, position);
    return m_set->revision()->bump(false);
}

AddResult DocumentEditor::addString(int groupIndex, const QString &stringKey, const QStringList &texts)
{
    if (!isGroup(groupIndex))
        return {};
    const SetIndex &index = m_set->index();
    const std::size_t countBefore = index.stringCount(std::size_t(groupIndex));
    const AddResult result =
        tessaly::addString(*m_set->documents(), index.groupOrder(), groupKey(groupIndex), stringKey, texts);
    if (result.added) {
        refreshStrings(groupIndex, countBefore, 0, 1);
        m_set->revision()->bump();
    }
    return result;
}

AddResult DocumentEditor::addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts)
{
    if (!m_set->documents())
        return {};
    SetIndex &index = m_set->index();
    const std::size_t position = index.firstFilesGroupCount();
    const AddResult result =
        tessaly::addGroup(*m_set->documents(), index.groupOrder(), position, groupKey, stringKey, texts);
    if (result.added) {
        index.insertGroup(position, wtf8FromQString(groupKey));
        m_flags->insertGroup(int(position));
        m_rows->groupInserted(int(position));
        m_set->revision()->bump();
    }
    return result;
}

}  // namespace tessaly
