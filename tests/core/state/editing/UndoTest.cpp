// Every change to the documents undone and redone: the files, byte for byte,
// and the grid come back to how they were before, then after.
#include "AlignedFixture.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace tessaly;
using test::AlignedSet;

namespace {

// What a user sees and what a save would write.
struct Picture {
    // The bytes each document would save, one entry per document, in file order.
    std::vector<QByteArray> files;
    QStringList rows;
    // The defaulted comparison compares both the files and the rows, so one assertion covers the
    // disk and the grid together.
    friend bool operator==(const Picture &, const Picture &) = default;
};

// The number of documents decides how many saved buffers are read. The rows depend on which groups
// are expanded, so both pictures of a comparison must be taken with the same groups expanded.
Picture pictureOf(AlignedSet &set)
{
    Picture picture;
    for (int file = 0; file < int(set.state.set()->documents()->size()); ++file)
        picture.files.push_back(set.saved(file));
    picture.rows = set.rows();
    return picture;
}

// Fills in the add sheet opened before and presses "Add".
void add(AlignedSet &set, const QString &key, const QStringList &texts)
{
    // The key is typed first, then texts[i] goes into the value field of file i. Fields past the
    // end of texts keep what they hold.
    set.state.sheetFields()->stringKeyController()->setText(key);
    for (qsizetype i = 0; i < texts.size(); ++i)
        set.state.sheetFields()->valueControllerList()[i]->setText(texts[i]);
    set.state.addController()->add();
}

}  // namespace

TEST(Undo, EveryChangeUndoesAndRedoesToTheSameBytesAndRows)
{
    const struct {
        const char *name;
        std::function<void(AlignedSet &)> change;
        // The one notice expected from the undo of this change.
        QString undone;  // the message of its undo
    } changes[] = {
        {"delete a string", [](AlignedSet &set) { set.state.editor()->deleteItem(0, {"open"}); },
            R"(Undid: deleted "open" from "menu")"},
        {"delete a nested string", [](AlignedSet &set) { set.state.editor()->deleteItem(0, {"link", "edit", "title"}); },
            R"(Undid: deleted "link › edit › title" from "menu")"},
        {"edit texts", [](AlignedSet &set) { set.type(0, {"close"}, {"Close!", "Zu", ""}); },
            R"(Undid: edited "close" in "menu")"},
        {"edit and rename", [](AlignedSet &set) {
             set.state.editController()->open(0, {"close"});
             set.state.sheetFields()->stringKeyController()->setText("quit");
             set.state.sheetFields()->valueControllerList()[1]->setText("Beenden");
             // The key is renamed and de's text is changed in one save, but the undo message names
             // only the rename.
             set.state.editController()->save();
         }, R"(Undid: renamed "close" to "quit" in "menu")"},
        {"type into a group a file lacks", [](AlignedSet &set) { set.type(2, {"about"}, {"About", "Über", ""}); },
            R"(Undid: edited "about" in "help")"},
        {"type into objects a file lacks",
            [](AlignedSet &set) { set.type(0, {"link", "edit", "hint"}, {"Paste {url}", "", "Coller {url}"}); },
            R"(Undid: edited "link › edit › hint" in "menu")"},
        {"add a string", [](AlignedSet &set) {
             set.state.addController()->openForString(0);
             add(set, "save", {"Save", "Speichern", ""});
         },
            R"(Undid: added "save" to "menu")"},
        {"add a string to a group a file lacks", [](AlignedSet &set) {
             set.state.addController()->openForString(2);
             // help is group 2, which fr lacks. The string is given texts for en and fr and left
             // empty for de.
             add(set, "faq", {"FAQ", "", "FAQ"});
         },
            R"(Undid: added "faq" to "help")"},
        {"add a group", [](AlignedSet &set) {
             // The new group needs its key before the string that goes into it is added.
             set.state.addController()->openForGroup();
             set.state.sheetFields()->groupKeyController()->setText("view");
             add(set, "zoom", {"Zoom", "", ""});
         }, R"(Undid: added the group "view")"},
        {"rename a group", [](AlignedSet &set) {
             // Group 1 is editor.
             set.state.renameController()->open(1);
             set.state.sheetFields()->groupKeyController()->setText("edit");
             set.state.renameController()->rename();
         }, R"(Undid: renamed the group "editor" to "edit")"},
        {"duplicate a nested string", [](AlignedSet &set) {
             // The duplicate gets the key with " copy" appended, as the undo message shows.
             set.state.addController()->openDuplicate(0, {"link", "create"});
             set.state.addController()->add();
         }, R"(Undid: added "link › create copy" to "menu")"},
    };
    // Each change starts from a fresh set of three files, so the history holds only that change.
    for (const auto &c : changes) {
        // Labels any failure inside this iteration with the name of the change.
        SCOPED_TRACE(c.name);
        AlignedSet set;
        set.openAnyway({"en.json", "de.json", "fr.json"});
        // Checks that undo and redo also keep the list model's signals consistent.
        QAbstractItemModelTester tester(set.state.list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        set.expandAll();
        const Picture before = pictureOf(set);
        c.change(set);
        const Picture after = pictureOf(set);
        // Makes sure the change did something; otherwise the before/after comparisons would prove
        // nothing.
        ASSERT_NE(after, before) << "the change changed something";
        ASSERT_TRUE(set.state.editor()->canUndo());

        // Cleared so that the undo's message is the only one left to compare.
        set.messages.clear();
        set.state.editor()->undo();
        EXPECT_EQ(set.messages, QStringList{c.undone});
        EXPECT_EQ(pictureOf(set), before);
        EXPECT_FALSE(set.state.set()->isModified()) << "back at the revision it was opened with";
        set.state.editor()->redo();
        EXPECT_EQ(pictureOf(set), after);
        EXPECT_TRUE(set.state.set()->isModified());
        set.state.editor()->undo();
        // Undoing again after a redo must give the same bytes and rows as the first undo.
        EXPECT_EQ(pictureOf(set), before) << "a second undo";
    }
}

TEST(Undo, TheMarkFollowsTheRevisionAcrossASave)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json"});
    set.state.editor()->deleteItem(0, {"open"});
    // Two deletes make two steps on the history.
    set.state.editor()->deleteItem(0, {"close"});
    ASSERT_TRUE(set.state.set()->hasUnsavedChanges());
    QSignalSpy saved(set.state.saver(), &SaveController::saveFinished);
    set.state.saver()->save();
    ASSERT_TRUE(test::waitForSignal(saved));
    // The save marks the revision with both deletes as the saved one.
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges());

    // One undo leaves the saved revision, so the set counts as unsaved again.
    set.state.editor()->undo();
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges()) << "undone past the save";
    EXPECT_TRUE(set.state.set()->isModified());
    set.state.editor()->redo();
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges()) << "redone to the saved revision";
    set.state.editor()->undo();
    // Two undos reach the revision the set was opened with. It differs from the saved revision, so
    // the set is still unsaved.
    set.state.editor()->undo();
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());

    // A new change after undoing drops what could be redone.
    set.state.editor()->deleteItem(0, {"link", "create"});
    EXPECT_FALSE(set.state.editor()->canRedo());
    EXPECT_TRUE(set.state.editor()->canUndo());

    // Reset and a new set start without a history.
    set.state.closeGuard()->reset();
    EXPECT_FALSE(set.state.editor()->canUndo());
    EXPECT_FALSE(set.state.editor()->canRedo());
}

