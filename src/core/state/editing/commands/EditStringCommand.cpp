/*
 * Edits one string's texts and, when a new key is given, renames it as one step: apply renames
 * first, then snapshots the renamed path and stores the texts; revert restores the snapshot, then
 * renames back.
 */
#include "EditStringCommand.h"

#include "document/Wtf8.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

namespace {

// An empty newKey gives the wording for an edit, any other key the wording for a rename.
QString describe(const KeyPath &path, const Section &section, const QString &newKey)
{
    if (newKey.isEmpty())
        return DocumentCommand::tr("edited \"%1\" in %2").arg(displayPath(path), section.shown());
    return DocumentCommand::tr("renamed \"%1\" to \"%2\" in %3").arg(displayPath(path), newKey, section.shown());
}

}  // namespace

EditStringCommand::EditStringCommand(TranslationSet *set, Section section, KeyPath path, QStringList texts,
    QString newKey)
    : DocumentCommand(set, std::move(section), path, true)
    , m_texts(std::move(texts))
    , m_newKey(wtf8FromQString(newKey))
    , m_oldPath(std::move(path))
{
    setText(describe(m_oldPath, m_section, newKey));
}

void EditStringCommand::apply()
{
    // m_path is rebuilt from the old path on each apply: for old path [a, b] and new key c it is
    // [a, c] after apply and [a, b] again after revert.
    m_path = m_oldPath;
    if (!m_newKey.empty()) {
        m_set->renameString(m_section, m_oldPath, m_newKey);
        m_path.back() = m_newKey;
    }
    // The snapshot is of the renamed path, so it must be taken after the rename and restored
    // before the rename back.
    m_before.emplace(*m_set->documents(), m_section, m_path);
    m_set->storeTexts(m_section, m_path, m_texts);
}

void EditStringCommand::revert()
{
    m_set->restore(*m_before);
    if (!m_newKey.empty())
        m_set->renameString(m_section, m_path, m_oldPath.back());
    m_path = m_oldPath;
}

}  // namespace tessaly
