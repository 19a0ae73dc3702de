// A source file ahead of its translations, opened with its groups matched by
// key, and strings nested in objects: what the grid shows, what typing
// creates, and what is written back.
#include "state/platform/FilePicker.h"

#include "AlignedFixture.h"

#include <QAbstractItemModelTester>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tessaly;
using test::AlignedSet;
using test::fixture;


// Opening by position is refused because fr has "legacy" where de has "editor". openAnyway then
// opens the set with groups matched by key, and the refusal is the only notice.
TEST(AlignedSet, RefusedByPositionItOpensByKeyWithEveryGroupAndNestedString)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    ASSERT_EQ(set.messages.size(), 1);
    // Groups are counted from 1 in the message, so "group 2" is the second group.
    EXPECT_EQ(set.messages[0], "Not supported: the files dont match\nfr.json has \"legacy\" where de.json has \"editor\""
                               " (group 2)");
    QAbstractItemModelTester tester(set.state.list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Expands every group, so rows() lists each string and not only the group headers.
    set.expandAll();
    // "H:" marks a group header. "S:" marks a string: its key path joined by " › ", then one cell
    // per file, with "-" where a file lacks the string. legacy comes last, and only fr has a text
    // in it.
    EXPECT_EQ(set.rows(), (QStringList{
                              "H:menu",
                              "S:open|Open|Öffnen|Ouvrir",
                              "S:link › create|Create link|Link erstellen|-",
                              "S:link › edit › title|Edit link|Link bearbeiten|-",
                              "S:link › edit › hint|Paste {url}|-|-",
                              "S:close|Close|Schließen|Fermer",
                              "H:editor",
                              "S:undo|Undo|Rückgängig|Annuler",
                              "S:redo|Redo|-|Rétablir",
                              "H:help",
                              "S:about|About|-|-",
                              "S:manual|Manual|-|-",
                              "H:legacy",
                              "S:old|-|-|Ancien",
                          }));

    // Nothing changed: every file is written back as it was read.
    for (int file = 0; file < 3; ++file)
        EXPECT_EQ(set.saved(file), fixture(QStringList{"en.json", "de.json", "fr.json"}[file])) << file;
}

TEST(AlignedSet, TypingCreatesWhatAFileLacksWhereItBelongs)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    QAbstractItemModelTester tester(set.state.list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    set.expandAll();

    // A group de and fr lack: each gets it right after the nearest group before it that it has.
    set.type(2, {"about"}, {"About", "Über", "À propos"});
    // Nested objects fr lacks, created at the end of their parents; de only
    // lacks the last key.
    set.type(0, {"link", "edit", "hint"}, {"Paste {url}", "{url} einfügen", "Coller {url}"});
    // An existing nested text is replaced where it stands; an empty field of
    // a missing string creates nothing.
    set.type(0, {"link", "create"}, {"Create link", "Link anlegen", ""});
    // A group only a later file holds; the other files stay without it.
    set.type(3, {"old"}, {"", "", "Vieux"});

    // In de, "hint" is added at the end of link/edit and "create" is replaced where it stands.
    // help, which de lacked, is placed right after editor, the nearest earlier group de has.
    EXPECT_EQ(set.saved(1), QByteArray(R"({
    "menu": {
        "open": "Öffnen",
        "link": {
            "create": "Link anlegen",
            "edit": {
                "title": "Link bearbeiten",
                "hint": "{url} einfügen"
            }
        },
        "close": "Schließen"
    },
    "editor": {
        "undo": "Rückgängig"
    },
    "help": {
        "about": "Über"
    }
})"));
    // fr lacked link altogether, so link › edit › hint is created at the end of menu, after close.
    // fr's own legacy stays between menu and editor, and help is created after editor.
    EXPECT_EQ(set.saved(2), QByteArray(R"({
    "menu": {
        "open": "Ouvrir",
        "close": "Fermer",
        "link": {
            "edit": {
                "hint": "Coller {url}"
            }
        }
    },
    "legacy": {
        "old": "Vieux"
    },
    "editor": {
        "undo": "Annuler",
        "redo": "Rétablir"
    },
    "help": {
        "about": "À propos"
    }
})"));
    // The texts typed for en were already en's texts, so en's bytes do not change.
    EXPECT_EQ(set.saved(0), fixture("en.json")) << "the source holds every string already";
    // The grid reflects the typed texts: the hint row now has a text in every file.
    EXPECT_EQ(set.rows().mid(0, 6), (QStringList{
                                        "H:menu",
                                        "S:open|Open|Öffnen|Ouvrir",
                                        "S:link › create|Create link|Link anlegen|-",
                                        "S:link › edit › title|Edit link|Link bearbeiten|-",
                                        "S:link › edit › hint|Paste {url}|{url} einfügen|Coller {url}",
                                        "S:close|Close|Schließen|Fermer",
                                    }));
}

