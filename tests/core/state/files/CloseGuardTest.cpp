/*
 * Checks how the close guard stands between closing, resetting or saving and unsaved work. With
 * nothing unsaved, mayClose returns true at once. Over unsaved work it emits promptRequested and
 * returns false until answer() settles the request. Each row and test builds a fresh Fixture, so
 * the state, temporary folder and guard never carry over between cases. Save answers finish
 * asynchronously, so the tests wait for saveFinished or closeApproved before checking
 * en.json.1.json in the temporary folder.
 */
#include "state/files/CloseGuard.h"

#include "state/platform/FilePicker.h"
#include "StateTestSupport.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Members are built in declaration order, so the folder exists before the state. guard binds to
// the object state.closeGuard() returns and is valid only while the Fixture lives.
struct Fixture {
    test::TempFolder folder;
    MyHomePageState state;
    CloseGuard &guard = *state.closeGuard();

    // Opens en.json and deletes a string, so the set has unsaved changes.
    void openWithUnsavedChange()
    {
        const QString path = folder.write("en.json", R"({"menu": {"open": "Open", "close": "Close"}})");
        // Replacing the picker provider makes open() pick exactly this path without showing a
        // dialog.
        FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(QStringList{path}));
        QSignalSpy loaded(state.loader(), &LoadController::loadFinished);
        state.loader()->open();
        // ASSERT in a void helper only returns from the helper, so the caller carries on and a
        // failed load shows up as later failures.
        ASSERT_TRUE(test::waitForSignal(loaded));
        // Deleting menu/open makes the set differ from disk, and the next assertion confirms this
        // before any test relies on it.
        state.editor()->deleteItem(state.set()->groupIndex("menu"), {"open"});
        ASSERT_TRUE(state.set()->hasUnsavedChanges());
    }
};

}  // namespace

TEST(CloseGuard, ClosesAtOnceWithoutUnsavedChanges)
{
    Fixture f;
    QSignalSpy prompt(&f.guard, &CloseGuard::promptRequested);
    // No set has been opened here, so the close is approved without any prompt.
    EXPECT_TRUE(f.guard.mayClose());
    EXPECT_EQ(prompt.count(), 0);
}

TEST(CloseGuard, AnswersToThePrompt)
{
    const struct {
        const char *name;
        CloseGuard::Answer answer;
        bool blockOutput;  // a folder where the output file should go makes the save fail
        bool closes;
        bool outputWritten;
    } cases[] = {
        {"Save", CloseGuard::Save, false, true, true},
        {"Save failing", CloseGuard::Save, true, false, false},
        {"Discard", CloseGuard::Discard, false, true, false},
        {"Cancel", CloseGuard::Cancel, false, false, false},
    };
    for (const auto &c : cases) {
        Fixture f;
        f.openWithUnsavedChange();
            // A directory at the output path makes writing the file fail, which drives the "Save
            // failing" row.
            if (c.blockOutput)
            ASSERT_TRUE(QDir(f.folder.root()).mkdir("en.json.1.json"));

        QSignalSpy prompt(&f.guard, &CloseGuard::promptRequested);
        QSignalSpy approved(&f.guard, &CloseGuard::closeApproved);
        QSignalSpy saved(f.state.saver(), &SaveController::saveFinished);
        QSignalSpy message(f.state.notices(), &Notices::messageShown);
        // The first request over unsaved work declines and emits exactly one prompt.
        EXPECT_FALSE(f.guard.mayClose()) << c.name;
        EXPECT_EQ(prompt.count(), 1) << c.name;

        f.guard.answer(c.answer);
        // Only Save starts an asynchronous save. Discard and Cancel settle at once, so the checks
        // below can follow directly.
        if (c.answer == CloseGuard::Save)
            ASSERT_TRUE(test::waitForSignal(saved)) << c.name;
        EXPECT_EQ(approved.count(), c.closes ? 1 : 0) << c.name;
        // After the answer, mayClose reports the outcome: true once approved, false after Cancel
        // or a failed save.
        EXPECT_EQ(f.guard.mayClose(), c.closes) << c.name;
        EXPECT_EQ(QFileInfo(f.folder.path("en.json.1.json")).isFile(), c.outputWritten) << c.name;
        // A failed save reports through Notices with a text that starts with the blocked path. The
        // set keeps its unsaved changes, so a later close still asks.
        if (c.blockOutput) {
            ASSERT_EQ(message.count(), 1) << c.name;
            const QString expected = "Could not save " + f.folder.path("en.json.1.json");
            EXPECT_TRUE(message.first().first().toString().startsWith(expected)) << c.name;
            EXPECT_TRUE(f.state.set()->hasUnsavedChanges()) << c.name;
        }
    }
}

