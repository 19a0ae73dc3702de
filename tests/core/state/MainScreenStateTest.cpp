// The rules of the main screen that live in the editor state: colours by
// mode, the grid's column width, the row highlight, the search toggle and
// field, group toggling and the sheet requests.

#include "StateTestSupport.h"

#include "DocumentBuilder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;
using test::argb;
using test::text;

namespace {

// Both files get the same numbered document; the tests below use its groups group0 to group2 and
// keys key0 and key1.
void openTwoFiles(MyHomePageState &state)
{
    test::openDocuments(state, {QStringLiteral("C:\\lang\\en.json"), QStringLiteral("C:\\lang\\de.json")},
        {test::makeNumberedDocument(4, 2), test::makeNumberedDocument(4, 2)});
}

}  // namespace

// The strip colour depends on both the mode and the unsaved mark; the other colours depend only on
// the mode.
TEST(MainScreenState, ColoursFollowTheModeAndTheUnsavedMark)
{
    const struct {
        bool dark, unsaved;
        QRgb strip, screen, bar, label;
    } cases[] = {
        {true, false, 0xFF0D47A1, 0xDD000000, 0xFF000000, 0xFFFFFFFF},
        {false, false, 0xFF1E88E5, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000},
        {true, true, 0xFFB71C1C, 0xDD000000, 0xFF000000, 0xFFFFFFFF},
        {false, true, 0xFFF44336, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000},
    };
    MyHomePageState state;
    openTwoFiles(state);
    QSignalSpy stripChanged(state.theme(), &ColorScheme::stripColorChanged);
    for (const auto &c : cases) {
        if (state.theme()->darkMode() != c.dark)
            state.theme()->toggleDarkMode();
        // The first unsaved case deletes key0 from group0, and the set stays unsaved for the rest
        // of the table.
        if (c.unsaved && !state.set()->hasUnsavedChanges())
            state.editor()->deleteItem(state.set()->groupIndex(QStringLiteral("group0")), {QStringLiteral("key0")});
        EXPECT_EQ(argb(state.theme()->stripColor()), c.strip) << c.dark << c.unsaved;
        EXPECT_EQ(argb(state.theme()->screenBackground()), c.screen) << c.dark;
        EXPECT_EQ(argb(state.theme()->columnBarColor()), c.bar) << c.dark;
        EXPECT_EQ(argb(state.theme()->darkModeLabelColor()), c.label) << c.dark;
        // accent200 keeps the accent's red, green and blue and sets the alpha byte to 0xC8.
        EXPECT_EQ(argb(state.theme()->accent200()), (argb(state.theme()->accent()) & 0xFFFFFFu) | 0xC8000000u) << c.dark;
    }
    // Counts the three mode toggles plus the one switch to unsaved; the first case changes
    // nothing, since the state starts dark and saved.
    EXPECT_EQ(stripChanged.count(), 4);
}

TEST(MainScreenState, CellWidthSplitsTheWindowIntoTheKeyColumnAndOneColumnPerFile)
{
    MyHomePageState state;
    state.grid()->setViewportWidth(900);
    EXPECT_TRUE(state.grid()->shownFiles().isEmpty());
    // With no files, there are no columns and the width is 0.
    EXPECT_EQ(state.grid()->cellWidth(), 0);

    openTwoFiles(state);
    EXPECT_EQ(state.grid()->shownFiles(), (QList<int>{0, 1}));
    // The key column plus two file columns split 900 into three: 300 each.
    EXPECT_DOUBLE_EQ(state.grid()->cellWidth(), 300);
    state.grid()->setViewportWidth(1000);
    EXPECT_DOUBLE_EQ(state.grid()->cellWidth(), 1000.0 / 3);

    // A language hidden gives its room to the others; the source stays.
    state.languages()->setShown(1, false);
    // Hiding file 0 is ignored, as shownFiles still lists it and only one language counts as
    // hidden.
    state.languages()->setShown(0, false);
    EXPECT_EQ(state.grid()->shownFiles(), QList<int>{0});
    EXPECT_EQ(state.languages()->hiddenCount(), 1);
    // One file column left: 1000 split between two columns is 500.
    EXPECT_DOUBLE_EQ(state.grid()->cellWidth(), 500);
    // Resetting the set clears the shown files as well.
    state.closeGuard()->reset();
    EXPECT_TRUE(state.grid()->shownFiles().isEmpty());
}

