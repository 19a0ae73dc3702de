// The group list driven by keys: where the current row goes, and what
// Enter, Delete, Left, Right and the Menu key do to the list and the files.
#include "AlignedFixture.h"

#include "state/list/ListKeyboard.h"

#include <gtest/gtest.h>

using namespace tessaly;
using test::AlignedSet;

namespace {

// The current row as a user reads it: "H:group", "-:group" for a collapsed
// strip, "S:key" for a string; "none" without one.
QString currentOf(AlignedSet &set)
{
    const int row = set.state.keyboard()->currentRow();
    if (row < 0)
        return "none";
    const QModelIndex at = set.state.list()->model()->index(row);
    switch (at.data(GroupListModel::KindRole).toInt()) {
    case GroupListModel::Header:
        return "H:" + at.data(GroupListModel::GroupKeyRole).toString();
    case GroupListModel::CollapsedStrip:
        return "-:" + at.data(GroupListModel::GroupKeyRole).toString();
    default:
        return "S:" + at.data(GroupListModel::StringKeyRole).toString();
    }
}

bool press(AlignedSet &set, int key, int modifiers = Qt::NoModifier)
{
    return set.state.keyboard()->keyPressed(key, modifiers, 3);
}

}  // namespace

TEST(ListKeyboard, KeysMoveTheCurrentRowAndActOnIt)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    ListKeyboard &keys = *set.state.keyboard();
    QSignalSpy sheets(set.state.sheetRouter(), &SheetRouter::sheetRequested);
    QSignalSpy menus(&keys, &ListKeyboard::contextMenuRequested);
    EXPECT_EQ(currentOf(set), "none");
    EXPECT_FALSE(press(set, Qt::Key_Return)) << "no row to act on yet";

    const struct {
        int key;
        const char *current;  // after the key
    } steps[] = {
        {Qt::Key_Down, "H:menu"},  // the first key finds the first row
        {Qt::Key_Down, "-:menu"},
        {Qt::Key_Right, "H:menu"},  // expanded from its strip: the header stays current
        {Qt::Key_Down, "S:open"},
        {Qt::Key_PageDown, "S:link › edit › hint"},
        {Qt::Key_Left, "H:menu"},  // collapsed from a string row
        {Qt::Key_Return, "H:menu"},  // Enter on a header toggles it
        {Qt::Key_End, "-:legacy"},  // the group only the translations hold comes last
        {Qt::Key_PageUp, "H:help"},
        {Qt::Key_Home, "H:menu"},
        {Qt::Key_Up, "H:menu"},  // stays within the list
        {Qt::Key_Down, "S:open"},
    };
    for (const auto &step : steps) {
        EXPECT_TRUE(press(set, step.key)) << step.current;
        EXPECT_EQ(currentOf(set), QString(step.current));
    }
    EXPECT_TRUE(set.state.list()->model()->isGroupExpanded(0));
    EXPECT_FALSE(set.state.list()->model()->isGroupExpanded(1));

    // Delete takes the string out of every file; the next row takes its place.
    EXPECT_TRUE(press(set, Qt::Key_Delete));
    EXPECT_EQ(currentOf(set), "S:link › create");
    EXPECT_FALSE(set.saved(0).contains("\"open\""));
    set.state.editor()->undo();
    EXPECT_EQ(currentOf(set), "S:open") << "the undone row is current";
    EXPECT_TRUE(set.saved(0).contains("\"open\""));

    EXPECT_TRUE(press(set, Qt::Key_Return));
    ASSERT_EQ(sheets.count(), 1);
    EXPECT_EQ(sheets.at(0).at(0).value<SheetRouter::Sheet>(), SheetRouter::EditSheet);
    EXPECT_TRUE(press(set, Qt::Key_Menu));
    EXPECT_TRUE(press(set, Qt::Key_F10, Qt::ShiftModifier));
    EXPECT_EQ(menus.count(), 2);
    EXPECT_EQ(menus.at(0).at(0).toInt(), keys.currentRow());

    // Keys with modifiers are the window's shortcuts; Delete on a header deletes nothing.
    EXPECT_FALSE(press(set, Qt::Key_Down, Qt::ControlModifier));
    EXPECT_TRUE(press(set, Qt::Key_Home));
    EXPECT_FALSE(press(set, Qt::Key_Delete));
    EXPECT_EQ(set.state.list()->model()->rowCount(), 12);
}

// Rows inserted or removed above the current row keep it on its row.
TEST(ListKeyboard, TheCurrentRowFollowsChangesAboveIt)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    ListKeyboard &keys = *set.state.keyboard();
    keys.setCurrentRow(set.state.list()->model()->headerRow(2));
    EXPECT_EQ(currentOf(set), "H:help");
    set.state.list()->toggleGroup(0);
    EXPECT_EQ(currentOf(set), "H:help");
    set.state.editor()->deleteItem(0, {"close"});
    EXPECT_EQ(currentOf(set), "H:help");
    set.state.list()->toggleGroup(0);
    EXPECT_EQ(currentOf(set), "H:help");
}
