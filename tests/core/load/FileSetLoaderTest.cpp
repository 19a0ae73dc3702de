// What opening accepts before it reads a byte: regular files, each once,
// within the size limit; and that nothing it meets can make it wait.
#include "load/FileSetLoader.h"
#include "load/MemoryBudget.h"
#include "save/save_all.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <type_traits>
#include <unistd.h>

using namespace tessaly;

namespace {

// One small valid document with a single group, written into every file, so that only the kind or
// identity of the entry decides each outcome.
const QByteArray en = R"({"menu":{"open":"Open"}})";

// Converts a Qt path to the local byte encoding that the POSIX calls below expect.
QByteArray local(const QString &path) { return QFile::encodeName(path); }

}  // namespace

// Builds one entry of each unusual kind in a temporary folder. Every case must then be refused
// with its message, no documents and no check run, which shows the refusal comes from looking at
// the entries and not from reading them.
TEST(FileSetLoader, RefusesWhatIsNotARegularFileOrIsThereTwiceBeforeReadingAnything)
{
    test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString dePath = folder.write("de.json", en);
    // Makes a named pipe that no process writes to, so the loader has to learn its type without
    // opening it.
    ASSERT_EQ(::mkfifo(local(folder.path("fifo.json")).constData(), 0600), 0);
    // A symbolic link that points to itself, so resolving it fails with a loop.
    ASSERT_EQ(::symlink("loop.json", local(folder.path("loop.json")).constData()), 0);
    // A symbolic link and a hard link to en.json: both reach the same file under another path
    // text, so duplicates must be found by the file itself and not by the spelling of its path.
    ASSERT_EQ(::symlink(local(enPath).constData(), local(folder.path("link.json")).constData()), 0);
    ASSERT_EQ(::link(local(enPath).constData(), local(folder.path("hard.json")).constData()), 0);
    // A folder whose name ends in .json, so the extension alone does not let an entry through.
    QDir(folder.root()).mkdir("folder.json");
    // Binding a Unix socket creates the socket.json entry. The address is zeroed first, and
    // strncpy copies one byte less than the field holds, so the path always stays terminated.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = local(folder.path("socket.json"));
    std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    const struct {
        const char *name;
        QStringList paths;
        QString message;
    } cases[] = {
        // A FIFO without a writer would hold the open for ever.
        {"a FIFO", {enPath, folder.path("fifo.json")},
            "Not supported: fifo.json cannot be read (it is not a regular file)"},
        {"a device", {"/dev/zero"}, "Not supported: zero cannot be read (it is not a regular file)"},
        {"a socket", {folder.path("socket.json")},
            "Not supported: socket.json cannot be read (it is not a regular file)"},
        {"a folder", {folder.path("folder.json")}, "Not supported: folder.json cannot be read (it is a folder)"},
        {"a link loop", {folder.path("loop.json")},
            "Not supported: loop.json cannot be read (its symbolic links lead round in a loop)"},
        {"a missing file", {folder.path("gone.json")}, "Not supported: gone.json cannot be read (it does not exist)"},
        {"the same path twice", {enPath, dePath, enPath}, "Not supported: en.json is picked twice"},
        {"another spelling of the path", {enPath, folder.root() + "/./en.json"}, "Not supported: en.json is picked twice"},
        {"a link to a picked file", {enPath, folder.path("link.json")}, "Not supported: link.json is picked twice"},
        {"a hard link to a picked file", {folder.path("hard.json"), enPath}, "Not supported: en.json is picked twice"},
        // The files before the problem are not read first: the FIFO comes last.
        {"a problem after a good file", {enPath, enPath, folder.path("fifo.json")},
            "Not supported: en.json is picked twice"},
    };
    // Where the same file is picked twice, the message names the later of the two picks, whichever
    // spelling it uses: in the hard-link case hard.json comes first, so en.json is named.
    for (const auto &c : cases) {
        const LoadedFileSet loaded = loadFileSet(fileSetOf(c.paths));
        EXPECT_EQ(loaded.error, c.message) << c.name;
        EXPECT_TRUE(loaded.documents.empty()) << c.name;
        EXPECT_FALSE(loaded.checkRan) << c.name;
    }
    ::close(sock);
}

