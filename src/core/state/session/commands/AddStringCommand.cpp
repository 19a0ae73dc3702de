/*
 * A history command that adds a string to a group in every document; apply captures the documents'
 * state at that path first, so revert can hand it back to the set.
 */
#include "AddStringCommand.h"

#include "document/Wtf8.h"
#include "state/session/TranslationSet.h"

namespace tessaly {

AddStringCommand::AddStringCommand(TranslationSet *set, std::string groupKey, KeyPath path, QStringList texts)
    : DocumentCommand(set, std::move(groupKey), std::move(path))
    , m_texts(std::move(texts))
{
    setText(QStringLiteral("added \"%1\" to \"%2\"").arg(displayPath(m_path), qStringFromWtf8(m_groupKey)));
}

void AddStringCommand::apply()
{
    m_before.emplace(*m_set->documents(), m_groupKey, m_path);
    m_set->addString(m_groupKey, m_path, m_texts);
}

void AddStringCommand::revert() { m_set->restore(*m_before); }

}  // namespace tessaly
