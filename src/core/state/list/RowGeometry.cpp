/*
 * Computes where rows of the group list stand and which row stands at an offset, in one pass over
 * the groups rather than the rows: each group adds its header height once and its body height for
 * every body row.
 */
#include "RowGeometry.h"

#include "state/list/GroupListModel.h"

#include <algorithm>

namespace tessaly {

namespace {

double bodyHeight(const GroupListModel &rows, int group, const RowHeights &heights)
{
    // A group's body rows are all strings while it shows them, otherwise its single strip.
    return rows.showsStrings(group) ? heights.string : heights.strip;
}

}  // namespace

double rowTop(const GroupListModel &rows, int row, const RowHeights &heights)
{
    const int end = std::clamp(row, 0, rows.rowCount());
    double top = 0;
    for (int g = 0; g < rows.groupCount() && rows.headerRow(g) < end; ++g) {
        // shown counts the group's rows above end: header at 10, 4 rows, end 12 gives 2, the
        // header and one body row.
        const int shown = std::min(rows.headerRow(g) + rows.rowsOfGroup(g), end) - rows.headerRow(g);
        if (shown > 0)
            top += heights.header + (shown - 1) * bodyHeight(rows, g, heights);
    }
    return top;
}

int rowAt(const GroupListModel &rows, double offset, const RowHeights &heights)
{
    if (rows.rowCount() == 0)
        return -1;
    double top = 0;
    for (int g = 0; g < rows.groupCount(); ++g) {
        const int groupRows = rows.rowsOfGroup(g);
        if (groupRows == 0)
            continue;
        const double body = bodyHeight(rows, g, heights);
        const int bodyRows = groupRows - 1;
        const double bottom = top + heights.header + bodyRows * body;
        if (offset < bottom) {
            const int header = rows.headerRow(g);
            // An offset in the header, or a body of zero height, gives the header.
            if (offset < top + heights.header || body <= 0)
                return header;
            // The min keeps an offset that rounds up at the group's bottom on its last body row.
            return header + 1 + std::min(bodyRows - 1, int((offset - top - heights.header) / body));
        }
        top = bottom;
    }
    return rows.rowCount() - 1;
}

}  // namespace tessaly