// QFile::resize extends the file without writing data. The default rules refuse it, which shows
// their limit lies below five gigabytes.
TEST(FileSetLoader, ChecksTheSizeBeforeReading)
{
    test::TempFolder folder;
    // Sparse: five gigabytes that take no room and would take half a minute to read.
    const QString big = folder.path("big.json");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(5LL * 1024 * 1024 * 1024));
    }
    EXPECT_EQ(loadFileSet({PickedFile{"big.json", local(big)}}).error, "Not supported: big.json is too large to open");

    // With maxBytes one byte under the file's size the file is refused, and at exactly its size it
    // opens, so the limit includes its own value.
    ReadRules small;
    small.maxBytes = en.size() - 1;
    const QString enPath = folder.write("en.json", en);
    EXPECT_EQ(loadFileSet({PickedFile{"en.json", local(enPath)}}, small).error,
        "Not supported: en.json is too large to open");
    small.maxBytes = en.size();
    EXPECT_EQ(loadFileSet({PickedFile{"en.json", local(enPath)}}, small).error, QString());
}

// The read end of a pipe is reached through /proc/self/fd, where stat reports a pipe. The write
// end is closed before loading so that reading reaches the end of the data and does not wait.
TEST(FileSetLoader, APipeIsReadToItsEndOnlyWhereTheRulesAcceptOne)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], en.constData(), std::size_t(en.size())), en.size());
    ::close(ends[1]);
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(ends[0]);
    const PickedFile pipe{"pipe", path};

    // Under the default rules the pipe is refused like any other entry that is not a regular file.
    EXPECT_EQ(loadFileSet({pipe}).error, "Not supported: pipe cannot be read (it is not a regular file)");
    ReadRules rules;
    rules.acceptPipes = true;
    const LoadedFileSet loaded = loadFileSet({pipe}, rules);
    EXPECT_EQ(loaded.error, QString());
    ASSERT_EQ(loaded.documents.size(), 1u);
    // The document holds the group written into the pipe, which shows the pipe was read to its end
    // and decoded.
    EXPECT_TRUE(loaded.documents[0].contains("menu"));
    ::close(ends[0]);
}

// The file name holds a byte that is not valid UTF-8. It is created with ::open on raw bytes so
// that no Qt conversion can change it.
TEST(FileSetLoader, ANameThatIsNotUtf8OpensAndSavesBesideItself)
{
    test::TempFolder folder;
    const QByteArray name = local(folder.root()) + "/de-\xff.json";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, en.constData(), std::size_t(en.size())), en.size());
    ::close(fd);

    // fromLocalPath keeps the raw bytes of the path, and both the load and the save use those
    // bytes.
    const FileSet files{PickedFile::fromLocalPath(name)};
    const LoadedFileSet loaded = loadFileSet(files);
    ASSERT_EQ(loaded.error, QString());
    // saveDataNow returns an empty string on success. The save writes beside the source, and stat
    // checks the exact byte name with ".1.json" added.
    ASSERT_EQ(saveDataNow(files, loaded.documents), QString());
    struct stat info {};
    EXPECT_EQ(::stat((name + ".1.json").constData(), &info), 0) << "written under the same bytes";
    // The temporary folder cannot list these names to remove them.
    ::unlink(name.constData());
    ::unlink((name + ".1.json").constData());
}

// A load's result carries whole documents: it may only ever be moved.
static_assert(!std::is_copy_constructible_v<LoadedFileSet> && std::is_move_constructible_v<LoadedFileSet>);

// Files are read and decoded on several threads at once, yet the outcome is
// that of reading them in order: each document stands at its file's place,
// the first file that cannot be opened is the one named, and the progress
// comes file by file.
TEST(FileSetLoader, ReadsOnSeveralThreadsAndStandsByFileOrder)
{
    // Eight files of 2000 members each, so that the decoding on several threads overlaps; each
    // value names its file's index.
    test::TempFolder folder;
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        QByteArray strings;
        for (int s = 0; s < 2000; ++s)
            strings += (s ? ",\"k" : "\"k") + QByteArray::number(s) + "\":\"file " + QByteArray::number(i) + '"';
        paths.append(folder.write(QString("f%1.json").arg(i), "{\"menu\":{" + strings + "}}"));
    }
    std::vector<int> progress;
    // The callback receives each file's index and the total count. Its calls must come in index
    // order even when the threads finish in another order.
    const LoadedFileSet loaded = loadFileSet(fileSetOf(paths), {}, GroupMatching::ByPosition, [&](int index, int count) {
        EXPECT_EQ(count, 8);
        progress.push_back(index);
    });
    ASSERT_EQ(loaded.error, QString());
    ASSERT_EQ(loaded.documents.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // k1999 is the last member of each file, so reading it from document i shows that document
        // i was decoded from file i.
        const JsonObject &menu = loaded.documents[std::size_t(i)].find("menu")->asObject();
        EXPECT_EQ(menu.find("k1999")->scalar(), "file " + std::to_string(i));
    }
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // f2 is cut short and f5 is an array, not an object. Only f2 is named: "{\"menu\":" is 8
    // characters, so column 9 is the end of the input. f5 comes later in order, so its problem is
    // never reported.
    folder.write("f2.json", "{\"menu\":");
    folder.write("f5.json", "[]");
    EXPECT_EQ(loadFileSet(fileSetOf(paths)).error, "Not supported: f2.json is not valid JSON (line 1, column 9)");
}

