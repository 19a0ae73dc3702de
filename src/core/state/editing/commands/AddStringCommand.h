#pragma once

#include "edit/PathSnapshot.h"
#include "state/editing/commands/DocumentCommand.h"

#include <QStringList>

#include <optional>

namespace tessaly {

// "Add" of the add sheet for a string: the string at the end of its group
// (or of the object it is to stand in) in every file, each with its text; a
// file that lacks the group or object gets them only with a text.
class AddStringCommand : public DocumentCommand {
public:
    // With `copiedFrom`, a duplicate: what travels with that string goes with the new one.
    AddStringCommand(TranslationSet *set, Section section, KeyPath path, QStringList texts, KeyPath copiedFrom = {});

private:
    void apply() override;
    void revert() override;

    QStringList m_texts;
    KeyPath m_copiedFrom;
    std::optional<PathSnapshot> m_before;
};

}  // namespace tessaly
