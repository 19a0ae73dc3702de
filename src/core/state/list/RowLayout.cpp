/*
 * Maps group list rows to groups and strings through m_rowStart, a prefix array of header rows
 * whose last entry is the row count. layOut rebuilds it from the index, the expanded flags and the
 * filter; while filtered, m_shown holds each group's passing string positions and body rows index
 * into it. insertGroup, removeGroup and shiftRowsAfter change the array in place so the model can
 * change one group at a time, keeping flags, starts and shown lists at the same group indices.
 */
#include "RowLayout.h"

#include "state/set/TranslationSet.h"

#include <algorithm>

namespace tessaly {

RowLayout::RowLayout(const TranslationSet *set)
    : m_set(set)
{
}

RowLayout::Position RowLayout::positionOf(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // upper_bound finds the first start past row and the group before it holds the row: starts {0,
    // 3, 3, 7}, row 3 gives group 2, offset 0; the empty group 1 is passed over.
    const auto after = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), row);
    const int group = int(after - m_rowStart.begin()) - 1;
    return {group, row - m_rowStart[std::size_t(group)]};
}

int RowLayout::headerRow(int groupIndex) const
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return -1;
    return m_rowStart[std::size_t(groupIndex)];
}

int RowLayout::rowsOfGroup(int groupIndex) const
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return 0;
    // A filtered group with nothing shown has equal starts and so 0 rows.
    return m_rowStart[std::size_t(groupIndex) + 1] - m_rowStart[std::size_t(groupIndex)];
}

std::size_t RowLayout::stringAt(int groupIndex, int offset) const
{
    // offset must be at least 1, within the group's body; unfiltered, body offset k shows string k
    // - 1.
    return m_filter ? m_shown[std::size_t(groupIndex)][std::size_t(offset - 1)] : std::size_t(offset - 1);
}

int RowLayout::rowOfString(int groupIndex, std::size_t position) const
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return -1;
    int offset = int(position);
    if (m_filter) {
        const Shown &shown = m_shown[std::size_t(groupIndex)];
        // Shown is sorted, so a binary search finds the string's place among those that pass, or
        // none.
        const auto found = std::lower_bound(shown.begin(), shown.end(), std::uint32_t(position));
        if (found == shown.end() || *found != position)
            return -1;
        offset = int(found - shown.begin());
    } else if (!m_flags.isExpanded(groupIndex) || int(position) >= rowsOfGroup(groupIndex) - 1) {
        return -1;
    }
    // Header row plus one plus its place: header at 4, third shown string at 7.
    return m_rowStart[std::size_t(groupIndex)] + 1 + offset;
}

int RowLayout::stringCount(int groupIndex) const
{
    const SetIndex &index = m_set->index();
    if (groupIndex < 0 || std::size_t(groupIndex) >= index.groupCount())
        return 0;
    return int(index.stringCount(std::size_t(groupIndex)));
}

int RowLayout::bodyRows(int groupIndex) const
{
    if (m_filter)
        return int(m_shown[std::size_t(groupIndex)].size());
    // Collapsed and unfiltered, the strip is the one body row.
    return m_flags.isExpanded(groupIndex) ? stringCount(groupIndex) : 1;
}

int RowLayout::shownStringCount() const
{
    int count = 0;
    for (const Shown &shown : m_shown)
        count += int(shown.size());
    return count;
}

RowLayout::Shown RowLayout::shownOf(int groupIndex) const
{
    Shown shown;
    const int count = stringCount(groupIndex);
    for (int position = 0; position < count; ++position) {
        // The filter runs once per string, and positions go in ascending, which rowOfString's
        // search needs.
        if (m_filter(groupIndex, std::size_t(position)))
            shown.push_back(std::uint32_t(position));
    }
    return shown;
}

void RowLayout::layOut(StringFilter filter)
{
    m_filter = std::move(filter);
    const std::size_t count = m_set->index().groupCount();
    // One start per group plus the row count after the last.
    m_rowStart.assign(count + 1, 0);
    m_shown.clear();
    if (m_filter) {
        for (std::size_t g = 0; g < count; ++g)
            m_shown.push_back(shownOf(int(g)));
    }
    for (std::size_t g = 0; g < count; ++g) {
        // Filtered, a group without a string to show shows no header either.
        const int body = bodyRows(int(g));
        // Filtered groups showing 2, 0 and 1 strings give starts 0, 3, 3, 5.
        m_rowStart[g + 1] = m_rowStart[g] + (m_filter && body == 0 ? 0 : 1 + body);
    }
}

void RowLayout::shiftRowsAfter(int groupIndex, int delta)
{
    for (std::size_t g = std::size_t(groupIndex) + 1; g < m_rowStart.size(); ++g)
        m_rowStart[g] += delta;
}

void RowLayout::insertGroup(int groupIndex, int rows, Shown shown)
{
    m_flags.insertGroup(groupIndex);
    // The new group starts where the old one did and has no rows until the shift below moves every
    // later start by rows.
    m_rowStart.insert(m_rowStart.begin() + groupIndex + 1, m_rowStart[std::size_t(groupIndex)]);
    if (m_filter)
        m_shown.insert(m_shown.begin() + groupIndex, std::move(shown));
    shiftRowsAfter(groupIndex, rows);
}

void RowLayout::removeGroup(int groupIndex)
{
    // Counted before the erase, while the group's end is still in the array.
    const int rows = rowsOfGroup(groupIndex);
    m_flags.removeGroup(groupIndex);
    // Erasing the next start leaves this start to the group that follows, which the shift by -rows
    // brings back into line.
    m_rowStart.erase(m_rowStart.begin() + groupIndex + 1);
    if (m_filter)
        m_shown.erase(m_shown.begin() + groupIndex);
    shiftRowsAfter(groupIndex, -rows);
}

}  // namespace tessaly
