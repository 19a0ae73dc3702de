/*
 * Tests the editor state as a whole: what it holds before anything is opened, its fixed and
 * mode-dependent colours, resetting after a real open, and the growth of group flags. Opening goes
 * through the state's loader, with the file picker replaced to hand back a path written in a
 * temporary folder. The loader finishes asynchronously and signals loadFinished, which the tests
 * wait for before checking the opened set. A standalone test covers how TextController treats text
 * set by the program rather than typed.
 */
#include "StateTestSupport.h"

#include "state/platform/FilePicker.h"

#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;
using test::argb;

TEST(MyHomePageState, StartsWithNothingOpenInTheDarkPalette)
{
    MyHomePageState state;
    EXPECT_TRUE(state.theme()->darkMode());
    EXPECT_FALSE(state.set()->hasUnsavedChanges());
    EXPECT_FALSE(state.search()->searchMode());
    // With nothing typed, the search text holds the "---**" placeholder rather than an empty
    // string.
    EXPECT_EQ(state.search()->searchText(), QStringLiteral("---**"));
    EXPECT_FALSE(state.set()->files().has_value());
    EXPECT_FALSE(state.set()->fileNames().has_value());
    EXPECT_FALSE(state.sheetFields()->valueControllers().has_value());
    EXPECT_EQ(state.set()->documents(), nullptr);
    // Before any open there are no flags at all, as opposed to an empty list after opening.
    EXPECT_FALSE(state.list()->model()->flags().flags().has_value());
    EXPECT_TRUE(state.sheetFields()->groupKeyController()->text().isEmpty());
    EXPECT_TRUE(state.sheetFields()->stringKeyController()->text().isEmpty());
    EXPECT_TRUE(state.search()->searchController()->text().isEmpty());
    EXPECT_EQ(state.list()->scrollPosition()->offset(), 0);
    EXPECT_TRUE(state.loader()->openEnabled());
    EXPECT_FALSE(state.saver()->saveEnabled());
    EXPECT_FALSE(state.set()->isOpen());
    EXPECT_FALSE(state.set()->isOpen());
}

TEST(MyHomePageState, PaletteAndDerivedColoursFollowDarkMode)
{
    MyHomePageState state;
    EXPECT_EQ(argb(state.theme()->accentLight()), 0xFF1E88E5u);
    EXPECT_EQ(argb(state.theme()->accentDark()), 0xFF0D47A1u);
    EXPECT_EQ(argb(state.theme()->buttonLight()), 0xFFF5F5F5u);
    EXPECT_EQ(argb(state.theme()->panelLight()), 0xFFF5F5F5u);
    EXPECT_EQ(argb(state.theme()->panelDark()), 0xFF9E9E9Eu);
    EXPECT_EQ(argb(state.theme()->unsavedDark()), 0xFFB71C1Cu);

    const struct {
        bool dark;
        QRgb accent, button, panel, accent200;
    } modes[] = {
        {true, 0xFF0D47A1, 0xFF000000, 0xFF9E9E9E, 0xC80D47A1},
        {false, 0xFF1E88E5, 0xFFF5F5F5, 0xFFF5F5F5, 0xC81E88E5},
    };
    QSignalSpy darkModeSpy(state.theme(), &ColorScheme::darkModeChanged);
    for (const auto &mode : modes) {
        if (state.theme()->darkMode() != mode.dark)
            state.theme()->toggleDarkMode();
        EXPECT_EQ(argb(state.theme()->accent()), mode.accent) << mode.dark;
        EXPECT_EQ(argb(state.theme()->buttonBackground()), mode.button) << mode.dark;
        EXPECT_EQ(argb(state.theme()->panelBackground()), mode.panel) << mode.dark;
        // The static withAlpha200 gives the same result as accent200: the accent with alpha 0xC8.
        EXPECT_EQ(argb(ColorScheme::withAlpha200(state.theme()->accent())), mode.accent200) << mode.dark;
    }
    // The state starts dark, so only the light row toggles: one signal.
    EXPECT_EQ(darkModeSpy.count(), 1);
}

