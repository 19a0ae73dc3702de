/*
 * Tests replayEdits, which takes the document as loaded, the editor's version and the version
 * reloaded from disk, and rebuilds the disk's version with the editor's changes applied key by
 * key. Where both sides changed a key differently, or one side deleted what the other changed, it
 * records a conflict and by default keeps the disk's side. A list of picks, one per conflict in
 * order, can choose the editor's side instead. Results are compared through encoded text, and each
 * conflict is written as one string of its path and its base, mine and theirs values.
 */
#include "edit/ReplayEdits.h"

#include "save/SaveReview.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tessaly;
using test::decoded;
using test::encoded;

namespace {

// The common ancestor of every case: a menu group with three strings and a help group with one.
const char *const base = R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})";

// A conflict as the test names it: its path, then each side's value as the
// review shows it, "-" where the side has none.
std::string described(const ReplayConflict &conflict)
{
    // Shows a side through the same shownValue the save review uses, so a whole group appears as
    // its JSON text.
    const auto side = [](const std::optional<JsonValue> &value) {
        return value ? shownValue(*value).toStdString() : std::string("-");
    };
    std::string path;
    // Joins the keys with slashes, so a string under menu reads menu/open and a group reads just
    // help.
    for (const std::string &key : conflict.path)
        path += (path.empty() ? "" : "/") + key;
    return path + " " + side(conflict.base) + " " + side(conflict.mine) + " " + side(conflict.theirs);
}

std::vector<std::string> described(const std::vector<ReplayConflict> &conflicts)
{
    std::vector<std::string> lines;
    for (const ReplayConflict &conflict : conflicts)
        lines.push_back(described(conflict));
    return lines;
}

}  // namespace

// Each case: the editor's document and the disk's, both from `base`; what
// the replay makes of them with the disk's side kept at each conflict, and
// with the editor's; and the conflicts it finds.
TEST(ReplayEdits, ReplaysTheEditorsChangesOnTheReloadedFileKeyByKey)
{
    const struct {
        const char *name;
        // The editor's document. A key added here is placed after the key that precedes it, so in
        // the reorder case new, which has no predecessor, goes first even though open ends last on
        // disk.
        const char *mine;
        const char *theirs;
        // The expected result when each conflict keeps the disk's side. Deletions on both sides
        // apply without conflict where the other side left the key untouched.
        const char *keepingTheirs;
        // Null where picking the editor's side gives the same document as keeping the disk's, as
        // in every case without conflicts.
        const char *keepingMine;
        // A group deleted on disk but changed in the editor gives a single conflict for the whole
        // group, with objects as its values, and not one conflict per string.
        std::vector<std::string> conflicts;
    } cases[] = {
        {"no conflict: each side changed its own strings",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Exit"}, "help": {"about": "About tessaly"}})",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Exit"}, "help": {"about": "About tessaly"}})",
            nullptr, {}},
        {"the same string changed on both sides",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open a file", "save": "Save", "quit": "Quit"}, "help": {"about": "Help"}})",
            R"({"menu": {"open": "Open a file", "save": "Save", "quit": "Quit"}, "help": {"about": "Help"}})",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "Help"}})",
            {"menu/open Open Open… Open a file"}},
        {"both made the same change",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            nullptr, {}},
        {"deleted in the editor, edited on disk",
            R"({"menu": {"open": "Open", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "save": "Save all", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "save": "Save all", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "quit": "Quit"}, "help": {"about": "About"}})",
            {"menu/save Save - Save all"}},
        {"edited in the editor, deleted on disk: picked, it returns to its place",
            R"({"menu": {"open": "Open", "save": "Save all", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "save": "Save all", "quit": "Quit"}, "help": {"about": "About"}})",
            {"menu/save Save Save all -"}},
        {"deleted on one side, untouched on the other",
            R"({"menu": {"open": "Open", "save": "Save"}, "help": {"about": "About"}})",
            R"({"menu": {"save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"save": "Save"}, "help": {"about": "About"}})", nullptr, {}},
        {"a group added on disk, a string added in the editor after its neighbour",
            R"({"menu": {"open": "Open", "new": "New", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "edit": {"copy": "Copy"},)"
            R"( "help": {"about": "About"}})",
            R"({"menu": {"open": "Open", "new": "New", "save": "Save", "quit": "Quit"}, "edit": {"copy": "Copy"},)"
            R"( "help": {"about": "About"}})",
            nullptr, {}},
        {"the disk reordered the strings: the editor's new one follows its neighbour",
            R"({"menu": {"new": "New", "open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"quit": "Quit", "save": "Save", "open": "Open"}, "help": {"about": "About"}})",
            R"({"menu": {"new": "New", "quit": "Quit", "save": "Save", "open": "Open"}, "help": {"about": "About"}})",
            nullptr, {}},
        {"the same key added on both sides with other texts",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About", "faq": "FAQ"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About", "faq": "Questions"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About", "faq": "Questions"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About", "faq": "FAQ"}})",
            {"help/faq - FAQ Questions"}},
        {"a group the editor changed is gone from disk: kept whole or not at all",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About us"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}})",
            R"({"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About us"}})",
            {R"(help {"about": "About"} {"about": "About us"} -)"}},
        {"a string the editor nested deeper, while the disk changed its text",
            R"({"menu": {"open": {"file": "Open"}, "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": "Open…", "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            R"({"menu": {"open": {"file": "Open"}, "save": "Save", "quit": "Quit"}, "help": {"about": "About"}})",
            {R"(menu/open Open {"file": "Open"} Open…)"}},
    };
    const Document before = decoded(base);
    for (const auto &c : cases) {
        const Document mine = decoded(c.mine);
        const Document theirs = decoded(c.theirs);
        // Without picks every conflict keeps the disk's side, so the document must match
        // keepingTheirs.
        const ReplayResult kept = replayEdits(before, mine, theirs);
        // Compared as encoded text, so member order matters as well as content.
        EXPECT_EQ(encoded(kept.document), encoded(decoded(c.keepingTheirs))) << c.name;
        EXPECT_EQ(described(kept.conflicts), c.conflicts) << c.name;

        // One Mine pick for each expected conflict, so every conflict goes to the editor's side.
        const std::vector<ReplayPick> mineEverywhere(c.conflicts.size(), ReplayPick::Mine);
        const ReplayResult picked = replayEdits(before, mine, theirs, mineEverywhere);
        // A null keepingMine falls back to keepingTheirs.
        EXPECT_EQ(encoded(picked.document), encoded(decoded(c.keepingMine ? c.keepingMine : c.keepingTheirs)))
            << c.name;
        // Picks only choose a side; which conflicts are found must not depend on them.
        EXPECT_EQ(described(picked.conflicts), c.conflicts) << c.name << ": the picks change no conflict";
    }
}

