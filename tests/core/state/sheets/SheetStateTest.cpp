// The rules of the edit and add sheets that live in the editor state: the
// fields filled on opening, "Save changes" with its delayed mark, the add
// sheet's modes, and what "Add" adds or refuses.

#include "StateTestSupport.h"

#include "document/Wtf8.h"
#include "load/FileSetLoader.h"
#include "save/save_all.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// en, de and es: de lacks menu/open, es holds a number under menu/count, and
// es has a group "extra" beyond en's.
std::vector<Document> threeLanguages()
{
    // Index 0 is en, 1 de and 2 es, and every test below names files by these indexes. Group index
    // 0 is menu and 1 is errors. The literal under es's count is not text, which makes its field
    // read-only. es's extra group comes after errors, and the add-group test checks placement
    // against that order.
    return {
        test::makeDocument({
            {"menu", {{"title", text("Hello")}, {"open", text("Open")}, {"count", text("Count")}}},
            {"errors", {{"e1", text("Error")}}},
        }),
        test::makeDocument({
            {"menu", {{"title", text("Hallo")}, {"count", text("Anzahl")}}},
            {"errors", {{"e1", text("Fehler")}}},
        }),
        test::makeDocument({
            {"menu", {{"title", text("Hola")}, {"open", text("Abrir")}, {"count", JsonValue::literal("5")}}},
            {"errors", {{"e1", text("Fallo")}}},
            {"extra", {{"x", text("X")}}},
        }),
    };
}

// The three languages open in a temporary folder, both list models under test.
struct OpenSheets {
    test::TempFolder folder;
    // Members are built in declaration order, so state must come before the two testers, whose
    // initializers read its models.
    MyHomePageState state;
    // A Fatal tester checks the model's signals and data on every change and aborts the test at
    // the first inconsistency, so each test also checks the list model's bookkeeping.
    QAbstractItemModelTester groupListTester{state.list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester valueRowsTester{state.sheetFields()->valueRows(), QAbstractItemModelTester::FailureReportingMode::Fatal};

    // Each OpenSheets starts with all three languages open and shown, which gives three value
    // rows.
    OpenSheets()
    {
        QStringList paths;
        for (const char *name : {"en.json", "de.json", "es.json"})
            paths.append(folder.write(QString::fromLatin1(name), "{}"));
        // Each path is paired with the document at the same index of threeLanguages, so the files'
        // "{}" content is never what gets shown.
        test::openDocuments(state, paths, threeLanguages());
    }

    // There is one entry per value controller, in list order, so a hidden language has no entry.
    QStringList valueTexts() const
    {
        QStringList texts;
        for (const TextController *controller : state.sheetFields()->valueControllerList())
            texts.append(controller->text());
        return texts;
    }

    // file is a position in the controller list, and it matches the file index only while every
    // language is shown. Both trailing arguments are the text's length.
    void type(int file, const QString &text) { state.sheetFields()->valueControllerList()[file]->edit(text, text.size(), text.size()); }

    // find is dereferenced unchecked, so the group must exist in that file. For example, group(0,
    // "extra") has no group to return because en lacks extra.
    const JsonObject &group(int file, const char *key) const
    {
        return (*state.set()->documents())[std::size_t(file)].find(key)->asObject();
    }

    // Keys come back in document order, so a test can tell a value stored in place from one
    // appended at the end.
    std::vector<std::string> keys(int file, const char *groupKey) const
    {
        std::vector<std::string> result;
        for (const auto &member : group(file, groupKey))
            result.emplace_back(member.key);
        return result;
    }

    std::vector<std::string> groupKeys(int file) const
    {
        std::vector<std::string> result;
        for (const auto &member : (*state.set()->documents())[std::size_t(file)])
            result.emplace_back(member.key);
        return result;
    }

    // row counts shown languages, like valueTexts.
    QVariant valueRow(int row, ValueRowsModel::Role role) const
    {
        return state.sheetFields()->valueRows()->data(state.sheetFields()->valueRows()->index(row), role);
    }
};

}  // namespace

