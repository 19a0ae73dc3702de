// "+ lang" through the real handler with the test file picker: files that
// pass the load's check join the open set as new columns; any refusal leaves
// the set as it was.

#include "state/platform/FilePicker.h"
#include "StateTestSupport.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// The two banner lines printed while the load's check runs. Tests compare the captured output with
// them: a join the check accepts prints them once, and a refusal made before the check prints
// nothing.
const std::string checkLines = "***************** CHECKING ***********************\n"
                               "***************** CHECKED ************************\n";

// en and es have the same groups in the same order, menu then errors, so the initial open passes
// the check.
const QByteArray en = R"({"menu":{"title":"Hello","open":"Open"},"errors":{"e1":"Error"}})";
const QByteArray es = R"({"menu":{"title":"Hola","open":"Abrir"},"errors":{"e1":"Fallo"}})";
// de has no "open" under menu and adds a third group, "extra". The check still accepts it, and the
// later test shows its document keeps all three groups after joining.
const QByteArray de = R"({"menu":{"title":"Hallo"},"errors":{"e1":"Fehler"},"extra":{}})";

// en and es open from files named behind a backslash, so their names are short.
struct OpenPair {
    // Declared before state, so it is destroyed after state, and the files stay on disk for as
    // long as the state lives.
    test::TempFolder folder;
    MyHomePageState state;
    // Both testers are built after state because members are initialised in declaration order, and
    // they need its models to exist. With Fatal reporting, any inconsistent signal or index from
    // these models aborts the test.
    QAbstractItemModelTester valueRowsTester{state.sheetFields()->valueRows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester groupListTester{state.list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Holds every notice shown after the initial open. The connection is made only at the end of
    // the constructor, so notices from the open itself are not collected.
    QStringList messages;
    // Stdout captured during the most recent addLanguage, for comparison with checkLines.
    std::string output;

    OpenPair()
    {
        // The spy is created before openFiles so that a loadFinished emitted during the call or
        // just after it is still counted.
        QSignalSpy loaded(state.loader(), &LoadController::loadFinished);
        // Keeps the check banner of the initial open out of the test log.
        test::StdoutCapture quiet;
        state.loader()->openFiles({write("en.json", en), write("es.json", es)});
        EXPECT_TRUE(test::waitForSignal(loaded));
        EXPECT_TRUE(state.set()->isOpen());
        QObject::connect(state.notices(), &Notices::messageShown, [this](const QString &text) { messages.append(text); });
    }

    QString write(const QString &name, const QByteArray &content) const
    {
        // Every file of the set gets the prefix "set\". The first test shows that the displayed
        // name keeps this prefix only when another open file has the same shorter name.
        return folder.write(QStringLiteral("set\\") + name, content);
    }

    // Presses "+ lang" with these paths picked and waits until it ends.
    void addLanguage(const QStringList &paths)
    {
        // Replaces the picker, so the dialog addLanguage opens returns these paths without user
        // input.
        FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(paths));
        QSignalSpy finished(state.loader(), &LoadController::addLanguageFinished);
        // Capture starts before the call, so the banner printed by the check of the picked files
        // ends up in output.
        test::StdoutCapture capture;
        state.loader()->addLanguage();
        EXPECT_TRUE(test::waitForSignal(finished));
        output = capture.text();
    }

    // The cells of menu/title, the first row of group 0 once it is expanded.
    QStringList titleCells()
    {
        // toggleGroup flips the state, so it is called only while the group is collapsed. Calling
        // this helper twice leaves the group expanded.
        if (!state.list()->model()->isGroupExpanded(0))
            state.list()->toggleGroup(0);
        QStringList cells;
        // Row 0 is the header of group 0 and row 1 its first string, menu/title. CellsRole gives
        // one cell per open file, and a file without the string gives a null cell, shown as "-".
        for (const QVariant &cell : state.list()->model()->data(state.list()->model()->index(1), GroupListModel::CellsRole).toList())
            cells.append(cell.isNull() ? QStringLiteral("-") : cell.toString());
        return cells;
    }
};

}  // namespace

