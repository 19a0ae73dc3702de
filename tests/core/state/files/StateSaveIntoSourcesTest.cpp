// Saving from the window into the sources, with its review, and the .1.json
// save's question before it writes over an output that changed on disk.

#include "StateTestSupport.h"

#include "save/save_all.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace tessaly;

namespace {

const QByteArray en = "{\n  \"menu\": {\n    \"open\": \"Open\",\n    \"quit\": \"Quit\"\n  }\n}\n";
const QByteArray de = "{\r\n\t\"menu\": {\r\n\t\t\"open\": \"\\u00d6ffnen\",\r\n\t\t\"quit\": \"Beenden\"\r\n\t}\r\n}";

// en.json and de.json in two layouts of their own, opened from disk.
struct OpenSet {
    test::TempFolder folder;
    MyHomePageState state;
    QSignalSpy messages{state.notices(), &Notices::messageShown};

    OpenSet()
    {
        EXPECT_TRUE(test::openFromDisk(state, {folder.write("en.json", en), folder.write("de.json", de)}));
    }

    int menu() const { return state.set()->groupIndex(QStringLiteral("menu")); }

    // One row of the review as a line: what it says, as the sheet shows it.
    QString row(int at) const
    {
        const ReviewRowsModel &rows = *state.sourceSave()->rows();
        const QModelIndex index = rows.index(at);
        if (rows.data(index, ReviewRowsModel::KindRole).toInt() == ReviewRowsModel::FileRow)
            return rows.data(index, ReviewRowsModel::FileNameRole).toString();
        QStringList parts{rows.data(index, ReviewRowsModel::ChangeRole).toString()};
        for (const int role : {ReviewRowsModel::OldPathRole, ReviewRowsModel::PathRole, ReviewRowsModel::OldTextRole,
                 ReviewRowsModel::NewTextRole}) {
            if (const QString part = rows.data(index, role).toString(); !part.isEmpty())
                parts.append(part);
        }
        return "  " + parts.join(" | ");
    }

    QStringList review()
    {
        QSignalSpy requested(state.sourceSave(), &SourceSaveReview::sheetRequested);
        state.sourceSave()->request();
        if (!test::waitForSignal(requested))
            return {"<no review>"};
        QStringList lines;
        for (int i = 0; i < state.sourceSave()->rows()->rowCount(); ++i)
            lines.append(row(i));
        return lines;
    }

    QString confirm()
    {
        QSignalSpy finished(state.saver(), &SaveController::saveFinished);
        state.sourceSave()->confirm();
        EXPECT_TRUE(state.saver()->saving());
        EXPECT_FALSE(state.saver()->saveIntoSourcesEnabled()) << "two saves never overlap";
        return test::waitForSignal(finished) ? finished.first().first().toString() : QStringLiteral("<no end>");
    }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().first().toString(); }
};

}  // namespace

