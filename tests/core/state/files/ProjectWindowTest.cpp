// A project's locale folder in the window: opened whole, one namespace at a
// time, its source the one to measure against, any file made the source.

#include "StateTestSupport.h"

#include "state/platform/FilePicker.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

QString project(const char *name) { return QDir(TESSALY_FIXTURES_DIR).filePath(QStringLiteral("projects/") + name); }

struct Window {
    Window()
    {
        QObject::connect(state.notices(), &Notices::messageShown, [this](const QString &text) { messages.append(text); });
    }

    // Opens the paths as the command line or a drop does, and waits for the load.
    bool open(const QStringList &paths)
    {
        QSignalSpy finished(state.loader(), &LoadController::loadFinished);
        test::StdoutCapture capture;  // keeps the diagnostic lines out of the test's output
        state.loader()->openFiles(paths);
        return test::waitForSignal(finished) && state.set()->isOpen();
    }

    QStringList names() const { return state.set()->fileNameList(); }

    MyHomePageState state;
    QStringList messages;
};

}  // namespace

TEST(ProjectWindow, AFolderOpensWithItsSourceFirstAndSaysWhatItLeftOut)
{
    Window window;
    ASSERT_TRUE(window.open({project("stray")}));
    EXPECT_EQ(window.names(), (QStringList{"en.json", "es.json"}));
    EXPECT_TRUE(window.state.loader()->namespaces().size() == 1);
    EXPECT_EQ(window.state.languages()->languageNames(), (QStringList{"English", "Spanish"}));
    ASSERT_FALSE(window.messages.isEmpty());
    EXPECT_TRUE(window.messages.last().startsWith("Left out what is no translation file: "))
        << window.messages.last().toStdString();
    for (const char *leftOut : {"package.json", "percentages.json", "en.json.1.json"})
        EXPECT_TRUE(window.messages.last().contains(leftOut)) << leftOut;

    // Another language made the source from the start.
    Window german;
    german.state.loader()->setSourceLanguage("de");
    ASSERT_TRUE(german.open({project("two-level")}));
    EXPECT_EQ(german.names().front(), "de.json");

    // After a reset, the next folder says what it left out as the first did.
    Window again;
    ASSERT_TRUE(again.open({project("two-level")}));
    again.state.closeGuard()->reset();
    again.messages.clear();
    ASSERT_TRUE(again.open({project("stray")}));
    ASSERT_FALSE(again.messages.isEmpty());
    EXPECT_TRUE(again.messages.last().startsWith("Left out what is no translation file: "))
        << again.messages.last().toStdString();
}

// The folder is listed and read in one go: the progress counts its files
// from the first one on, never files not yet found.
TEST(ProjectWindow, AFolderShowsItsProgressInTheFilesItHolds)
{
    test::TempFolder folder;
    const QByteArray big = test::largeJson(40000);
    for (const char *name : {"en.json", "de.json", "fr.json"})
        folder.write(name, big);

    Window window;
    window.state.loader()->setProgressDelay(0);
    QStringList progress;
    QObject::connect(window.state.loader(), &LoadController::loadProgressChanged,
        [&] { progress.append(window.state.loader()->loadProgress()); });
    ASSERT_TRUE(window.open({folder.root()}));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.front(), QStringLiteral("Loading file 1 of 3")) << progress.join(" | ").toStdString();
    EXPECT_EQ(progress.back(), QString());
    EXPECT_EQ(window.names().size(), 3);
}

TEST(ProjectWindow, AnotherNamespaceOpensOnceUnsavedWorkIsAskedAbout)
{
    Window window;
    ASSERT_TRUE(window.open({project("namespaces")}));
    const QStringList namespaces = window.state.loader()->namespaces();
    ASSERT_EQ(namespaces, (QStringList{"admin/users", "common"}));
    EXPECT_EQ(window.state.loader()->currentNamespace(), 0);
    EXPECT_EQ(window.names().front(), "en/admin/users.json");

    // Unsaved work holds the switch back until the user answers.
    window.state.editor()->deleteItem(0, {"title"});
    QSignalSpy prompt(window.state.closeGuard(), &CloseGuard::promptRequested);
    QSignalSpy finished(window.state.loader(), &LoadController::loadFinished);
    window.state.closeGuard()->requestNamespace(1);
    ASSERT_EQ(prompt.count(), 1);
    EXPECT_EQ(window.state.loader()->currentNamespace(), 0);
    window.state.closeGuard()->answer(CloseGuard::Cancel);
    EXPECT_TRUE(window.state.set()->isModified()) << "cancelled, the work stays";

    {
        test::StdoutCapture capture;
        window.state.closeGuard()->requestNamespace(1);
        window.state.closeGuard()->answer(CloseGuard::Discard);
        ASSERT_TRUE(test::waitForSignal(finished));
    }
    EXPECT_EQ(window.state.loader()->currentNamespace(), 1);
    EXPECT_EQ(window.names().front(), "en/common.json");
    EXPECT_FALSE(window.state.set()->isModified());

    // Without unsaved work the switch is at once; files opened by name are no project.
    finished.clear();
    {
        test::StdoutCapture capture;
        window.state.closeGuard()->requestNamespace(0);
        ASSERT_TRUE(test::waitForSignal(finished));
    }
    EXPECT_EQ(prompt.count(), 2) << "asked once for each switch over unsaved work";
    EXPECT_EQ(window.state.loader()->currentNamespace(), 0);
    window.state.closeGuard()->reset();
    ASSERT_TRUE(window.open({project("two-level") + "/en.json", project("two-level") + "/de.json"}));
    EXPECT_TRUE(window.state.loader()->namespaces().isEmpty());
}

TEST(ProjectWindow, UseAsSourceMovesTheFileFirstAndUndoes)
{
    Window window;
    ASSERT_TRUE(window.open({project("two-level")}));
    const QStringList before = window.names();
    ASSERT_EQ(before, (QStringList{"en.json", "ar.json", "de.json", "fr.json"}));
    GroupListModel &rows = *window.state.list()->model();
    window.state.list()->toggleGroup(1);
    window.state.grid()->setViewportWidth(1000);
    window.state.grid()->resize(3, 300);  // fr.json's column, by hand
    window.state.languages()->setShown(1, false);
    const QString frenchGroup = window.state.set()->groupKey(1);

    window.state.editor()->useAsSource(3);
    EXPECT_EQ(window.names(), (QStringList{"fr.json", "en.json", "ar.json", "de.json"}));
    EXPECT_EQ(window.state.languages()->languageNames().front(), "French");
    EXPECT_EQ(window.state.languages()->shownFiles(), (QList<int>{0, 1, 3})) << "ar.json stays hidden";
    EXPECT_DOUBLE_EQ(window.state.grid()->width(0), 300) << "the width goes with its file";
    EXPECT_TRUE(rows.isGroupExpanded(window.state.set()->groupIndex(frenchGroup))) << "the open group stays open";
    EXPECT_FALSE(window.state.set()->isModified()) << "no file's text changed";
    EXPECT_EQ(window.messages.last(), "fr.json is the source now: every file is measured against it");

    window.state.editor()->undo();
    EXPECT_EQ(window.names(), before);
    window.state.editor()->redo();
    EXPECT_EQ(window.names().front(), "fr.json");
}