// "Save changes" changes the documents at once and shows the mark only a
// moment later: a close in between must still ask, and saving then must not
// bring the mark back when its moment comes.
TEST(CloseGuard, AsksRightAfterSaveChangesBeforeTheMarkShows)
{
    Fixture f;
    const QString path = f.folder.write("en.json", R"({"menu": {"open": "Open"}})");
    test::openDocuments(f.state, {path}, {test::makeDocument({{"menu", {{"open", test::text("Open")}}}})});
    f.state.editController()->open(0, {"open"});
    f.state.sheetFields()->valueControllerList()[0]->setText("Öffnen");
    // save() changes the documents immediately, while hasUnsavedChanges follows only after the
    // mark delay. The next assertion confirms the test runs inside that gap.
    f.state.editController()->save();
    ASSERT_FALSE(f.state.set()->hasUnsavedChanges()) << "the mark has not come yet";

    QSignalSpy prompt(&f.guard, &CloseGuard::promptRequested);
    QSignalSpy approved(&f.guard, &CloseGuard::closeApproved);
    // The guard must see the pending edit even though the mark is not yet set.
    EXPECT_FALSE(f.guard.mayClose());
    EXPECT_EQ(prompt.count(), 1);
    f.guard.answer(CloseGuard::Save);
    ASSERT_TRUE(test::waitForSignal(approved));
    EXPECT_TRUE(f.folder.read("en.json.1.json").contains("Öffnen"));

    // Waiting past markDelayMs plus a margin lets the delayed mark fire. Because the edit has
    // already been saved, the set must stay unmodified.
    QTest::qWait(DocumentRevision::markDelayMs + 100);
    EXPECT_FALSE(f.state.set()->hasUnsavedChanges()) << "the saved edit shows no mark when its moment comes";
    EXPECT_FALSE(f.state.set()->isModified());
}

// A reset over unsaved work asks the same question as closing the window.
TEST(CloseGuard, AResetOverUnsavedWorkAsksFirst)
{
    // Every row holds an answer, so the dereference below always finds a value.
    const struct {
        const char *name;
        std::optional<CloseGuard::Answer> answer;  // none: no question is asked
        bool resets;
        bool outputWritten;
    } cases[] = {
        {"Save", CloseGuard::Save, true, true},
        {"Discard", CloseGuard::Discard, true, false},
        {"Cancel", CloseGuard::Cancel, false, false},
    };
    for (const auto &c : cases) {
        Fixture f;
        f.openWithUnsavedChange();
            QSignalSpy prompt(&f.guard, &CloseGuard::promptRequested);
        QSignalSpy saved(f.state.saver(), &SaveController::saveFinished);
        // requestReset over unsaved work only prompts; nothing is closed before the answer.
        f.guard.requestReset();
        EXPECT_EQ(prompt.count(), 1) << c.name;
        EXPECT_TRUE(f.state.set()->isOpen()) << c.name << ": nothing goes before the answer";
        f.guard.answer(*c.answer);
        if (c.answer == CloseGuard::Save)
            ASSERT_TRUE(test::waitForSignal(saved)) << c.name;
        // Save and Discard go on to reset, closing the set; Cancel keeps it open.
        EXPECT_EQ(f.state.set()->isOpen(), !c.resets) << c.name;
        EXPECT_EQ(QFileInfo(f.folder.path("en.json.1.json")).isFile(), c.outputWritten) << c.name;
        // When the row resets, mayClose must return true afterwards. For the Cancel row the
        // expression holds whatever mayClose returns.
        EXPECT_TRUE(f.guard.mayClose() || !c.resets) << c.name << ": a reset approves no close";
    }

    Fixture f;
    f.openWithUnsavedChange();
    // Undoing the only change brings the set back to its saved state, so the reset below closes it
    // without a prompt.
    f.state.editor()->undo();
    QSignalSpy prompt(&f.guard, &CloseGuard::promptRequested);
    f.guard.requestReset();
    EXPECT_EQ(prompt.count(), 0) << "nothing unsaved once the change is undone";
    EXPECT_FALSE(f.state.set()->isOpen());
}
