// Files of the open set changed on disk by others: noticed by the watcher,
// reloaded with the user's edits replayed on them, and never written over
// unasked, by this window or by a second one on the same files.

#include "StateTestSupport.h"

#include "document/Wtf8.h"
#include "save/save_all.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>
#include <utime.h>

using namespace tessaly;

namespace {

const QByteArray en = "{\n  \"menu\": {\n    \"open\": \"Open\",\n    \"quit\": \"Quit\"\n  }\n}\n";
const QByteArray de = "{\n  \"menu\": {\n    \"open\": \"Öffnen\",\n    \"quit\": \"Beenden\"\n  }\n}\n";

// Writes the file as editors and git do: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &content)
{
    QFile file(path + ".new");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ASSERT_EQ(std::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
}

struct Window {
    MyHomePageState state;
    QSignalSpy messages{state.notices(), &Notices::messageShown};

    explicit Window(const QStringList &paths) { EXPECT_TRUE(test::openFromDisk(state, paths)); }

    int menu() const { return state.set()->groupIndex(QStringLiteral("menu")); }
    QString text(int file, const char *key) const
    {
        const JsonValue *value = valueAt((*state.set()->documents())[std::size_t(file)], {"menu", key});
        return value ? qStringFromWtf8(value->scalar()) : QStringLiteral("<none>");
    }
    bool edit(const char *key, const QStringList &texts)
    {
        return state.editor()->editString(menu(), {key}, texts, QString::fromLatin1(key)).done;
    }
    bool noticed() const
    {
        return QTest::qWaitFor([&] { return !state.set()->disk()->changedSources().isEmpty(); }, 10000);
    }
    // Runs a reload to its end, or to the conflict sheet.
    bool reload()
    {
        QSignalSpy finished(state.reloader(), &ReloadController::reloadFinished);
        QSignalSpy conflicts(state.reloader(), &ReloadController::conflictsRequested);
        state.reloader()->reload();
        return QTest::qWaitFor([&] { return !finished.isEmpty() || !conflicts.isEmpty(); }, 10000);
    }
    bool saveIntoSources()
    {
        QSignalSpy requested(state.sourceSave(), &SourceSaveReview::sheetRequested);
        QSignalSpy finished(state.saver(), &SaveController::saveFinished);
        state.sourceSave()->request();
        if (!test::waitForSignal(requested))
            return false;
        state.sourceSave()->confirm();
        return test::waitForSignal(finished) && finished.first().first().toString().isEmpty();
    }
    bool save()
    {
        QSignalSpy finished(state.saver(), &SaveController::saveFinished);
        state.saver()->save();
        return test::waitForSignal(finished) && finished.first().first().toString().isEmpty();
    }
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().first().toString(); }
};

struct TwoFiles {
    test::TempFolder folder;
    QStringList paths{folder.write("en.json", en), folder.write("de.json", de)};
};

}  // namespace

// A git pull changes en.json while the user edits: the window says so,
// and the reload brings the pulled text in with the user's edit kept, as one
// step on the history. The save into the sources then writes only the edit.
TEST(ChangesOnDisk, AReloadKeepsTheEditsAndIsOneStepOnTheHistory)
{
    TwoFiles files;
    Window window(files.paths);
    ReloadController &reloader = *window.state.reloader();
    EXPECT_EQ(reloader.notice(), QString());
    EXPECT_FALSE(reloader.reloadEnabled());
    ASSERT_TRUE(window.edit("open", {"Open…", "Öffnen"}));

    const QByteArray pulled = "{\n  \"menu\": {\n    \"open\": \"Open\",\n    \"quit\": \"Exit\"\n  }\n}\n";
    replaceFile(files.paths[0], pulled);
    ASSERT_TRUE(window.noticed());
    EXPECT_EQ(reloader.notice(), "en.json changed on disk since it was read. Reload it to see the change, with your "
                                 "edits kept.");
    EXPECT_TRUE(reloader.reloadEnabled());

    ASSERT_TRUE(window.reload());
    EXPECT_EQ(window.text(0, "open"), "Open…") << "the edit is kept";
    EXPECT_EQ(window.text(0, "quit"), "Exit") << "the pulled text is in";
    EXPECT_EQ(window.lastMessage(), "Reloaded en.json, with your edits kept on top");
    EXPECT_EQ(reloader.notice(), QString());
    EXPECT_TRUE(window.state.set()->isModified()) << "the edit is still unsaved";

    window.state.editor()->undo();
    EXPECT_EQ(window.lastMessage(), "Undid: reloaded en.json from disk");
    EXPECT_EQ(window.text(0, "quit"), "Quit");
    EXPECT_EQ(window.text(0, "open"), "Open…");
    window.state.editor()->redo();
    EXPECT_EQ(window.text(0, "quit"), "Exit");

    ASSERT_TRUE(window.saveIntoSources());
    EXPECT_EQ(files.folder.read("en.json"), "{\n  \"menu\": {\n    \"open\": \"Open…\",\n    \"quit\": \"Exit\"\n  }\n}\n");
    EXPECT_EQ(files.folder.read("de.json"), de);
    EXPECT_EQ(window.lastMessage(), "Saved into en.json");
    EXPECT_FALSE(window.state.set()->isModified());
}

