/*
 * Gives each document change its revision bookkeeping and the helpers that bring the index and
 * grid rows up to date. redo() and undo() wrap the subclass's apply() and revert(). The first redo
 * records the revision before and bumps to a new one, and later calls only move between those two
 * numbers.
 */
#include "DocumentCommand.h"

#include "state/DocumentRevision.h"
#include "state/GroupListModel.h"
#include "state/OpenFileSet.h"

namespace tessaly {

DocumentCommand::DocumentCommand(EditTarget target, std::string groupKey, KeyPath path, bool markDelayed)
    : m_target(target)
    , m_groupKey(std::move(groupKey))
    , m_path(std::move(path))
    , m_markDelayed(markDelayed)
{
}

void DocumentCommand::redo()
{
    DocumentRevision *revision = m_target.set->revision();
    // m_after is 0 only before the first redo, so this branch runs once per command.
    if (m_after == 0) {
        m_before = revision->current();
        apply();
        // The bump shows the unsaved mark at once unless delayed. SheetController shows the mark
        // after its own delay.
        m_after = revision->bump(!m_markDelayed);
        return;
    }
    apply();
    // A redo after an undo returns to the first redo's revision instead of creating another.
    revision->moveTo(m_after);
}

void DocumentCommand::undo()
{
    revert();
    // Revert runs first, so the documents match m_before when the revision moves back.
    m_target.set->revision()->moveTo(m_before);
}

std::vector<Document> &DocumentCommand::documents() const { return *m_target.set->documents(); }

int DocumentCommand::groupIndex() const
{
    const std::size_t group = m_target.set->index().groupOf(m_groupKey);
    // A key no longer in the index gives -1.
    return group == SetIndex::npos ? -1 : int(group);
}

std::size_t DocumentCommand::stringPosition() const
{
    const int group = groupIndex();
    return group < 0 ? SetIndex::npos : m_target.set->index().stringPosition(std::size_t(group), m_path);
}

void DocumentCommand::refreshIndex() const
{
    if (const int group = groupIndex(); group >= 0)
        m_target.set->index().refreshGroup(std::size_t(group));
}

void DocumentCommand::stringsReplaced(std::size_t position, int removed, int inserted) const
{
    refreshIndex();
    rowsReplaced(position, removed, inserted);
}

void DocumentCommand::rowsReplaced(std::size_t position, int removed, int inserted) const
{
    const int group = groupIndex();
    if (group < 0)
        return;
    // At npos the rows are told of a change with zero counts at position 0, which the header
    // describes as strings changing in some other way.
    if (position == SetIndex::npos)
        m_target.rows->stringsReplaced(group, 0, 0, 0);
    else
        m_target.rows->stringsReplaced(group, position, removed, inserted);
}

}  // namespace tessaly
