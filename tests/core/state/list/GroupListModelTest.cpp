/*
 * Tests the flat list model behind the group list, reached through MyHomePageState. Each group is
 * a header row followed by one collapsed-strip row or, once expanded, by one row per string; an
 * expanded group without strings is its header alone. The tests check the layout, the row signals
 * sent on toggling and deleting, per-file cells matched by key, search colours, row geometry from
 * rowTop and rowAt, the expansion flags, sample texts and the content role limited to the files in
 * view. The fixture opens three documents and attaches a fatal QAbstractItemModelTester, so every
 * change's signals are checked against the rows the model reports.
 */
#include "state/list/GroupListModel.h"

#include "StateTestSupport.h"

#include "DocumentBuilder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// en, de and es. de lacks "open" and holds a number under "count".
std::vector<Document> threeLanguages()
{
    return {
        test::makeDocument({
            {"menu", {{"title", text("Hello")}, {"open", text("Open")}, {"HALT", text("Stop")}, {"count", text("Count")}}},
            {"errors", {{"e1", text("Error")}}},
            {"empty", {}},
        }),
        test::makeDocument({
            {"menu", {{"title", text("Hallo")}, {"HALT", text("Stopp")}, {"count", JsonValue::literal("5")}}},
            {"errors", {{"e1", text("Fehler")}}},
            {"empty", {}},
        }),
        test::makeDocument({
            {"menu", {{"title", text("Hola")}, {"open", text("Abrir")}, {"HALT", text("Alto")}, {"count", text("Cuenta")}}},
            {"errors", {{"e1", text("Fallo")}}},
            {"empty", {}},
        }),
    };
}

void openSet(MyHomePageState &state, std::vector<Document> documents)
{
    QStringList paths;
    for (std::size_t i = 0; i < documents.size(); ++i)
        paths.append(QStringLiteral("C:\\lang\\file%1.json").arg(i));
    test::openDocuments(state, paths, std::move(documents));
}

QVariant roleAt(const GroupListModel &model, int row, GroupListModel::Role role)
{
    return model.data(model.index(row), role);
}

// Each row of the model as "kind:group:string key", to compare layouts at a glance.
QStringList layout(const GroupListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const int kind = roleAt(model, row, GroupListModel::KindRole).toInt();
        const QString kindName = kind == GroupListModel::Header ? QStringLiteral("H")
            : kind == GroupListModel::CollapsedStrip                ? QStringLiteral("strip")
                                                                    : QStringLiteral("S");
        // Headers and strips are written with their group index only; a string row adds its key
        // after it.
        QString entry = kindName + QLatin1Char(':') + roleAt(model, row, GroupListModel::GroupIndexRole).toString();
        if (kind == GroupListModel::String)
            entry += QLatin1Char(':') + roleAt(model, row, GroupListModel::StringKeyRole).toString();
        rows.append(entry);
    }
    return rows;
}

class GroupListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openSet(state, threeLanguages());
        // Created after the documents are open, so the tester starts from the full layout and
        // checks every change from there.
        tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    MyHomePageState state;
    // state is declared above model, so it is constructed first and list() can be called while the
    // members are initialised.
    GroupListModel *model = state.list()->model();
    std::unique_ptr<QAbstractItemModelTester> tester;
};

}  // namespace

TEST_F(GroupListModelTest, EveryGroupStartsAsAHeaderAndACollapsedStrip)
{
    // Two rows per collapsed group, even for "empty", which has no strings.
    EXPECT_EQ(layout(*model), (QStringList{"H:0", "strip:0", "H:1", "strip:1", "H:2", "strip:2"}));
    EXPECT_EQ(roleAt(*model, 0, GroupListModel::HeaderLabelRole).toString(), QStringLiteral("(1)  menu"));
    EXPECT_EQ(roleAt(*model, 4, GroupListModel::GroupKeyRole).toString(), QStringLiteral("empty"));
    EXPECT_FALSE(roleAt(*model, 0, GroupListModel::ExpandedRole).toBool());
    // With two rows per group, group 2's header is row 4. Group 3 does not exist and row 6 is past
    // the last row, so both lookups give -1.
    EXPECT_EQ(model->headerRow(2), 4);
    EXPECT_EQ(model->headerRow(3), -1);
    EXPECT_EQ(model->groupOfRow(3), 1);
    EXPECT_EQ(model->groupOfRow(6), -1);
}

