#pragma once

#include "edit/PathSnapshot.h"
#include "state/editing/commands/DocumentCommand.h"

#include <QStringList>

#include <optional>

namespace tessaly {

// "Save changes" of the edit sheet: the texts of one string in every file,
// and a new key for it where one was typed, as one step. A file that lacked
// the string gets it only with a text, and with it what it lacked on the way.
class EditStringCommand : public DocumentCommand {
public:
    // `newKey` empty keeps the key. The mark of the change shows a moment later.
    EditStringCommand(TranslationSet *set, Section section, KeyPath path, QStringList texts, QString newKey);

private:
    void apply() override;
    void revert() override;

    QStringList m_texts;
    std::string m_newKey;
    KeyPath m_oldPath;
    std::optional<PathSnapshot> m_before;
};

}  // namespace tessaly
