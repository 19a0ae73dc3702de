/*
 * Adds a group, with one string when a string key is given, through the translation set, and
 * undoes the add by removing the group under that same key.
 */
#include "AddGroupCommand.h"

#include "document/Wtf8.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

AddGroupCommand::AddGroupCommand(TranslationSet *set, const QString &groupKey, QString stringKey, QStringList texts)
    : DocumentCommand(set, Section(wtf8FromQString(groupKey)))
    , m_stringKey(std::move(stringKey))
    , m_texts(std::move(texts))
{
    setText(DocumentCommand::tr("added the group \"%1\"").arg(groupKey));
}

void AddGroupCommand::apply() { m_set->addGroup(m_section.groupKey(), m_stringKey, m_texts); }

// Revert removes the whole group under the key held in the section, so whatever the add put there
// goes too.
void AddGroupCommand::revert() { m_set->removeGroup(m_section.groupKey()); }

}  // namespace tessaly
