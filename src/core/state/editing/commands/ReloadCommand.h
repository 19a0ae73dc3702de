#pragma once

#include "state/editing/commands/DocumentCommand.h"

#include <vector>

namespace tessaly {

// Files read again from disk, with the editor's edits replayed on them, as
// one step: undone, the documents are as they were before the reload (what
// the files hold on disk stays what was read).
class ReloadCommand : public DocumentCommand {
public:
    // `files` are the places of the reloaded files in the set, `reloaded` their new documents.
    ReloadCommand(TranslationSet *set, std::vector<std::size_t> files, std::vector<Document> reloaded);

private:
    void apply() override;
    void revert() override;

    std::vector<std::size_t> m_files;
    std::vector<Document> m_before;
    std::vector<Document> m_after;
};

}  // namespace tessaly