// Each reset rebuilds the sheets' rows: a set opens on every language in one.
TEST(EditSheet, ASetOpensWithARowPerLanguageInOneReset)
{
    test::TempFolder folder;
    MyHomePageState state;
    // The spy is connected before the set opens, so the count covers the open itself.
    QSignalSpy resets(state.sheetFields()->valueRows(), &QAbstractItemModel::modelReset);
    QStringList paths;
    for (const char *name : {"en.json", "de.json", "es.json"})
        paths.append(folder.write(QString::fromLatin1(name), "{}"));
    test::openDocuments(state, paths, threeLanguages());
    // Three files still take a single reset, not one per file.
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(state.sheetFields()->valueRows()->rowCount(), 3);

    // A language hidden stays hidden when the set opens again.
    state.languages()->setShown(1, false);
    // Hiding takes effect at once, without reopening.
    EXPECT_EQ(state.sheetFields()->valueRows()->rowCount(), 2);
    test::openDocuments(state, paths, threeLanguages());
    // The expected count comes from the languages model, so the check holds whatever stays shown
    // after the reopen.
    EXPECT_EQ(state.sheetFields()->valueRows()->rowCount(), state.languages()->shownFiles().size());
}

TEST(EditSheet, OpeningFillsEveryFieldFromItsFileWhateverWasTypedBefore)
{
    OpenSheets set;
    // The field is typed into before any string is open, and opening must overwrite it.
    set.type(0, QStringLiteral("typed before"));
    // The spy is connected after the typing, so only the open below can be counted.
    QSignalSpy requested(set.state.editController(), &EditSheetController::sheetRequested);

    // Group 0 is menu. de has no "open", so its field comes up empty and is flagged missing.
    set.state.editController()->open(0, {QStringLiteral("open")});
    EXPECT_EQ(set.valueTexts(), (QStringList{"Open", "", "Abrir"}));
    // Filling a field leaves nothing selected in it.
    EXPECT_FALSE(set.state.sheetFields()->valueControllerList()[0]->hasSelection());
    EXPECT_TRUE(set.valueRow(1, ValueRowsModel::MissingRole).toBool()) << "de lacks the string";
    EXPECT_FALSE(set.valueRow(0, ValueRowsModel::MissingRole).toBool());
    EXPECT_EQ(set.state.editController()->groupKey(), QStringLiteral("menu"));
    EXPECT_EQ(set.state.editController()->stringKey(), QStringLiteral("open"));
    ASSERT_EQ(requested.count(), 1);

    // Opening another string replaces every field. es's literal shows as its scalar text "5".
    set.state.editController()->open(0, {QStringLiteral("count")});
    EXPECT_EQ(set.valueTexts(), (QStringList{"Count", "Anzahl", "5"}));
    EXPECT_TRUE(set.valueRow(2, ValueRowsModel::ReadOnlyRole).toBool()) << "a number is shown, not edited";
    EXPECT_FALSE(set.valueRow(1, ValueRowsModel::MissingRole).toBool());
    // Each row names its file by the set's own file name list.
    EXPECT_EQ(set.valueRow(2, ValueRowsModel::FileNameRole).toString(), set.state.set()->fileNameList()[2]);
}

