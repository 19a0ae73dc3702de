/*
 * Tests drive MyHomePageState the way the window does: its state before anything is opened, the
 * palette switching with dark mode, a reset after a file set is open, the growth of the per-group
 * expanded flags, and TextController's program-side text changes. A set is opened through the real
 * open handler. A FilePicker provider hands it a given path instead of showing a dialog, and the
 * test then waits for loadFinished. QSignalSpy counts signals so a test can check that reset asks
 * for exactly one rebuild and that text set by the program emits no edited signal.
 */
#include "state/MyHomePageState.h"

#include "state/FilePicker.h"

#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Turns a colour into one QRgb number, so a failed comparison prints a number rather than an
// object.
QRgb argb(const QColor &colour) { return colour.rgba(); }

}  // namespace

TEST(MyHomePageState, StartsWithNothingOpenInTheDarkPalette)
{
    // A fresh state has no set: files() is an empty optional, documents() is null and there are no
    // group flags, so of the four actions only open is enabled.
    MyHomePageState state;
    EXPECT_TRUE(state.darkMode());
    EXPECT_FALSE(state.hasUnsavedChanges());
    EXPECT_FALSE(state.searchMode());
    EXPECT_EQ(state.searchText(), QStringLiteral("---**"));
    EXPECT_FALSE(state.files().has_value());
    EXPECT_FALSE(state.hasFileNames());
    EXPECT_FALSE(state.hasValueControllers());
    EXPECT_EQ(state.documents(), nullptr);
    EXPECT_FALSE(state.groupExpanded().has_value());
    EXPECT_TRUE(state.groupKeyController()->text().isEmpty());
    EXPECT_TRUE(state.stringKeyController()->text().isEmpty());
    EXPECT_TRUE(state.searchController()->text().isEmpty());
    EXPECT_EQ(state.groupScrollController()->offset(), 0);
    EXPECT_TRUE(state.openEnabled());
    EXPECT_FALSE(state.saveEnabled());
    EXPECT_FALSE(state.resetEnabled());
    EXPECT_FALSE(state.searchEnabled());
}

TEST(MyHomePageState, PaletteAndDerivedColoursFollowDarkMode)
{
    MyHomePageState state;
    EXPECT_EQ(argb(state.accentLight()), 0xFF1E88E5u);
    EXPECT_EQ(argb(state.accentDark()), 0xFF0D47A1u);
    EXPECT_EQ(argb(state.buttonLight()), 0xFFF5F5F5u);
    EXPECT_EQ(argb(state.panelLight()), 0xFFF5F5F5u);
    EXPECT_EQ(argb(state.panelDark()), 0xFF9E9E9Eu);
    EXPECT_EQ(argb(state.unsavedDark()), 0xFFB71C1Cu);

    // Expected colours for each mode. accent200 is the accent with its alpha byte set to 200
    // (0xC8), so 0xFF0D47A1 becomes 0xC80D47A1. In dark mode the button background is black even
    // though buttonLight is 0xFFF5F5F5.
    const struct {
        bool dark;
        QRgb accent, button, panel, accent200;
    } modes[] = {
        {true, 0xFF0D47A1, 0xFF000000, 0xFF9E9E9E, 0xC80D47A1},
        {false, 0xFF1E88E5, 0xFFF5F5F5, 0xFFF5F5F5, 0xC81E88E5},
    };
    QSignalSpy darkModeSpy(&state, &MyHomePageState::darkModeChanged);
    for (const auto &mode : modes) {
        // The state starts dark, so the first row needs no toggle and the second toggles once;
        // that is why the spy expects exactly one darkModeChanged.
        if (state.darkMode() != mode.dark)
            state.toggleDarkMode();
        EXPECT_EQ(argb(state.accent()), mode.accent) << mode.dark;
        EXPECT_EQ(argb(state.buttonBackground()), mode.button) << mode.dark;
        EXPECT_EQ(argb(state.panelBackground()), mode.panel) << mode.dark;
        EXPECT_EQ(argb(MyHomePageState::withAlpha200(state.accent())), mode.accent200) << mode.dark;
    }
    EXPECT_EQ(darkModeSpy.count(), 1);
}