namespace {

// Opens a set of one empty document through the real open handler.
void openOneFile(MyHomePageState &state, test::TempFolder &folder)
{
    // The picker returns the one path written here, so open reads an empty JSON object without any
    // dialog.
    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(QStringList{folder.write("en.json", "{}")}));
    QSignalSpy loaded(state.loader(), &LoadController::loadFinished);
    state.loader()->open();
    // Loading completes asynchronously; the set is checked only after loadFinished has arrived.
    ASSERT_TRUE(test::waitForSignal(loaded));
    ASSERT_TRUE(state.set()->isOpen());
}

}  // namespace

TEST(MyHomePageState, ResetDropsTheSetInOneChangeAndKeepsDarkMode)
{
    test::TempFolder folder;
    MyHomePageState state;
    state.theme()->toggleDarkMode();  // light
    openOneFile(state, folder);
    state.search()->toggle();
    state.search()->searchController()->edit(QStringLiteral("hal"));
    ASSERT_EQ(state.search()->searchText(), QStringLiteral("hal"));
    state.sheetFields()->groupKeyController()->setText(QStringLiteral("kept"));

    // Spies are created after the setup, so they count only what reset emits.
    QSignalSpy filesChanged(state.set(), &TranslationSet::filesChanged);
    QSignalSpy searchEdited(state.search()->searchController(), &TextController::edited);
    // Must drop files, documents, flags, the unsaved mark and search, while keeping the mode and
    // the group key field.
    state.closeGuard()->reset();

    EXPECT_EQ(filesChanged.count(), 1);
    // The field is cleared by the program, so no edited signal reaches listeners.
    EXPECT_EQ(searchEdited.count(), 0) << "a program change of the field is no user edit";
    EXPECT_FALSE(state.set()->isOpen());
    EXPECT_FALSE(state.set()->fileNames().has_value());
    EXPECT_FALSE(state.sheetFields()->valueControllers().has_value());
    EXPECT_EQ(state.set()->documents(), nullptr);
    EXPECT_FALSE(state.list()->model()->flags().flags().has_value());
    EXPECT_FALSE(state.set()->hasUnsavedChanges());
    EXPECT_FALSE(state.search()->searchMode());
    EXPECT_TRUE(state.search()->searchController()->text().isEmpty());
    EXPECT_EQ(state.search()->searchText(), QStringLiteral("---**"));
    EXPECT_FALSE(state.theme()->darkMode());
    EXPECT_EQ(state.sheetFields()->groupKeyController()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(folder.entries() == QStringList{QStringLiteral("en.json")}) << "reset writes nothing";
}

TEST(MyHomePageState, GroupFlagsGrowToTheFirstGroupShown)
{
    test::TempFolder folder;
    MyHomePageState state;
    openOneFile(state, folder);
    ASSERT_TRUE(state.list()->model()->flags().flags().has_value());
    // An open set of an empty document has flags, but none yet.
    EXPECT_TRUE(state.list()->model()->flags().flags()->empty());

    QSignalSpy changed(state.list()->model(), &QAbstractItemModel::dataChanged);
    // Asking for group 3 grows the list to four flags, all off; a lower index later leaves it as
    // is.
    state.list()->model()->ensureGroupFlag(3);
    EXPECT_EQ(*state.list()->model()->flags().flags(), (std::vector<bool>{false, false, false, false}));
    state.list()->model()->ensureGroupFlag(1);
    EXPECT_EQ(state.list()->model()->flags().flags()->size(), 4u);
    EXPECT_EQ(changed.count(), 0) << "growing the flags changes no row";
}

TEST(TextController, ProgramTextReplacesAllAndLeavesNoSelection)
{
    TextController controller;
    // Sets the text with a selection from 1 to 3, then a composing range, so setText has both to
    // clear.
    controller.edit(QStringLiteral("typed"), 1, 3);
    controller.setComposing(0, 2);
    ASSERT_TRUE(controller.hasSelection());
    QSignalSpy edited(&controller, &TextController::edited);
    controller.setText(QStringLiteral("new"));
    EXPECT_EQ(controller.text(), QStringLiteral("new"));
    EXPECT_FALSE(controller.hasSelection());
    // -1 marks that no composing range remains.
    EXPECT_EQ(controller.composingStart(), -1);
    EXPECT_EQ(edited.count(), 0);
}
