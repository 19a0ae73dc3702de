/*
 * Deletes a string from one group in every document, restoring a snapshot of the group to undo it.
 * Rows are removed and reinserted at the string's old position.
 */
#include "DeleteStringCommand.h"

#include "document/Wtf8.h"
#include "edit/StringEdits.h"
#include "index/SetIndex.h"

namespace tessaly {

DeleteStringCommand::DeleteStringCommand(EditTarget target, std::string groupKey, KeyPath path)
    : DocumentCommand(target, std::move(groupKey), std::move(path))
{
    setText(QStringLiteral("deleted \"%1\" from \"%2\"").arg(displayPath(m_path), qStringFromWtf8(m_groupKey)));
}

void DeleteStringCommand::apply()
{
    // The position must be read while the string is still in the index, because after removal it
    // would be npos.
    m_position = stringPosition();
    m_before.emplace(documents(), m_groupKey, m_path);
    removeString(documents(), m_groupKey, m_path);
    stringsReplaced(m_position, 1, 0);
}

void DeleteStringCommand::revert()
{
    m_before->restore(documents());
    // On revert the string is back at the same position, so one row is inserted there.
    stringsReplaced(m_position, 0, 1);
}

}  // namespace tessaly
