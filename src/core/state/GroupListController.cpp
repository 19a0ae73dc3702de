/*
 * Wires the set, the search and the review filter to the group list model. A replaced set resets
 * the flags, the filter and the review. Joined files refresh the cells and append groups. The
 * review mode, and the search text while review is on, re-run the filter. Every full relayout goes
 * through reload(), so the scroll offset survives it.
 */
#include "GroupListController.h"

#include "state/OpenFileSet.h"
#include "state/ReviewFilter.h"
#include "state/ScrollPosition.h"
#include "state/SearchState.h"

namespace tessaly {

GroupListController::GroupListController(OpenFileSet *set, SearchState *search, ReviewFilter *review,
    GroupListModel::RowColor rowColor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_search(search)
    , m_review(review)
    , m_model(new GroupListModel(set, &m_flags, std::move(rowColor), this))
    , m_scroll(new ScrollPosition(this))
{
    connect(m_set, &OpenFileSet::documentsReplaced, this, &GroupListController::onDocumentsReplaced);
    connect(m_set, &OpenFileSet::filesJoined, this, [this](int, int newGroups) {
        // Joined files add columns to existing rows, so only the cells change there; their new
        // groups are appended.
        m_model->cellsChanged();
        m_model->groupsAppended(newGroups);
    });
    connect(m_review, &ReviewFilter::modeChanged, this, &GroupListController::applyReview);
    connect(m_search, &SearchState::searchTextChanged, this, [this] {
        if (m_review->active())
            applyReview();
    });
}

void GroupListController::onDocumentsReplaced()
{
    if (m_set->isOpen())
        m_flags.startEmpty();
    else
        m_flags.drop();
    m_flagsBeforeReview.clear();
    {
        // Blocked, so a modeChanged from reset() cannot run applyReview(), which would set aside
        // the new set's flags. The filter is dropped and reviewChanged is emitted here once
        // instead.
        const QSignalBlocker quiet(m_review);
        m_review->reset();
    }
    if (m_model->filtered())
        m_model->setFilter({});
    reload();
    emit reviewChanged();
}

void GroupListController::reload()
{
    // A view laid out afresh starts at its top: the list keeps its offset.
    const double offset = m_scroll->offset();
    m_model->reload();
    m_scroll->setOffset(offset);
}

bool GroupListController::toggleGroup(int groupIndex)
{
    if (!m_flags.isSet() || groupIndex < 0 || groupIndex >= m_model->groupCount() || m_review->active())
        return false;
    m_model->setGroupExpanded(groupIndex, m_flags.flip(groupIndex));
    return true;
}

void GroupListController::searchToggled(bool on)
{
    // The list is laid out afresh only when a flag changes.
    if (m_flags.setAll(on))
        reload();
}

void GroupListController::applyReview()
{
    // The flags from before the filter come back with everything else.
    if (m_review->active() && !m_model->filtered())
        m_flagsBeforeReview = m_flags.flags().value_or(std::vector<bool>{});
    else if (!m_review->active() && m_model->filtered())
        m_flags.restore(m_flagsBeforeReview);
    m_model->setFilter(m_review->stringFilter(m_set, m_search));
    emit reviewChanged();
}

int GroupListController::revealRow(const std::string &groupKey, const KeyPath &path)
{
    const std::size_t group = m_set->index().groupOf(groupKey);
    if (group == SetIndex::npos)
        return -1;
    if (!path.empty() && !m_flags.isExpanded(int(group)))
        toggleGroup(int(group));
    const std::size_t position = m_set->index().stringPosition(group, path);
    const int row = position == SetIndex::npos ? -1 : m_model->rowOfString(int(group), position);
    // A string that the filter hides or that is not found falls back to the group's header.
    return row >= 0 ? row : m_model->headerRow(int(group));
}

}  // namespace tessaly
