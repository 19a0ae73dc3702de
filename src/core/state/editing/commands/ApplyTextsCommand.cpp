/*
 * Applies import plans to a copy of the documents once, keeps the old and new document of each
 * file that changed, and from then on only swaps those whole documents in on redo and out on undo.
 */
#include "ApplyTextsCommand.h"

#include "state/set/TranslationSet.h"

#include <algorithm>

namespace tessaly {

ApplyTextsCommand::ApplyTextsCommand(TranslationSet *set, std::vector<ImportPlan> plans, Section section,
    KeyPath path, const QString &text, bool markDelayed)
    : DocumentCommand(set, std::move(section), std::move(path), markDelayed)
    , m_plans(std::move(plans))
{
    setText(text);
}

void ApplyTextsCommand::apply()
{
    // The plans run only on the first redo; later redos reuse m_after, so no plan is ever applied
    // twice, and the plans are cleared once used.
    if (!m_done) {
        // A snapshot shares every group with the documents; only those the texts change are copied.
        std::vector<Document> next = m_set->snapshot();
        for (const ImportPlan &plan : m_plans) {
            // A file is recorded only when applyImport reports a change, and only once: two plans
            // that both change file 2 give m_files = {2}.
            if (applyImport(next, plan) && std::find(m_files.begin(), m_files.end(), plan.targetFile) == m_files.end())
                m_files.push_back(plan.targetFile);
        }
        for (const std::size_t file : m_files) {
            m_before.push_back((*m_set->documents())[file]);
            m_after.push_back(std::move(next[file]));
        }
        m_plans.clear();
        m_done = true;
    }
    // With no file changed, redo and undo touch no document, although the base class still moves
    // the revision.
    if (!m_files.empty())
        m_set->replaceDocuments(m_files, m_after);
}

void ApplyTextsCommand::revert()
{
    if (!m_files.empty())
        m_set->replaceDocuments(m_files, m_before);
}

}  // namespace tessaly
