/*
 * Counts the search's matches across the set and steps a current match through them. A change to
 * the query drops the tally and recounts at once; edits and reloads only arm a zero-interval timer
 * so a burst is counted once. Small sets count on the spot, larger ones in the background, with a
 * request number and a cancel flag so only the latest count is applied. The list model reads row
 * marks and per-group matching rows through the callbacks handed to it, and publish emits changed
 * only when the count, place, counting flag or label differ.
 */
#include "SearchMatches.h"

#include "state/list/GroupListModel.h"
#include "state/list/SearchState.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SnapshotWork.h"
#include "state/set/TranslationSet.h"
#include "state/view/ShownLanguages.h"

#include <QFutureWatcher>

#include <cstdlib>
#include <limits>
#include <utility>

namespace tessaly {

SearchMatches::SearchMatches(const TranslationSet *set, const SearchState *search, const ShownLanguages *languages,
    GroupListModel *list, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_search(search)
    , m_languages(languages)
    , m_list(list)
{
    // Edits come one string at a time: a run of them is counted once.
    m_recount.setSingleShot(true);
    m_recount.setInterval(0);
    connect(&m_recount, &QTimer::timeout, this, &SearchMatches::recount);
    connect(m_search, &SearchState::searchTextChanged, this, &SearchMatches::onQueryChanged);
    connect(m_search, &SearchState::searchModeChanged, this, &SearchMatches::onQueryChanged);
    connect(m_languages, &ShownLanguages::shownChanged, this, &SearchMatches::onQueryChanged);
    connect(m_set->revision(), &DocumentRevision::currentChanged, this, &SearchMatches::recountSoon);
    connect(m_set, &TranslationSet::documentsReplaced, this, &SearchMatches::recountSoon);
    connect(m_set, &TranslationSet::filesReordered, this, &SearchMatches::recountSoon);
    connect(m_set, &TranslationSet::filesJoined, this, &SearchMatches::recountSoon);
    // The "missing" filter came or went: other rows show, and count.
    connect(m_list, &QAbstractItemModel::modelReset, this, &SearchMatches::recountSoon);
    // The model calls back for each string row's marks and each group's matching rows; both read
    // the current tally.
    m_list->setSearchMarks({[this](const StringRowContent &content) { return marksOf(content); },
        [this](int groupIndex) { return matchingRows(groupIndex); }});
}

SearchMatches::~SearchMatches()
{
    // A count still running in the background is told to stop.
    if (m_cancel)
        m_cancel->store(true);
}

int SearchMatches::matchCount() const
{
    if (!m_tally)
        return 0;
    // The total is capped at the largest int.
    return int(std::min<std::uint64_t>(m_tally->total(), std::numeric_limits<int>::max()));
}

QString SearchMatches::countLabel() const
{
    if (!m_search->searching())
        return {};
    // Counting with no earlier tally shows progress; with one, the old numbers stand until the new
    // ones come.
    if (m_counting && !m_tally)
        return tr("counting…");
    const int count = matchCount();
    if (count == 0)
        return tr("no match");
    if (!m_current)
        return count == 1 ? tr("1 match") : tr("%1 matches").arg(count);
    const QString place = tr("%1 of %2").arg(currentNumber()).arg(count);
    if (!m_wrapped)
        return place;
    return *m_wrapped == Direction::Next ? tr("%1, on from the top").arg(place) : tr("%1, on from the bottom").arg(place);
}

std::optional<MatchPlace> SearchMatches::current() const
{
    return m_current ? std::optional(m_current->place) : std::nullopt;
}

bool SearchMatches::keyPressed(int key, int modifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Shift steps back; Enter with any other modifiers steps forward.
    if (modifiers & Qt::ShiftModifier)
        previous();
    else
        next();
    return true;
}

int SearchMatches::matchingRows(int groupIndex) const
{
    if (!m_tally || !m_search->searching() || groupIndex < 0)
        return 0;
    return int(m_tally->matchingRows(std::size_t(groupIndex)));
}

RowMarks SearchMatches::marksOf(const StringRowContent &content) const
{
    RowMarks marks;
    if (!m_search->searching() || !content.valid())
        return marks;
    const QString needle = m_search->searchText();
    marks.key = occurrencesIn(content.stringKey, needle, {});
    marks.cells.resize(std::size_t(content.cells.size()));
    for (qsizetype file = 0; file < content.cells.size(); ++file) {
        // A file without the string gets an empty entry, keeping cells in line with files.
        if (!content.cells[file].isNull())
            marks.cells[std::size_t(file)] = occurrencesIn(content.cells[file].toString(), needle, {});
    }
    // The current match is found by group and path, so its row is marked wherever it now stands.
    if (m_current && std::size_t(content.groupIndex) == m_current->place.group
        && content.stringPath == pathToStrings(m_current->path)) {
        marks.currentCell = m_current->place.cell;
        marks.currentOccurrence = m_current->place.occurrence;
    }
    return marks;
}

SearchQuery SearchMatches::query() const
{
    SearchQuery query;
    query.needle = m_search->searchText();
    for (const int file : m_languages->shownFiles())
        query.files.push_back(std::size_t(file));
    return query;
}

void SearchMatches::onQueryChanged()
{
    // A new query forgets the place, the steps pending and the old tally before counting afresh.
    m_wrapped.reset();
    m_stepsAsked = 0;
    setCurrent(std::nullopt);
    dropTally();
    recount();
}

void SearchMatches::dropTally()
{
    if (!m_tally)
        return;
    m_tally.reset();
    // The rows' match counts went with the tally, so the model is told.
    m_list->matchingRowsChanged();
}

void SearchMatches::recount()
{
    // A scheduled recount is folded into this one.
    m_recount.stop();
    // Each recount bumps the request number and cancels the count before it, whose result then
    // fails the request check.
    ++m_requests;
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();
    m_future = {};
    if (!m_search->searching() || !m_set->isOpen()) {
        m_counting = false;
        setCurrent(std::nullopt);
        dropTally();
        publish();
        return;
    }
    const SearchQuery query = this->query();
    const SetIndex &index = m_set->index();
    std::size_t cells = 0;
    for (std::size_t group = 0; group < index.groupCount(); ++group)
        cells += index.stringCount(group) * (query.files.size() + 1);
    // Up to m_synchronousCells the count runs here and applies at once, with no counting state
    // shown.
    if (cells <= m_synchronousCells) {
        apply(*MatchFinder(*m_set->documents(), index, query).count());
        return;
    }
    m_counting = true;
    publish();
    // Captured by the watcher so a finished count can tell whether it is still the latest.
    const quint64 request = m_requests;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    auto *watcher = new QFutureWatcher<std::optional<MatchTally>>(this);
    connect(watcher, &QFutureWatcher<std::optional<MatchTally>>::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        // A later request, made for a later change, has the last word.
        if (request == m_requests && m_counting && watcher->future().result())
            apply(*watcher->future().result());
    });
    // The background count gets the documents and index runOnSnapshot passes it, and checks the
    // cancel flag.
    m_future = runOnSnapshot(*m_set, [query, cancel = m_cancel](const std::vector<Document> &documents, const SetIndex &index) {
        return MatchFinder(documents, index, query).count(cancel.get());
    });
    watcher->setFuture(m_future);
}

void SearchMatches::settle()
{
    // Blocks until the count is applied: a scheduled recount runs now, a background one is waited
    // for.
    if (m_recount.isActive())
        recount();
    if (!m_counting || !m_future.isValid())
        return;
    m_future.waitForFinished();
    if (const std::optional<MatchTally> tally = m_future.result())
        apply(*tally);
}

void SearchMatches::apply(MatchTally tally)
{
    m_counting = false;
    // Filtered, only strings that have a row count, so the total agrees with the rows shown.
    if (m_list->filtered())
        tally.keepOnly([this](std::size_t group, std::size_t position) { return m_list->rowOfString(int(group), position) >= 0; });
    m_tally = std::move(tally);
    // The current match stays where its string and its occurrence still are.
    if (m_current) {
        std::optional<Current> current = m_current;
        const SetIndex &index = m_set->index();
        // The current match is looked up again by section and path, since its group and position
        // may have moved.
        const std::size_t group = index.sectionOf(current->section);
        const std::size_t position = group == SetIndex::npos ? SetIndex::npos : index.stringPosition(group, current->path);
        current->place.group = group;
        current->place.position = position;
        // A number of 0 means its string or occurrence is gone, which clears the current match.
        current->number = position == SetIndex::npos
            ? 0
            : MatchFinder(*m_set->documents(), index, query()).numberOf(*m_tally, current->place);
        setCurrent(current->number > 0 ? current : std::nullopt);
    }
    publish();
    m_list->matchingRowsChanged();
    // Steps asked while counting run now in their net direction: three Next and one Previous give
    // two Next.
    const int steps = std::exchange(m_stepsAsked, 0);
    for (int i = 0; i < std::abs(steps); ++i)
        step(steps > 0 ? Direction::Next : Direction::Previous);
}

void SearchMatches::step(Direction direction)
{
    if (m_recount.isActive())
        recount();
    // While counting, steps are only tallied, to replay in apply.
    if (m_counting) {
        m_stepsAsked += direction == Direction::Next ? 1 : -1;
        return;
    }
    if (!m_tally || m_tally->total() == 0)
        return;
    const std::optional<MatchStep> found =
        MatchFinder(*m_set->documents(), m_set->index(), query()).step(*m_tally, current(), direction);
    if (!found)
        return;
    const SetIndex &index = m_set->index();
    const KeyPath path = index.stringPath(found->place.group, found->place.position);
    // The direction is kept only when the step went past an end, for the label.
    m_wrapped = found->wrapped ? std::optional(direction) : std::nullopt;
    setCurrent(Current{index.section(found->place.group), path, found->place, found->number});
    publish();
    emit matchReached(int(found->place.group), pathToStrings(path), found->place.cell);
    // The row may have come with its group opening only now.
    m_list->marksChanged(int(found->place.group), found->place.position);
}

void SearchMatches::setCurrent(std::optional<Current> current)
{
    const std::optional<MatchPlace> before = this->current();
    m_current = std::move(current);
    if (!m_current)
        m_wrapped.reset();
    // The row that was current is repainted when the place changed; step repaints the new one.
    if (before && before != this->current())
        m_list->marksChanged(int(before->group), before->position);
}

void SearchMatches::publish()
{
    std::tuple<int, int, bool, QString> now{matchCount(), currentNumber(), m_counting, countLabel()};
    if (now == m_published)
        return;
    m_published = std::move(now);
    emit changed();
}

}  // namespace tessaly
