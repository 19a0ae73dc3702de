#pragma once

#include "state/editing/commands/DocumentCommand.h"

#include <QStringList>

namespace tessaly {

// "Add" of the add sheet for a group: the group right after the first
// file's groups in every file, holding the string when a key was given.
class AddGroupCommand : public DocumentCommand {
public:
    AddGroupCommand(TranslationSet *set, const QString &groupKey, QString stringKey, QStringList texts);

private:
    void apply() override;
    void revert() override;

    QString m_stringKey;
    QStringList m_texts;
};

}  // namespace tessaly
