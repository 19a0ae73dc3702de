#pragma once

#include "state/commands/DocumentCommand.h"

namespace tessaly {

// Gives a group another key in every file that holds it, where it stands.
class RenameGroupCommand : public DocumentCommand {
public:
    RenameGroupCommand(EditTarget target, const std::string &groupKey, const QString &newKey);

private:
    void apply() override;
    void revert() override;
    void rename(const std::string &from, const std::string &to);

    std::string m_oldKey;
    std::string m_newKey;
};

}  // namespace tessaly
