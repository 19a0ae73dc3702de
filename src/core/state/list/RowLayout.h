#pragma once

#include "state/list/GroupFlags.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tessaly {

class TranslationSet;

// Where each row of the group list stands: each group is a header row
// followed by its string rows (expanded, or every group while a filter is
// set) or one collapsed strip row; filtered, only the strings that pass
// show, and a group without one shows no row at all. Rows are found from
// prefix offsets per group, so a row maps to its group in O(log groups) and
// to its string in O(1). Holds the groups' expanded flags. Knows nothing of
// views: the list model tells them what changes as it changes the layout.
class RowLayout {
public:
    using StringFilter = std::function<bool(int groupIndex, std::size_t position)>;
    // The strings of a group that pass the filter, in order.
    using Shown = std::vector<std::uint32_t>;
    struct Position {
        int group = -1;
        int offset = 0;  // 0 for the header, 1 + the row's place among the group's strings
    };

    explicit RowLayout(const TranslationSet *set);

    GroupFlags &flags() { return m_flags; }
    const GroupFlags &flags() const { return m_flags; }
    const StringFilter &filter() const { return m_filter; }
    bool filtered() const { return bool(m_filter); }

    int rowCount() const { return m_rowStart.back(); }
    int groupCount() const { return int(m_rowStart.size()) - 1; }
    Position positionOf(int row) const;
    int headerRow(int groupIndex) const;
    int rowsOfGroup(int groupIndex) const;
    bool showsStrings(int groupIndex) const { return m_filter || m_flags.isExpanded(groupIndex); }
    // The string a body row at this offset shows.
    std::size_t stringAt(int groupIndex, int offset) const;
    // The row of the group's string, or -1 while it shows none.
    int rowOfString(int groupIndex, std::size_t position) const;
    int stringCount(int groupIndex) const;
    // The body rows the group's flag, filter and strings call for now.
    int bodyRows(int groupIndex) const;
    int shownStringCount() const;

    // Every group laid out afresh from the index, the flags and the filter.
    void layOut(StringFilter filter);
    void layOut() { layOut(m_filter); }
    // The strings of the group that pass the filter now; see shown().
    Shown shownOf(int groupIndex) const;
    Shown &shown(int groupIndex) { return m_shown[std::size_t(groupIndex)]; }
    // Adds delta to the row starts of every group after this one.
    void shiftRowsAfter(int groupIndex, int delta);
    // A group comes at this place with `rows` rows (and the strings shown,
    // while filtered), or the one there goes, its flag with it.
    void insertGroup(int groupIndex, int rows, Shown shown);
    void removeGroup(int groupIndex);

private:
    const TranslationSet *m_set;
    GroupFlags m_flags;
    StringFilter m_filter;
    // m_rowStart[g] is the row of group g's header; the last entry is the row count.
    std::vector<int> m_rowStart{0};
    std::vector<Shown> m_shown;  // while filtered: each group's strings that pass
};

}  // namespace tessaly