TEST_F(GroupListModelTest, TogglingAGroupReplacesOnlyItsStripByItsRows)
{
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    state.list()->toggleGroup(0);
    ASSERT_EQ(removed.count(), 1);
    // Row 1 alone, group 0's strip, is removed: the two ints are the first and last row removed.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    // Rows 1 to 4 are inserted, one for each of menu's four strings, all in the place where the
    // strip stood.
    EXPECT_EQ(inserted[0][2].toInt(), 4);
    ASSERT_EQ(changed.count(), 1);
    // Only the header row changes data; the other groups' rows send no signal.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 0);
    // An open group's header shows no count of its matches.
    EXPECT_EQ(changed[0][2].value<QList<int>>(), (QList<int>{GroupListModel::ExpandedRole, GroupListModel::MatchingRowsRole}));
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(roleAt(*model, 0, GroupListModel::ExpandedRole).toBool());
    EXPECT_EQ(layout(*model),
        (QStringList{"H:0", "S:0:title", "S:0:open", "S:0:HALT", "S:0:count", "H:1", "strip:1", "H:2", "strip:2"}));

    // An empty group has no rows to show: only its header stays.
    state.list()->toggleGroup(2);
    // Rows from 7 on belong to group 2: its strip is removed and no row comes in its place.
    EXPECT_EQ(layout(*model).mid(7), (QStringList{"H:2"}));

    state.list()->toggleGroup(0);
    state.list()->toggleGroup(2);
    EXPECT_EQ(layout(*model), (QStringList{"H:0", "strip:0", "H:1", "strip:1", "H:2", "strip:2"}));
    // There is one flag per group, each back to false once every group is collapsed again.
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(GroupListModelTest, CellsKeepEveryTextUnderItsOwnFile)
{
    state.list()->toggleGroup(0);
    const auto cells = [this](int row) { return roleAt(*model, row, GroupListModel::CellsRole).toList(); };
    // The cells stand in the order the files were opened: en, de, es.
    EXPECT_EQ(cells(1), (QVariantList{"Hello", "Hallo", "Hola"}));
    // The German file lacks "open" and holds a number under "count": its cell is empty, the Spanish text stays third.
    for (int row : {2, 4}) {
        // Rows 2 and 4 hold "open" and "count", the two strings de gives no text for.
        const QVariantList row_cells = cells(row);
        ASSERT_EQ(row_cells.size(), 3);
        EXPECT_TRUE(row_cells[1].isNull()) << row;
        EXPECT_FALSE(row_cells[2].isNull()) << row;
    }
    EXPECT_EQ(cells(4)[2].toString(), QStringLiteral("Cuenta"));
    // Row 0 is menu's header.
    EXPECT_TRUE(cells(0).isEmpty()) << "a header has no cells";
}

// A file whose strings, or groups, stand in another order than the first
// file's: each cell still shows that file's text for the row's key.
TEST(GroupListModel, CellsFollowTheKeysWhereAFileOrdersItsStringsOtherwise)
{
    MyHomePageState state;
    openSet(state, {
        test::makeDocument({{"menu", {{"title", text("Hello")}, {"open", text("Open")}, {"HALT", text("Stop")}}}}),
        test::makeDocument({{"extra", {{"title", text("elsewhere")}}},
            {"menu", {{"HALT", text("Stopp")}, {"title", text("Hallo")}, {"open", text("Öffnen")}}}}),
    });
    state.list()->toggleGroup(0);
    const GroupListModel &model = *state.list()->model();
    const auto cells = [&model](int row) { return roleAt(model, row, GroupListModel::CellsRole).toList(); };
    EXPECT_EQ(cells(1), (QVariantList{"Hello", "Hallo"}));
    EXPECT_EQ(cells(2), (QVariantList{"Open", "Öffnen"}));
    EXPECT_EQ(cells(3), (QVariantList{"Stop", "Stopp"}));
}

TEST_F(GroupListModelTest, RowColoursFollowTheSearchAndTestOnlyTheTextsShown)
{
    state.list()->toggleGroup(0);
    const auto colour = [this](int row) { return roleAt(*model, row, GroupListModel::RowColorRole).value<QColor>().rgba(); };
    // The colour of a row with no search running, the same value a row that does not match has
    // during the search below.
    EXPECT_EQ(colour(1), 0xFF9E9E9Eu);

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    state.search()->toggle();
    state.search()->searchController()->edit(QStringLiteral("hal"));
    // "hal" matches de's "Hallo" though it differs in case, so the match ignores case.
    EXPECT_EQ(colour(model->headerRow(0) + 1), 0xFFF44336u) << "Hallo matches";
    // HALT's texts are Stop, Stopp and Alto, so its row matches through its key, not its texts.
    EXPECT_EQ(colour(model->headerRow(0) + 3), 0xFFF44336u) << "the key HALT matches";
    // "open" has neither a text nor a key that holds "hal".
    EXPECT_EQ(colour(model->headerRow(0) + 2), 0xFF9E9E9Eu);
    const QList<int> colourRoles{GroupListModel::RowColorRole, GroupListModel::ContentRole};
    // At least one dataChanged carries exactly the colour and content roles, so a view redraws the
    // colours from the signal without reading every row again.
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
        [&](const QList<QVariant> &change) { return change[2].value<QList<int>>() == colourRoles; }));

    // The German number 5 is no text: it takes no part in the search.
    state.search()->searchController()->edit(QStringLiteral("5"));
    // Row 4 is "count": Count and Cuenta hold no "5", and de's value is a number, not text, so
    // nothing in the row matches.
    EXPECT_EQ(colour(model->headerRow(0) + 4), 0xFF9E9E9Eu);
}

