#include "background/BackgroundWork.h"
#include "save/save_all.h"

#include "load/FileSetLoader.h"
#include "save/JsonWriter.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaly;
using test::entriesOf;

namespace {

Document documentWith(const std::string &text) { return test::makeDocument({{"menu", {{"open", JsonValue::text(text)}}}}); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}


// Saves through the asynchronous saveData and waits for its end.
QString saveAndWait(const FileSet &files, std::vector<Document> documents)
{
    bool finished = false;
    QString result;
    saveData(files, std::move(documents), [&](const QString &error) {
        finished = true;
        result = error;
    });
    EXPECT_FALSE(finished) << "saveData returns before it finishes";
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    return result;
}

}  // namespace

TEST(SaveAll, WritesEachDocumentBesideItsSourceAndLeavesTheSourcesAlone)
{
    test::TempFolder folder;
    const QByteArray enSource = "{\"menu\": {\"open\": \"Open\"}}";
    const QByteArray esSource = "{\"menu\": {\"open\": \"Abrir\"}}";
    const FileSet files = fileSetOf({folder.write("en.json", enSource), folder.write("es.json", esSource)});
    std::vector<Document> documents{documentWith("Open"), documentWith("Abrir")};

    ASSERT_EQ(saveAndWait(files, documents), QString());
    const QStringList expected = {"en.json", "en.json.1.json", "es.json", "es.json.1.json"};
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_EQ(folder.read("en.json.1.json"), encodeDocument(documents[0]));
    EXPECT_EQ(folder.read("es.json.1.json"), encodeDocument(documents[1]));

    // A second save replaces the same files, whichever of the two saves runs it.
    documents[1] = documentWith("Abrir ahora");
    ASSERT_EQ(saveDataNow(files, documents), QString());
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_EQ(folder.read("es.json.1.json"), encodeDocument(documentWith("Abrir ahora")));
    EXPECT_EQ(folder.read("en.json"), enSource);
    EXPECT_EQ(folder.read("es.json"), esSource);
}

