// The grid's columns: their widths, the pinned source beside the keys, the
// sideways scrolling of the other files shown, and the columns resized by hand.

#include "state/view/GridColumns.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <numeric>

using namespace tessaly;

namespace {

// Returns 0 to count - 1 in order.
QList<int> files(int count)
{
    QList<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Every case sets the viewport width first and then shows the first count files.
void configure(GridColumns &columns, double width, int count)
{
    columns.setViewportWidth(width);
    columns.setShownFiles(files(count));
}

}  // namespace

TEST(GridColumns, ColumnsSplitTheWidthUntilTheyReachTheMinimumThenScrollBesideThePinnedSource)
{
    // The cell width is the viewport width divided by the number of files plus one for the key
    // column, but never less than 160. For example, 1280 with three files gives 320. The key
    // column and file 0 are pinned. maxOffset is the total width of the scrolling files minus the
    // viewport width left beside the pinned columns: with 57 files that is 56 * 160 - (1280 - 320)
    // = 8000.
    const struct {
        double width;
        int files;
        double cellWidth;
        double maxOffset;
        QList<int> visible;
    } cases[] = {
        {1280, 3, 320, 0, {1, 2}},
        {1280, 7, 160, 0, {1, 2, 3, 4, 5, 6}},          // exactly the minimum: no scrolling yet
        {1280, 57, 160, 56 * 160 - (1280 - 320), {1, 2, 3, 4, 5, 6}},
        {1200, 59, 160, 58 * 160 - (1200 - 320), {1, 2, 3, 4, 5, 6}},  // 880 = 5.5 columns: parts of 6
        {400, 2, 160, 80, {1}},                          // narrower than three minimums: the second file scrolls
        {1280, 1, 640, 0, {}},                           // the source alone, pinned
    };
    // Each case gets a new GridColumns, so no offset or width carries over.
    for (const auto &c : cases) {
        GridColumns columns;
        configure(columns, c.width, c.files);
        EXPECT_DOUBLE_EQ(columns.cellWidth(), c.cellWidth) << c.width << " " << c.files;
        // Until it is resized, the key column takes a cell's width.
        EXPECT_DOUBLE_EQ(columns.keyWidth(), c.cellWidth);
        // The pinned width covers the key column and file 0.
        EXPECT_DOUBLE_EQ(columns.pinnedWidth(), 2 * c.cellWidth);
        EXPECT_DOUBLE_EQ(columns.maxOffset(), c.maxOffset) << c.width << " " << c.files;
        EXPECT_EQ(columns.scrolls(), c.maxOffset > 0) << c.width << " " << c.files;
        // File 0 is pinned, so visibleFiles lists only the scrolling files that are at least
        // partly in view.
        EXPECT_EQ(columns.visibleFiles(), c.visible) << c.width << " " << c.files;
        EXPECT_DOUBLE_EQ(columns.left(0), c.cellWidth) << "the source stands beside the keys";
    }
    // With no files shown there are no cells to split the width among, so every measure is zero.
    GridColumns closed;
    closed.setViewportWidth(1280);
    EXPECT_EQ(closed.cellWidth(), 0) << "nothing open";
    EXPECT_EQ(closed.pinnedWidth(), 0);
    EXPECT_TRUE(closed.visibleFiles().isEmpty());
}

TEST(GridColumns, TheOffsetStaysWithinTheColumnsAndFollowsTheWidth)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    QSignalSpy moved(&columns, &GridColumns::offsetChanged);
    // The offset is clamped to 0. It was 0 already, so no signal is emitted.
    columns.setOffset(-10);
    EXPECT_EQ(columns.offset(), 0);
    EXPECT_EQ(moved.count(), 0);
    // The offset is clamped to maxOffset, which is 8000 here.
    columns.setOffset(1e9);
    EXPECT_DOUBLE_EQ(columns.offset(), columns.maxOffset());
    // The scroll bar's position and size are fractions of all scrolling width, 8960 here. At the
    // end they are 8000/8960 and 960/8960, which sum to 1.
    EXPECT_DOUBLE_EQ(columns.scrollBarPosition() + columns.scrollBarSize(), 1.0);
    EXPECT_EQ(columns.visibleFiles().constLast(), 56) << "at the end the last file shows, never one past it";