// The first two cases show the default colours with search off, dark then light. The others show
// that a hit needs a case-insensitive match in the key or a shown text ("straße" matches
// "STRASSE"). A lone space counts as a needle. With nothing typed, the needle is the text "---**",
// which matches a text containing it.
TEST(MainScreenState, RowColourIsRedOnlyForASearchHitInTheKeyOrAShownText)
{
    const QStringList texts{QStringLiteral("Hello"), QStringLiteral("Hallo"), QStringLiteral("Hola")};
    const struct {
        bool search, dark;
        const char *typed;  // nullptr: nothing typed
        const char *key;
        QStringList texts;
        QRgb colour;
    } cases[] = {
        {false, true, "hal", "title", texts, 0xFF9E9E9E},
        {false, false, "hal", "title", texts, 0xFFBDBDBD},
        {true, true, "hal", "title", texts, 0xFFF44336},
        {true, true, "hal", "HALT", {"Stop"}, 0xFFF44336},
        {true, false, "hal", "open", {"Open", "Abrir"}, 0xFFBDBDBD},
        {true, true, "HOLA", "title", texts, 0xFFF44336},
        {true, true, " ", "title", texts, 0xFF9E9E9E},
        {true, true, " ", "two words", {}, 0xFFF44336},
        {true, true, "straße", "street", {"STRASSE"}, 0xFFF44336},
        {true, true, nullptr, "title", texts, 0xFF9E9E9E},
        {true, true, nullptr, "title", {"a ---** b"}, 0xFFF44336},
    };
    for (const auto &c : cases) {
        MyHomePageState state;
        openTwoFiles(state);
        if (!c.dark)
            state.theme()->toggleDarkMode();
        // Search is turned on first so the typed text reaches the field; the search-off cases then
        // turn it off again.
        state.search()->toggle();
        if (c.typed)
            state.search()->searchController()->edit(QString::fromUtf8(c.typed));
        if (!c.search)
            state.search()->toggle();
        EXPECT_EQ(argb(state.list()->getRowColor(QString::fromUtf8(c.key), c.texts)), c.colour)
            << c.search << " " << (c.typed ? c.typed : "(none)") << " " << c.key;
    }
}

TEST(MainScreenState, SearchToggleSetsTheBuiltFlagsAndClearsTheFieldWhenTurnedOff)
{
    MyHomePageState state;
    // Toggling works with nothing open: search mode switches even though there are no group flags.
    state.search()->toggle();  // nothing open: no flag to set, the rest still happens
    EXPECT_TRUE(state.search()->searchMode());
    state.search()->toggle();

    openTwoFiles(state);
    // Builds flags for groups 0 and 1 and sets group 0's before searching, so the expectation
    // shows that turning search on sets every built flag.
    state.list()->model()->ensureGroupFlag(1);
    state.list()->toggleGroup(0);
    state.search()->toggle();
    EXPECT_TRUE(state.search()->searchMode());
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{true, true}));
    EXPECT_EQ(state.search()->searchText(), SearchState::SEARCH_NONE);

    state.search()->searchController()->edit(QStringLiteral("ha"));
    EXPECT_EQ(state.search()->searchText(), QStringLiteral("ha"));
    state.search()->searchController()->edit(QStringLiteral("h"));
    state.search()->searchController()->edit(QString());
    // Emptying the field sets the needle to the "---**" text rather than an empty string, which
    // would match every row.
    EXPECT_EQ(state.search()->searchText(), QStringLiteral("---**")) << "an emptied field is no empty needle";

    state.search()->searchController()->edit(QStringLiteral("ha"));
    state.search()->toggle();
    EXPECT_FALSE(state.search()->searchMode());
    EXPECT_TRUE(state.search()->searchController()->text().isEmpty());
    EXPECT_EQ(state.search()->searchText(), QStringLiteral("---**"));
    // Turning search off clears both the field and every group flag.
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{false, false}));

    // Turning search back on does not bring back the old text.
    state.search()->toggle();
    EXPECT_TRUE(state.search()->searchController()->text().isEmpty());
    EXPECT_EQ(state.search()->searchText(), QStringLiteral("---**"));
}

