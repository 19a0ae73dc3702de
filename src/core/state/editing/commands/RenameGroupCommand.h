#pragma once

#include "state/editing/commands/DocumentCommand.h"

namespace tessaly {

// Gives a group another key in every file that holds it, where it stands.
class RenameGroupCommand : public DocumentCommand {
public:
    RenameGroupCommand(TranslationSet *set, const std::string &groupKey, const QString &newKey);

private:
    void apply() override;
    void revert() override;

    std::string m_oldKey;
    std::string m_newKey;
};

}  // namespace tessaly