TEST(SaveAll, WritesTheDocumentsAsTheyWereWhenItStartedWhateverChangesMeanwhile)
{
    test::TempFolder folder;
    const FileSet files = fileSetOf({folder.path("en.json"), folder.path("es.json")});
    std::vector<Document> documents{documentWith("Open"), documentWith("Abrir")};
    const std::vector<Document> atStart = documents;
    bool finished = false;
    saveData(files, documents, [&](const QString &) { finished = true; });
    // The save's copy shares the groups: changing them here unshares them
    // first, so the worker never reads a group while it changes.
    documents[1].find("menu")->asObject().insertOrAssign("open", JsonValue::text("edited meanwhile"));
    documents[0].find("menu")->asObject().remove("open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    EXPECT_EQ(folder.read("en.json.1.json"), encodeDocument(atStart[0]));
    EXPECT_EQ(folder.read("es.json.1.json"), encodeDocument(atStart[1]));
}

TEST(SaveAll, NeverWritesOverAPickedFile)
{
    test::TempFolder folder;
    const QByteArray picked = "{\"menu\": {}}";
    const FileSet files = fileSetOf({folder.write("en.json", "{}"), folder.write("en.json.1.json", picked)});
    const std::vector<Document> documents{documentWith("Open"), documentWith("Open")};
    EXPECT_EQ(saveDataNow(files, documents),
        "Could not save " + folder.path("en.json.1.json") + ": it is one of the open files; no file was changed");
    EXPECT_EQ(folder.read("en.json.1.json"), picked);
    EXPECT_FALSE(QFile::exists(folder.path("en.json.1.json.1.json")));
}

namespace {

const QByteArray olderOutput = "{\n    \"menu\": {}\n}";

}  // namespace

// en.json's folder is fine; es.json's is made to fail before any rename:
// no output is replaced, nothing half-written is left, and the message says
// which file failed and that no file was changed.
TEST(SaveAll, AFailureBeforeTheRenamesReplacesNoFile)
{
    const std::string longText(20000, 'x');
    // Its output's name fits a folder, its temporary file's does not.
    const QString longName = QString(243 - 5, QLatin1Char('e')) + ".json";
    const struct {
        const char *name;
        const char *esFolder;
        QString esName;
        bool hasOlderOutput;
        std::function<void(const QString &root, const QString &esFolder)> breakIt;
        std::function<void(const QString &root, const QString &esFolder)> repair;
        QString reason;
    } cases[] = {
        {"directory in the way", "es", "es.json", false,
            [](const QString &, const QString &es) { QDir(es).mkdir("es.json.1.json"); },
            [](const QString &, const QString &es) { QDir(es).rmdir("es.json.1.json"); }, "Is a directory"},
        {"missing folder", "gone", "es.json", false,
            [](const QString &, const QString &es) { QDir(es).removeRecursively(); },
            [](const QString &, const QString &es) { QDir().mkpath(es); }, "No such file or directory"},
        {"read-only folder", "es", "es.json", true,
            [](const QString &root, const QString &es) {
                QFile::setPermissions(root, QFileDevice::Permissions(0x7777));  // rwxrwxrwx
                QFile::setPermissions(es, QFileDevice::Permissions(0x5555));    // r-xr-xr-x
                test::actAsUnprivilegedUser(true);
            },
            [](const QString &, const QString &es) {
                test::actAsUnprivilegedUser(false);
                QFile::setPermissions(es, QFileDevice::Permissions(0x7755));  // rwxr-xr-x
            },
            "Permission denied"},
        {"write cut short, as on a full disk", "es", "es.json", true,
            [](const QString &, const QString &) { test::limitFileSize(4096); },
            [](const QString &, const QString &) { test::limitFileSize(RLIM_INFINITY); }, "File too large"},
        {"name too long for its temporary file", "es", longName, true, {}, {}, "File name too long"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const QString esFolder = folder.path(c.esFolder);
        ASSERT_TRUE(QDir().mkpath(esFolder));
        const QString esOutput = esFolder + "/" + c.esName + ".1.json";
        const FileSet files = fileSetOf({folder.write("en.json", "{}"), esFolder + "/" + c.esName});
        QFile(files[1].path).open(QIODevice::WriteOnly);
        // Writable by the unprivileged user of the read-only case.
        QFile::setPermissions(folder.write("en.json.1.json", olderOutput), QFileDevice::Permissions(0x6666));
        if (c.hasOlderOutput) {
            QFile older(esOutput);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write(olderOutput);
        }
        const std::vector<Document> documents{documentWith("Open"), documentWith(longText)};
        const QStringList esEntriesBefore = entriesOf(esFolder);

        if (c.breakIt)
            c.breakIt(folder.root(), esFolder);
        const QString error = saveDataNow(files, documents);
        const QStringList esEntriesAfterFailure = entriesOf(esFolder);
        if (c.repair)
            c.repair(folder.root(), esFolder);

        EXPECT_EQ(error, "Could not save " + esOutput + ": " + c.reason + "; no file was changed");
        EXPECT_EQ(folder.read("en.json.1.json"), olderOutput) << "the output of a file that could be written stays old";
        if (c.hasOlderOutput) {
            EXPECT_EQ(esEntriesAfterFailure, esEntriesBefore) << "no temporary file is left behind";
            EXPECT_EQ(readFile(esOutput), olderOutput);
        }
        EXPECT_EQ(entriesOf(folder.root()), (QStringList{"en.json", "en.json.1.json", c.esFolder}));

        if (c.repair) {
            EXPECT_EQ(saveDataNow(files, documents), QString()) << "once repaired, the next save succeeds";
            EXPECT_EQ(folder.read("en.json.1.json"), encodeDocument(documents[0]));
            EXPECT_EQ(readFile(esOutput), encodeDocument(documents[1]));
            for (const QString &entry : entriesOf(esFolder))
                EXPECT_TRUE(entry == c.esName || entry == c.esName + ".1.json") << entry.toStdString();
        }
    }
}

TEST(SaveAll, TheAsynchronousSaveWritesNoFileWhenOneFails)
{
    test::TempFolder folder;
    QDir(folder.root()).mkdir("es.json.1.json");
    const FileSet files = fileSetOf({folder.path("en.json"), folder.path("es.json")});
    EXPECT_EQ(saveAndWait(files, {documentWith("Open"), documentWith("Abrir")}),
        "Could not save " + folder.path("es.json.1.json") + ": Is a directory; no file was changed");
    EXPECT_FALSE(QFile::exists(folder.path("en.json.1.json"))) << "the file before the failing one is not written either";
}

// Files are written on several threads at once, yet the outcome is that of
// writing them in order: the first failing file is the one named, no file
// is written, and no temporary file is left.
TEST(SaveAll, SeveralWritersNameTheFirstFailureInFileOrder)
{
    test::TempFolder folder;
    const QStringList names{"a.json", "b.json", "c.json", "d.json", "e.json", "f.json"};
    QStringList paths;
    std::vector<Document> documents;
    for (const QString &name : names) {
        paths.append(folder.write(name, "{}"));
        documents.push_back(documentWith(name.toStdString()));
    }
    for (const char *failing : {"b.json.1.json", "e.json.1.json"})
        ASSERT_TRUE(QDir(folder.root()).mkdir(failing));

    EXPECT_EQ(saveDataNow(fileSetOf(paths), documents),
        "Could not save " + folder.path("b.json.1.json") + ": Is a directory; no file was changed");
    const QStringList expected{"a.json", "b.json", "b.json.1.json", "c.json", "d.json", "e.json", "e.json.1.json",
        "f.json"};
    EXPECT_EQ(entriesOf(folder.root()), expected);
}

// An output that another program or another tessaly wrote since the editor
// last read or wrote it is never written over unasked: the save refuses and
// says which, and writes no file. One only touched, or never stamped, is.
TEST(SaveAll, AnOutputChangedOnDiskSinceItWasStampedStopsTheSave)
{
    test::TempFolder folder;
    const FileSet files = fileSetOf({folder.write("en.json", "{}"), folder.write("es.json", "{}")});
    folder.write("en.json.1.json", olderOutput);
    folder.write("es.json.1.json", olderOutput);
    const std::vector<Document> documents{documentWith("Open"), documentWith("Abrir")};
    std::vector<std::optional<FileStamp>> stamps = stampOutputs(files);
    ASSERT_TRUE(stamps[0] && stamps[1]);

    folder.write("es.json.1.json", "{\"by\": \"another tessaly\"}");
    SaveOutcome outcome = saveOutputsNow(files, documents, stamps);
    EXPECT_EQ(outcome.error,
        "Not saved: " + folder.path("es.json.1.json") + " changed on disk since it was last read or saved; no file was changed");
    EXPECT_EQ(outcome.changedOnDisk, std::vector<std::size_t>{1});
    EXPECT_TRUE(outcome.written.empty());
    EXPECT_EQ(folder.read("en.json.1.json"), olderOutput);
    EXPECT_EQ(folder.read("es.json.1.json"), "{\"by\": \"another tessaly\"}");

    ASSERT_TRUE(QFile::remove(folder.path("es.json.1.json")));
    EXPECT_EQ(saveOutputsNow(files, documents, stamps).changedOnDisk, std::vector<std::size_t>{1}) << "removed since";

    // Stamped anew, the same bytes rewritten, and one output never stamped.
    folder.write("es.json.1.json", olderOutput);
    stamps = stampOutputs(files);
    folder.write("en.json.1.json", olderOutput);
    stamps[1].reset();
    outcome = saveOutputsNow(files, documents, stamps);
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.written, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(outcome.stamps, stampOutputs(files)) << "the stamps of what it wrote, for the next save";
}

// tessaly-cli saves right after it reads, so the outputs' sizes and times
// stand for their bytes and no output is read only to be stamped: any change
// since, even a touch that keeps the bytes, stops that save.
TEST(SaveAll, OutputsStampedBySizeAndTimeRefuseAnyChangeSince)
{
    test::TempFolder folder;
    const FileSet files
        = fileSetOf({folder.write("en.json", "{}"), folder.write("es.json", "{}"), folder.write("fr.json", "{}")});
    folder.write("en.json.1.json", olderOutput);
    folder.write("es.json.1.json", olderOutput);
    const std::vector<Document> documents{documentWith("Open"), documentWith("Abrir"), documentWith("Ouvrir")};
    std::vector<std::optional<FileStamp>> stamps = stampOutputsBySizeAndTime(files);
    ASSERT_TRUE(stamps[0] && stamps[1]);
    EXPECT_FALSE(stamps[2]) << "fr.json has no output yet";

    const timespec touched[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder.path("es.json.1.json")).constData(), touched, 0), 0);
    SaveOutcome outcome = saveOutputsNow(files, documents, stamps);
    EXPECT_EQ(outcome.changedOnDisk, std::vector<std::size_t>{1});
    EXPECT_EQ(folder.read("en.json.1.json"), olderOutput);
    EXPECT_EQ(folder.read("es.json.1.json"), olderOutput);
    EXPECT_FALSE(QFile::exists(folder.path("fr.json.1.json")));

    outcome = saveOutputsNow(files, documents, stampOutputsBySizeAndTime(files));
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.written, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(folder.read("es.json.1.json"), encodeDocument(documentWith("Abrir")));
}

