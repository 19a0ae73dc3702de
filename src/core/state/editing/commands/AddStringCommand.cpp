/*
 * Adds a string through the translation set and undoes the add by restoring a snapshot of that
 * path in the documents, taken just before the add.
 */
#include "AddStringCommand.h"

#include "document/Wtf8.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

AddStringCommand::AddStringCommand(TranslationSet *set, Section section, KeyPath path, QStringList texts,
    KeyPath copiedFrom)
    : DocumentCommand(set, std::move(section), std::move(path))
    , m_texts(std::move(texts))
    , m_copiedFrom(std::move(copiedFrom))
{
    setText(DocumentCommand::tr("added \"%1\" to %2").arg(displayPath(m_path), m_section.shown()));
}

void AddStringCommand::apply()
{
    // The snapshot is retaken on every apply, so a redo after an undo reverts to the documents as
    // they stood at that redo, not at construction.
    m_before.emplace(*m_set->documents(), m_section, m_path);
    m_set->addString(m_section, m_path, m_texts, m_copiedFrom);
}

void AddStringCommand::revert() { m_set->restore(*m_before); }

}  // namespace tessaly