TEST_F(GroupListModelTest, AStringRowReadInOneGoHoldsWhatItsRolesHold)
{
    state.list()->toggleGroup(0);
    const int row = model->headerRow(0) + 2;
    // The content role bundles everything a string row shows in one value; each field below equals
    // the role it stands for.
    const StringRowContent content = roleAt(*model, row, GroupListModel::ContentRole).value<StringRowContent>();
    ASSERT_TRUE(content.valid());
    EXPECT_EQ(content, model->stringRow(row));
    EXPECT_EQ(content.groupIndex, 0);
    EXPECT_EQ(content.groupKey, QStringLiteral("menu"));
    EXPECT_EQ(content.stringKey, roleAt(*model, row, GroupListModel::StringKeyRole).toString());
    EXPECT_EQ(content.stringPath, roleAt(*model, row, GroupListModel::StringPathRole).toStringList());
    EXPECT_EQ(content.cells, roleAt(*model, row, GroupListModel::CellsRole).toList());
    EXPECT_EQ(content.cellNotes, roleAt(*model, row, GroupListModel::CellNotesRole).toList());
    EXPECT_EQ(content.rowColor, roleAt(*model, row, GroupListModel::RowColorRole).value<QColor>());
    // A header, a strip, the row just past the end and -1 all give an invalid content.
    for (int other : {model->headerRow(0), model->headerRow(1) + 1, model->rowCount(), -1})
        EXPECT_FALSE(model->stringRow(other).valid()) << "row " << other << " is no string row";
}