TEST(EditSheet, SaveChangesStoresInPlaceShowsTheRowAndMarksHalfASecondLater)
{
    OpenSheets set;
    // Expanding menu puts its strings in the list: the header is at row 0, and title, open and
    // count are at rows 1 to 3.
    set.state.list()->toggleGroup(0);
    QSignalSpy rowChanged(set.state.list()->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(set.state.list()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy marked(set.state.set(), &TranslationSet::hasUnsavedChangesChanged);

    set.state.editController()->open(0, {QStringLiteral("title")});
    set.type(0, QStringLiteral("Hello!"));
    // de's field is emptied on purpose to show that an emptied field keeps its key.
    set.type(1, QString());
    set.state.editController()->save();

    // The key order is unchanged, so the value was replaced in place, not removed and appended.
    EXPECT_EQ(set.keys(0, "menu"), (std::vector<std::string>{"title", "open", "count"}));
    EXPECT_EQ(set.group(0, "menu").find("title")->scalar(), "Hello!");
    ASSERT_TRUE(set.group(1, "menu").contains("title")) << "an emptied field stores the empty text";
    EXPECT_EQ(set.group(1, "menu").find("title")->scalar(), "");
    EXPECT_EQ(set.keys(1, "menu"), (std::vector<std::string>{"title", "count"}));
    // Row 1 is title, the first string row under menu's header.
    const QModelIndex titleRow = set.state.list()->model()->index(1);
    // The first cell of CellsRole is en's, the first file.
    EXPECT_EQ(set.state.list()->model()->data(titleRow, GroupListModel::CellsRole).toList().value(0).toString(),
        QStringLiteral("Hello!"));
    // Exactly one dataChanged, on title's row, and no reset: the list updates only the row whose
    // text changed.
    ASSERT_EQ(rowChanged.count(), 1);
    EXPECT_EQ(rowChanged[0][0].toModelIndex(), titleRow);
    EXPECT_EQ(reset.count(), 0);

    // The unsaved mark is not set when save() returns.
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges()) << "the mark waits";
    // waitForSignal blocks until the delayed mark fires hasUnsavedChangesChanged.
    ASSERT_TRUE(test::waitForSignal(marked));
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());
    // Saving is enabled only once the mark has landed.
    EXPECT_TRUE(set.state.saver()->saveEnabled());
}

TEST(EditSheet, SaveChangesKeepsMissingStringsMissingAndNumbersNumbers)
{
    OpenSheets set;
    set.state.editController()->open(0, {QStringLiteral("open")});
    // Nothing is typed, so de's empty field for a missing string adds no key.
    set.state.editController()->save();
    EXPECT_FALSE(set.group(1, "menu").contains("open")) << "an untouched empty field adds nothing";

    set.state.editController()->open(0, {QStringLiteral("open")});
    set.type(1, QStringLiteral("Öffnen"));
    set.state.editController()->save();
    // A missing string that is given text is appended after the group's existing keys.
    EXPECT_EQ(set.keys(1, "menu"), (std::vector<std::string>{"title", "count", "open"}));

    set.state.editController()->open(0, {QStringLiteral("count")});
    // es's count is read-only, so text typed there is not stored.
    set.type(2, QStringLiteral("typed over"));
    set.state.editController()->save();
    // The literal keeps both its kind and its value, so save never turns a number into text.
    EXPECT_EQ(set.group(2, "menu").find("count")->kind(), JsonValue::Kind::Literal);
    EXPECT_EQ(set.group(2, "menu").find("count")->scalar(), "5");
}

TEST(EditSheet, TheDelayedMarkIsDroppedWhenTheSetIsResetOrReplacedMeanwhile)
{
    // The first pass resets the state through the close guard. The second pass opens another
    // one-file set before the delay runs out.
    for (const bool reopen : {false, true}) {
        OpenSheets set;
        set.state.editController()->open(0, {QStringLiteral("title")});
        set.state.editController()->save();
        set.state.closeGuard()->reset();
        if (reopen)
            test::openDocuments(set.state, {set.folder.path("en.json")}, {threeLanguages().front()});
        // Waiting twice markDelayMs gives any pending mark time to fire before the checks.
        QTest::qWait(DocumentRevision::markDelayMs * 2);
        EXPECT_FALSE(set.state.set()->hasUnsavedChanges()) << (reopen ? "another set opened" : "reset");
        EXPECT_FALSE(set.state.saver()->saveEnabled());
    }
}

// The last string edited belongs to the set it was edited in: a file
// joining the next set shows nothing of it, even where that set has no
// group at its index.
TEST(EditSheet, AFileJoiningTheNextSetTakesNoTextOfTheLastSetsString)
{
    OpenSheets set;
    // Group 1 is errors, which exists in all three files.
    set.state.editController()->open(1, {QStringLiteral("e1")});
    ASSERT_EQ(set.valueTexts(), (QStringList{"Error", "Fehler", "Fallo"}));

    const QString en = set.folder.write(QStringLiteral("next-en.json"), "{}");
    // The next set holds only menu, so it has no group at index 1.
    test::openDocuments(set.state, {en}, {test::makeDocument({{"menu", {{"x", text("Next")}}}})});
    // join adds a second file, de, to the set that just opened.
    set.state.set()->join(fileSetOf({set.folder.write(QStringLiteral("next-de.json"), "{}")}),
        {test::makeDocument({{"menu", {{"x", text("Weiter")}}}})});
    // Neither file of the new set shows "Error" or "Fehler".
    EXPECT_EQ(set.valueTexts(), (QStringList{"", ""}));
    EXPECT_TRUE(set.state.editController()->stringKey().isEmpty());
}