// Where the same string changed on disk and in the editor, the reload waits
// for a pick for each; dismissed, nothing is reloaded and the notice stays.
TEST(ChangesOnDisk, ConflictsWaitForAPickEach)
{
    TwoFiles files;
    Window window(files.paths);
    ReloadController &reloader = *window.state.reloader();
    ConflictRowsModel &conflicts = *reloader.conflicts();
    QAbstractItemModelTester tester(&conflicts);
    ASSERT_TRUE(window.edit("open", {"Open…", "Öffnen…"}));
    ASSERT_TRUE(window.edit("quit", {"Quit", "Schließen"}));
    files.folder.write("de.json", "{\"menu\": {\"open\": \"Datei öffnen\", \"quit\": \"Verlassen\"}, \"help\": {}}");
    ASSERT_TRUE(window.noticed());

    for (const bool dismissed : {true, false}) {
        ASSERT_TRUE(window.reload());
        ASSERT_EQ(conflicts.count(), 2);
        const auto at = [&](int row, int role) { return conflicts.data(conflicts.index(row), role).toString(); };
        EXPECT_EQ(at(0, ConflictRowsModel::FileNameRole), "de.json");
        EXPECT_EQ(at(0, ConflictRowsModel::PathRole), "\"menu\" › \"open\"");
        EXPECT_EQ(at(0, ConflictRowsModel::MineTextRole), "Öffnen…");
        EXPECT_EQ(at(0, ConflictRowsModel::TheirsTextRole), "Datei öffnen");
        EXPECT_EQ(at(1, ConflictRowsModel::MineTextRole), "Schließen");
        EXPECT_EQ(at(1, ConflictRowsModel::TheirsTextRole), "Verlassen");
        EXPECT_TRUE(reloader.reloading());
        EXPECT_FALSE(conflicts.allPicked());
        if (dismissed) {
            reloader.dismissConflicts();
            EXPECT_FALSE(reloader.reloading());
            EXPECT_EQ(window.text(1, "open"), "Öffnen…");
            EXPECT_EQ(window.state.set()->disk()->changedSources(), QList<int>{1}) << "still to be reloaded";
            continue;
        }
        reloader.resolve();
        EXPECT_TRUE(reloader.reloading()) << "not before every conflict has its pick";
        conflicts.pick(0, true);
        conflicts.pick(1, false);
        EXPECT_TRUE(conflicts.allPicked());
        reloader.resolve();
        EXPECT_FALSE(reloader.reloading());
    }
    EXPECT_EQ(window.text(1, "open"), "Öffnen…");
    EXPECT_EQ(window.text(1, "quit"), "Verlassen");
    EXPECT_EQ(window.text(0, "open"), "Open…") << "the other file is as it was";
    EXPECT_EQ(window.state.set()->groupIndex("help"), -1) << "by position, en.json leads the groups";
    EXPECT_EQ(conflicts.count(), 0);
    EXPECT_EQ(reloader.notice(), QString());
}

// Reloaded without an edit to replay, the documents are what the sources
// hold: nothing is unsaved. Touched with the same bytes, a file is no
// change; gone, it is, and its reload says why it cannot be read.
TEST(ChangesOnDisk, AReloadWithoutEditsLeavesNothingUnsavedAndATouchIsNoChange)
{
    TwoFiles files;
    Window window(files.paths);
    const std::time_t later = std::time(nullptr) + 100;
    const utimbuf times{later, later};
    ASSERT_EQ(::utime(QFile::encodeName(files.paths[1]).constData(), &times), 0);
    const std::int64_t touched = std::int64_t(later) * 1000000000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.state.set()->disk()->file(1).source->modifiedNs == touched; }))
        << "the stamp takes the new time";
    EXPECT_TRUE(window.state.set()->disk()->changedSources().isEmpty());

    replaceFile(files.paths[1], "{\"menu\": {\"open\": \"Öffnen\", \"quit\": \"Ende\"}}");
    ASSERT_TRUE(window.noticed());
    ASSERT_TRUE(window.reload());
    EXPECT_EQ(window.lastMessage(), "Reloaded de.json");
    EXPECT_EQ(window.text(1, "quit"), "Ende");
    EXPECT_FALSE(window.state.set()->isModified());
    EXPECT_FALSE(window.state.saver()->saveIntoSourcesEnabled());

    ASSERT_TRUE(QFile::remove(files.paths[1]));
    ASSERT_TRUE(window.noticed());
    ASSERT_TRUE(window.reload());
    EXPECT_TRUE(window.lastMessage().startsWith("Not reloaded: "));
    EXPECT_TRUE(window.lastMessage().contains("de.json")) << window.lastMessage().toStdString();
    EXPECT_EQ(window.text(1, "quit"), "Ende");
}