namespace {

// The name of a temporary file, as a save names the ones it writes.
QString temporaryName(const QString &target) { return "." + target + ".tessaly-00c0ffee00c0ffee.tmp"; }

// Permission bits as `ls -l` shows them, with the special ones.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

}  // namespace

// A save that was killed leaves its temporary files; the next save in their
// folder removes them. One that a running save holds (here this test, by its
// lock) is never touched, nor are files that only look alike.
TEST(SaveAll, ASaveClearsWhatKilledSavesLeftAndLeavesRunningSavesAlone)
{
    test::TempFolder folder;
    const FileSet files = fileSetOf({folder.write("en.json", "{}")});
    const QString left = folder.write(temporaryName("en.json.1.json"), "{\"half");
    const QString held = folder.write(temporaryName("de.json"), "{\"being written");
    const QString alike = folder.write(".en.json.tessaly-notmine.tmp", "{}");
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    ASSERT_EQ(saveDataNow(files, {documentWith("Open")}), QString());
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_TRUE(QFile::exists(alike));
    ::close(holder);
    ASSERT_EQ(saveDataNow(files, {documentWith("Open")}), QString());
    EXPECT_FALSE(QFile::exists(held)) << "once its save is gone";
}

// A created output may be read by whom its source may, no more; a replaced
// one keeps its mode and owner. Neither takes set-user-ID, set-group-ID or
// sticky from what it follows.
TEST(SaveAll, OutputsTakeTheirSourcesPermissionsOrKeepTheirOwnWithoutSpecialBits)
{
    test::TempFolder folder;
    const FileSet files = fileSetOf({folder.write("en.json", "{}"), folder.write("es.json", "{}")});
    ::chmod(files[0].localPath.constData(), 06640);
    ::chmod(files[1].localPath.constData(), 0600);
    const QString replaced = folder.write("es.json.1.json", olderOutput);
    ::chmod(QFile::encodeName(replaced).constData(), 02664);
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(QFile::encodeName(replaced).constData(), 65534, 65534), 0);

    ASSERT_EQ(saveDataNow(files, {documentWith("Open"), documentWith("Abrir")}), QString());
    EXPECT_EQ(modeOf(folder.path("en.json.1.json")), 0640u);
    EXPECT_EQ(modeOf(replaced), 0664u);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(replaced).constData(), &info), 0);
    if (!root)
        GTEST_SKIP() << "keeping another user's ownership needs root";
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// What a snapshot of decoded documents shares with them (their arenas and
// groups) stays whole while a worker encodes it and the owner edits, replaces
// and drops the documents meanwhile. Run under ThreadSanitizer to see races.
TEST(SaveAll, EditsAndDropsWhileASaveEncodesChangeNothingItWrites)
{
    test::TempFolder folder;
    std::string source = "{";
    for (int g = 0; g < 40; ++g) {
        source += (g ? ",\"group" : "\"group") + std::to_string(g) + "\":{";
        for (int s = 0; s < 300; ++s)
            source += (s ? ",\"key" : "\"key") + std::to_string(s) + "\":\"text \\\"" + std::to_string(s) + "\\\"\"";
        source += '}';
    }
    source += '}';
    const FileSet files = fileSetOf({folder.write("en.json", QByteArray::fromStdString(source)),
        folder.write("es.json", QByteArray::fromStdString(source))});

    for (int round = 0; round < 10; ++round) {
        LoadedFileSet loaded = loadFileSet(files);
        ASSERT_EQ(loaded.error, QString());
        std::vector<Document> documents = std::move(loaded.documents);
        const std::vector<Document> atStart = documents;
        bool finished = false;
        saveData(files, documents, [&](const QString &error) {
            EXPECT_EQ(error, QString());
            finished = true;
        });
        for (int g = 0; g < 40; ++g) {
            const std::string group = "group" + std::to_string(g);
            for (Document &document : documents) {
                JsonObject &strings = document.find(group)->asObject();
                strings.insertOrAssign("key1", JsonValue::text("edited"));
                strings.remove("key0");
                strings.insertAt(0, "first", JsonValue::text("inserted"));
            }
            if (g % 10 == 9)
                documents[0].insertOrAssign(group, JsonValue::object({}));
        }
        if (round % 2)
            documents.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
        EXPECT_EQ(folder.read("en.json.1.json"), encodeDocument(atStart[0])) << round;
        EXPECT_EQ(folder.read("es.json.1.json"), encodeDocument(atStart[1])) << round;
    }
}

// The editor's work behind the window, and every thread that work starts
// (one per core for a save or a load), runs at a lower priority than the
// window's threads, which keep theirs.
TEST(SaveAll, BackgroundWorkGivesWayToTheWindowsThreads)
{
    const auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, id_t(gettid())); };
    const int windowNice = niceOfThisThread();
    QFuture<std::pair<int, int>> background = QtConcurrent::run(backgroundPool(), [&] {
        giveWayToTheWindow();
        int started = 0;
        std::thread([&] { started = niceOfThisThread(); }).join();
        return std::pair(niceOfThisThread(), started);
    });
    // Waited for without taking it: a future asked for its result before its
    // task has started runs the task on the asking thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return background.isFinished(); }));
    const auto niceInBackground = background.result();
    EXPECT_GE(niceInBackground.first, 10);
    EXPECT_EQ(niceInBackground.second, niceInBackground.first) << "a thread it starts inherits it";
    EXPECT_EQ(niceOfThisThread(), windowNice);
    // Nor does the application's thread give way when it runs such a task itself.
    giveWayToTheWindow();
    EXPECT_EQ(niceOfThisThread(), windowNice);
}