TEST(AddSheet, OpensEmptiedInEitherModeAndLeavesTheGroupKeyToItsCaller)
{
    OpenSheets set;
    // The edit sheet is filled first so the add sheet can be seen emptying it.
    set.state.editController()->open(0, {QStringLiteral("count")});
    set.state.sheetFields()->stringKeyController()->edit(QStringLiteral("typed"));

    // openForString fills the group key from the group at that index, here errors.
    set.state.addController()->openForString(1);
    EXPECT_TRUE(set.state.addController()->forString());
    EXPECT_EQ(set.state.sheetFields()->groupKeyController()->text(), QStringLiteral("errors"));
    EXPECT_TRUE(set.state.sheetFields()->stringKeyController()->text().isEmpty());
    EXPECT_EQ(set.valueTexts(), (QStringList{"", "", ""})) << "texts of the edit sheet are gone";
    // es's row was read-only for the literal count, but every row is editable once the add sheet
    // opens.
    EXPECT_FALSE(set.valueRow(2, ValueRowsModel::ReadOnlyRole).toBool()) << "every new text is editable";

    // In group mode the group key field is emptied as well.
    set.state.addController()->openForGroup();
    EXPECT_FALSE(set.state.addController()->forString());
    EXPECT_TRUE(set.state.sheetFields()->groupKeyController()->text().isEmpty());

    // With nothing open only the string key field has anything to empty.
    MyHomePageState nothingOpen;
    // This state has no set open.
    nothingOpen.sheetFields()->groupKeyController()->edit(QStringLiteral("kept"));
    nothingOpen.sheetFields()->stringKeyController()->edit(QStringLiteral("typed"));
    // clearTexts leaves the group key as typed, because in string mode openForString is what sets
    // it.
    nothingOpen.sheetFields()->clearTexts();
    EXPECT_TRUE(nothingOpen.sheetFields()->stringKeyController()->text().isEmpty());
    EXPECT_EQ(nothingOpen.sheetFields()->groupKeyController()->text(), QStringLiteral("kept"));
}

// The rename sheet shares the add sheet's frame: the router tells the two apart.
TEST(RenameSheet, TakesTheGroupKeyFieldAndLeavesTheFieldsHoldingNoString)
{
    OpenSheets set;
    SheetRouter &router = *set.state.sheetRouter();
    // The router's request signal also fires for the edit sheet's open below.
    QSignalSpy requested(&router, &SheetRouter::sheetRequested);
    set.state.editController()->open(0, {QStringLiteral("open")});

    // Group 1 is errors, so its key is put in the group key field.
    set.state.renameController()->open(1);
    EXPECT_EQ(router.requested(), SheetRouter::RenameSheet);
    EXPECT_EQ(set.state.sheetFields()->groupKeyController()->text(), QStringLiteral("errors"));
    EXPECT_TRUE(set.state.editController()->stringKey().isEmpty()) << "the edit sheet's string is no longer shown";
    set.state.renameController()->open(7);
    // The two requests are the edit open and rename open(1). Index 7 is beyond the set's two
    // groups and asks for no sheet.
    EXPECT_EQ(requested.count(), 2) << "no sheet for a group that is not there";

    set.state.addController()->openForString(0);
    // The add and rename sheets share the router, and the last opener decides which one it
    // requests.
    EXPECT_EQ(router.requested(), SheetRouter::AddSheet);
}

