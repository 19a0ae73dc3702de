#include "save/save_all.h"
#include "fileset/BackgroundWork.h"

#include "load/FileSetLoader.h"
#include "save/JsonWriter.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace tessaly;

namespace {

Document documentWith(const std::string &text) { return test::makeDocument({{"menu", {{"open", JsonValue::text(text)}}}}); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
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
        "Could not save " + folder.path("en.json.1.json") + ": it is one of the open files");
    EXPECT_EQ(folder.read("en.json.1.json"), picked);
}

namespace {

// Both changes below last for the whole failing save and are undone by the
// repair; the permission one is per thread, and saveDataNow writes on the
// calling thread.
void actAsUnprivilegedUser(bool on)
{
    if (geteuid() == 0)
        setfsuid(on ? 65534 : 0);  // drops the capability to pass over permission bits
}

void limitFileSize(rlim_t bytes)
{
    ignoreFileSizeSignal();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

// en.json is written to the top folder; es.json's folder is made to fail.
TEST(SaveAll, AFailedWriteEndsTheSaveNamesTheFileAndLeavesTheOlderOutputWhole)
{
    const QByteArray olderOutput = "{\n    \"menu\": {}\n}";
    const std::string longText(20000, 'x');
    const struct {
        const char *name;
        const char *esFolder;
        bool hasOlderOutput;
        std::function<void(const QString &root, const QString &esFolder)> breakIt;
        std::function<void(const QString &root, const QString &esFolder)> repair;
        QString reason;
    } cases[] = {
        {"directory in the way", "es", false,
            [](const QString &, const QString &es) { QDir(es).mkdir("es.json.1.json"); },
            [](const QString &, const QString &es) { QDir(es).rmdir("es.json.1.json"); },
            "Is a directory"},
        {"missing folder", "gone", false, [](const QString &, const QString &es) { QDir(es).removeRecursively(); },
            [](const QString &, const QString &es) { QDir().mkpath(es); },
            "No such file or directory"},
        {"read-only folder", "es", true,
            [](const QString &root, const QString &es) {
                QFile::setPermissions(root, QFileDevice::Permissions(0x7777));  // rwxrwxrwx
                QFile::setPermissions(es, QFileDevice::Permissions(0x5555));    // r-xr-xr-x
                actAsUnprivilegedUser(true);
            },
            [](const QString &, const QString &es) {
                actAsUnprivilegedUser(false);
                QFile::setPermissions(es, QFileDevice::Permissions(0x7755));  // rwxr-xr-x
            },
            "Permission denied"},
        {"write cut short, as on a full disk", "es", true,
            [](const QString &, const QString &) { limitFileSize(4096); },
            [](const QString &, const QString &) { limitFileSize(RLIM_INFINITY); },
            "File too large"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const QString esFolder = folder.path(c.esFolder);
        ASSERT_TRUE(QDir().mkpath(esFolder));
        const FileSet files = fileSetOf({folder.write("en.json", "{}"), esFolder + "/es.json"});
        QFile(files[1].path).open(QIODevice::WriteOnly);
        if (c.hasOlderOutput) {
            QFile older(esFolder + "/es.json.1.json");
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write(olderOutput);
        }
        const std::vector<Document> documents{documentWith("Open"), documentWith(longText)};
        const QStringList esEntriesBefore = entriesOf(esFolder);

        c.breakIt(folder.root(), esFolder);
        const QString error = saveDataNow(files, documents);
        const QStringList esEntriesAfterFailure = entriesOf(esFolder);
        c.repair(folder.root(), esFolder);

        EXPECT_EQ(error, "Could not save " + esFolder + "/es.json.1.json: " + c.reason);
        EXPECT_EQ(folder.read("en.json.1.json"), encodeDocument(documents[0])) << "the files before stay written";
        if (c.hasOlderOutput) {
            EXPECT_EQ(esEntriesAfterFailure, esEntriesBefore) << "no temporary file is left behind";
            EXPECT_EQ(readFile(esFolder + "/es.json.1.json"), olderOutput);
        }
        EXPECT_EQ(entriesOf(folder.root()), (QStringList{"en.json", "en.json.1.json", c.esFolder}));

        EXPECT_EQ(saveDataNow(files, documents), QString()) << "once repaired, the next save succeeds";
        EXPECT_EQ(readFile(esFolder + "/es.json.1.json"), encodeDocument(documents[1]));
        for (const QString &entry : entriesOf(esFolder))
            EXPECT_TRUE(entry == "es.json" || entry == "es.json.1.json") << entry.toStdString();
    }
}

TEST(SaveAll, TheAsynchronousSaveStopsAtTheFirstFailure)
{
    test::TempFolder folder;
    QDir(folder.root()).mkdir("en.json.1.json");
    const FileSet files = fileSetOf({folder.path("en.json"), folder.path("es.json")});
    EXPECT_EQ(saveAndWait(files, {documentWith("Open"), documentWith("Abrir")}),
        "Could not save " + folder.path("en.json.1.json") + ": Is a directory");
    EXPECT_FALSE(QFile::exists(folder.path("es.json.1.json"))) << "the files after the failing one are not written";
}

// Files are written on several threads at once, yet the outcome is that of
// writing them in order: the first failing file is the one named, the ones
// before it are written, none after it is, and no temporary file is left.
TEST(SaveAll, SeveralWritersEndAtTheFirstFailureInFileOrder)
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
        "Could not save " + folder.path("b.json.1.json") + ": Is a directory");
    EXPECT_EQ(folder.read("a.json.1.json"), encodeDocument(documents[0]));
    const QStringList expected{"a.json", "a.json.1.json", "b.json", "b.json.1.json", "c.json", "d.json", "e.json",
        "e.json.1.json", "f.json"};
    EXPECT_EQ(entriesOf(folder.root()), expected);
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
