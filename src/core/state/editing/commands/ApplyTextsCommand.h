#pragma once

#include "exchange/ExchangeImport.h"
#include "state/editing/commands/DocumentCommand.h"

#include <vector>

namespace tessaly {

// Texts set into files as one step: an import's, or the forms of a plural
// from the edit sheet. Each plan's texts go into its target file as
// applyImport sets them, so a new form of a plural stands beside its
// siblings in CLDR's order and any other new key in the source's order.
// Undo gives the files back the very documents they had.
class ApplyTextsCommand : public DocumentCommand {
public:
    // `section` and `path` name the string an undo shows; `text` says what was done.
    ApplyTextsCommand(TranslationSet *set, std::vector<ImportPlan> plans, Section section, KeyPath path,
        const QString &text, bool markDelayed);

private:
    void apply() override;
    void revert() override;

    std::vector<ImportPlan> m_plans;
    std::vector<std::size_t> m_files;  // those the texts changed, once done
    std::vector<Document> m_before;
    std::vector<Document> m_after;
    bool m_done = false;
};

}  // namespace tessaly
