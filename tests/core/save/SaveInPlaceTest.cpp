/*
 * Tests the save that writes edited documents back over the files they were read from. Each test
 * loads real files from a temporary folder into a LoadedSet, edits its `now` copy, and then saves.
 * The save compares `saved` against `now` to pick the files to write. It compares `stamps` against
 * the disk to refuse files that changed since they were read. A successful save returns fresh
 * stamps, and the caller must copy them, together with `now` into `saved`, before the next save
 * sees a clean baseline.
 */
#include "save/save_in_place.h"

#include "load/FileSetLoader.h"
#include "save/save_all.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaly;
using test::entriesOf;

namespace {

const QByteArray en = "{\n  \"menu\": {\n    \"open\": \"Open\",\n    \"quit\": \"Quit\"\n  }\n}\n";
const QByteArray de = "{\r\n\t\"menu\": {\r\n\t\t\"open\": \"\\u00d6ffnen\",\r\n\t\t\"quit\": \"Beenden\"\r\n\t}\r\n}";

// A set as the editor holds it: the files, what they held when read, and
// the documents as read, with a copy to edit.
struct LoadedSet {
    // The files in the order they were given; every index below refers to this order.
    FileSet files;
    // What each file held when read, one per file; the save checks the disk against these before
    // writing anything.
    std::vector<FileStamp> stamps;
    // The documents as loaded, the baseline that edits are measured against.
    std::vector<Document> saved;
    // The copy the tests edit; a file counts as changed only where this differs from `saved`.
    std::vector<Document> now;

    explicit LoadedSet(const QStringList &paths)
        : files(fileSetOf(paths))
    {
        // Loading must succeed, since every test relies on the stamps and documents it fills in.
        LoadedFileSet loaded = loadFileSet(files);
        EXPECT_EQ(loaded.error, QString());
        stamps = loaded.stamps;
        saved = std::move(loaded.documents);
        // Starts as an exact copy, so a save right after construction has nothing to write.
        now = saved;
    }

    // Assumes the document has a "menu" object; the result of find is dereferenced without a
    // check.
    JsonObject &menu(std::size_t file) { return now[file].find("menu")->asObject(); }

    // The synchronous form, returning the outcome directly, unlike the callback form used in the
    // first test.
    SaveOutcome save() { return saveIntoSourcesNow(files, stamps, saved, now); }
};

struct stat statOf(const QString &path)
{
    // Zero-filled, so a failed stat hands back zeros after the expectation has logged the path.
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// Builds the stamp the loader would make from these bytes and the file's current stat, for
// comparison with stamps a save returns.
FileStamp stampOnDisk(const QString &path, const QByteArray &bytes) { return stampOf(bytes.toStdString(), statOf(path)); }


}  // namespace

// Only the file with an edit is written, and only its edited line changes;
// the stamps it gives back let the next save, of another edit, go through.
TEST(SaveInPlace, WritesOnlyTheChangedFilesKeepingTheirLayout)
{
    test::TempFolder folder;
    LoadedSet set({folder.write("en.json", en), folder.write("de.json", de)});
    // The inode shows whether de.json was rewritten or renamed over, not just whether its bytes
    // match.
    const ino_t deInode = statOf(folder.path("de.json")).st_ino;
    set.menu(0).insertOrAssign("open", JsonValue::text("Open…"));

    bool finished = false;
    SaveOutcome outcome;
    // The asynchronous save reports through the callback, so the event loop must run until
    // `finished` is set.
    saveIntoSources(set.files, set.stamps, set.saved, set.now, [&](const SaveOutcome &result) {
        outcome = result;
        finished = true;
    });
    // qWaitFor keeps processing events for up to 10000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.written, std::vector<std::size_t>{0});
    QByteArray enNow = en;
    enNow.replace("\"Open\"", "\"Open…\"");
    EXPECT_EQ(folder.read("en.json"), enNow);
    EXPECT_EQ(folder.read("de.json"), de);
    // A replacing rename would give the path a new inode even with identical bytes.
    EXPECT_EQ(statOf(folder.path("de.json")).st_ino, deInode) << "not even replaced";
    ASSERT_EQ(outcome.stamps.size(), 2u);
    EXPECT_EQ(outcome.stamps[0], stampOnDisk(folder.path("en.json"), enNow));
    // An unwritten file gets back the stamp it came in with.
    EXPECT_EQ(outcome.stamps[1], set.stamps[1]);
    EXPECT_EQ(folder.entries(), (QStringList{"de.json", "en.json"}));

    // What was written is what the editor holds now.
    for (std::size_t i = 0; i < 2; ++i)
        set.stamps[i] = *outcome.stamps[i];
    // Without these two updates, the next save would compare against the first baseline and see
    // en.json as changed again.
    set.saved = set.now;
    set.menu(1).remove("quit");
    outcome = set.save();
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.written, std::vector<std::size_t>{1});
    // The rewrite keeps the file's CRLF line ends, its tabs, its escaped Ö and its missing final
    // newline; only the removed member's line goes.
    EXPECT_EQ(folder.read("de.json"), "{\r\n\t\"menu\": {\r\n\t\t\"open\": \"\\u00d6ffnen\"\r\n\t}\r\n}");