// Rows: 0 the menu header, 1 to 4 its strings, 5 the errors header, 6 its
// strip, 7 the empty group's header, 8 its strip.
TEST_F(GroupListModelTest, RowTopsAddUpTheHeightsOfTheRowsAboveThem)
{
    state.list()->toggleGroup(0);
    // Heights in pixels: a row's top is the sum of the heights above it. Row 5, errors' header,
    // starts at 48 + 4 × 45 = 228; row 6, its strip, at 2 × 48 + 4 × 45 = 276; row 8, the last
    // strip, at 339; row 9, the row count, is the list's end at 354.
    constexpr double header = 48, strip = 15, string = 45;
    const struct {
        int row;
        double top;
    } tops[] = {{0, 0}, {1, 48}, {4, 48 + 3 * 45}, {5, 48 + 4 * 45}, {6, 2 * 48 + 4 * 45},
        {8, 3 * 48 + 4 * 45 + 15}, {9, 3 * 48 + 4 * 45 + 2 * 15}};
    for (const auto &t : tops) {
        EXPECT_DOUBLE_EQ(state.list()->rowTop(t.row, header, strip, string), t.top) << t.row;
        if (t.row < model->rowCount()) {
            // A row covers its top up to, but not including, the next row's top: top and top + 0.5
            // give the row, top − 0.5 gives the one above.
            EXPECT_EQ(state.list()->rowAt(t.top, header, strip, string), t.row) << t.row;
            EXPECT_EQ(state.list()->rowAt(t.top + 0.5, header, strip, string), t.row) << t.row;
        }
        if (t.row > 0)
            EXPECT_EQ(state.list()->rowAt(t.top - 0.5, header, strip, string), t.row - 1) << t.row;
    }
    // A position above the list gives row 0 and one past its end the last row, so a position
    // inside the list always maps to some row.
    EXPECT_EQ(state.list()->rowAt(-10, header, strip, string), 0);
    EXPECT_EQ(state.list()->rowAt(1e6, header, strip, string), model->rowCount() - 1) << "past the end: the last row";

    // An expanded group without strings is its header alone.
    state.list()->toggleGroup(2);
    // With group 2 expanded its strip is gone, so its header is the last row and starts at 291, 48
    // above where the strip used to end.
    const double emptyTop = 3 * 48 + 4 * 45 + 15 - 48;
    EXPECT_EQ(state.list()->rowAt(emptyTop + 47, header, strip, string), model->headerRow(2));
    // The list now ends at 291 + 48 = 339, 15 less than with the strip.
    EXPECT_DOUBLE_EQ(state.list()->rowTop(model->rowCount(), header, strip, string), emptyTop + 48);
    state.closeGuard()->reset();
    // After the reset the list has no rows, so no position maps to one.
    EXPECT_EQ(state.list()->rowAt(0, header, strip, string), -1);
}

TEST_F(GroupListModelTest, DeletingAStringRemovesItsOneRowFromAnExpandedGroup)
{
    state.list()->toggleGroup(0);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    state.editor()->deleteItem(state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("open")});
    ASSERT_EQ(removed.count(), 1);
    // Only row 2, "open", goes; the rows of the other strings move up one.
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(state.set()->hasUnsavedChanges());
    EXPECT_EQ(layout(*model).mid(0, 5), (QStringList{"H:0", "S:0:title", "S:0:HALT", "S:0:count", "H:1"}));
    for (const Document &document : *state.set()->documents())
        EXPECT_FALSE(document.find("menu")->asObject().contains("open"));
    // de never had "open", so its menu keeps title, HALT and count.
    EXPECT_EQ((*state.set()->documents())[1].find("menu")->asObject().size(), 3u) << "the file that lacked it keeps the rest";

    // A collapsed group shows no rows: the documents change, the rows do not.
    state.editor()->deleteItem(state.set()->groupIndex(QStringLiteral("errors")), {QStringLiteral("e1")});
    // The count is still 1: the collapsed group sends no row signal.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(layout(*model).mid(4), (QStringList{"H:1", "strip:1", "H:2", "strip:2"}));
    for (const Document &document : *state.set()->documents())
        EXPECT_TRUE(document.find("errors")->asObject().empty()) << "the group stays, empty";
}

TEST_F(GroupListModelTest, TurningSearchOnLaysTheListOutAgainWithTheBuiltGroupsExpanded)
{
    // Group 1 gets a flag as if a view had built it; its expansion is not changed here.
    state.list()->model()->ensureGroupFlag(1);
    state.list()->scrollPosition()->setOffset(120);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    state.search()->toggle();
    // Turning search on is the one change here that resets the model, and it does so once.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(layout(*model), (QStringList{"H:0", "S:0:title", "S:0:open", "S:0:HALT", "S:0:count", "H:1",
                                  "S:1:e1", "H:2", "strip:2"}));
    // The scroll offset outlives the reset.
    EXPECT_EQ(state.list()->scrollPosition()->offset(), 120);
    state.search()->toggle();
    EXPECT_EQ(layout(*model), (QStringList{"H:0", "strip:0", "H:1", "strip:1", "H:2", "strip:2"}));

    // Opened by hand, then searched: no flag changes, so the rows stay as they are.
    for (int g = 0; g < 3; ++g)
        state.list()->toggleGroup(g);
    state.search()->toggle();
    // The count of two comes from turning search on and then off above; turning it on with every
    // group already open adds none.
    EXPECT_EQ(reset.count(), 2);
}

