#pragma once

#include "check/LeftToDo.h"
#include "document/JsonObject.h"
#include "translate/TextMatch.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

class SetIndex;

// The search of the grid: how many times the needle occurs in what the grid
// shows, and the way from one occurrence to the next in the grid's order.
// The grid shows, for each row, its key (the path as shown, " › " between
// the keys) and the texts of the files shown; hidden files are not looked at.
// Within a row the key comes first, then the files as the grid orders them,
// and within a text its occurrences from its start.

struct SearchQuery {
    QString needle;
    MatchOptions match;
    // The files shown, in the grid's order.
    std::vector<std::size_t> files;
};

// Where the needle occurs in one row.
struct RowOccurrences {
    std::vector<TextRange> key;
    // One entry per file of the query, in its order; none where a file holds no text.
    std::vector<std::vector<TextRange>> files;

    std::size_t count() const;
};

// One occurrence: its row, its cell (the key, or a file) and which of the cell's it is.
struct MatchPlace {
    static constexpr int keyCell = -1;

    std::size_t group = 0;
    std::size_t position = 0;
    int cell = keyCell;
    int occurrence = 0;

    friend bool operator==(const MatchPlace &, const MatchPlace &) = default;
};

// How many occurrences each row of the grid holds, for the rows that hold
// any: a few bytes per matching row, so that the count and the number of
// an occurrence among them are found without reading the documents again.
class MatchTally {
public:
    struct Row {
        std::uint32_t position = 0;
        std::uint32_t count = 0;
        std::uint64_t before = 0;  // the occurrences in the group's rows before this one
    };

    std::uint64_t total() const { return m_total; }
    std::size_t groupCount() const { return m_groups.size(); }
    // The group's rows that hold an occurrence.
    std::size_t matchingRows(std::size_t group) const;
    // The occurrences in the rows that stand before the row in the grid.
    std::uint64_t before(std::size_t group, std::size_t position) const;
    // The occurrences the tally has for the row.
    std::uint32_t countAt(std::size_t group, std::size_t position) const;

    // The next (previous) row with an occurrence after (before) the row,
    // round past the end (start) back to the row itself; with no row given,
    // the first (last). None when no row holds one.
    struct Step {
        std::size_t group = 0;
        std::size_t position = 0;
        bool wrapped = false;
    };
    std::optional<Step> rowBeside(std::optional<Step> from, Direction direction) const;

    // Only the rows that `shown` keeps stay, as a filtered list shows them.
    void keepOnly(const std::function<bool(std::size_t group, std::size_t position)> &shown);

private:
    friend class MatchFinder;

    struct Group {
        std::vector<Row> rows;
        std::uint64_t before = 0;  // the occurrences in the groups before this one
    };
    void add(std::size_t group, std::size_t position, std::uint32_t count);
    void sumUp();

    std::vector<Group> m_groups;
    std::uint64_t m_total = 0;
};

// One step from one occurrence to the next: where it lands, its number
// among all (from 1), and whether it went round an end of the grid.
struct MatchStep {
    MatchPlace place;
    std::uint64_t number = 0;
    bool wrapped = false;
};

// Reads the occurrences of the query in the documents, as the index lays
// them out in the grid. Keeps no state of its own.
class MatchFinder {
public:
    MatchFinder(const std::vector<Document> &documents, const SetIndex &index, SearchQuery query);

    // Every row's occurrences counted in a tight loop; none when `cancel` was set on the way.
    std::optional<MatchTally> count(const std::atomic<bool> *cancel = nullptr) const;
    RowOccurrences occurrencesAt(std::size_t group, std::size_t position) const;

    // The occurrence after (before) the place, or the first (last) with no
    // place, by the tally taken of the documents as they are.
    std::optional<MatchStep> step(const MatchTally &tally, const std::optional<MatchPlace> &from, Direction direction) const;
    // The occurrence's number among all (from 1), or 0 where the place holds none.
    std::uint64_t numberOf(const MatchTally &tally, const MatchPlace &place) const;

private:
    // The row's occurrences, cell by cell in the grid's order.
    std::vector<MatchPlace> placesIn(std::size_t group, std::size_t position) const;
    // Where the place stands among the row's occurrences in the grid's order.
    std::size_t orderOf(const MatchPlace &place) const;

    const std::vector<Document> &m_documents;
    const SetIndex &m_index;
    SearchQuery m_query;
};

}  // namespace tessaly
