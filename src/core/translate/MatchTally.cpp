/*
 * Counts the needle's occurrences in what the grid shows for each row, which is the joined key
 * plus the texts of the query's files, and steps through those occurrences. MatchFinder::count
 * walks every group's rows with a RowReader and records each matching row's count in a MatchTally.
 * sumUp then stores running totals per group and per row, and before, countAt and rowBeside answer
 * from these by binary search. step and numberOf read a single row again through occurrencesAt and
 * placesIn, order its occurrences with orderOf, and number them with the tally's totals.
 */
#include "MatchTally.h"

#include "document/Wtf8.h"
#include "index/GridRows.h"
#include "index/SetIndex.h"
#include "translate/NeedleFilter.h"

#include <algorithm>
#include <string>

namespace tessaly {

namespace {

// The separator of a nested string's keys as the grid shows them (displayPath).
constexpr std::string_view keySeparator = " \xE2\x80\xBA ";

// Reads a row's occurrences cell by cell, decoding only the texts the
// needle's bytes may stand in.
class RowReader {
public:
    // The filter is built once from the needle and the case rule, then reused for every cell.
    explicit RowReader(const SearchQuery &query)
        : m_query(query)
        , m_filter(query.needle, query.match.caseSensitive)
    {
    }

    // Calls found(cell, ranges) for the key (MatchPlace::keyCell) and for each
    // file of the query (its place there) that holds the needle, in that order.
    template <typename Found>
    void read(const GridRow &row, const Found &found)
    {
        // The key cell is read first so the callbacks come in the grid's column order.
        lookIn(keyOf(row), MatchPlace::keyCell, found);
        for (std::size_t i = 0; i < m_query.files.size(); ++i) {
            const JsonValue *value = row.textIn(m_query.files[i]);
            if (value && value->isText())
                lookIn(value->scalar(), int(i), found);
        }
    }

    // How many occurrences the row holds, counted on the bytes where they tell it.
    std::uint32_t count(const GridRow &row)
    {
        std::uint32_t count = countIn(keyOf(row));
        for (const std::size_t file : m_query.files) {
            const JsonValue *value = row.textIn(file);
            if (value && value->isText())
                count += countIn(value->scalar());
        }
        return count;
    }

private:
    // A single key is returned as a view of the step's own key. Deeper paths are joined into
    // m_key, which the next call overwrites; keys a, b and c give "a › b › c".
    std::string_view keyOf(const GridRow &row)
    {
        const std::vector<RowStep> &steps = *row.steps;
        if (steps.size() == 1)
            return steps.front().key;
        m_key.clear();
        for (const RowStep &step : steps) {
            if (!m_key.empty())
                m_key += keySeparator;
            m_key += step.key;
        }
        return m_key;
    }

    // The filter counts on the raw bytes where it can. Otherwise, bytes it rules out give 0, and
    // only the remaining texts are decoded from WTF-8 and searched in full.
    std::uint32_t countIn(std::string_view bytes)
    {
        if (const std::optional<std::size_t> count = m_filter.countIn(bytes))
            return std::uint32_t(*count);
        if (!m_filter.mayHold(bytes))
            return 0;
        return std::uint32_t(occurrencesIn(qStringFromWtf8(bytes), m_query.needle, m_query.match).size());
    }

    template <typename Found>
    void lookIn(std::string_view bytes, int cell, const Found &found)
    {
        // Bytes the filter rules out are never decoded.
        if (!m_filter.mayHold(bytes))
            return;
        const std::vector<TextRange> ranges = occurrencesIn(qStringFromWtf8(bytes), m_query.needle, m_query.match);
        if (!ranges.empty())
            found(cell, ranges);
    }