TEST(AlignedSet, ANestedStringIsEditedAndDeletedLikeAnyOther)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json"});
    set.expandAll();
    // A three-key path addresses a nested string, and stringKey joins the path with " › ".
    set.state.editController()->open(0, {"link", "edit", "title"});
    EXPECT_EQ(set.state.editController()->stringKey(), "link › edit › title");
    EXPECT_EQ(set.state.sheetFields()->valueControllerList()[1]->text(), "Link bearbeiten");

    // The string is removed from both files at once, which leaves the set unsaved.
    set.state.editor()->deleteItem(0, {"link", "edit", "title"});
    EXPECT_TRUE(set.state.set()->hasUnsavedChanges());
    EXPECT_EQ(set.rows().mid(0, 5), (QStringList{
                                        "H:menu",
                                        "S:open|Open|Öffnen",
                                        "S:link › create|Create link|Link erstellen",
                                        "S:link › edit › hint|Paste {url}|-",
                                        "S:close|Close|Schließen",
                                    }));
    // de's emptied object stays, and shows nothing of its own.
    EXPECT_TRUE(set.saved(1).contains("\"edit\": {}"));
    set.state.editor()->deleteItem(0, {"link", "edit", "hint"});
    // After hint is deleted too, en's link/edit object is empty. It is listed under its own path
    // with no text in any file.
    EXPECT_EQ(set.rows()[3], "S:link › edit|-|-") << "an emptied object of the source stays as a read-only string";

    // A dot is part of a key, never a separator.
    set.state.addController()->openForString(0);
    set.state.sheetFields()->stringKeyController()->setText("link.create");
    set.state.sheetFields()->valueControllerList()[0]->setText("Dotted");
    set.state.addController()->add();
    // The dotted key is added as one key at the end of menu, separate from link › create.
    EXPECT_EQ(set.rows().mid(2, 4), (QStringList{"S:link › create|Create link|Link erstellen", "S:link › edit|-|-",
                                        "S:close|Close|Schließen", "S:link.create|Dotted|"}));
}

TEST(AlignedSet, FilesJoinedByKeyBringTheirOwnGroups)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json"});
    // fr.json is joined to a set that was opened by key.
    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(QStringList{set.path("fr.json")}));
    QSignalSpy joined(set.state.loader(), &LoadController::addLanguageFinished);
    {
        test::StdoutCapture capture;
        set.state.loader()->addLanguage();
        ASSERT_TRUE(test::waitForSignal(joined));
    }
    // The one message is the refusal from openAnyway. Joining fr by key adds no refusal, even
    // though fr has a group that the others lack.
    EXPECT_TRUE(set.messages.size() == 1) << "only the refusal before: " << set.messages.join('/').toStdString();
    EXPECT_EQ(set.state.set()->fileNameList(), (QStringList{"en.json", "de.json", "fr.json"}));
    const QStringList rows = set.rows();
    // fr's own legacy group joins the grid after the groups of the open files.
    EXPECT_EQ(rows.filter("H:"), (QStringList{"H:menu", "H:editor", "H:help", "H:legacy"}));
}

// TESSALY_CLI holds the path of the command-line tool. check compares the files by position and
// fails. resave --align matches the groups by key and writes each file back.
TEST(AlignedSet, TheCommandLineToolOpensByKeyWithAlign)
{
    AlignedSet set;
    const QStringList paths{set.path("en.json"), set.path("de.json"), set.path("fr.json")};
    QProcess strict, aligned;
    strict.start(QStringLiteral(TESSALY_CLI), QStringList{"check"} + paths);
    aligned.start(QStringLiteral(TESSALY_CLI), QStringList{"resave", "--align"} + paths);
    // Each process gets 30 seconds. If strict does not finish in time, the second wait is skipped
    // and the assertion fails.
    ASSERT_TRUE(strict.waitForFinished(30000) && aligned.waitForFinished(30000));
    EXPECT_EQ(strict.exitCode(), 1);
    EXPECT_EQ(aligned.exitCode(), 0) << aligned.readAllStandardError().toStdString();
    // The resaved copy of fr, written as fr.json.1.json, has the same bytes as the fixture.
    EXPECT_EQ(set.folder.read("fr.json.1.json"), fixture("fr.json"));
}
