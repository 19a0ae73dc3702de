/*
 * Removes a string through the translation set, and on undo restores a snapshot of its path taken
 * just before the removal.
 */
#include "DeleteStringCommand.h"

#include "document/Wtf8.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

DeleteStringCommand::DeleteStringCommand(TranslationSet *set, Section section, KeyPath path)
    : DocumentCommand(set, std::move(section), std::move(path))
{
    setText(DocumentCommand::tr("deleted \"%1\" from %2").arg(displayPath(m_path), m_section.shown()));
}

void DeleteStringCommand::apply()
{
    // The snapshot is retaken on each apply, so an undo puts back what the path held at that
    // moment.
    m_before.emplace(*m_set->documents(), m_section, m_path);
    m_set->removeString(m_section, m_path);
}

void DeleteStringCommand::revert() { m_set->restore(*m_before); }

}  // namespace tessaly