TEST(Undo, AnUndoBringsItsRowIntoView)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json"});
    set.state.list()->toggleGroup(0);
    set.state.editor()->deleteItem(0, {"close"});
    // The deletion happens while the group is expanded, and the group is collapsed again before
    // the undo.
    set.state.list()->toggleGroup(0);
    ASSERT_FALSE(set.state.list()->model()->isGroupExpanded(0));
    QSignalSpy revealed(set.state.list(), &GroupListController::rowRevealRequested);
    set.state.editor()->undo();
    EXPECT_TRUE(set.state.list()->model()->isGroupExpanded(0)) << "its group opens";
    ASSERT_EQ(revealed.count(), 1);
    // The signal's first argument is a row of the list model, and that row must hold the restored
    // "close".
    const int row = revealed[0][0].toInt();
    EXPECT_EQ(set.state.list()->model()->data(set.state.list()->model()->index(row), GroupListModel::StringKeyRole).toString(),
        "close");
}

// With "missing" on, the list shows some strings of a group only ("redo" is
// the second of "editor", shown first): the row brought into view is the
// undone string's own, not its place unfiltered.
TEST(Undo, AnUndoBringsItsRowIntoViewWhileTheListIsFiltered)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    set.state.review()->cycle();
    GroupListModel &rows = *set.state.list()->model();
    const auto keyOf = [&rows](int row) { return rows.data(rows.index(row), GroupListModel::StringKeyRole).toString(); };
    int redo = 0;
    // Searches the filtered list for the "redo" row, and the assertion below fails if it is
    // missing.
    while (redo < rows.rowCount() && keyOf(redo) != "redo")
        ++redo;
    ASSERT_LT(redo, rows.rowCount());
    const int group = rows.data(rows.index(redo), GroupListModel::GroupIndexRole).toInt();
    // The group and path are read from the row itself, so the edit targets that string wherever it
    // sits in the filtered list.
    const QStringList path = rows.data(rows.index(redo), GroupListModel::StringPathRole).toStringList();
    set.state.editController()->open(group, path);
    set.state.sheetFields()->valueControllerList()[0]->setText("Changed");
    set.state.editController()->save();
    QSignalSpy revealed(set.state.list(), &GroupListController::rowRevealRequested);
    set.state.editor()->undo();
    ASSERT_EQ(revealed.count(), 1);
    // The revealed row is looked up in the filtered list and must be "redo" itself.
    EXPECT_EQ(keyOf(revealed[0][0].toInt()), "redo");
}

TEST(Undo, RefusedRenamesChangeNothingAndPushNothing)
{
    const struct {
        const char *name;
        QString newKey;
        QString message;
    } refusals[] = {
        {"an empty key", "", "Not supported: the string key is empty"},
        {"a blank key", "  ", "Not supported: the string key is blank"},
        {"a key beside it", "open", R"(Not supported: the string key "open" already exists)"},
    };
    // Each case renames "close" in a fresh set of two files.
    for (const auto &refusal : refusals) {
        AlignedSet set;
        set.openAnyway({"en.json", "de.json"});
        const Picture before = pictureOf(set);
        set.state.editController()->open(0, {"close"});
        set.state.sheetFields()->stringKeyController()->setText(refusal.newKey);
        // save() returns false when the key is refused.
        EXPECT_FALSE(set.state.editController()->save()) << refusal.name;
        EXPECT_EQ(set.messages.last(), refusal.message) << refusal.name;
        EXPECT_EQ(pictureOf(set), before) << refusal.name;
        // A refused rename leaves nothing to undo.
        EXPECT_FALSE(set.state.editor()->canUndo()) << refusal.name;
    }
    AlignedSet set;
    set.openAnyway({"en.json", "de.json"});
    set.state.renameController()->open(0);
    set.state.sheetFields()->groupKeyController()->setText("help");
    // Renaming menu to "help" is refused because a group named help already exists.
    EXPECT_FALSE(set.state.renameController()->rename());
    EXPECT_EQ(set.messages.last(), R"(Not supported: the group key "help" already exists)");
}
