#pragma once

namespace tessaly {

class GroupListModel;

// How high the group list's rows stand: every header, strip and string row as high as its kind says.
struct RowHeights {
    double header = 0;
    double strip = 0;
    double string = 0;
};

// Where the row starts, measured from the top of the list: exact, where a
// lazily built view only estimates the rows it has not built. The row count
// gives the list's end.
double rowTop(const GroupListModel &rows, int row, const RowHeights &heights);
// The row at that distance from the top of the list; the last row past the
// end, -1 for an empty list.
int rowAt(const GroupListModel &rows, double offset, const RowHeights &heights);

}  // namespace tessaly