// Every refusal names a file so that a user can tell it from the set's other
// files of the same name, and says what it found.
TEST(FileSetLoader, ARefusalNamesEachFileByTheNameThatTellsItApart)
{
    // Three files share the name common.json, so each message must use the shortest tail of the
    // path that tells them apart.
    test::TempFolder folder;
    QDir(folder.root()).mkpath("en");
    QDir(folder.root()).mkpath("nb-NO/broken");
    // Under ByPosition the first group of each file is compared, and the message names both files.
    const QString en = folder.write("en/common.json", R"({"common":{"ok":"OK"}})");
    const QString nb = folder.write("nb-NO/common.json", R"({"widget":{"ok":"OK"}})");
    // The broken file shows as broken/common.json, which is enough to tell it from en/common.json.
    // "{\"common\":" is 10 characters, so the error stands at column 11.
    const QString broken = folder.write("nb-NO/broken/common.json", "{\"common\":");
    const QString flatEn = folder.write("en.json", R"({"languageName":"English","ok":"OK"})");
    const QString flatAb = folder.write("ab.json", R"({"languageName":"Abkhazian"})");

    const struct {
        const char *name;
        QStringList paths;
        GroupMatching matching;
        QString message;
    } cases[] = {
        {"groups that differ", {en, nb}, GroupMatching::ByPosition,
            "Not supported: the files dont match\n"
            R"(nb-NO/common.json has "widget" where en/common.json has "common" (group 1))"},
        {"a file that is no JSON", {en, broken}, GroupMatching::ByKey,
            "Not supported: broken/common.json is not valid JSON (line 1, column 11)"},
        {"a file picked twice", {en, nb, folder.root() + "/nb-NO/../nb-NO/common.json"}, GroupMatching::ByKey,
            "Not supported: nb-NO/common.json is picked twice"},
        {"a file named as a folder", {flatEn, flatEn + "/"}, GroupMatching::ByKey,
            "Not supported: en.json/ cannot be read (a part of its path is a file, not a folder)"},
    };
    // The third path passes through "..", yet it resolves to the nb-NO file. The last path adds a
    // slash after a file's name, so the system refuses to treat that file as a folder.
    for (const auto &c : cases)
        EXPECT_EQ(loadFileSet(fileSetOf(c.paths), {}, c.matching).error, c.message) << c.name;
    // Only groups are compared: strings with no group are matched by key.
    EXPECT_EQ(loadFileSet(fileSetOf({flatEn, flatAb})).error, QString()) << "a flat file never reads as a missing group";
}

// A saved copy is named after its source with ".1.json" added, the same name the save test checks.
// leaveOutSavedCopies drops a copy only when its source is picked or already open.
TEST(FileSetLoader, ASourcePickedWithItsSavedCopyOpensAloneAndSaysSo)
{
    test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString dePath = folder.write("de.json", en);
    const QString enCopy = folder.write("en.json.1.json", en);
    const QString deCopy = folder.write("de.json.1.json", en);
    ReadRules rules;
    rules.leaveOutSavedCopies = true;

    // The copy is removed and the other files keep their picked order. The notice names the copy
    // and its source.
    const LoadedFileSet one = loadFileSet(fileSetOf({dePath, enCopy, enPath}), rules);
    ASSERT_EQ(one.error, QString());
    EXPECT_EQ(pathsOf(one.files), (QStringList{dePath, enPath}));
    EXPECT_EQ(one.documents.size(), 2u);
    EXPECT_EQ(one.notice, "Left out en.json.1.json: it is the saved copy of en.json");

    // With two copies left out, the notice gives their count and lists them in picked order.
    const LoadedFileSet two = loadFileSet(fileSetOf({enPath, dePath, enCopy, deCopy}), rules);
    EXPECT_EQ(pathsOf(two.files), (QStringList{enPath, dePath}));
    EXPECT_EQ(two.notice, "Left out 2 saved copies of the files picked with them: en.json.1.json, de.json.1.json");

    const LoadedFileSet alone = loadFileSet(fileSetOf({enCopy}), rules);
    EXPECT_EQ(alone.notice, QString()) << "a copy picked without its source is a file like any other";
    EXPECT_EQ(alone.documents.size(), 1u);

    // readFileSet receives the files already open as its second set. en.json is open, so its copy
    // stays out, while de.json is neither picked nor open, so its copy is read as an ordinary
    // file.
    const LoadedFileSet joining = readFileSet(fileSetOf({enCopy, deCopy}), fileSetOf({enPath}), rules);
    EXPECT_EQ(pathsOf(joining.files), QStringList{deCopy}) << "the copy of an open file stays out of it";
    EXPECT_EQ(joining.notice, "Left out en.json.1.json: it is the saved copy of en.json");

    EXPECT_EQ(loadFileSet(fileSetOf({enPath, enCopy})).files.size(), 2) << "only where the rules ask for it";
}

