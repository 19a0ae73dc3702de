#pragma once

#include "edit/StringEdits.h"
#include "state/editing/commands/DocumentCommand.h"
#include "translate/ReplacePlan.h"

#include <vector>

namespace tessaly {

// A confirmed find and replace, as one step: every text of the plan
// replaced, or every string of a plan over keys renamed in every file.
// Undo stores the old texts back, or gives the old keys back, each where
// it stands.
class ReplaceTextsCommand : public DocumentCommand {
public:
    // The plan must be one that whyNotReplace accepts for the set's documents.
    ReplaceTextsCommand(TranslationSet *set, const ReplacePlan &plan);

private:
    struct Rename {
        Section section;
        KeyPath path;  // before
        std::string newKey;
    };

    void apply() override;
    void revert() override;
    static KeyPath renamed(const Rename &rename);

    std::vector<PlacedText> m_before;
    std::vector<PlacedText> m_after;
    std::vector<Rename> m_renames;
    KeyPath m_firstPath;
};

}  // namespace tessaly
