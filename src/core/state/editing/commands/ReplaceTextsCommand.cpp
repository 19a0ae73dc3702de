/*
 * Carries out a replace plan: a plan over texts becomes a list of old and a list of new placed
 * texts, each stored in one call, and a plan over keys becomes a list of renames applied in order
 * and undone in reverse.
 */
#include "ReplaceTextsCommand.h"

#include "document/Wtf8.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

ReplaceTextsCommand::ReplaceTextsCommand(TranslationSet *set, const ReplacePlan &plan)
    : DocumentCommand(set, plan.changes.front().section, plan.changes.front().path)
    , m_firstPath(plan.changes.front().path)
{
    const bool keys = plan.query.target == ReplaceIn::Keys;
    setText((keys ? DocumentCommand::tr("renamed %1") : DocumentCommand::tr("replaced %1")).arg(plan.summary()));
    for (const ReplaceChange &change : plan.changes) {
        // For a rename only the new key is kept; the old key is the last element of the path.
        if (keys) {
            m_renames.push_back({change.section, change.path, wtf8FromQString(change.after)});
            continue;
        }
        m_before.push_back({change.file, change.section, change.path, change.before});
        m_after.push_back({change.file, change.section, change.path, change.after});
    }
}

KeyPath ReplaceTextsCommand::renamed(const Rename &rename)
{
    KeyPath path = rename.path;
    path.back() = rename.newKey;
    return path;
}

void ReplaceTextsCommand::apply()
{
    if (!m_after.empty())
        m_set->storeTexts(m_after);
    for (const Rename &rename : m_renames)
        m_set->renameString(rename.section, rename.path, rename.newKey);
    // After the renames, the path shown follows the first string to its new key; revert sets it
    // back to m_firstPath.
    if (!m_renames.empty())
        m_path = renamed(m_renames.front());
}

void ReplaceTextsCommand::revert()
{
    if (!m_before.empty())
        m_set->storeTexts(m_before);
    // Renames are undone last first, each from its renamed path back to the old last key.
    for (auto rename = m_renames.rbegin(); rename != m_renames.rend(); ++rename)
        m_set->renameString(rename->section, renamed(*rename), rename->path.back());
    m_path = m_firstPath;
}

}  // namespace tessaly