// A file is measured by the memory it takes once decoded, not by its size
// alone: a dense file of short keys takes several times more than one of
// sentences, and the files of a set share what the machine can give.
TEST(FileSetLoader, RefusesAFileThatWouldTakeMoreMemoryThanTheLoadMayHave)
{
    // Both files have one group of 2000 members. dense has empty texts, and sentences has texts of
    // 200 characters, so dense has many more members per byte.
    test::TempFolder folder;
    QByteArray dense = "{\"g\":{", sentences = dense;
    for (int i = 0; i < 2000; ++i) {
        dense += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":\"\"";
        sentences += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":\"" + QByteArray(200, 'x') + '"';
    }
    dense += "}}";
    sentences += "}}";
    const QString densePath = folder.write("dense.json", dense);
    const QString sentencesPath = folder.write("sentences.json", sentences);
    // This assertion makes sure that a budget of three times dense's size is still far below
    // sentences' size.
    ASSERT_LT(dense.size() * 3, sentences.size());

    ReadRules rules;
    // A budget of three times sentences' byte size is enough for sentences.
    rules.memoryBudget = std::size_t(sentences.size()) * 3;
    const LoadedFileSet alone = loadFileSet(fileSetOf({sentencesPath}), rules);
    EXPECT_EQ(alone.error, QString()) << "about twice its size, within the budget";

    // A budget of three times dense's size is not enough, because its many short members cost more
    // memory per byte than long texts do.
    rules.memoryBudget = std::size_t(dense.size()) * 3;
    EXPECT_TRUE(loadFileSet(fileSetOf({densePath}), rules)
                    .error.startsWith("Not supported: dense.json is too large to open: it needs about "))
        << "three times its size is too little for its members";

    const QString broken = folder.write("broken.json", "{");
    // The budget is one byte short of the two footprints together. The files are measured in
    // order, so dense is refused as the file that pushes the set over the budget, and broken.json
    // after it is never decoded.
    rules.memoryBudget = footprintOf(sentences.toStdString()) + footprintOf(dense.toStdString()) - 1;
    const QString together = loadFileSet(fileSetOf({sentencesPath, densePath, broken}), rules).error;
    EXPECT_TRUE(together.startsWith("Not supported: dense.json is too large to open with the files before it: "
                                    "together they need about "))
        << together.toStdString() << "; the refusal comes before the broken file after it";
    EXPECT_TRUE(together.endsWith("that a set of files may take on this machine")) << together.toStdString();
}

// A load stamps each file with what it read, so that a save can tell later
// whether the file changed on disk since; the stamp costs no second read.
TEST(FileSetLoader, StampsEachFileWithTheBytesItRead)
{
    // The German file starts with a byte-order mark, holds non-ASCII bytes and ends with a
    // newline, and all of these belong to the bytes that are stamped.
    test::TempFolder folder;
    const QByteArray de = "\xEF\xBB\xBF{\"menu\": {\"open\": \"\xC3\x96" "ffnen\"}}\n";
    const FileSet files = fileSetOf({folder.write("en.json", en), folder.write("de.json", de)});
    const LoadedFileSet loaded = loadFileSet(files);
    ASSERT_EQ(loaded.error, QString());
    ASSERT_EQ(loaded.stamps.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const QByteArray bytes = i == 0 ? en : de;
        struct stat info {};
        ASSERT_EQ(::stat(files[i].localPath.constData(), &info), 0);
        // Each stamp must equal stampOf applied to the exact bytes and the stat data of the file,
        // so it is built from the one read the load already made.
        EXPECT_EQ(loaded.stamps[std::size_t(i)], stampOf(bytes.toStdString(), info)) << i;
    }
    // Files with different contents get different hashes.
    EXPECT_NE(loaded.stamps[0].hash, loaded.stamps[1].hash);
    EXPECT_TRUE(loadFileSet(fileSetOf({folder.path("missing.json")})).stamps.empty()) << "a refused set has none";
}
