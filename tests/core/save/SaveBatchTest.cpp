#include "save/SaveBatch.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>


using namespace tessaly;

// Should a rename itself fail, the files renamed before it hold the new text
// and the others the old, and the message says which are which.
TEST(SaveBatch, ARenameThatFailsSaysWhichFilesHoldTheNewTextAndWhichTheOld)
{
    test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.root()).mkpath("a") && QDir(folder.root()).mkpath("b"));
    const QString a = folder.write("a/a.json", "{\"old\": 1}");
    const QString b = folder.write("b/b.json", "{\"old\": 2}");
    const QString c = folder.write("b/c.json", "{\"old\": 3}");
    std::vector<SaveTarget> targets;
    for (const QString &path : {a, b, c})
        targets.push_back({QFile::encodeName(path), QFileInfo(path).fileName(), std::nullopt, {}});
    SaveBatch batch(std::move(targets));
    std::string buffer;
    for (std::size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(batch.stage(i, buffer, [](std::string_view, AtomicFile &file) { return file.write("{\"new\": 0}", 10); }));

    // b's folder refuses the renames; a's takes them from anyone.
    QFile::setPermissions(folder.root(), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(folder.path("a"), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(folder.path("b"), QFileDevice::Permissions(0x5555));
    test::actAsUnprivilegedUser(true);
    const SaveOutcome outcome = batch.finish();
    test::actAsUnprivilegedUser(false);
    QFile::setPermissions(folder.path("b"), QFileDevice::Permissions(0x7755));

    EXPECT_EQ(outcome.error,
        "Could not save b.json: Permission denied; a.json now holds the new text, b.json and c.json still hold the old");
    EXPECT_EQ(outcome.written, std::vector<std::size_t>{0});
    EXPECT_TRUE(outcome.stamps[0] && !outcome.stamps[1] && !outcome.stamps[2]);
    EXPECT_EQ(folder.read("a/a.json"), "{\"new\": 0}");
    EXPECT_EQ(folder.read("b/b.json"), "{\"old\": 2}");
    EXPECT_EQ(folder.read("b/c.json"), "{\"old\": 3}");
    EXPECT_EQ(QDir(folder.path("a")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.json"});

    // What the folder kept of the failed renames, the next save there clears.
    const SaveBatch next({{QFile::encodeName(b), "b.json", std::nullopt, {}}});
    EXPECT_EQ(QDir(folder.path("b")).entryList(QDir::Files | QDir::Hidden), (QStringList{"b.json", "c.json"}));
}

// The files a save replaces stay open past their renames, to be freed all at
// once as the save ends: none is left open after it, saved or refused.
TEST(SaveBatch, TheFilesReplacedAreLetGoAsTheSaveEnds)
{
    test::TempFolder folder;
    const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
    std::vector<SaveTarget> targets;
    for (const char *name : {"a.json", "b.json", "c.json"}) {
        const QString path = folder.write(name, "{\"old\": 1}");
        targets.push_back({QFile::encodeName(path), name, std::nullopt, {}});
    }
    const auto save = [&](bool all) {
        SaveBatch batch(targets);
        std::string buffer;
        for (std::size_t i = 0; i < (all ? 3 : 2); ++i)
            batch.stage(i, buffer, [](std::string_view, AtomicFile &file) { return file.write("{\"new\": 2}", 10); });
        return batch.finish();
    };
    const qsizetype before = openFiles();
    EXPECT_EQ(save(false).error, "Could not save c.json: it was not written; no file was changed");
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(save(true).error, QString());
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(folder.read("c.json"), "{\"new\": 2}");
}