    // Only de.json's stamp needs refreshing here, because en.json was not written by the last
    // save.
    set.saved = set.now;
    set.stamps[1] = *outcome.stamps[1];
    outcome = set.save();
    EXPECT_EQ(outcome.error, QString());
    EXPECT_TRUE(outcome.written.empty()) << "with nothing changed, nothing is written";
}

// A file that changed on disk since it was read (a git pull, another
// editor) is never written over: the save refuses, says which file, and
// writes no other file either. Touched only, with the same bytes, it is saved.
TEST(SaveInPlace, AFileChangedOnDiskSinceItWasReadStopsTheSave)
{
    test::TempFolder folder;
    LoadedSet set({folder.write("en.json", en), folder.write("de.json", de)});
    set.menu(0).insertOrAssign("open", JsonValue::text("Open…"));
    set.menu(1).insertOrAssign("open", JsonValue::text("Öffnen…"));
    const QByteArray pulled = "{\"menu\": {\"open\": \"Öffnen\", \"quit\": \"Schließen\"}}";
    // Different bytes now sit where de.json was read from.
    folder.write("de.json", pulled);

    const SaveOutcome outcome = set.save();
    EXPECT_EQ(outcome.error, "Not saved: de.json changed on disk since it was last read or saved; no file was changed");
    EXPECT_EQ(outcome.changedOnDisk, std::vector<std::size_t>{1});
    EXPECT_TRUE(outcome.written.empty());
    // A refused save still returns stamps, unchanged for files it did not write.
    EXPECT_EQ(outcome.stamps[0], set.stamps[0]);
    EXPECT_EQ(folder.read("en.json"), en);
    EXPECT_EQ(folder.read("de.json"), pulled);

    // Restoring the read bytes is enough for both files to be saved, so the check compares
    // content, not only the modification time.
    folder.write("de.json", de);  // the same bytes, a new time
    const SaveOutcome saved = set.save();
    ASSERT_EQ(saved.error, QString());
    EXPECT_EQ(saved.written, (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(folder.read("de.json").contains("\\u00d6ffnen\\u2026")) << "escaped as the file escapes";

    for (std::size_t i = 0; i < 2; ++i)
        set.stamps[i] = *saved.stamps[i];
    set.saved = set.now;
    set.menu(0).remove("quit");
    // Deleting the file also counts as a change on disk.
    ASSERT_TRUE(QFile::remove(folder.path("en.json")));
    EXPECT_EQ(set.save().changedOnDisk, std::vector<std::size_t>{0}) << "removed since: not written anew";
    EXPECT_FALSE(QFile::exists(folder.path("en.json")));
}

// Both files are edited, the second's write is made to fail: neither is
// replaced, no temporary is left, and the message names the file.
TEST(SaveInPlace, AFailureBeforeTheRenamesLeavesEverySourceAsItWas)
{
    // The name alone is 235 characters; a temporary file named from it is expected to go past the
    // file-name limit.
    const QString longName = QString(230, QLatin1Char('d')) + ".json";
    const struct {
        const char *name;
        QString deName;
        std::function<void(const QString &folder, LoadedSet &set)> breakIt;
        std::function<void(const QString &folder)> repair;
        QString reason;
    } cases[] = {
        {"read-only folder", "de.json",
            [](const QString &folder, LoadedSet &) {
                // Qt permission flags: 0x7777 gives read, write and execute to all, 0x5555 removes
                // write from the de folder, and 0x6666 is read and write without execute.
                QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
                QFile::setPermissions(folder + "/de", QFileDevice::Permissions(0x5555));
                QFile::setPermissions(folder + "/de/de.json", QFileDevice::Permissions(0x6666));
                // Each breakIt runs after loading and edits, right before the save, so the load
                // itself is not disturbed.
                test::actAsUnprivilegedUser(true);
            },
            [](const QString &folder) {
                test::actAsUnprivilegedUser(false);
                QFile::setPermissions(folder + "/de", QFileDevice::Permissions(0x7755));
            },
            "Permission denied"},
        {"write cut short, as on a full disk", "de.json",
            [](const QString &, LoadedSet &set) {
                // A 20000-character value makes the new de.json far larger than the 4096-byte
                // limit, so its write stops partway.
                set.menu(1).insertOrAssign("long", JsonValue::text(std::string(20000, 'x')));
                test::limitFileSize(4096);
            },
            [](const QString &) { test::limitFileSize(RLIM_INFINITY); }, "File too large"},
        {"name too long for its temporary file", longName, {}, {}, "File name too long"},
        {"bytes that do not read as the document loaded from them", "de.json",
            [](const QString &, LoadedSet &set) { set.saved[1].find("menu")->asObject().remove("quit"); }, {},
            "what it holds does not read as the document it was loaded into"},
    };
    // Each case gets a fresh folder with de.json in a subfolder. en.json sits in the writable
    // root, so an unchanged en.json shows that the failure stopped everything before any rename.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        ASSERT_TRUE(QDir(folder.root()).mkdir("de"));
        QFile::setPermissions(folder.write("en.json", en), QFileDevice::Permissions(0x6666));
        LoadedSet set({folder.path("en.json"), folder.write("de/" + c.deName, de)});
        set.menu(0).insertOrAssign("open", JsonValue::text("Open…"));
        set.menu(1).insertOrAssign("open", JsonValue::text("Öffnen…"));
        if (c.breakIt)
            c.breakIt(folder.root(), set);
        const SaveOutcome outcome = set.save();
        // Listed before repair, so the listings show exactly what the failed save left behind.
        const QStringList leftInDe = entriesOf(folder.path("de"));
        const QStringList leftInRoot = entriesOf(folder.root());
        if (c.repair)
            c.repair(folder.root());

        // Every case ends in the same message shape, naming de's file and the reason.
        EXPECT_EQ(outcome.error, "Could not save " + c.deName + ": " + c.reason + "; no file was changed");
        EXPECT_TRUE(outcome.written.empty());
        EXPECT_EQ(folder.read("en.json"), en);
        EXPECT_EQ(folder.read("de/" + c.deName), de);
        // Only the source remains in each folder, so no temporary outlived the failure.
        EXPECT_EQ(leftInDe, QStringList{c.deName});
        EXPECT_EQ(leftInRoot, (QStringList{"de", "en.json"}));
    }
}

// A source reached through a symbolic link is saved where the link leads,
// the link staying a link; a replaced source keeps its mode and owner,
// without set-user-ID, set-group-ID or sticky.
TEST(SaveInPlace, ALinkStaysALinkAndASourceKeepsItsModeAndOwner)
{
    test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.root()).mkdir("shared"));
    const QString real = folder.write("shared/en.json", en);
    // en.json in the root is a symbolic link to the real file in shared.
    ASSERT_TRUE(QFile::link(real, folder.path("en.json")));
    const QString other = folder.write("de.json", de);
    ::chmod(QFile::encodeName(other).constData(), 06640);
    // Changing a file's owner to another uid and gid is done only when running as root; otherwise
    // the ownership checks are skipped.
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(QFile::encodeName(other).constData(), 65534, 65534), 0);

    LoadedSet set({folder.path("en.json"), other});
    set.menu(0).remove("quit");
    set.menu(1).remove("quit");
    ASSERT_EQ(set.save().error, QString());

    EXPECT_TRUE(QFileInfo(folder.path("en.json")).isSymLink());
    EXPECT_EQ(folder.read("shared/en.json"), "{\n  \"menu\": {\n    \"open\": \"Open\"\n  }\n}\n");
    // No temporary is left beside the link's target.
    EXPECT_EQ(entriesOf(folder.path("shared")), QStringList{"en.json"});
    // After the replace, only the permission bits 0640 remain; the two special bits are gone.
    EXPECT_EQ(statOf(other).st_mode & 07777, 0640u);
    if (!root)
        GTEST_SKIP() << "keeping another user's ownership needs root";
    EXPECT_EQ(statOf(other).st_uid, 65534u);
    EXPECT_EQ(statOf(other).st_gid, 65534u);
}
