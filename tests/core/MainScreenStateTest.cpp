// The rules of the main screen that live in the editor state: colours by
// mode, the grid's column width, the row highlight, the search toggle and
// field, group toggling and the sheet requests.

#include "state/MyHomePageState.h"

#include "DocumentBuilder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// Packs a colour into its ARGB value so cases can compare it with hex constants.
QRgb argb(const QColor &colour) { return colour.rgba(); }

// Passes the paths together with ready-made documents, so both files hold the same groups, group0
// to group3, with key0 and key1 each.
void openTwoFiles(MyHomePageState &state)
{
    state.openDocuments({QStringLiteral("C:\\lang\\en.json"), QStringLiteral("C:\\lang\\de.json")},
        {test::makeNumberedDocument(4, 2), test::makeNumberedDocument(4, 2)});
}

}  // namespace

TEST(MainScreenState, ColoursFollowTheModeAndTheUnsavedMark)
{
    // Each case sets the mode and the unsaved mark, then checks the four colours the screen uses.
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
    QSignalSpy stripChanged(&state, &MyHomePageState::stripColorChanged);
    for (const auto &c : cases) {
        // State carries from case to case: the mode toggles only when it differs, and the unsaved
        // mark, once a delete has made it, stays for the later cases.
        if (state.darkMode() != c.dark)
            state.toggleDarkMode();
        if (c.unsaved && !state.hasUnsavedChanges())
            state.deleteItem(QStringLiteral("group0"), QStringLiteral("key0"));
        EXPECT_EQ(argb(state.stripColor()), c.strip) << c.dark << c.unsaved;
        EXPECT_EQ(argb(state.screenBackground()), c.screen) << c.dark;
        EXPECT_EQ(argb(state.columnBarColor()), c.bar) << c.dark;
        EXPECT_EQ(argb(state.darkModeLabelColor()), c.label) << c.dark;
        // accent200 keeps the accent's colour bits and replaces its alpha byte with 0xC8.
        EXPECT_EQ(argb(state.accent200()), (argb(state.accent()) & 0xFFFFFFu) | 0xC8000000u) << c.dark;
    }
    EXPECT_EQ(stripChanged.count(), 4);
}

TEST(MainScreenState, CellWidthSplitsTheWindowIntoTheKeyColumnAndOneColumnPerFile)
{
    MyHomePageState state;
    // With no file open there are no columns, so the cell width is zero whatever the window width.
    state.setWindowWidth(900);
    EXPECT_EQ(state.columnCount(), 0);
    EXPECT_EQ(state.cellWidth(), 0);

    QSignalSpy widthChanged(&state, &MyHomePageState::cellWidthChanged);
    openTwoFiles(state);
    EXPECT_EQ(state.columnCount(), 3);
    // Two files plus the key column make three columns: 900 / 3 = 300, and 1000 / 3 after the
    // resize.
    EXPECT_DOUBLE_EQ(state.cellWidth(), 300);
    state.setWindowWidth(1000);
    EXPECT_DOUBLE_EQ(state.cellWidth(), 1000.0 / 3);
    // Two emissions: one when opening moves the width from 0 to 300, and one for the resize.
    EXPECT_EQ(widthChanged.count(), 2);
}

TEST(MainScreenState, RowColourIsRedOnlyForASearchHitInTheKeyOrAShownText)
{
    const QStringList texts{QStringLiteral("Hello"), QStringLiteral("Hallo"), QStringLiteral("Hola")};
    // Matching ignores case: "HALT" hits "hal" and "Hola" hits "HOLA". "straße" hits "STRASSE", so
    // ß folds to ss. A lone space hits the key "two words" but no text. With nothing typed the
    // needle is "---**", which only a text containing it hits. A row with no hit is a grey that
    // depends on the mode.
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
    // Each case starts fresh. Search is turned on so the field can take text, then turned off
    // again for the cases that test search off.
    for (const auto &c : cases) {
        MyHomePageState state;
        openTwoFiles(state);
        if (!c.dark)
            state.toggleDarkMode();
        state.toggleSearch();
        if (c.typed)
            state.searchController()->edit(QString::fromUtf8(c.typed));
        if (!c.search)
            state.toggleSearch();
        EXPECT_EQ(argb(state.getRowColor(QString::fromUtf8(c.key), c.texts)), c.colour)
            << c.search << " " << (c.typed ? c.typed : "(none)") << " " << c.key;
    }
}

