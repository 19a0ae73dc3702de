// The translation set announces each change to its documents exactly: what
// the list, its flags and the counts follow.

#include "state/set/TranslationSet.h"

#include "edit/PathSnapshot.h"
#include "state/set/DocumentRevision.h"

#include "DocumentBuilder.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// en and de: de lacks "close" and the group "extra" is en's alone.
std::vector<Document> twoLanguages()
{
    // Menu is group 0 and errors is group 1. In menu, title is at position 0, open at 1 and close
    // at 2, which are the positions the expected announcements below refer to.
    return {
        test::makeDocument({
            {"menu", {{"title", text("Hello")}, {"open", text("Open")}, {"close", text("Close")}}},
            {"errors", {{"e1", text("Error")}}},
        }),
        test::makeDocument({
            {"menu", {{"title", text("Hallo")}, {"open", text("Öffnen")}}},
            {"errors", {{"e1", text("Fehler")}}},
        }),
    };
}

// Every signal the set sent, as one line each, in order.
class Announcements {
public:
    // Each handler formats its signal's arguments into the line the cases compare, so one edit's
    // signals can be checked together, in the order they came.
    explicit Announcements(TranslationSet &set)
    {
        const auto record = [this](const QString &line) { m_lines.append(line); };
        QObject::connect(&set, &TranslationSet::groupsInserted, [=](int first, int count) {
            record(QStringLiteral("groupsInserted %1 %2").arg(first).arg(count));
        });
        QObject::connect(&set, &TranslationSet::groupsRemoved, [=](int first, int count) {
            record(QStringLiteral("groupsRemoved %1 %2").arg(first).arg(count));
        });
        QObject::connect(&set, &TranslationSet::groupRenamed,
            [=](int group) { record(QStringLiteral("groupRenamed %1").arg(group)); });
        // The removed count carries a minus sign and the inserted count a plus: "stringsReplaced 0
        // 1 -1 +0" is group 0, position 1, one string removed, none inserted.
        QObject::connect(&set, &TranslationSet::stringsReplaced, [=](int group, int position, int removed, int inserted) {
            record(QStringLiteral("stringsReplaced %1 %2 -%3 +%4").arg(group).arg(position).arg(removed).arg(inserted));
        });
        QObject::connect(&set, &TranslationSet::textsChanged,
            [=](int group, int position) { record(QStringLiteral("textsChanged %1 %2").arg(group).arg(position)); });
        QObject::connect(&set, &TranslationSet::filesJoined,
            [=](int count) { record(QStringLiteral("filesJoined %1").arg(count)); });
        QObject::connect(&set, &TranslationSet::documentsReplaced, [=] { record(QStringLiteral("documentsReplaced")); });
    }

    // Hands back the lines so far and empties the list, so each check sees only what came after
    // the previous take.
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    QStringList m_lines;
};

}  // namespace

TEST(TranslationSet, EachEditAnnouncesWhatItChanged)
{
    const struct {
        const char *name;
        std::function<void(TranslationSet &)> edit;
        QStringList announced;
    } cases[] = {
        {"remove a string", [](TranslationSet &set) { set.removeString("menu", {"open"}); },
            {"stringsReplaced 0 1 -1 +0"}},
        {"remove the lead's last string", [](TranslationSet &set) { set.removeString("menu", {"close"}); },
            {"stringsReplaced 0 2 -1 +0"}},
        {"add a string", [](TranslationSet &set) { set.addString("menu", {"quit"}, {"Quit", "Beenden"}); },
            {"stringsReplaced 0 3 -0 +1"}},
        {"add a nested string", [](TranslationSet &set) { set.addString("errors", {"net", "down"}, {"Down", ""}); },
            {"stringsReplaced 1 1 -0 +1"}},
        {"store texts", [](TranslationSet &set) { set.storeTexts("menu", {"open"}, {"Open!", "Öffnen!"}); },
            {"textsChanged 0 1"}},
        {"a text into the file that lacked it", [](TranslationSet &set) { set.storeTexts("menu", {"close"}, {"Close", "Schließen"}); },
            {"textsChanged 0 2"}},
        {"many strings' texts, each string once", [](TranslationSet &set) {
             // Three texts but two strings: both texts of menu/open make one "textsChanged 0 1",
             // and errors/e1 makes "textsChanged 1 0".
             set.storeTexts(std::vector<PlacedText>{{0, "menu", {"open"}, "Open!"}, {1, "menu", {"open"}, "Öffnen!"},
                 {1, "errors", {"e1"}, "Fehler!"}});
         },
            {"textsChanged 0 1", "textsChanged 1 0"}},
        {"many texts, one a string the grid lacked", [](TranslationSet &set) {
             // "quit" is no string of the grid yet, so it is announced as stringsReplaced with
             // position -1 and nothing removed or inserted, beside the ordinary textsChanged for
             // e1.
             set.storeTexts(std::vector<PlacedText>{{0, "menu", {"quit"}, "Quit"}, {1, "errors", {"e1"}, "Fehler!"}});
         },
            {"stringsReplaced 0 -1 -0 +0", "textsChanged 1 0"}},
        {"rename a string", [](TranslationSet &set) { set.renameString("menu", {"title"}, "heading"); },
            {"textsChanged 0 0"}},
        {"add a group", [](TranslationSet &set) { set.addGroup("help", QStringLiteral("about"), {"About", "Über"}); },
            {"groupsInserted 2 1"}},
        {"rename a group", [](TranslationSet &set) { set.renameGroup("errors", "problems"); }, {"groupRenamed 1"}},
        {"remove a group", [](TranslationSet &set) { set.removeGroup("menu"); }, {"groupsRemoved 0 1"}},
        // A string of no group of the grid changes the documents, and nothing the grid shows.
        {"a string of no group", [](TranslationSet &set) { set.removeString("nowhere", {"x"}); }, {}},
    };
    // Each case gets a freshly opened set. The announcements are connected after open, so open's
    // own documentsReplaced is never among a case's lines.
    for (const auto &c : cases) {
        TranslationSet set;
        set.open(fileSetOf({"en.json", "de.json"}), twoLanguages());
        Announcements announcements(set);
        c.edit(set);
        EXPECT_EQ(announcements.take(), c.announced) << c.name;
    }
}