    // A wider window needs less scrolling: the offset comes back within the end.
    columns.setViewportWidth(4000);
    // At 4000 the cell width is still 160, since 4000/58 is less, and maxOffset drops to 8960 -
    // 3680 = 5280. The offset is clamped down to that value.
    EXPECT_DOUBLE_EQ(columns.offset(), columns.maxOffset());
    // With room for every column, nothing scrolls.
    configure(columns, 1280, 3);
    // Three files fit at 320 each, so maxOffset is 0 and the offset is reset to it.
    EXPECT_EQ(columns.offset(), 0);
    EXPECT_FALSE(columns.scrolls());
    EXPECT_DOUBLE_EQ(columns.scrollBarSize(), 1.0);
}

TEST(GridColumns, TheWheelAndTheScrollBarMoveTheScrollingColumns)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    // The third argument stands for Shift. With it, a vertical turn of -120 moves the columns
    // forward by one wheelStep.
    columns.scrollByWheel({0, -120}, {}, true);
    EXPECT_DOUBLE_EQ(columns.offset(), GridColumns::wheelStep) << "Shift and the wheel turned down";
    columns.scrollByWheel({0, -120}, {}, false);
    EXPECT_DOUBLE_EQ(columns.offset(), GridColumns::wheelStep) << "a plain turn is the list's";
    // A horizontal delta of -240 is two steps of 120, which makes three steps in all.
    columns.scrollByWheel({-240, 0}, {}, false);
    EXPECT_DOUBLE_EQ(columns.offset(), 3 * GridColumns::wheelStep) << "a sideways wheel";
    // A non-zero pixel delta is used instead of the angle: +25 pixels moves the columns back 25.
    columns.scrollByWheel({-120, 0}, {25, 0}, false);
    EXPECT_DOUBLE_EQ(columns.offset(), 3 * GridColumns::wheelStep - 25) << "a touchpad's pixels win";

    columns.setScrollBarPosition(0.5);
    // The position is a fraction of all scrolling width, 56 * 160 = 8960, so 0.5 gives 4480, not
    // half of maxOffset.
    EXPECT_DOUBLE_EQ(columns.offset(), 56 * 160 / 2.0);
    EXPECT_DOUBLE_EQ(columns.scrollBarPosition(), 0.5);
    EXPECT_DOUBLE_EQ(columns.left(0), 160) << "the pinned source never moves";
}

