#pragma once

#include "edit/PathSnapshot.h"
#include "state/editing/commands/DocumentCommand.h"

#include <optional>

namespace tessaly {

// Deletes a string from its group in every file; undone, it returns to its
// place in each file that held it.
class DeleteStringCommand : public DocumentCommand {
public:
    DeleteStringCommand(TranslationSet *set, Section section, KeyPath path);

private:
    void apply() override;
    void revert() override;

    std::optional<PathSnapshot> m_before;
};

}  // namespace tessaly
