/*
 * Tests the ".1.json" save, which writes each open file's document beside it under the file's name
 * plus ".1.json" and leaves the source itself as it was read. OpenSet opens two files that hold
 * "{}" on disk, hands in the documents directly, then deletes one string so the set has unsaved
 * changes and save is enabled. Its save() starts a save, checks that no second save can start
 * while it runs, waits for saveFinished and returns that signal's message, which is empty on
 * success. The tests cover a repeated save, an edit or a reset while a save runs, and a failed
 * write.
 */
#include "StateTestSupport.h"

#include "save/JsonWriter.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;
using tessaly::test::makeDocument;
using tessaly::test::text;

namespace {

// en and es in one folder, opened as if read, with one string deleted so
// that "save" is enabled.
struct OpenSet {
    test::TempFolder folder;
    MyHomePageState state;

    OpenSet()
    {
        test::openDocuments(state, {folder.write("en.json", "{}"), folder.write("es.json", "{}")},
            {makeDocument({{"menu", {{"open", text("Open")}, {"close", text("Close")}, {"quit", text("Quit")}}}}),
                makeDocument({{"menu", {{"open", text("Abrir")}, {"close", text("Cerrar")}, {"quit", text("Salir")}}}})});
        // Deleting "quit" makes the documents differ from what was read; without it saveEnabled()
        // would be false and the tests below could not start a save.
        state.editor()->deleteItem(state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("quit")});
    }

    QString save()
    {
        QSignalSpy finished(state.saver(), &SaveController::saveFinished);
        state.saver()->save();
        EXPECT_TRUE(state.saver()->saving());
        EXPECT_FALSE(state.saver()->saveEnabled()) << "two saves never overlap";
        EXPECT_TRUE(test::waitForSignal(finished));
        EXPECT_FALSE(state.saver()->saving());
        // An empty string means the save succeeded; "<no end>" stands for a save that never
        // finished within the wait, so the caller's comparison fails with a readable value instead
        // of crashing on an empty spy.
        return finished.isEmpty() ? QStringLiteral("<no end>") : finished.first().first().toString();
    }

    // The bytes encodeDocument gives for document file as it is now, the exact form an output file
    // is compared against.
    QByteArray expectedOutput(int file) const { return encodeDocument((*state.set()->documents())[std::size_t(file)]); }
};

// Both sources and both outputs, in the order folder.entries() lists them; any other file left in
// the folder makes a comparison with this list fail.
const QStringList allFour = {"en.json", "en.json.1.json", "es.json", "es.json.1.json"};

}  // namespace

TEST(StateSave, ClearsTheMarkWhenEveryFileIsWrittenAndRewritesTheSameFiles)
{
    OpenSet set;
    ASSERT_TRUE(set.state.saver()->saveEnabled());
    QSignalSpy messages(set.state.notices(), &Notices::messageShown);

    EXPECT_EQ(set.save(), QString());
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges());
    EXPECT_FALSE(set.state.saver()->saveEnabled());
    EXPECT_TRUE(set.state.set()->isOpen()) << "the set stays open";
    // The output holds only the two strings left after "quit" was deleted, nested with four-space
    // indentation, while the source on disk is still "{}".
    EXPECT_EQ(set.folder.read("en.json.1.json"),
        "{\n    \"menu\": {\n        \"open\": \"Open\",\n        \"close\": \"Close\"\n    }\n}");
    EXPECT_EQ(set.folder.read("es.json.1.json"), set.expectedOutput(1));
    EXPECT_EQ(set.folder.read("en.json"), "{}");
    ASSERT_EQ(messages.count(), 1) << "a save says what it wrote";
    // One message per save, counting the files written, not one message per file.
    EXPECT_EQ(messages[0][0].toString(), QString::fromUtf8("Saved 2 files as \u2026.1.json"));

    set.state.editor()->deleteItem(set.state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("close")});
    EXPECT_EQ(set.save(), QString());
    // A second save writes over the two outputs of the first and leaves no third file and no
    // temporary beside them.
    EXPECT_EQ(set.folder.entries(), allFour) << "a second save replaces the same files";
    EXPECT_EQ(set.folder.read("es.json.1.json"), "{\n    \"menu\": {\n        \"open\": \"Abrir\"\n    }\n}");
}

TEST(StateSave, AnEditWhileTheSaveRunsKeepsTheMark)
{
    OpenSet set;
    QSignalSpy finished(set.state.saver(), &SaveController::saveFinished);
    set.state.saver()->save();
    ASSERT_TRUE(set.state.saver()->saving());
    // The edit comes after save() has started, so the running save still succeeds, but the
    // documents now differ from what it wrote and the unsaved mark stays on.
    set.state.editor()->deleteItem(set.state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("close")});
    ASSERT_TRUE(test::waitForSignal(finished));

    EXPECT_EQ(finished.first().first().toString(), QString());
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());
    EXPECT_TRUE(set.state.saver()->saveEnabled());
}

TEST(StateSave, AFailedWriteShowsWhyKeepsTheMarkAndTheNextSaveCanSucceed)
{
    OpenSet set;
    // A directory in place of es's output makes that one write fail; "Is a directory" in the
    // expected message is the operating system's error text.
    ASSERT_TRUE(QDir(set.folder.root()).mkdir("es.json.1.json"));
    QSignalSpy messages(set.state.notices(), &Notices::messageShown);

    const QString message =
        "Could not save " + set.folder.path("es.json.1.json") + ": Is a directory; no file was changed";
    EXPECT_EQ(set.save(), message);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().first().toString(), message);
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());
    EXPECT_TRUE(set.state.saver()->saveEnabled());
    // en's output is absent even though its own write could have worked: either every output is
    // written or none is.
    EXPECT_FALSE(QFile::exists(set.folder.path("en.json.1.json"))) << "all files or none";

    ASSERT_TRUE(QDir(set.folder.root()).rmdir("es.json.1.json"));
    EXPECT_EQ(set.save(), QString());
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges());
    EXPECT_EQ(set.folder.entries(), allFour);
}

TEST(StateSave, AResetWhileTheSaveRunsStillWritesTheDocumentsAndOpensNothing)
{
    OpenSet set;
    // Taken while the set is still open, since after the reset below it is closed.
    const QByteArray expected = set.expectedOutput(1);
    QSignalSpy finished(set.state.saver(), &SaveController::saveFinished);
    set.state.saver()->save();
    // The reset comes after save() has started: the save still writes the documents it took, and
    // afterwards the set is closed with nothing unsaved and save disabled.
    set.state.closeGuard()->reset();
    ASSERT_TRUE(test::waitForSignal(finished));

    EXPECT_FALSE(set.state.set()->isOpen());
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges());
    EXPECT_FALSE(set.state.saver()->saveEnabled());
    EXPECT_EQ(set.folder.read("es.json.1.json"), expected);
}
