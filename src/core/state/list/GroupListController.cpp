/*
 * Wires the set, search, review filter, colour scheme and grid to the GroupListModel and
 * ScrollPosition it creates as children. Set replacement, search-mode changes and review changes
 * each lay the list out afresh, so each path saves the scroll offset first and puts it back
 * afterwards. While the review filter is active, the expanded flags wait in m_flagsBeforeReview
 * and toggling is refused.
 */
#include "GroupListController.h"

#include "document/Wtf8.h"
#include "state/list/GroupListModel.h"
#include "state/list/ReviewFilter.h"
#include "state/list/RowGeometry.h"
#include "state/list/ScrollPosition.h"
#include "state/list/SearchState.h"
#include "state/set/TranslationSet.h"
#include "state/view/ColorScheme.h"
#include "state/view/GridColumns.h"

namespace tessaly {

GroupListController::GroupListController(const TranslationSet *set, SearchState *search, ReviewFilter *review,
    const ColorScheme *theme, const GridColumns *grid, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_search(search)
    , m_review(review)
    , m_theme(theme)
    , m_grid(grid)
    , m_model(new GroupListModel(
          set, [this](const StringRowContent &row) { return getRowColor(row.stringKey, row.texts()); }, this))
    , m_scroll(new ScrollPosition(this))
{
    // A view laid out afresh starts at its top: the list keeps its offset,
    // put back once the model and its views are done with the reset.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_offsetBeforeReset = m_scroll->offset(); });
    // The model has laid out a new set already: nothing is filtered.
    connect(m_set, &TranslationSet::documentsReplaced, this, [this] {
        // The model connected its own documentsReplaced handler first, in its constructor, so its
        // reset has already run. The offset saved at modelAboutToBeReset can go back now.
        m_scroll->setOffset(m_offsetBeforeReset);
        // Kept flags belong to the old set's groups.
        m_flagsBeforeReview.clear();
        m_review->reset();
    });
    connect(m_review, &ReviewFilter::modeChanged, this, &GroupListController::applyReview);
    connect(m_review, &ReviewFilter::shownFilesChanged, m_model, &GroupListModel::refilter);
    connect(m_search, &SearchState::searchModeChanged, this, &GroupListController::onSearchModeChanged);
    // The filter is built from the search, so while review is active a new search text rebuilds
    // it.
    connect(m_search, &SearchState::searchTextChanged, this, [this] {
        m_model->refreshRowColors();
        if (m_review->active())
            applyReview();
    });
    connect(m_theme, &ColorScheme::darkModeChanged, m_model, &GroupListModel::refreshRowColors);
    connect(m_grid, &GridColumns::visibleFilesChanged, this, &GroupListController::readContentFiles);
    connect(m_grid, &GridColumns::layoutChanged, this, &GroupListController::readContentFiles);
    connect(m_search, &SearchState::searchModeChanged, this, &GroupListController::readContentFiles);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &GroupListController::reviewedRowCountChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &GroupListController::reviewedRowCountChanged);
}

int GroupListController::reviewedRowCount() const { return m_review->active() ? m_model->shownStringCount() : 0; }

bool GroupListController::toggleGroup(int groupIndex)
{
    // Refused with no set open, with an index out of range, or while review is active.
    if (!m_model->flags().isSet() || groupIndex < 0 || groupIndex >= m_model->groupCount() || m_review->active())
        return false;
    m_model->setGroupExpanded(groupIndex, !m_model->isGroupExpanded(groupIndex));
    return true;
}

QColor GroupListController::getRowColor(const QString &stringKey, const QStringList &texts) const
{
    return m_theme->rowColor(m_search->matches(stringKey, texts));
}

void GroupListController::readContentFiles()
{
    // The rows read the texts of the columns in view alone; while searching, every text, as their colour
    // follows them all; and all while no view gives the grid its width.
    const QList<int> shown = m_grid->shownFiles();
    // Example: shown files {2,0} and visible files {5,6} give {2,5,6}; nullopt makes the content
    // role read every file.
    m_model->setContentFiles(m_search->searchMode() || shown.isEmpty() || m_grid->viewportWidth() <= 0
            ? std::nullopt
            : std::optional(QList<int>{shown.constFirst()} + m_grid->visibleFiles()));
}

void GroupListController::onSearchModeChanged()
{
    // Search turned on opens every group built so far, turned off closes them.
    keepingOffset([this] { m_model->setAllExpanded(m_search->searchMode()); });
    // Colours depend on the search mode through matches().
    m_model->refreshRowColors();
}

void GroupListController::applyReview()
{
    // The flags from before the filter come back with everything else.
    const bool wasFiltered = m_model->filtered();
    // Neither filtering nor asked to: nothing to undo.
    if (!m_review->active() && !wasFiltered)
        return;
    // Entering the filter saves the flags, or an empty vector with no set open, before the
    // filtered layout replaces the rows.
    if (m_review->active() && !wasFiltered)
        m_flagsBeforeReview = m_model->flags().flags().value_or(std::vector<bool>{});
    else if (!m_review->active())
        m_model->restoreFlags(m_flagsBeforeReview);
    keepingOffset([this] { m_model->setFilter(m_review->stringFilter(m_set, m_search)); });
}

void GroupListController::keepingOffset(const std::function<void()> &layOut)
{
    // Each layout here resets the model, which would put the view back at its top.
    const double offset = m_scroll->offset();
    layOut();
    m_scroll->setOffset(offset);
}

int GroupListController::revealRow(int groupIndex, const QStringList &path)
{
    if (groupIndex < 0 || std::size_t(groupIndex) >= m_set->index().groupCount())
        return -1;
    const std::size_t group = std::size_t(groupIndex);
    // toggleGroup refuses while review is active, so the string's row then depends on the filter
    // alone.
    if (!path.isEmpty() && !m_model->isGroupExpanded(int(group)))
        toggleGroup(int(group));
    const std::size_t position = m_set->index().stringPosition(group, pathFromStrings(path));
    int row = position == SetIndex::npos ? -1 : m_model->rowOfString(int(group), position);
    // Falls back to the header when the string is missing or hidden; under a filter the header
    // itself may be -1.
    if (row < 0)
        row = m_model->headerRow(int(group));
    if (row >= 0)
        emit rowRevealRequested(row);
    return row;
}

double GroupListController::rowTop(int row, double headerHeight, double stripHeight, double stringHeight) const
{
    return tessaly::rowTop(*m_model, row, {headerHeight, stripHeight, stringHeight});
}

int GroupListController::rowAt(double offset, double headerHeight, double stripHeight, double stringHeight) const
{
    return tessaly::rowAt(*m_model, offset, {headerHeight, stripHeight, stringHeight});
}

QStringList GroupListController::sampleTexts() const { return scriptSamples(*m_set); }

}  // namespace tessaly
