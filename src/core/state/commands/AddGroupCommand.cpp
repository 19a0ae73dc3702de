/*
 * Adds a new group to every open document, optionally with a first string and its texts, and
 * undoes that by removing the group by key. The index, the group flags and the grid rows are
 * updated in that order, at one remembered position.
 */
#include "AddGroupCommand.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "state/GroupFlags.h"
#include "state/GroupListModel.h"
#include "state/OpenFileSet.h"

namespace tessaly {

AddGroupCommand::AddGroupCommand(EditTarget target, const QString &groupKey, QString stringKey, QStringList texts)
    : DocumentCommand(target, wtf8FromQString(groupKey))
    , m_stringKey(std::move(stringKey))
    , m_texts(std::move(texts))
{
    setText(QStringLiteral("added the group \"%1\"").arg(groupKey));
}

void AddGroupCommand::apply()
{
    SetIndex &index = m_target.set->index();
    // The new group goes at a position equal to the first file's group count. It is kept so that
    // revert() removes the same slot.
    m_position = index.firstFilesGroupCount();
    addGroup(documents(), index.groupOrder(), m_position, qStringFromWtf8(m_groupKey), m_stringKey, m_texts);
    index.insertGroup(m_position, m_groupKey);
    m_target.flags->insertGroup(int(m_position));
    m_target.rows->groupInserted(int(m_position));
}

void AddGroupCommand::revert()
{
    // Removal goes by key in each document, since the group is found by its key there.
    for (Document &document : documents())
        document.remove(m_groupKey);
    m_target.set->index().removeGroup(m_position);
    m_target.flags->removeGroup(int(m_position));
    m_target.rows->groupRemoved(int(m_position));
}

}  // namespace tessaly