namespace {

// Opens a set of one empty document through the real open handler.
void openOneFile(MyHomePageState &state, test::TempFolder &folder)
{
    // The provider is set globally, so open() gets this one path without any dialog; the file
    // holds an empty object.
    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(QStringList{folder.write("en.json", "{}")}));
    QSignalSpy loaded(&state, &MyHomePageState::loadFinished);
    state.open();
    // open() finishes asynchronously; waitForSignal also succeeds if loadFinished has already been
    // emitted.
    ASSERT_TRUE(test::waitForSignal(loaded));
    ASSERT_TRUE(state.fileSetOpen());
}

}  // namespace

TEST(MyHomePageState, ResetDropsTheSetInOneRebuildAndKeepsDarkMode)
{
    test::TempFolder folder;
    MyHomePageState state;
    // Switched to light before opening, so the test can show that reset keeps the mode rather than
    // restoring the default.
    state.toggleDarkMode();  // light
    openOneFile(state, folder);
    state.toggleSearch();
    state.searchController()->edit(QStringLiteral("hal"));
    ASSERT_EQ(state.searchText(), QStringLiteral("hal"));
    // Set by the program; reset must leave this field alone while it clears the search field.
    state.groupKeyController()->setText(QStringLiteral("kept"));

    QSignalSpy rebuilt(&state, &MyHomePageState::rebuilt);
    QSignalSpy searchEdited(state.searchController(), &TextController::edited);
    // Reset clears the search field the way setText does, so the edited spy stays at zero, and it
    // rebuilds once for all of its changes.
    state.reset();

    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(searchEdited.count(), 0) << "a program change of the field is no user edit";
    EXPECT_FALSE(state.fileSetOpen());
    EXPECT_FALSE(state.hasFileNames());
    EXPECT_FALSE(state.hasValueControllers());
    EXPECT_EQ(state.documents(), nullptr);
    EXPECT_FALSE(state.groupExpanded().has_value());
    EXPECT_FALSE(state.hasUnsavedChanges());
    EXPECT_FALSE(state.searchMode());
    EXPECT_TRUE(state.searchController()->text().isEmpty());
    EXPECT_EQ(state.searchText(), QStringLiteral("---**"));
    EXPECT_FALSE(state.darkMode());
    EXPECT_EQ(state.groupKeyController()->text(), QStringLiteral("kept"));
    // entries() lists only files, so en.json alone means no output file was written next to it.
    EXPECT_TRUE(folder.entries() == QStringList{QStringLiteral("en.json")}) << "reset writes nothing";
}

TEST(MyHomePageState, GroupFlagsGrowToTheFirstGroupShown)
{
    test::TempFolder folder;
    MyHomePageState state;
    openOneFile(state, folder);
    // Once a set is open the flags exist but are empty until a group asks for one.
    ASSERT_TRUE(state.groupExpanded().has_value());
    EXPECT_TRUE(state.groupExpanded()->empty());

    QSignalSpy rebuilt(&state, &MyHomePageState::rebuilt);
    // Index 3 grows the vector to four false flags; the later, smaller index 1 leaves the size at
    // four.
    state.ensureGroupFlag(3);
    EXPECT_EQ(*state.groupExpanded(), (std::vector<bool>{false, false, false, false}));
    state.ensureGroupFlag(1);
    EXPECT_EQ(state.groupExpanded()->size(), 4u);
    EXPECT_EQ(rebuilt.count(), 0) << "growing the flags asks for no rebuild";
}

TEST(TextController, ProgramTextReplacesAllAndLeavesNoSelection)
{
    TextController controller;
    // Typed text plus a composing range leaves a selection in place before the program replaces
    // the text.
    controller.edit(QStringLiteral("typed"), 1, 3);
    controller.setComposing(0, 2);
    ASSERT_TRUE(controller.hasSelection());
    QSignalSpy edited(&controller, &TextController::edited);
    // Program text replaces everything, clears the selection, resets composingStart to -1 and
    // emits no edited signal.
    controller.setText(QStringLiteral("new"));
    EXPECT_EQ(controller.text(), QStringLiteral("new"));
    EXPECT_FALSE(controller.hasSelection());
    EXPECT_EQ(controller.composingStart(), -1);
    EXPECT_EQ(edited.count(), 0);
}