// Several conflicts in one file: each pick applies to its own conflict only.
TEST(ReplayEdits, EachPickKeepsItsOwnConflictsSide)
{
    const Document before = decoded(base);
    const Document mine = decoded(R"({"menu": {"open": "A", "save": "B", "quit": "C"}, "help": {"about": "D"}})");
    const Document theirs = decoded(R"({"menu": {"open": "a", "save": "b", "quit": "Quit"}, "help": {"about": "d"}})");
    // Picks match the conflicts in the order listed: open, save, about. quit is no conflict
    // because the disk kept Quit, so the editor's C applies with no pick.
    const ReplayResult replayed =
        replayEdits(before, mine, theirs, {ReplayPick::Mine, ReplayPick::Theirs, ReplayPick::Mine});
    EXPECT_EQ(described(replayed.conflicts),
        (std::vector<std::string>{"menu/open Open A a", "menu/save Save B b", "help/about About D d"}));
    // open and about take the editor's text and save takes the disk's, as the three picks say.
    EXPECT_EQ(encoded(replayed.document),
        encoded(decoded(R"({"menu": {"open": "A", "save": "b", "quit": "C"}, "help": {"about": "D"}})")));
}

// A group neither side touched is the disk's own, shared rather than copied.
TEST(ReplayEdits, LeavesWhatTheEditorDidNotChangeSharedWithTheDisk)
{
    const Document before = decoded(base);
    const Document theirs = decoded(R"({"menu": {"open": "Open", "save": "Save", "quit": "Exit"}, "help": {"about": "About"}})");
    // Passing before as mine means the editor changed nothing, so only the disk's changes remain.
    const ReplayResult replayed = replayEdits(before, before, theirs);
    EXPECT_TRUE(replayed.conflicts.empty());
    // menu, which the disk changed, and help, which nobody changed, both come through as the
    // disk's own values.
    EXPECT_TRUE(replayed.document.find("menu")->sharesWith(*theirs.find("menu")));
    EXPECT_TRUE(replayed.document.find("help")->sharesWith(*theirs.find("help")));
}