TEST(AddSheet, AddingAStringAppendsItsRowMarksTheSetAndEmptiesTheFields)
{
    OpenSheets set;
    // Only menu is expanded, and the second half of the test relies on errors staying collapsed.
    set.state.list()->toggleGroup(0);
    QSignalSpy inserted(set.state.list()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(set.state.list()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy messages(set.state.notices(), &Notices::messageShown);

    set.state.addController()->openForString(0);
    set.state.sheetFields()->stringKeyController()->edit(QStringLiteral("quit"));
    // Only en and es get text, so de gets the empty text.
    set.type(0, QStringLiteral("Quit"));
    set.type(2, QStringLiteral("Salir"));
    set.state.addController()->add();

    // The new key is appended at the end of menu in every file, including de.
    for (int file = 0; file < 3; ++file)
        EXPECT_EQ(set.keys(file, "menu").back(), "quit") << file;
    EXPECT_TRUE(set.group(1, "menu").find("quit")->isText()) << "an empty text is a text";
    EXPECT_EQ(set.group(2, "menu").find("quit")->scalar(), "Salir");
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());
    EXPECT_EQ(messages.value(0).value(0).toString(), QStringLiteral(R"(Added the string "quit" to "menu")"));
    EXPECT_TRUE(set.state.sheetFields()->stringKeyController()->text().isEmpty());
    EXPECT_EQ(set.valueTexts(), (QStringList{"", "", ""}));
    // The group key is kept, so a following add goes to the same group.
    EXPECT_EQ(set.state.sheetFields()->groupKeyController()->text(), QStringLiteral("menu"));
    ASSERT_EQ(inserted.count(), 1);
    // The header is row 0 and title, open and count are rows 1 to 3, so the new row is 4.
    EXPECT_EQ(inserted[0][1].toInt(), 4) << "after the header and the group's three rows";
    // The new row is inserted, not reached through a reset.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(set.state.list()->model()->data(set.state.list()->model()->index(4), GroupListModel::StringKeyRole).toString(),
        QStringLiteral("quit"));

    // A collapsed group shows no rows, so none join.
    set.state.addController()->openForString(1);
    set.state.sheetFields()->stringKeyController()->edit(QStringLiteral("e2"));
    // The string is added to the data but makes no row, because errors is collapsed.
    set.state.addController()->add();
    EXPECT_EQ(set.keys(0, "errors").back(), "e2");
    EXPECT_EQ(inserted.count(), 1);
}

