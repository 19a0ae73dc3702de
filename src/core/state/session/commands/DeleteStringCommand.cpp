/*
 * A history command that removes a string from a group; apply captures the state at that path
 * before removing it, and revert restores that capture.
 */
#include "DeleteStringCommand.h"

#include "document/Wtf8.h"
#include "state/session/TranslationSet.h"

namespace tessaly {

DeleteStringCommand::DeleteStringCommand(TranslationSet *set, std::string groupKey, KeyPath path)
    : DocumentCommand(set, std::move(groupKey), std::move(path))
{
    setText(QStringLiteral("deleted \"%1\" from \"%2\"").arg(displayPath(m_path), qStringFromWtf8(m_groupKey)));
}

void DeleteStringCommand::apply()
{
    m_before.emplace(*m_set->documents(), m_groupKey, m_path);
    m_set->removeString(m_groupKey, m_path);
}

void DeleteStringCommand::revert() { m_set->restore(*m_before); }

}  // namespace tessaly