    const SearchQuery &m_query;
    NeedleFilter m_filter;
    // The join buffer used by keyOf.
    std::string m_key;
};

}  // namespace

std::size_t RowOccurrences::count() const
{
    std::size_t count = key.size();
    for (const std::vector<TextRange> &ranges : files)
        count += ranges.size();
    return count;
}

std::size_t MatchTally::matchingRows(std::size_t group) const
{
    return group < m_groups.size() ? m_groups[group].rows.size() : 0;
}

// A group past the end counts every occurrence. Within a group, the first row at or after the
// position supplies its own running total; if there is none, all of the group's occurrences come
// before. With rows at 2 (3 occurrences) and 5 (1 occurrence), position 4 gives 3 and position 9
// gives 4, each added to the group's before.
std::uint64_t MatchTally::before(std::size_t group, std::size_t position) const
{
    if (group >= m_groups.size())
        return m_total;
    const std::vector<Row> &rows = m_groups[group].rows;
    const auto row = std::lower_bound(rows.begin(), rows.end(), position,
        [](const Row &row, std::size_t position) { return row.position < position; });
    const std::uint64_t inGroup = row != rows.end() ? row->before
        : rows.empty()                               ? 0
                                                     : rows.back().before + rows.back().count;
    return m_groups[group].before + inGroup;
}

std::uint32_t MatchTally::countAt(std::size_t group, std::size_t position) const
{
    if (group >= m_groups.size())
        return 0;
    const std::vector<Row> &rows = m_groups[group].rows;
    const auto row = std::lower_bound(rows.begin(), rows.end(), position,
        [](const Row &row, std::size_t position) { return row.position < position; });
    // Only an exact position match counts; a row the tally lacks has 0.
    return row != rows.end() && row->position == position ? row->count : 0;
}

std::optional<MatchTally::Step> MatchTally::rowBeside(std::optional<Step> from, Direction direction) const
{
    const std::size_t groups = m_groups.size();
    const bool next = direction == Direction::Next;
    // Returns the group's first row going forward, or its last row going backward; only called on
    // groups that have rows.
    const auto first = [&](std::size_t group, bool wrapped) -> Step {
        const std::vector<Row> &rows = m_groups[group].rows;
        return {group, next ? rows.front().position : rows.back().position, wrapped};
    };
    if (groups == 0 || m_total == 0)
        return std::nullopt;
    // With no starting row, the result is the first group with rows in the direction of travel,
    // never marked wrapped.
    if (!from) {
        for (std::size_t k = 0; k < groups; ++k) {
            const std::size_t group = next ? k : groups - 1 - k;
            if (!m_groups[group].rows.empty())
                return first(group, false);
        }
        return std::nullopt;
    }
    // A group past the end is taken as the last group, and no row within it is tried, so the
    // search goes straight round the groups.
    const std::size_t start = std::min(from->group, groups - 1);
    if (from->group < groups) {
        const std::vector<Row> &rows = m_groups[start].rows;
        // upper_bound finds the first row strictly after the position; lower_bound finds the first
        // row at or after it, so the row before that one is the last strictly before.
        const auto after = std::upper_bound(rows.begin(), rows.end(), from->position,
            [](std::size_t position, const Row &row) { return position < row.position; });
        const auto before = std::lower_bound(rows.begin(), rows.end(), from->position,
            [](const Row &row, std::size_t position) { return row.position < position; });
        if (next && after != rows.end())
            return Step{start, after->position, false};
        if (!next && before != rows.begin())
            return Step{start, std::prev(before)->position, false};
    }
    // The groups after (before) the start one, then round the end to it.
    for (std::size_t k = 1; k <= groups; ++k) {
        const std::size_t group = next ? (start + k) % groups : (start + groups - k) % groups;
        // Going forward, reaching a group at or before the start means the end was passed; the
        // final step (k equal to groups) comes back to the start group, marked wrapped. With 3
        // groups, starting at 1 going forward: 2 (not wrapped), then 0, then 1 (both wrapped).
        const bool wrapped = next ? group <= start : group >= start;
        if (!m_groups[group].rows.empty())
            return first(group, wrapped);
    }
    return std::nullopt;
}

// Drops the rows the predicate rejects, then recomputes the running totals so that numbering
// counts only the kept rows.
void MatchTally::keepOnly(const std::function<bool(std::size_t group, std::size_t position)> &shown)
{
    for (std::size_t group = 0; group < m_groups.size(); ++group)
        std::erase_if(m_groups[group].rows, [&](const Row &row) { return !shown(group, row.position); });
    sumUp();
}

void MatchTally::add(std::size_t group, std::size_t position, std::uint32_t count)
{
    // Rows must arrive in increasing position within a group, because the binary searches rely on
    // that order; the position is stored in 32 bits, and before is left for sumUp to fill in.
    m_groups[group].rows.push_back({std::uint32_t(position), count, 0});
}

// Computes running totals. With groups holding counts [3, 1] and [2], the group befores are 0 and
// 4, the row befores are 0, 3 and 0, and the total is 6.
void MatchTally::sumUp()
{
    m_total = 0;
    for (Group &group : m_groups) {
        group.before = m_total;
        std::uint64_t inGroup = 0;
        for (Row &row : group.rows) {
            row.before = inGroup;
            inGroup += row.count;
        }
        m_total += inGroup;
    }
}

MatchFinder::MatchFinder(const std::vector<Document> &documents, const SetIndex &index, SearchQuery query)
    : m_documents(documents)
    , m_index(index)
    , m_query(std::move(query))
{
    // Dropping out-of-range files means every file the query keeps names a document.
    std::erase_if(m_query.files, [&](std::size_t file) { return file >= documents.size(); });
}

std::optional<MatchTally> MatchFinder::count(const std::atomic<bool> *cancel) const
{
    MatchTally tally;
    // There is one entry per group even when nothing is searched, so the group-indexed reads stay
    // in range.
    tally.m_groups.resize(m_index.groupCount());
    // An empty needle or no documents gives an empty tally with a total of 0.
    if (m_query.needle.isEmpty() || m_documents.empty())
        return tally;
    GridRows rows(m_documents, m_index);
    RowReader reader(m_query);
    std::size_t visited = 0;
    bool cancelled = false;
    for (std::size_t group = 0; group < m_index.groupCount() && !cancelled; ++group) {
        rows.visit(group, 0, GridRows::npos, false, [&](const GridRow &row) {
            // The flag is read once every 1024 rows (when the counter's low ten bits are zero),
            // which keeps the atomic load off most rows.
            if (cancel && (++visited & 1023) == 0 && cancel->load(std::memory_order_relaxed)) {
                cancelled = true;
                // Returning true stops this group's visit, and cancelled ends the outer loop.
                return true;
            }
            const std::uint32_t count = reader.count(row);
            if (count > 0)
                tally.add(group, row.position, count);
            return false;
        });
    }
    if (cancelled)
        return std::nullopt;
    tally.sumUp();
    return tally;
}

RowOccurrences MatchFinder::occurrencesAt(std::size_t group, std::size_t position) const
{
    RowOccurrences found;
    // There is one entry per query file even when the row is not read, so the indexes line up with
    // the query's files.
    found.files.resize(m_query.files.size());
    if (m_query.needle.isEmpty() || group >= m_index.groupCount() || position >= m_index.stringCount(group))
        return found;
    RowReader reader(m_query);
    // Only the row's own path is visited, not the whole group.
    GridRows(m_documents, m_index).visitPath(group, m_index.stringPath(group, position), [&](const GridRow &row) {
        reader.read(row, [&](int cell, const std::vector<TextRange> &ranges) {
            (cell == MatchPlace::keyCell ? found.key : found.files[std::size_t(cell)]) = ranges;
        });
    });
    return found;
}

std::vector<MatchPlace> MatchFinder::placesIn(std::size_t group, std::size_t position) const
{
    const RowOccurrences found = occurrencesAt(group, position);
    std::vector<MatchPlace> places;
    places.reserve(found.count());
    // Key occurrences come first, then each file's in query order, matching orderOf; the cell
    // stored is the file number, not the query index.
    for (std::size_t i = 0; i < found.key.size(); ++i)
        places.push_back({group, position, MatchPlace::keyCell, int(i)});
    for (std::size_t f = 0; f < found.files.size(); ++f) {
        for (std::size_t i = 0; i < found.files[f].size(); ++i)
            places.push_back({group, position, int(m_query.files[f]), int(i)});
    }
    return places;
}

std::size_t MatchFinder::orderOf(const MatchPlace &place) const
{
    // A cell ranks by its column, then an occurrence by its place in the cell.
    std::size_t column = 0;
    if (place.cell != MatchPlace::keyCell) {
        const auto file = std::find(m_query.files.begin(), m_query.files.end(), std::size_t(place.cell));
        // The key is column 0, and the file at query index j is column j + 1; a file that is not
        // in the query gets one past the last column. The column goes in the high 32 bits and the
        // occurrence in the low bits: with query files {3, 1}, cell 1 and occurrence 2 give (2 <<
        // 32) | 2.
        column = 1 + std::size_t(file - m_query.files.begin());
    }
    return (column << 32) | std::uint32_t(place.occurrence);
}

std::optional<MatchStep> MatchFinder::step(
    const MatchTally &tally, const std::optional<MatchPlace> &from, Direction direction) const
{
    const bool next = direction == Direction::Next;
    // A number comes from the tally: the occurrences before the row, plus the place's index in the
    // row, plus one.
    const auto numbered = [&](const MatchPlace &place, std::size_t inRow, bool wrapped) {
        return MatchStep{place, tally.before(place.group, place.position) + inRow + 1, wrapped};
    };
    std::optional<MatchTally::Step> row;
    if (from) {
        // Within the starting row, the first place after (or before) the given one in the grid's
        // order wins, even where the given place itself no longer holds an occurrence.
        const std::vector<MatchPlace> places = placesIn(from->group, from->position);
        const std::size_t order = orderOf(*from);
        for (std::size_t k = 0; k < places.size(); ++k) {
            const std::size_t i = next ? k : places.size() - 1 - k;
            if (next ? orderOf(places[i]) > order : orderOf(places[i]) < order)
                return numbered(places[i], i, false);
        }
        // With no further place in this row, the search moves on from the row.
        row = MatchTally::Step{from->group, from->position, false};
    }
    bool wrapped = false;
    // A row the tally counts may hold none by now: the rows after it are looked at, each once.
    for (std::size_t tries = 0; tries <= tally.total(); ++tries) {
        row = tally.rowBeside(row, direction);
        if (!row)
            return std::nullopt;
        // Once any step has wrapped, the result is reported as wrapped.
        wrapped = wrapped || row->wrapped;
        const std::vector<MatchPlace> places = placesIn(row->group, row->position);
        if (!places.empty())
            return numbered(next ? places.front() : places.back(), next ? 0 : places.size() - 1, wrapped);
    }
    // Reached only when every try landed on rows that now hold nothing.
    return std::nullopt;
}

std::uint64_t MatchFinder::numberOf(const MatchTally &tally, const MatchPlace &place) const
{
    const std::vector<MatchPlace> places = placesIn(place.group, place.position);
    const auto found = std::find(places.begin(), places.end(), place);
    // Returns 0 where the place is not among the row's current occurrences.
    if (found == places.end())
        return 0;
    return tally.before(place.group, place.position) + std::uint64_t(found - places.begin()) + 1;
}

}  // namespace tessaly