TEST(MainScreenState, SearchToggleSetsTheBuiltFlagsAndClearsTheFieldWhenTurnedOff)
{
    MyHomePageState state;
    state.toggleSearch();  // nothing open: no flag to set, the rest still happens
    EXPECT_TRUE(state.searchMode());
    state.toggleSearch();

    openTwoFiles(state);
    // Builds flags up to index 1, so two exist, then opens group 0. Turning search on sets the two
    // built flags and adds none for groups 2 and 3.
    state.ensureGroupFlag(1);
    state.toggleGroup(0);
    QSignalSpy rebuilt(&state, &MyHomePageState::rebuilt);
    state.toggleSearch();
    EXPECT_TRUE(state.searchMode());
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{true, true}));
    // The needle stays SEARCH_NONE until something is typed, and turning search on rebuilds the
    // list once.
    EXPECT_EQ(state.searchText(), MyHomePageState::SEARCH_NONE);
    EXPECT_EQ(rebuilt.count(), 1);

    state.searchController()->edit(QStringLiteral("ha"));
    EXPECT_EQ(state.searchText(), QStringLiteral("ha"));
    // After shortening to "h" and then emptying the field, the needle falls back to "---**"
    // instead of an empty string.
    state.searchController()->edit(QStringLiteral("h"));
    state.searchController()->edit(QString());
    EXPECT_EQ(state.searchText(), QStringLiteral("---**")) << "an emptied field is no empty needle";

    state.searchController()->edit(QStringLiteral("ha"));
    // Turning search off clears the field, keeps the fallback needle, and closes every flag,
    // including group 0, which was open before.
    state.toggleSearch();
    EXPECT_FALSE(state.searchMode());
    EXPECT_TRUE(state.searchController()->text().isEmpty());
    EXPECT_EQ(state.searchText(), QStringLiteral("---**"));
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{false, false}));

    // Turning search on again brings back no earlier text.
    state.toggleSearch();
    EXPECT_TRUE(state.searchController()->text().isEmpty());
    EXPECT_EQ(state.searchText(), QStringLiteral("---**"));
}

TEST(MainScreenState, TogglingAGroupFlipsOnlyItsFlagAndKeepsTheOthersThroughDarkMode)
{
    MyHomePageState state;
    openTwoFiles(state);
    QSignalSpy rebuilt(&state, &MyHomePageState::rebuilt);
    state.toggleGroup(2);  // a group the list has not built yet gets its flags first
    // Toggling group 2 first fills closed flags for groups 0 to 2, then opens index 2.
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{false, false, true}));
    state.toggleGroup(0);
    state.toggleGroup(2);
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{true, false, false}));
    // Each toggle asks for exactly one rebuild.
    EXPECT_EQ(rebuilt.count(), 3);
    state.toggleDarkMode();
    // Switching the mode leaves the flags as they were, so group 0 stays open.
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{true, false, false}));
    state.toggleGroup(7);  // no such group
    // Group 7 is past the four groups, so no flag is added and the size stays three.
    EXPECT_EQ(state.groupExpanded()->size(), 3u);
}

TEST(MainScreenState, DeletingAStringLeavesTheOtherStateAsItWas)
{
    MyHomePageState state;
    // The files share the group "menu" but differ: en holds title and open, de holds open and
    // only.
    state.openDocuments({QStringLiteral("en.json"), QStringLiteral("de.json")},
        {test::makeDocument({{"menu", {{"title", text("Hello")}, {"open", text("Open")}}}}),
            test::makeDocument({{"menu", {{"open", text("Öffnen")}, {"only", text("Nur hier")}}}})});
    // The typed text in the first value field and the open group 0 must both outlive the delete.
    state.valueControllers()[0]->setText(QStringLiteral("typed"));
    state.toggleGroup(0);

    // The title lives only in en, and deleting it marks unsaved changes and enables saving.
    state.deleteItem(QStringLiteral("menu"), QStringLiteral("title"));
    EXPECT_TRUE(state.hasUnsavedChanges());
    EXPECT_TRUE(state.saveEnabled());
    EXPECT_EQ((*state.documents())[0].find("menu")->asObject().size(), 1u);
    EXPECT_EQ((*state.documents())[1].find("menu")->asObject().size(), 2u) << "de never held title";
    EXPECT_EQ(state.valueControllers()[0]->text(), QStringLiteral("typed"));
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{true}));

    // A key that only a later file's group holds goes from that file alone.
    state.deleteItem(QStringLiteral("menu"), QStringLiteral("only"));
    EXPECT_EQ((*state.documents())[1].find("menu")->asObject().size(), 1u);
    // The menu header and open, the one key left, make two rows.
    EXPECT_EQ(state.groupList()->rowCount(), 2);
}

TEST(MainScreenState, SheetButtonsSetTheGroupKeyFieldAndAskForTheirSheet)
{
    MyHomePageState state;
    openTwoFiles(state);
    QSignalSpy requested(&state, &MyHomePageState::sheetRequested);
    QSignalSpy rebuilt(&state, &MyHomePageState::rebuilt);

    // "+ String" on group 2 fills the group key field with that group's key.
    state.openAddStringSheet(2);
    EXPECT_EQ(state.groupKeyController()->text(), QStringLiteral("group2"));
    EXPECT_EQ(rebuilt.count(), 0) << "\"+ String\" asks for no rebuild";

    // Adding a group clears the field and rebuilds once.
    state.openAddGroupSheet();
    EXPECT_TRUE(state.groupKeyController()->text().isEmpty());
    EXPECT_EQ(rebuilt.count(), 1);

    state.editItemDialog(1, QStringLiteral("key1"));
    state.downloadDialog();
    // The first argument of each request is the sheet kind; the later ones carry the group index
    // and the string key.
    const auto kind = [&](int i) { return requested[i][0].value<SheetController::SheetKind>(); };
    ASSERT_EQ(requested.count(), 4);
    EXPECT_EQ(kind(0), SheetController::AddString);
    EXPECT_EQ(requested[0][1].toInt(), 2);
    EXPECT_EQ(kind(1), SheetController::AddGroup);
    EXPECT_EQ(kind(2), SheetController::EditString);
    EXPECT_EQ(requested[2][2].toString(), QStringLiteral("key1"));
    EXPECT_EQ(kind(3), SheetController::Download);
    // None of the four requests created or changed a group flag.
    EXPECT_TRUE(state.groupExpanded()->empty()) << "no sheet toggles a group";
}