TEST(MainScreenState, TogglingAGroupFlipsOnlyItsFlagAndKeepsTheOthersThroughDarkMode)
{
    MyHomePageState state;
    openTwoFiles(state);
    // Flags are built up to and including the group toggled, then only that group's flag flips.
    state.list()->toggleGroup(2);  // a group the list has not built yet gets its flags first
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{false, false, true}));
    state.list()->toggleGroup(0);
    state.list()->toggleGroup(2);
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{true, false, false}));
    state.theme()->toggleDarkMode();
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{true, false, false}));
    state.list()->toggleGroup(7);  // no such group
    // An index past the document's groups does not grow the flags.
    EXPECT_EQ(state.list()->model()->flags().flags()->size(), 3u);
}

TEST(MainScreenState, DeletingAStringLeavesTheOtherStateAsItWas)
{
    MyHomePageState state;
    test::openDocuments(state, {QStringLiteral("en.json"), QStringLiteral("de.json")},
        {test::makeDocument({{"menu", {{"title", text("Hello")}, {"open", text("Open")}}}}),
            test::makeDocument({{"menu", {{"open", text("Öffnen")}, {"only", text("Nur hier")}}}})});
    // Typed text in the first value field must survive the deletion.
    state.sheetFields()->valueControllerList()[0]->setText(QStringLiteral("typed"));
    state.list()->toggleGroup(0);

    // Deletes "title" only where it exists: en's group loses it, and de's is untouched.
    state.editor()->deleteItem(state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("title")});
    EXPECT_TRUE(state.set()->hasUnsavedChanges());
    EXPECT_TRUE(state.saver()->saveEnabled());
    EXPECT_EQ((*state.set()->documents())[0].find("menu")->asObject().size(), 1u);
    EXPECT_EQ((*state.set()->documents())[1].find("menu")->asObject().size(), 2u) << "de never held title";
    EXPECT_EQ(state.sheetFields()->valueControllerList()[0]->text(), QStringLiteral("typed"));
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{true}));

    // A key that only a later file's group holds goes from that file alone.
    state.editor()->deleteItem(state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("only")});
    EXPECT_EQ((*state.set()->documents())[1].find("menu")->asObject().size(), 1u);
    // The list model's row count must follow the two deletions.
    EXPECT_EQ(state.list()->model()->rowCount(), 2);
}

TEST(MainScreenState, SheetButtonsSetTheGroupKeyFieldAndAskForTheirSheet)
{
    MyHomePageState state;
    openTwoFiles(state);
    QSignalSpy requested(state.sheetRouter(), &SheetRouter::sheetRequested);
    // Reads the sheet kind carried as the first argument of the i-th recorded request.
    const auto kind = [&](int i) { return requested[i][0].value<SheetRouter::Sheet>(); };

    // Adding a string fills the group key field with the name of the group at index 2.
    state.addController()->openForString(2);
    EXPECT_EQ(state.sheetFields()->groupKeyController()->text(), QStringLiteral("group2"));
    EXPECT_TRUE(state.addController()->forString());

    state.addController()->openForGroup();
    // Adding a group empties the same field.
    EXPECT_TRUE(state.sheetFields()->groupKeyController()->text().isEmpty());
    EXPECT_FALSE(state.addController()->forString());

    state.editController()->open(state.set()->groupIndex(QStringLiteral("group1")), {QStringLiteral("key1")});
    EXPECT_EQ(state.editController()->stringKey(), QStringLiteral("key1"));
    state.sheetRouter()->showDownload();
    // Each of the four calls requests exactly one sheet, in the order called.
    ASSERT_EQ(requested.count(), 4);
    EXPECT_EQ(kind(0), SheetRouter::AddSheet);
    EXPECT_EQ(kind(1), SheetRouter::AddSheet);
    EXPECT_EQ(kind(2), SheetRouter::EditSheet);
    EXPECT_EQ(kind(3), SheetRouter::DownloadSheet);
    EXPECT_TRUE(state.list()->model()->flags().flags()->empty()) << "no sheet toggles a group";
}