// A reload whose groups no longer agree with the other files' is refused
// as such a set's open is, and leaves the documents as they were.
TEST(ChangesOnDisk, AReloadThatBreaksTheGroupsIsRefused)
{
    TwoFiles files;
    Window window(files.paths);
    replaceFile(files.paths[1], "{\"main\": {\"open\": \"Öffnen\"}}");
    ASSERT_TRUE(window.noticed());
    ASSERT_TRUE(window.reload());
    EXPECT_TRUE(window.lastMessage().startsWith("Not reloaded: ")) << window.lastMessage().toStdString();
    EXPECT_EQ(window.text(1, "open"), "Öffnen");
    EXPECT_EQ(window.state.set()->disk()->changedSources(), QList<int>{1});
    EXPECT_FALSE(window.state.editor()->canUndo());
}

// A pull that adds a group to every file: reloaded together, the grid
// shows it, and the undo takes it away again, the list in step throughout.
TEST(ChangesOnDisk, FilesReloadedTogetherMayBringNewGroups)
{
    TwoFiles files;
    Window window(files.paths);
    QAbstractItemModelTester tester(window.state.list()->model());
    window.state.list()->toggleGroup(window.menu());
    ASSERT_TRUE(window.edit("quit", {"Quit now", "Beenden"}));
    replaceFile(files.paths[0], R"({"help": {"about": "About"}, "menu": {"open": "Open", "quit": "Quit"}})");
    replaceFile(files.paths[1], R"({"help": {"about": "Über"}, "menu": {"open": "Öffnen", "quit": "Beenden"}})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.state.set()->disk()->changedSources().size() == 2; }, 10000));
    EXPECT_EQ(window.state.reloader()->notice(),
        "en.json and de.json changed on disk since they were read. Reload them to see the changes, with your edits "
        "kept.");

    ASSERT_TRUE(window.reload());
    EXPECT_EQ(window.lastMessage(), "Reloaded en.json and de.json, with your edits kept on top");
    EXPECT_EQ(window.state.set()->groupIndex("help"), 0);
    EXPECT_EQ(window.menu(), 1);
    EXPECT_EQ(window.text(0, "quit"), "Quit now");
    EXPECT_EQ(window.state.list()->model()->groupCount(), 2);

    window.state.editor()->undo();
    EXPECT_EQ(window.state.set()->groupIndex("help"), -1);
    EXPECT_EQ(window.state.list()->model()->groupCount(), 1);
    EXPECT_EQ(window.text(0, "quit"), "Quit now");
}

// Two windows on the same files. Each save refuses to write over what the
// other wrote without asking, the other window notices, and its work counts
// as unsaved again once what it saved is written over, so closing asks.
TEST(ChangesOnDisk, ASecondWindowsSavesAreNoticedAndNeverReplaceWorkUnasked)
{
    TwoFiles files;
    Window first(files.paths);
    Window second(files.paths);
    ASSERT_TRUE(first.edit("open", {"Open first", "Öffnen"}));
    ASSERT_TRUE(first.save());
    EXPECT_FALSE(first.state.set()->isModified());

    // The second window saw the outputs come: its save asks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state.set()->disk()->file(0).outputChanged; }, 10000));
    ASSERT_TRUE(second.edit("open", {"Open second", "Öffnen"}));
    QSignalSpy asked(second.state.saver(), &SaveController::overwriteRequested);
    second.state.saver()->save();
    ASSERT_TRUE(test::waitForSignal(asked));
    EXPECT_TRUE(files.folder.read("en.json.1.json").contains("Open first")) << "nothing written before the answer";
    QSignalSpy secondSaved(second.state.saver(), &SaveController::saveFinished);
    second.state.saver()->overwrite();
    ASSERT_TRUE(test::waitForSignal(secondSaved));
    EXPECT_TRUE(files.folder.read("en.json.1.json").contains("Open second"));

    // The first window's saved work is gone from disk: it asks before closing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.state.set()->isModified(); }, 10000));
    EXPECT_FALSE(first.state.closeGuard()->mayClose());

    // Saved into the sources by the second window, the first sees the change and keeps its own edit.
    ASSERT_TRUE(second.saveIntoSources());
    ASSERT_TRUE(first.noticed());
    EXPECT_TRUE(first.state.reloader()->reloadEnabled());
    ASSERT_TRUE(first.reload());
    ASSERT_EQ(first.state.reloader()->conflicts()->count(), 1) << "both changed en.json's \"open\"";
    first.state.reloader()->conflicts()->pick(0, true);
    first.state.reloader()->resolve();
    EXPECT_EQ(first.text(0, "open"), "Open first");
    EXPECT_TRUE(first.state.set()->isModified());
    EXPECT_FALSE(first.state.closeGuard()->mayClose());
    ASSERT_TRUE(first.saveIntoSources());
    EXPECT_TRUE(files.folder.read("en.json").contains("Open first"));
    EXPECT_TRUE(second.noticed()) << "and the second window sees that in turn";
}
