// The grid's columns: their width, the sideways scrolling of the file
// columns under the pinned key column, and which cells a row builds.

#include "state/view/GridColumns.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace tessaly;

namespace {

void configure(GridColumns &columns, double width, int files)
{
    columns.setViewportWidth(width);
    columns.setColumnCount(files + 1);
}

// The files the row's slots show, as a set.
std::set<int> shownFiles(const GridColumns &columns)
{
    std::set<int> files;
    for (int slot = 0; slot < columns.slotCount(); ++slot)
        files.insert(columns.fileInSlot(slot, columns.firstVisibleFile(), columns.slotCount()));
    return files;
}

}  // namespace

TEST(GridColumns, ColumnsSplitTheWidthUntilTheyReachTheMinimumThenScroll)
{
    const struct {
        double width;
        int files;
        double cellWidth;
        double maxOffset;
        int cells;
    } cases[] = {
        {1280, 3, 320, 0, 3},
        {1280, 7, 160, 0, 7},                          // exactly the minimum: no scrolling yet
        {1280, 57, 160, 57 * 160 - (1280 - 160), 8},   // 1120 wide: 7 columns and parts of an eighth
        {1200, 59, 160, 59 * 160 - (1200 - 160), 8},   // 1040 = 6.5 columns: parts of 8
        {300, 1, 160, 20, 1},                          // narrower than two minimums: the file column scrolls
        {0, 0, 160, 0, 0},                             // the key column alone
    };
    for (const auto &c : cases) {
        GridColumns columns;
        configure(columns, c.width, c.files);
        EXPECT_DOUBLE_EQ(columns.cellWidth(), c.cellWidth) << c.width << " " << c.files;
        EXPECT_DOUBLE_EQ(columns.maxOffset(), c.maxOffset) << c.width << " " << c.files;
        EXPECT_EQ(columns.scrolls(), c.maxOffset > 0) << c.width << " " << c.files;
        EXPECT_EQ(columns.slotCount(), c.cells) << c.width << " " << c.files;
    }
    GridColumns closed;
    closed.setViewportWidth(1280);
    EXPECT_EQ(closed.cellWidth(), 0) << "nothing open";
    EXPECT_EQ(closed.slotCount(), 0);
}

TEST(GridColumns, TheOffsetStaysWithinTheColumnsAndFollowsTheWidth)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    QSignalSpy moved(&columns, &GridColumns::offsetChanged);
    columns.setOffset(-10);
    EXPECT_EQ(columns.offset(), 0);
    EXPECT_EQ(moved.count(), 0);
    columns.setOffset(1e9);
    EXPECT_DOUBLE_EQ(columns.offset(), columns.maxOffset());
    EXPECT_DOUBLE_EQ(columns.scrollBarPosition() + columns.scrollBarSize(), 1.0);

    // A wider window needs less scrolling: the offset comes back within the end.
    columns.setViewportWidth(4000);
    EXPECT_DOUBLE_EQ(columns.offset(), columns.maxOffset());
    // With room for every column, nothing scrolls.
    configure(columns, 1280, 3);
    EXPECT_EQ(columns.offset(), 0);
    EXPECT_FALSE(columns.scrolls());
    EXPECT_DOUBLE_EQ(columns.scrollBarSize(), 1.0);
}

TEST(GridColumns, TheWheelAndTheScrollBarMoveTheColumns)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    columns.scrollByWheel({0, -120}, {}, true);
    EXPECT_DOUBLE_EQ(columns.offset(), GridColumns::wheelStep) << "Shift and the wheel turned down";
    columns.scrollByWheel({0, -120}, {}, false);
    EXPECT_DOUBLE_EQ(columns.offset(), GridColumns::wheelStep) << "a plain turn is the list's";
    columns.scrollByWheel({-240, 0}, {}, false);
    EXPECT_DOUBLE_EQ(columns.offset(), 3 * GridColumns::wheelStep) << "a sideways wheel";
    columns.scrollByWheel({-120, 0}, {25, 0}, false);
    EXPECT_DOUBLE_EQ(columns.offset(), 3 * GridColumns::wheelStep - 25) << "a touchpad's pixels win";

    columns.setScrollBarPosition(0.5);
    EXPECT_DOUBLE_EQ(columns.offset(), 57 * 160 / 2.0);
    EXPECT_DOUBLE_EQ(columns.scrollBarPosition(), 0.5);
}

TEST(GridColumns, SlotsShowTheVisibleFilesAndAStepOfAColumnMovesOneSlot)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    EXPECT_EQ(shownFiles(columns), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::vector<int> before;
    for (int slot = 0; slot < columns.slotCount(); ++slot)
        before.push_back(columns.fileInSlot(slot, columns.firstVisibleFile(), columns.slotCount()));

    QSignalSpy firstChanged(&columns, &GridColumns::firstVisibleFileChanged);
    columns.setOffset(100);
    EXPECT_EQ(firstChanged.count(), 0) << "still within the first column";
    columns.setOffset(170);
    EXPECT_EQ(firstChanged.count(), 1);
    EXPECT_EQ(columns.firstVisibleFile(), 1);
    EXPECT_EQ(shownFiles(columns), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    int moved = 0;
    for (int slot = 0; slot < columns.slotCount(); ++slot)
        moved += columns.fileInSlot(slot, columns.firstVisibleFile(), columns.slotCount()) != before[std::size_t(slot)];
    EXPECT_EQ(moved, 1);
    for (int file = 1; file <= 8; ++file)
        EXPECT_EQ(columns.fileInSlot(columns.slotOfFile(file), 1, columns.slotCount()), file);

    // At the end the last file shows, never one past it.
    columns.setOffset(columns.maxOffset());
    EXPECT_EQ(*shownFiles(columns).rbegin(), 56);
    EXPECT_EQ(columns.fileAt(1280 - 160 - 1), 56);
    EXPECT_EQ(columns.fileAt(1280), -1);
    EXPECT_EQ(columns.fileAt(-1), -1);
}
