/*
 * Renames a group through the set in either direction and keeps the command's section on whichever
 * key the group has after the step.
 */
#include "RenameGroupCommand.h"

#include "document/Wtf8.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

RenameGroupCommand::RenameGroupCommand(TranslationSet *set, const std::string &groupKey, const QString &newKey)
    : DocumentCommand(set, Section(groupKey))
    , m_oldKey(groupKey)
    , m_newKey(wtf8FromQString(newKey))
{
    setText(DocumentCommand::tr("renamed the group \"%1\" to \"%2\"").arg(qStringFromWtf8(groupKey), newKey));
}

void RenameGroupCommand::apply()
{
    m_set->renameGroup(m_oldKey, m_newKey);
    // Moving m_section to the new key means an undo or redo reports the group under the key that
    // exists after that step.
    m_section = Section(m_newKey);
}

void RenameGroupCommand::revert()
{
    m_set->renameGroup(m_newKey, m_oldKey);
    m_section = Section(m_oldKey);
}

}  // namespace tessaly