// A scripted session: the review lists each change of each file, the
// confirm writes exactly those into the sources in their own layouts, and
// the work counts as saved. A second save writes only the file it changes.
TEST(StateSaveIntoSources, ReviewsThenWritesTheChangesIntoEachFileInItsOwnLayout)
{
    OpenSet set;
    QAbstractItemModelTester tester(set.state.sourceSave()->rows());
    EXPECT_FALSE(set.state.saver()->saveIntoSourcesEnabled()) << "nothing to write yet";
    SetEditor &editor = *set.state.editor();
    ASSERT_TRUE(editor.editString(set.menu(), {"open"}, {"Open…", "Öffnen"}, "open").done);
    ASSERT_TRUE(editor.addString(set.menu(), {"save"}, {"Save", "Speichern"}).done);
    editor.deleteItem(set.menu(), {"quit"});
    ASSERT_TRUE(editor.addGroup("help", "about", {"About", ""}).done);
    EXPECT_TRUE(set.state.saver()->saveIntoSourcesEnabled());

    EXPECT_EQ(set.review(), (QStringList{
                                "en.json",
                                "  string changed | \"menu\" › \"open\" | Open | Open…",
                                "  string deleted | \"menu\" › \"quit\" | Quit",
                                "  string added | \"menu\" › \"save\" | Save",
                                "  group added | \"help\"",
                                "  string added | \"help\" › \"about\" | About",
                                "de.json",
                                "  string deleted | \"menu\" › \"quit\" | Beenden",
                                "  string added | \"menu\" › \"save\" | Speichern",
                                "  group added | \"help\"",
                                "  string added | \"help\" › \"about\"",
                            }));
    EXPECT_EQ(set.state.sourceSave()->summary(), "9 changes in 2 files");
    EXPECT_EQ(set.folder.read("en.json"), en) << "the review writes nothing";

    EXPECT_EQ(set.confirm(), QString());
    EXPECT_EQ(set.folder.read("en.json"),
        "{\n  \"menu\": {\n    \"open\": \"Open…\",\n    \"save\": \"Save\"\n  },\n"
        "  \"help\": {\n    \"about\": \"About\"\n  }\n}\n");
    EXPECT_EQ(set.folder.read("de.json"),
        "{\r\n\t\"menu\": {\r\n\t\t\"open\": \"\\u00d6ffnen\",\r\n\t\t\"save\": \"Speichern\"\r\n\t},\r\n"
        "\t\"help\": {\r\n\t\t\"about\": \"\"\r\n\t}\r\n}");
    EXPECT_EQ(set.folder.entries(), (QStringList{"de.json", "en.json"})) << "no .1.json, no temporary left";
    EXPECT_EQ(set.lastMessage(), "Saved into en.json and de.json");
    EXPECT_FALSE(set.state.set()->isModified()) << "the sources hold the work";
    EXPECT_FALSE(set.state.saver()->saveIntoSourcesEnabled());

    // What was written is what the next save starts from.
    ASSERT_TRUE(editor.editString(set.menu(), {"save"}, {"Save", "Sichern"}, "save").done);
    EXPECT_EQ(set.review(), (QStringList{"de.json", "  string changed | \"menu\" › \"save\" | Speichern | Sichern"}));
    EXPECT_EQ(set.confirm(), QString());
    EXPECT_EQ(set.lastMessage(), "Saved into de.json");
    EXPECT_TRUE(set.folder.read("de.json").contains("\"Sichern\""));
    EXPECT_TRUE(set.folder.read("en.json").endsWith("}\n}\n"));

    // Undone, the documents differ from the sources again.
    editor.undo();
    EXPECT_TRUE(set.state.set()->isModified());
    EXPECT_TRUE(set.state.saver()->saveIntoSourcesEnabled());
}

// Escape leaves the sheet with nothing written; an edit undone to what the
// sources hold has nothing to review.
TEST(StateSaveIntoSources, DismissedOrWithNothingChangedWritesNothing)
{
    OpenSet set;
    ASSERT_TRUE(set.state.editor()->editString(set.menu(), {"open"}, {"Open…", "Öffnen"}, "open").done);
    EXPECT_EQ(set.review().size(), 2);
    set.state.sourceSave()->dismiss();
    set.state.sourceSave()->confirm();
    EXPECT_FALSE(set.state.saver()->saving()) << "a dismissed review has nothing to confirm";
    EXPECT_EQ(set.folder.read("en.json"), en);

    ASSERT_TRUE(set.state.editor()->editString(set.menu(), {"open"}, {"Open", "Öffnen"}, "open").done);
    ASSERT_TRUE(set.state.saver()->saveIntoSourcesEnabled()) << "another revision than the sources'";
    set.state.sourceSave()->request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !set.state.sourceSave()->preparing(); }));
    EXPECT_EQ(set.lastMessage(), "No file has changed since it was read or saved: there is nothing to write");
}

