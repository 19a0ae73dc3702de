// What the open set's files hold on disk: stamped as read, outputs stamped
// off the GUI thread, the documents as read kept beside the edited ones,
// and all of it following the set as files join and the set goes.

#include "StateTestSupport.h"

#include "save/save_all.h"

#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

TEST(SetOnDisk, KeepsTheStampsAndTheDocumentsAsReadForEveryFile)
{
    test::TempFolder folder;
    const QString en = folder.write("en.json", R"({"menu": {"open": "Open"}})");
    const QString de = folder.write("de.json", R"({"menu": {"open": "Öffnen"}})");
    const QString fr = folder.write("fr.json", R"({"menu": {"open": "Ouvrir"}})");
    folder.write("de.json.1.json", R"({"menu": {}})");
    MyHomePageState state;
    ASSERT_TRUE(test::openFromDisk(state, {en, de}));
    const SetOnDisk &disk = *state.set()->disk();

    ASSERT_EQ(disk.size(), 2u);
    EXPECT_EQ(disk.file(0).source, stampOfFile(QFile::encodeName(en)));
    EXPECT_EQ(disk.file(1).source, stampOfFile(QFile::encodeName(de)));
    EXPECT_EQ(disk.file(0).output, std::nullopt) << "en.json has no output yet";
    EXPECT_EQ(disk.file(1).output, stampOfFile(QFile::encodeName(de + ".1.json")));

    // An edit changes the documents, not what the files hold.
    state.editor()->deleteItem(state.set()->groupIndex("menu"), {"open"});
    EXPECT_TRUE(disk.file(0).saved.find("menu")->asObject().contains("open"));
    EXPECT_FALSE((*state.set()->documents())[0].find("menu")->asObject().contains("open"));

    QSignalSpy joined(state.loader(), &LoadController::addLanguageFinished);
    state.loader()->addFiles(fileSetOf({fr}));
    ASSERT_TRUE(test::waitForSignal(joined));
    ASSERT_TRUE(QTest::qWaitFor([&] { return disk.stampsTaken(); }));
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_EQ(disk.file(2).source, stampOfFile(QFile::encodeName(fr)));
    EXPECT_TRUE(disk.file(2).saved.find("menu")->asObject().contains("open")) << "as read, before the delete";

    // "Use as source" moves each file's entry with it.
    state.editor()->useAsSource(1);
    EXPECT_EQ(disk.file(0).source, stampOfFile(QFile::encodeName(de)));
    EXPECT_EQ(disk.file(0).output, stampOfFile(QFile::encodeName(de + ".1.json")));
    EXPECT_EQ(disk.file(1).source, stampOfFile(QFile::encodeName(en)));
    EXPECT_EQ(disk.file(1).saved.find("menu")->asObject().at(0).value.scalar(), "Open");

    state.closeGuard()->reset();
    EXPECT_EQ(disk.size(), 0u);
}

// Documents that did not come from their files (opened in code) get the
// files' stamps taken with the outputs'.
TEST(SetOnDisk, StampsSourcesOpenedWithoutARead)
{
    test::TempFolder folder;
    const QString en = folder.write("en.json", "{}");
    MyHomePageState state;
    test::openDocuments(state, {en}, {Document()});
    const SetOnDisk &disk = *state.set()->disk();
    EXPECT_FALSE(disk.stampsTaken());
    ASSERT_TRUE(QTest::qWaitFor([&] { return disk.stampsTaken(); }));
    EXPECT_EQ(disk.file(0).source, stampOfFile(QFile::encodeName(en)));
}