TEST_F(GroupListModelTest, ResetEmptiesTheList)
{
    state.list()->toggleGroup(0);
    state.closeGuard()->reset();
    // Both counts are zero, so no header or strip of the old groups remains.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->groupCount(), 0);
}

TEST(GroupListModel, ReadingRowsChangesNoFlagAGroupFirstBuiltAfterSearchStartsCollapsed)
{
    MyHomePageState state;
    // One file of 60 groups; the fatal tester checks every row read below.
    openSet(state, {test::makeNumberedDocument(60, 3)});
    GroupListModel &model = *state.list()->model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int row = 0; row < model.rowCount(); ++row)
        model.data(model.index(row), GroupListModel::KindRole);
    EXPECT_TRUE(state.list()->model()->flags().flags()->empty()) << "the view asks for a flag; reading the model makes none";

    // The view builds group 40 first; search then opens only the groups built so far.
    state.list()->model()->ensureGroupFlag(40);
    // Search starts after group 40 has a flag, and group 50 gets its flag only later.
    state.search()->toggle();
    state.list()->model()->ensureGroupFlag(50);
    EXPECT_TRUE(state.list()->model()->isGroupExpanded(40));
    EXPECT_FALSE(state.list()->model()->isGroupExpanded(50));
    // Group 50 is still collapsed, so the row under its header is a strip, not a string.
    EXPECT_EQ(model.data(model.index(model.headerRow(50) + 1), GroupListModel::KindRole).toInt(),
        GroupListModel::CollapsedStrip);
}

TEST(GroupListModel, RowsOfLargeGroupsMapToTheirStrings)
{
    MyHomePageState state;
    // Two files of 2000 groups with 50 strings each, as the row counts below show.
    openSet(state, {test::makeNumberedDocument(2000, 50), test::makeNumberedDocument(2000, 50)});
    GroupListModel &model = *state.list()->model();
    state.list()->toggleGroup(3);
    state.list()->toggleGroup(1500);
    // 2000 groups give 4000 collapsed rows; the two expanded groups each lose their strip and gain
    // 50 strings: 4000 − 2 + 100.
    EXPECT_EQ(model.rowCount(), 2000 * 2 - 2 + 100);
    const int header = model.headerRow(1500);
    // Groups 0 to 1499 take two rows each, 3000 in all, and group 3's 50 strings in place of its
    // strip add 49 more: 3049.
    EXPECT_EQ(header, 1500 * 2 + 49);
    // header + 50 is group 1500's last string, key49, which shows its strings' keys are counted
    // from key0.
    EXPECT_EQ(roleAt(model, header + 50, GroupListModel::StringKeyRole).toString(), QStringLiteral("key49"));
    EXPECT_EQ(roleAt(model, header + 50, GroupListModel::GroupIndexRole).toInt(), 1500);
    // The row after the last string is group 1501's header, not a strip of group 1500.
    EXPECT_EQ(roleAt(model, header + 51, GroupListModel::KindRole).toInt(), GroupListModel::Header);
    EXPECT_EQ(model.groupOfRow(header + 51), 1501);
}