// A source changed on disk since it was read: the save refuses and writes no
// file, and the window offers to reload it. A failed write says which file
// and that no file changed. Either way the work stays unsaved.
TEST(StateSaveIntoSources, RefusesOverAChangeOnDiskAndReportsAFailedWrite)
{
    OpenSet set;
    ASSERT_TRUE(set.state.editor()->editString(set.menu(), {"open"}, {"Open…", "Öffnen…"}, "open").done);
    EXPECT_EQ(set.review().size(), 4);
    const QByteArray pulled = "{\"menu\": {\"open\": \"Open\", \"quit\": \"Exit\"}}";
    set.folder.write("en.json", pulled);

    EXPECT_EQ(set.confirm(), "Not saved: en.json changed on disk since it was last read or saved; no file was changed");
    EXPECT_EQ(set.folder.read("en.json"), pulled);
    EXPECT_EQ(set.folder.read("de.json"), de);
    EXPECT_EQ(set.state.set()->disk()->changedSources(), QList<int>{0});
    EXPECT_TRUE(set.state.reloader()->reloadEnabled());
    EXPECT_TRUE(set.state.set()->isModified());

    // Until it is reloaded, the review says so instead of listing.
    set.state.sourceSave()->request();
    EXPECT_EQ(set.lastMessage(), "Not saved: en.json changed on disk since it was read; reload first, with your edits kept");

    OpenSet failing;
    ASSERT_TRUE(failing.state.editor()->editString(failing.menu(), {"open"}, {"Open…", "Öffnen…"}, "open").done);
    EXPECT_EQ(failing.review().size(), 4);
    test::limitFileSize(16);
    const QString error = failing.confirm();
    test::limitFileSize(RLIM_INFINITY);
    EXPECT_EQ(error, "Could not save en.json: File too large; no file was changed");
    EXPECT_EQ(failing.lastMessage(), error);
    EXPECT_EQ(failing.folder.read("en.json"), en);
    EXPECT_EQ(failing.folder.entries(), (QStringList{"de.json", "en.json"}));
    EXPECT_TRUE(failing.state.set()->isModified());
    EXPECT_TRUE(failing.state.saver()->saveIntoSourcesEnabled()) << "the next try may succeed";
}

// "save" writes over no output that changed on disk since it was read or
// written without asking: cancelled, nothing is written; allowed, it is.
TEST(StateSaveIntoSources, TheDotOneSaveAsksBeforeWritingOverAnOutputChangedOnDisk)
{
    OpenSet set;
    SaveController &saver = *set.state.saver();
    const auto save = [&] {
        QSignalSpy asked(&saver, &SaveController::overwriteRequested);
        saver.save();
        return test::waitForSignal(asked);
    };
    set.state.editor()->deleteItem(set.menu(), {"quit"});
    QSignalSpy finished(&saver, &SaveController::saveFinished);
    saver.save();
    ASSERT_TRUE(test::waitForSignal(finished));
    ASSERT_EQ(finished.takeFirst().first().toString(), QString()) << "its own outputs it writes over";

    set.state.editor()->deleteItem(set.menu(), {"open"});
    set.folder.write("de.json.1.json", "{\"menu\": {}}");
    ASSERT_TRUE(save());
    EXPECT_EQ(saver.overwriteQuestion(),
        "de.json.1.json changed on disk, not by this window. Write over it with the texts of the editor?");
    EXPECT_TRUE(saver.saving());
    saver.cancelOverwrite();
    ASSERT_TRUE(test::waitForSignal(finished));
    EXPECT_EQ(finished.takeFirst().first().toString(), "Not saved: " + set.folder.path("de.json.1.json")
            + " changed on disk since it was last read or saved; no file was changed");
    EXPECT_EQ(saver.overwriteQuestion(), QString());
    EXPECT_EQ(set.folder.read("de.json.1.json"), "{\"menu\": {}}");
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());

    ASSERT_TRUE(save());
    saver.overwrite();
    ASSERT_TRUE(test::waitForSignal(finished));
    EXPECT_EQ(finished.takeFirst().first().toString(), QString());
    EXPECT_EQ(set.folder.read("de.json.1.json"), "{\n    \"menu\": {}\n}");
    EXPECT_FALSE(set.state.set()->hasUnsavedChanges());
    EXPECT_EQ(set.folder.read("de.json"), de) << "the sources are left alone";
}
