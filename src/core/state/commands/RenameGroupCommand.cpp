/*
 * Gives a group another key in every document and in the index at the same position, and renames
 * it back on undo. m_groupKey follows the current key so groupIndex() and undo messages find the
 * group.
 */
#include "RenameGroupCommand.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "state/GroupListModel.h"
#include "state/OpenFileSet.h"

namespace tessaly {

RenameGroupCommand::RenameGroupCommand(EditTarget target, const std::string &groupKey, const QString &newKey)
    : DocumentCommand(target, groupKey)
    , m_oldKey(groupKey)
    , m_newKey(wtf8FromQString(newKey))
{
    setText(QStringLiteral("renamed the group \"%1\" to \"%2\"").arg(qStringFromWtf8(groupKey), newKey));
}

void RenameGroupCommand::apply() { rename(m_oldKey, m_newKey); }

void RenameGroupCommand::revert() { rename(m_newKey, m_oldKey); }

void RenameGroupCommand::rename(const std::string &from, const std::string &to)
{
    SetIndex &index = m_target.set->index();
    // The position is looked up under the old key before anything is renamed.
    const std::size_t group = index.groupOf(from);
    renameGroup(documents(), qStringFromWtf8(from), qStringFromWtf8(to));
    index.renameGroup(group, to);
    // Later lookups by groupKey() then use the key the documents now hold.
    m_groupKey = to;
    m_target.rows->groupRenamed(int(group));
}

}  // namespace tessaly