TEST(GridColumns, EachPointOfTheGridBelongsToOneColumn)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    // With the offset at 100, file 1 spans 220 to 380 and file 2 starts at 380.
    columns.setOffset(100);
    EXPECT_EQ(columns.columnAt(10), GridColumns::keyColumn);
    // 200 falls between 160 and 320, inside the pinned source.
    EXPECT_EQ(columns.columnAt(200), 0);
    EXPECT_EQ(columns.columnAt(320), 1) << "the first scrolling file, 100 px of it hidden";
    // A point on a boundary belongs to the column that starts there.
    EXPECT_EQ(columns.columnAt(380), 2);
    EXPECT_DOUBLE_EQ(columns.left(2), 320 + 160 - 100);
    // A point outside the grid gives -2, which is neither a file nor keyColumn.
    EXPECT_EQ(columns.columnAt(-1), -2);
    // File 7 starts at 320 + 6 * 160 - 100 = 1180, below 1280, so it is in view.
    EXPECT_EQ(columns.visibleFiles(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(GridColumns, OnlyTheFilesShownTakeColumns)
{
    GridColumns columns;
    columns.setViewportWidth(1280);
    // Three files plus the key column give four cells of 320. Columns follow the shown order, so
    // file 3 takes the second file column, 640.
    columns.setShownFiles({0, 3, 7});
    EXPECT_DOUBLE_EQ(columns.cellWidth(), 320);
    EXPECT_DOUBLE_EQ(columns.left(3), 640);
    EXPECT_DOUBLE_EQ(columns.left(7), 960);
    // A file that is not shown has a width of 0 and a left of -1.
    EXPECT_DOUBLE_EQ(columns.width(5), 0);
    EXPECT_DOUBLE_EQ(columns.left(5), -1);
    EXPECT_EQ(columns.visibleFiles(), (QList<int>{3, 7}));
    // lefts gives one left per shown file, in shown order.
    EXPECT_EQ(columns.lefts(), (QList<double>{320, 640, 960}));
}

TEST(GridColumns, AColumnResizedByHandKeepsItsWidthAndRevealBringsAColumnWhole)
{
    GridColumns columns;
    configure(columns, 1280, 20);
    QSignalSpy resized(&columns, &GridColumns::resized);
    columns.resize(GridColumns::keyColumn, 240);
    // A width below minimumResizedWidth is raised to it.
    columns.resize(3, 20);
    EXPECT_EQ(resized.count(), 2);
    EXPECT_DOUBLE_EQ(columns.keyWidth(), 240);
    EXPECT_DOUBLE_EQ(columns.width(3), GridColumns::minimumResizedWidth) << "never too narrow to grab again";
    EXPECT_DOUBLE_EQ(columns.left(0), 240);
    // 240 for the keys, 160 for the pinned file 0, 2 * 160 for files 1 and 2, and 60 for file 3,
    // the minimumResizedWidth.
    EXPECT_DOUBLE_EQ(columns.left(4), 240 + 160 + 2 * 160 + 60);
    // At 2000 the unresized cells widen, while columns resized by hand keep their widths.
    columns.setViewportWidth(2000);
    EXPECT_DOUBLE_EQ(columns.keyWidth(), 240) << "the window's width changes the others only";

    // widths holds only the columns resized by hand, keyed by column. Applying it to a fresh grid
    // with the same files reproduces every left.
    const QHash<int, double> widths = columns.widths();
    GridColumns again;
    configure(again, 2000, 20);
    again.setWidths(widths);
    EXPECT_EQ(again.lefts(), columns.lefts());

    columns.setViewportWidth(1280);
    // File 15 lies past the right edge, so the offset grows until the column ends exactly at 1280.
    columns.reveal(15);
    EXPECT_DOUBLE_EQ(columns.left(15) + columns.width(15), 1280) << "scrolled forward: its right edge at the view's";
    // File 2 now lies left of the view, so the offset shrinks until the column starts at the
    // pinned width.
    columns.reveal(2);
    EXPECT_DOUBLE_EQ(columns.left(2), columns.pinnedWidth()) << "scrolled back: its left edge at the pinned columns'";
    const double offset = columns.offset();
    // File 0 is pinned, so revealing it leaves the offset unchanged.
    columns.reveal(0);
    EXPECT_DOUBLE_EQ(columns.offset(), offset) << "the pinned source is always in view";
}

TEST(GridColumns, TheColumnsInViewFollowASidewaysScrollARowAtATime)
{
    GridColumns columns;
    configure(columns, 1280, 57);
    // The model has one row for each scrolling file in view, in the order of visibleFiles.
    QAbstractItemModel *inView = columns.columnsInView();
    QAbstractItemModelTester tester(inView, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Reads each row's file and its position within shownFiles through the role names.
    const auto rows = [inView] {
        QList<QPair<int, int>> filesAndPositions;
        const QHash<int, QByteArray> roles = inView->roleNames();
        for (int row = 0; row < inView->rowCount(); ++row) {
            const QModelIndex at = inView->index(row, 0);
            filesAndPositions.append({at.data(roles.key("file")).toInt(), at.data(roles.key("position")).toInt()});
        }
        return filesAndPositions;
    };
    const auto shownAsRows = [&columns] {
        QList<QPair<int, int>> expected;
        for (const int file : columns.visibleFiles())
            expected.append({file, int(columns.shownFiles().indexOf(file))});
        return expected;
    };
    QSignalSpy resets(inView, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(inView, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(inView, &QAbstractItemModel::rowsRemoved);
    EXPECT_EQ(rows(), shownAsRows());

    // Scrolling by less than a column, by one, by several and back: rows come and go at the ends only.
    for (const double offset : {80.0, 160.0, 800.0, 720.0, 0.0}) {
        columns.setOffset(offset);
        EXPECT_EQ(rows(), shownAsRows()) << offset;
    }
    // Scrolling never resets the model, only inserts and removes rows at its ends.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(inserted.count(), 0);
    EXPECT_GT(removed.count(), 0);
    // A jump past everything in view, and other files shown in another order: the rows there are
    // take the files now in view, each with its new position, and none is built again.
    QSignalSpy changed(inView, &QAbstractItemModel::dataChanged);
    inserted.clear();
    removed.clear();
    // 8000 is maxOffset, and the six columns in view at the end are all different files.
    columns.setOffset(8000);
    EXPECT_EQ(rows(), shownAsRows());
    columns.setShownFiles({0, 5, 4, 3, 2, 1});
    // Five files now fit without scrolling, so the offset returns to 0 and every scrolling file is
    // in view with its new position.
    EXPECT_EQ(rows(), (QList<QPair<int, int>>{{5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(inserted.count(), 0);
    // Six rows were in view at the end and five remain.
    EXPECT_EQ(removed.count(), 1) << "one file fewer in view";
    columns.setShownFiles({});
    // Showing no files empties the model, again without a reset.
    EXPECT_EQ(inView->rowCount(), 0);
    EXPECT_EQ(resets.count(), 0);
}