TEST(TranslationSet, ARestoredSnapshotAnnouncesTheStringComingBackWhereItWas)
{
    TranslationSet set;
    set.open(fileSetOf({"en.json", "de.json"}), twoLanguages());
    Announcements announcements(set);
    // The snapshot is taken while "open" still stands at position 1, so restoring it puts the
    // string back there rather than at the end.
    const PathSnapshot before(*set.documents(), "menu", {"open"});
    set.removeString("menu", {"open"});
    set.restore(before);
    EXPECT_EQ(announcements.take(), (QStringList{"stringsReplaced 0 1 -1 +0", "stringsReplaced 0 1 -0 +1"}));
    EXPECT_EQ(set.index().stringPath(0, 1), (KeyPath{"open"}));

    // A string an edit created goes again.
    const PathSnapshot none(*set.documents(), "menu", {"quit"});
    // The snapshot of "quit" was taken before it existed, so restoring it removes the string added
    // at position 3, after title, open and close, and the count falls back to 3.
    set.addString("menu", {"quit"}, {"Quit", ""});
    set.restore(none);
    EXPECT_EQ(announcements.take(), (QStringList{"stringsReplaced 0 3 -0 +1", "stringsReplaced 0 3 -1 +0"}));
    EXPECT_EQ(set.index().stringCount(0), 3u);
}

TEST(TranslationSet, OpeningJoiningAndDroppingReplaceWhatTheyMust)
{
    TranslationSet set;
    QSignalSpy files(&set, &TranslationSet::filesChanged);
    Announcements announcements(set);
    // Opening replaces everything at once: one documentsReplaced and one filesChanged, with no
    // per-group or per-string signals.
    set.open(fileSetOf({"/lang/en.json", "/lang/de.json"}), twoLanguages(), GroupMatching::ByKey);
    EXPECT_EQ(announcements.take(), QStringList{"documentsReplaced"});
    EXPECT_EQ(files.count(), 1);
    EXPECT_EQ(set.fileNameList(), (QStringList{"en.json", "de.json"}));

    // A file that brings a group the set lacks: its cells, then its group at the end.
    set.join(fileSetOf({"/lang/fr.json"}),
        {test::makeDocument({{"menu", {{"title", text("Bonjour")}}}, {"extra", {{"x", text("X")}}}})});
    // Group "extra" lands at index 2, after menu and errors. Fr's menu joins the existing group,
    // so only one group is inserted.
    EXPECT_EQ(announcements.take(), (QStringList{"filesJoined 1", "groupsInserted 2 1"}));
    EXPECT_EQ(set.fileCount(), 3);
    EXPECT_EQ(set.groupKey(2), QStringLiteral("extra"));

    // The serial is read before the drop so the check can show that dropping gives the set a new
    // one.
    const quint64 serial = set.serial();
    set.drop();
    EXPECT_EQ(announcements.take(), QStringList{"documentsReplaced"});
    EXPECT_FALSE(set.isOpen());
    EXPECT_EQ(set.documents(), nullptr);
    EXPECT_EQ(set.index().groupCount(), 0u);
    EXPECT_NE(set.serial(), serial);
    EXPECT_FALSE(set.isModified());
}