TEST(GroupListModel, SampleTextsAreEachFilesTextOfTheFirstStringOfTheFirstGroupWithStrings)
{
    MyHomePageState state;
    EXPECT_TRUE(state.list()->sampleTexts().isEmpty()) << "nothing open";
    openSet(state, threeLanguages());
    // menu is the first group and "title" its first string; each file gives its own text, in file
    // order.
    EXPECT_EQ(state.list()->sampleTexts(), (QStringList{"Hello", "Hallo", "Hola"}));

    // A first group without strings gives way to the next; a file without a text there gives none.
    openSet(state, {
        test::makeDocument({{"empty", {}}, {"menu", {{"open", text("Open")}}}}),
        test::makeDocument({{"empty", {}}, {"menu", {{"open", JsonValue::literal("5")}}}}),
        test::makeDocument({{"empty", {}}, {"menu", {{"open", text("Abrir")}}}}),
    });
    // "empty" has no strings, so menu's "open" is used. de's value there is a number, not text,
    // and it is left out entirely: two texts, not three with a gap.
    EXPECT_EQ(state.list()->sampleTexts(), (QStringList{"Open", "Abrir"}));
}

// A row that shows a few columns of many reads only theirs: the content role
// holds the files given, a cell of any other as not read (no "missing"),
// its note empty; every other role and stringRow() still read every file.
TEST_F(GroupListModelTest, TheContentRoleReadsOnlyTheFilesInView)
{
    state.list()->toggleGroup(0);
    const int open = model->headerRow(0) + 2;
    const auto content = [this, open] { return roleAt(*model, open, GroupListModel::ContentRole).value<StringRowContent>(); };
    const QVariantList everyCell = roleAt(*model, open, GroupListModel::CellsRole).toList();
    ASSERT_EQ(everyCell.size(), 3);

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Only the en and de columns are in view.
    model->setContentFiles(QList<int>{0, 1});
    // Changing the files in view sends one dataChanged, for the content role alone.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{GroupListModel::ContentRole});
    const StringRowContent inView = content();
    // The lists keep one entry per file even for files out of view, so index i is still file i.
    ASSERT_EQ(inView.cells.size(), 3) << "one entry per file";
    ASSERT_EQ(inView.cellNotes.size(), 3) << "one entry per file";
    EXPECT_EQ(inView.cells[0], everyCell[0]);
    // holdsCell tells a cell that was read and found missing apart from one never read; a null
    // cell alone cannot.
    EXPECT_TRUE(inView.holdsCell(1) && inView.cells[1].isNull()) << "de lacks \"open\": read, and missing";
    EXPECT_FALSE(inView.holdsCell(2)) << "es is out of view";
    EXPECT_TRUE(inView.cells[2].isNull()) << "a cell not read is no text";
    EXPECT_EQ(inView.cellNotes[2].toString(), QString());
    // texts() lists only the texts actually present: de's missing text and es's unread one both
    // drop out, leaving "Open".
    EXPECT_EQ(inView.texts(), QStringList{QStringLiteral("Open")});
    // CellsRole and stringRow() ignore the files in view and still read all three files.
    EXPECT_EQ(roleAt(*model, open, GroupListModel::CellsRole).toList(), everyCell);
    EXPECT_EQ(model->stringRow(open).cells, everyCell);

    model->setContentFiles(QList<int>{0, 1});
    // Setting the same files again is no change and sends no signal.
    EXPECT_EQ(changed.size(), 1) << "the same files change nothing";
    // nullopt puts every file back in view, so the content role again equals stringRow().
    model->setContentFiles(std::nullopt);
    EXPECT_EQ(content(), model->stringRow(open));

    // A placeholder note is worked out for a file read alone.
    openSet(state, {test::makeDocument({{"menu", {{"open", text("Open {file}")}}}}),
                       test::makeDocument({{"menu", {{"open", text("Öffne {datei}")}}}}),
                       test::makeDocument({{"menu", {{"open", text("Abrir {archivo}")}}}})});
    // A new set has been opened in place of the old one, so group 0 is collapsed again and is
    // opened here.
    state.list()->toggleGroup(0);
    model->setContentFiles(QList<int>{0, 1});
    const int row = model->headerRow(0) + 1;
    const QVariantList notes = roleAt(*model, row, GroupListModel::ContentRole).value<StringRowContent>().cellNotes;
    // de is in view, so its note is worked out, and it is not empty.
    EXPECT_NE(notes[1].toString(), QString());
    EXPECT_EQ(notes[2].toString(), QString());
    // es is out of view: the content role gives it no note, while stringRow(), which reads every
    // file, does.
    EXPECT_NE(model->stringRow(row).cellNotes[2].toString(), QString());
}