// The joined other/en.json has the same short name as the open set\en.json, so both names grow to
// the tail that tells them apart. es.json has no twin and stays short.
TEST(AddLanguage, AJoiningFileOfAnOpenFilesNameGivesBothTheTailsThatTellThemApart)
{
    OpenPair set;
    // Creates the subfolder before a file is written into it.
    QDir(set.folder.root()).mkpath(QStringLiteral("other"));
    const QString otherEn = set.folder.write(QStringLiteral("other/en.json"), de);

    set.addLanguage({otherEn});

    // Any notice here means the join was refused. value(0) prints the first notice, or an empty
    // string if there is none.
    ASSERT_TRUE(set.messages.isEmpty()) << set.messages.value(0).toStdString();
    const QStringList names{QStringLiteral("set\\en.json"), QStringLiteral("es.json"), QStringLiteral("other/en.json")};
    EXPECT_EQ(set.state.set()->fileNameList(), names);
    // The value row of each file, one row per file, must show the same name as fileNameList.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(set.state.sheetFields()->valueRows()->data(set.state.sheetFields()->valueRows()->index(row), ValueRowsModel::FileNameRole), names[row]);
}

TEST(AddLanguage, FilesThatPassTheCheckJoinAsNewColumnsWithoutMarkingTheSet)
{
    OpenPair set;
    // Together with the next spy, this checks that joining inserts rows into the value model
    // instead of resetting it: one insertion for both files and no reset.
    QSignalSpy rowsReset(set.state.sheetFields()->valueRows(), &QAbstractItemModel::modelReset);
    QSignalSpy rowsInserted(set.state.sheetFields()->valueRows(), &QAbstractItemModel::rowsInserted);
    const QString dePath = set.write("de.json", de);
    // fr has only menu/title and an empty errors group, and the check still accepts it.
    const QString frPath = set.write("fr.json", R"({"menu":{"title":"Bonjour"},"errors":{}})");

    set.addLanguage({dePath, frPath});

    EXPECT_TRUE(set.messages.isEmpty()) << set.messages.value(0).toStdString();
    // The check ran once, for both picked files together.
    EXPECT_EQ(set.output, checkLines);
    EXPECT_EQ(set.state.set()->fileNameList(), (QStringList{"en.json", "es.json", "de.json", "fr.json"}));
    // The first two paths stay as they were, and the new paths follow in the order they were
    // picked.
    EXPECT_EQ(set.state.set()->filePaths().mid(2), (QStringList{dePath, frPath}));
    ASSERT_EQ(set.state.set()->documents()->size(), 4u);
    EXPECT_EQ((*set.state.set()->documents())[2].size(), 3u) << "a later file keeps its extra group";
    EXPECT_EQ(set.state.sheetFields()->valueControllerList().size(), 4);
    EXPECT_EQ(set.state.grid()->shownFiles(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(set.state.sheetFields()->valueRows()->rowCount(), 4);
    EXPECT_EQ(rowsInserted.count(), 1);
    EXPECT_EQ(rowsReset.count(), 0);
    // Joining files is not an edit, so the set has nothing unsaved.
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges());
    EXPECT_TRUE(set.state.loader()->addLanguageEnabled());
    EXPECT_EQ(set.titleCells(), (QStringList{"Hello", "Hola", "Hallo", "Bonjour"}));
}

TEST(AddLanguage, ARefusalSaysWhyAndLeavesTheSetAsItWas)
{
    const struct {
        const char *name;
        // The file is not written, so its path points to nothing.
        std::vector<std::pair<QString, QByteArray>> files;  // an empty content: the file is not written
        QString message;
        // True where the refusal comes from the check, so the banner was printed. Duplicate,
        // unreadable and non-JSON files are refused before the check runs. In the "one good, one
        // mismatched" case fr is compared with de, the file picked before it, not with en.
        bool checkRan;
    } refusals[] = {
        {"groups in another order", {{"fr.json", R"({"errors":{},"menu":{}})"}},
            "Not supported: the files dont match\n" R"(fr.json has "errors" where en.json has "menu" (group 1))", true},
        {"a group missing", {{"fr.json", R"({"menu":{}})"}},
            "Not supported: the files dont match\n" R"(fr.json lacks the group "errors" (group 2))", true},
        {"one good, one mismatched", {{"de.json", de}, {"fr.json", R"({"Menu":{},"errors":{}})"}},
            "Not supported: the files dont match\n" R"(fr.json has "Menu" where de.json has "menu" (group 1))", true},
        {"a text where the source has a group", {{"fr.json", R"({"menu":"x","errors":{}})"}},
            "Not supported: the files dont match\n" R"(fr.json has "errors" where en.json has "menu" (group 1))", true},
        {"a group that is no object", {{"fr.json", R"({"menu":{},"errors":[]})"}},
            "Not supported: in fr.json the group \"errors\" is not an object", true},
        {"a file already open", {{"de.json", de}, {"en.json", en}}, "Not supported: en.json is already open", false},
        {"the same file twice", {{"de.json", de}, {"de.json", de}}, "Not supported: de.json is picked twice", false},
        {"a file that does not exist", {{"gone.json", {}}},
            "Not supported: gone.json cannot be read (it does not exist)", false},
        {"not JSON", {{"fr.json", "{\"menu\":"}}, "Not supported: fr.json is not valid JSON (line 1, column 9)",
            false},
    };
    // Each case gets a fresh set, so nothing from one refusal reaches the next.
    for (const auto &refusal : refusals) {
        OpenPair set;
        const QStringList pathsBefore = set.state.set()->filePaths();
        QStringList picked;
        for (const auto &[name, content] : refusal.files)
            picked.append(content.isEmpty() ? set.folder.path(QStringLiteral("set\\") + name) : set.write(name, content));

        set.addLanguage(picked);

        // Exactly one notice is shown, and it is the refusal.
        EXPECT_EQ(set.messages, QStringList{refusal.message}) << refusal.name;
        EXPECT_EQ(set.output, refusal.checkRan ? checkLines : std::string()) << refusal.name;
        EXPECT_EQ(set.state.set()->filePaths(), pathsBefore) << refusal.name;
        EXPECT_EQ(set.state.set()->fileNameList().size(), 2) << refusal.name;
        EXPECT_EQ(set.state.set()->documents()->size(), 2u) << refusal.name;
        EXPECT_EQ(set.state.sheetFields()->valueControllerList().size(), 2) << refusal.name;
        EXPECT_EQ(set.state.sheetFields()->valueRows()->rowCount(), 2) << refusal.name;
        // The load must be over after a refusal, or the next open or join would stay blocked.
        EXPECT_FALSE(set.state.loader()->loading()) << refusal.name;
    }
}

// An edit sheet already open when a file joins gains a field for that file, and the field shows
// the file's own text. Saving the sheet therefore writes that text back instead of erasing it.
TEST(AddLanguage, AJoiningFileShowsItsTextInAnOpenEditSheetSoSaveChangesKeepsIt)
{
    OpenPair set;
    set.state.editController()->open(0, {QStringLiteral("title")});
    set.addLanguage({set.write("de.json", de)});
    ASSERT_EQ(set.state.sheetFields()->valueControllerList().size(), 3);
    EXPECT_EQ(set.state.sheetFields()->valueControllerList()[2]->text(), QStringLiteral("Hallo"));

    set.state.editController()->save();
    // After the save, de's document still holds its own title.
    EXPECT_EQ((*set.state.set()->documents())[2].find("menu")->asObject().find("title")->scalar(), "Hallo");
}

TEST(AddLanguage, IsOffWhileASaveRunsAndAResetDuringTheReadDropsTheFiles)
{
    OpenPair set;
    // Deleting a string makes the set unsaved, so the save that follows has work to do.
    set.state.editor()->deleteItem(set.state.set()->groupIndex(QStringLiteral("menu")), {QStringLiteral("open")});
    QSignalSpy saved(set.state.saver(), &SaveController::saveFinished);
    set.state.saver()->save();
    // Checked right after save() returns and before the save finishes: joining is off while a save
    // runs.
    EXPECT_FALSE(set.state.loader()->addLanguageEnabled());
    ASSERT_TRUE(test::waitForSignal(saved));
    EXPECT_TRUE(set.state.loader()->addLanguageEnabled());

    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(QStringList{set.write("de.json", de)}));
    QSignalSpy finished(set.state.loader(), &LoadController::addLanguageFinished);
    set.state.loader()->addLanguage();
    // The read of the picked file is still running, so joining is off here as well.
    EXPECT_FALSE(set.state.loader()->addLanguageEnabled()) << "one load at a time";
    // Reset closes the set while the picked file is being read. The test then expects the set
    // closed and the load over, so the files that were read are dropped.
    set.state.closeGuard()->reset();
    ASSERT_TRUE(test::waitForSignal(finished));
    EXPECT_FALSE(set.state.set()->isOpen());
    EXPECT_FALSE(set.state.loader()->loading());
    EXPECT_TRUE(set.state.loader()->openEnabled());
}