TEST(AddSheet, AnAddedGroupFollowsTheFirstFilesGroupsAndTheSavedSetOpensAgain)
{
    OpenSheets set;
    QSignalSpy inserted(set.state.list()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy messages(set.state.notices(), &Notices::messageShown);

    set.state.addController()->openForGroup();
    set.state.sheetFields()->groupKeyController()->edit(QStringLiteral("help"));
    set.state.sheetFields()->stringKeyController()->edit(QStringLiteral("about"));
    // Only de gets a value for about; en and es get empty texts.
    set.type(1, QStringLiteral("Über"));
    set.state.addController()->add();

    EXPECT_EQ(messages.value(0).value(0).toString(), QStringLiteral(R"(Added the group "help" with the string "about")"));
    // In en the new group goes after its last group.
    EXPECT_EQ(set.groupKeys(0), (std::vector<std::string>{"menu", "errors", "help"}));
    // In es, help lands after errors and before extra, following en's order rather than going to
    // the end.
    EXPECT_EQ(set.groupKeys(2), (std::vector<std::string>{"menu", "errors", "help", "extra"}));
    EXPECT_EQ(set.group(1, "help").find("about")->scalar(), "Über");
    ASSERT_EQ(inserted.count(), 1);
    // Each collapsed group takes two rows: menu takes 0 and 1, and errors takes 2 and 3. help's
    // header and strip are therefore rows 4 and 5.
    EXPECT_EQ(inserted[0][1].toInt(), 4);
    EXPECT_EQ(inserted[0][2].toInt(), 5) << "its header and collapsed strip";
    EXPECT_EQ(set.state.list()->model()->groupCount(), 3);
    // The group key stays while the string key empties, ready for another string in the same
    // group.
    EXPECT_EQ(set.state.sheetFields()->groupKeyController()->text(), QStringLiteral("help")) << "the group key stays";
    EXPECT_TRUE(set.state.sheetFields()->stringKeyController()->text().isEmpty());

    set.state.addController()->openForGroup();
    set.state.sheetFields()->groupKeyController()->edit(QStringLiteral("empty"));
    // With no string key, group mode adds an empty group. In string mode an empty key is refused.
    set.state.addController()->add();
    EXPECT_TRUE(set.group(2, "empty").empty());

    QSignalSpy saved(set.state.saver(), &SaveController::saveFinished);
    // The save finishes asynchronously, so the test waits on saveFinished.
    set.state.saver()->save();
    ASSERT_TRUE(test::waitForSignal(saved));
    QStringList outputs;
    // outputPathFor maps each file of the set to the path its save was written to.
    for (const QString &path : set.state.set()->filePaths())
        outputs.append(outputPathFor(path));
    // The capture keeps the loader's output out of the test log.
    test::StdoutCapture quiet;
    // An empty error means the reloaded outputs were accepted, added groups included.
    EXPECT_EQ(loadFileSet(fileSetOf(outputs)).error, QString()) << "the saved set passes the group check";
}

TEST(AddSheet, ARefusedAddSaysWhyAndChangesNothing)
{
    const struct {
        const char *name;
        int groupIndex;  // -1: add-group mode
        QString groupKey;
        QString stringKey;
        QString message;
    } refusals[] = {
        {"empty string key", 0, "menu", "", "Not supported: the string key is empty"},
        {"blank string key", 0, "menu", "  ", "Not supported: the string key is blank"},
        {"string key in every file", 0, "menu", "title", R"(Not supported: the string key "title" already exists)"},
        {"string key in a later file only", 0, "menu", "open", R"(Not supported: the string key "open" already exists)"},
        {"empty group key", -1, "", "x", "Not supported: the group key is empty"},
        {"blank group key", -1, " \t", "x", "Not supported: the group key is blank"},
        {"blank string key of a new group", -1, "help", "  ", "Not supported: the string key is blank"},
        {"group key of file 0", -1, "errors", "", R"(Not supported: the group key "errors" already exists)"},
        {"group key of a later file only", -1, "extra", "", R"(Not supported: the group key "extra" already exists)"},
    };
    // Each case gets a fresh set, so one refusal cannot leave state behind for the next.
    for (const auto &refusal : refusals) {
        OpenSheets set;
        // menu is expanded so that a row wrongly inserted for a string add would show in the spy.
        set.state.list()->toggleGroup(0);
        // The documents are copied by value so the refusal can be checked against them as a whole.
        const std::vector<Document> before = *set.state.set()->documents();
        QSignalSpy messages(set.state.notices(), &Notices::messageShown);
        QSignalSpy inserted(set.state.list()->model(), &QAbstractItemModel::rowsInserted);
        if (refusal.groupIndex < 0) {
            set.state.addController()->openForGroup();
            set.state.sheetFields()->groupKeyController()->edit(refusal.groupKey);
        } else {
            set.state.addController()->openForString(refusal.groupIndex);
        }
        set.state.sheetFields()->stringKeyController()->edit(refusal.stringKey);
        // A value is typed in every case so the test can show the sheet keeps it.
        set.type(0, QStringLiteral("typed"));
        set.state.addController()->add();

        EXPECT_EQ(messages.value(0).value(0).toString(), refusal.message) << refusal.name;
        // The documents match the copy exactly, so a refused add leaves no partial change.
        EXPECT_TRUE(*set.state.set()->documents() == before) << refusal.name;
        EXPECT_FALSE(set.state.set()->hasUnsavedChanges()) << refusal.name;
        EXPECT_EQ(inserted.count(), 0) << refusal.name;
        // The fields keep what was typed, so the text can be corrected and added again.
        EXPECT_EQ(set.state.sheetFields()->stringKeyController()->text(), refusal.stringKey) << refusal.name << ": the typing stays";
        EXPECT_EQ(set.valueTexts().value(0), QStringLiteral("typed")) << refusal.name;
    }
}
