/*
 * Puts the set's files in a new order and undoes it with the inverse order; no revision moves, as
 * no text changes.
 */
#include "ReorderFilesCommand.h"

#include "state/set/TranslationSet.h"

namespace tessaly {

ReorderFilesCommand::ReorderFilesCommand(TranslationSet *set, std::vector<std::size_t> order, const QString &text)
    : m_set(set)
    , m_order(std::move(order))
{
    setText(text);
}

void ReorderFilesCommand::redo() { m_set->reorderFiles(m_order); }

void ReorderFilesCommand::undo()
{
    // Inverts the order: for order {2, 0, 1}, back[2] = 0, back[0] = 1 and back[1] = 2, so back is
    // {1, 2, 0}.
    std::vector<std::size_t> back(m_order.size());
    for (std::size_t to = 0; to < m_order.size(); ++to)
        back[m_order[to]] = to;
    m_set->reorderFiles(back);
}

}  // namespace tessaly
