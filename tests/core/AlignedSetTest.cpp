// A source file ahead of its translations, opened with its groups matched by
// key, and strings nested in objects: what the grid shows, what typing
// creates, and what is written back.
#include "save/JsonWriter.h"
#include "state/FilePicker.h"
#include "state/MyHomePageState.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TESSALY_FIXTURES_DIR "/aligned/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The three files copied into a temporary folder, and the state that opens them.
struct AlignedSet {
    test::TempFolder folder;
    MyHomePageState state;
    QStringList messages;

    AlignedSet()
    {
        QObject::connect(&state, &MyHomePageState::messageShown, [this](const QString &text) { messages.append(text); });
    }

    QString path(const QString &name) { return folder.write(name, fixture(name)); }

    void load(const std::function<void()> &start)
    {
        test::StdoutCapture capture;  // the check's diagnostic lines
        QSignalSpy finished(&state, &MyHomePageState::loadFinished);
        start();
        ASSERT_TRUE(test::waitForSignal(finished));
    }

    // Opens the files strictly, which refuses them, then as "Open anyway" does.
    void openAnyway(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths.append(path(name));
        QSignalSpy offered(&state, &MyHomePageState::openAnywayOffered);
        load([&] { state.openFiles(paths); });
        ASSERT_FALSE(state.fileSetOpen());
        ASSERT_EQ(offered.count(), 1);
        load([&] { state.openAnyway(); });
        ASSERT_TRUE(state.fileSetOpen());
    }

    // Every row of the list: "H:group" or "S:key|cell|cell|..." ("-" for a missing cell).
    QStringList rows()
    {
        GroupListModel &model = *state.groupList();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            const int kind = model.data(at, GroupListModel::KindRole).toInt();
            if (kind == GroupListModel::Header) {
                rows.append("H:" + model.data(at, GroupListModel::GroupKeyRole).toString());
            } else if (kind == GroupListModel::String) {
                QStringList cells{model.data(at, GroupListModel::StringKeyRole).toString()};
                for (const QVariant &cell : model.data(at, GroupListModel::CellsRole).toList())
                    cells.append(cell.isNull() ? "-" : cell.toString());
                rows.append("S:" + cells.join('|'));
            }
        }
        return rows;
    }

    void expandAll()
    {
        for (int g = 0; g < state.groupList()->groupCount(); ++g)
            state.toggleGroup(g);
    }

    // Types the texts into the edit sheet of the string and saves them.
    void type(int groupIndex, const QStringList &path, const QStringList &texts)
    {
        state.editString(groupIndex, path);
        for (qsizetype i = 0; i < texts.size(); ++i)
            state.valueControllers()[i]->setText(texts[i]);
        state.saveChanges();
    }

    QByteArray saved(int file) { return encodeDocument((*state.documents())[std::size_t(file)]); }
};

}  // namespace

TEST(AlignedSet, RefusedByPositionItOpensByKeyWithEveryGroupAndNestedString)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json", "fr.json"});
    ASSERT_EQ(set.messages.size(), 1);
    EXPECT_EQ(set.messages[0], "Not supported: the files dont match\nfr.json has \"legacy\" where de.json has \"editor\""
                               " (group 2)");
    QAbstractItemModelTester tester(set.state.groupList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    set.expandAll();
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
    QAbstractItemModelTester tester(set.state.groupList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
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
    EXPECT_EQ(set.saved(0), fixture("en.json")) << "the source holds every string already";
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
    set.state.editString(0, {"link", "edit", "title"});
    EXPECT_EQ(set.state.sheetStringKey(), "link › edit › title");
    EXPECT_EQ(set.state.valueControllers()[1]->text(), "Link bearbeiten");

    set.state.deleteString(0, {"link", "edit", "title"});
    EXPECT_TRUE(set.state.hasUnsavedChanges());
    EXPECT_EQ(set.rows().mid(0, 5), (QStringList{
                                        "H:menu",
                                        "S:open|Open|Öffnen",
                                        "S:link › create|Create link|Link erstellen",
                                        "S:link › edit › hint|Paste {url}|-",
                                        "S:close|Close|Schließen",
                                    }));
    // de's emptied object stays, and shows nothing of its own.
    EXPECT_TRUE(set.saved(1).contains("\"edit\": {}"));
    set.state.deleteString(0, {"link", "edit", "hint"});
    EXPECT_EQ(set.rows()[3], "S:link › edit|-|-") << "an emptied object of the source stays as a read-only string";

    // A dot is part of a key, never a separator.
    set.state.rowAddNewGroupOrString(0);
    set.state.stringKeyController()->setText("link.create");
    set.state.valueControllers()[0]->setText("Dotted");
    set.state.addGroupOrString();
    EXPECT_EQ(set.rows().mid(2, 4), (QStringList{"S:link › create|Create link|Link erstellen", "S:link › edit|-|-",
                                        "S:close|Close|Schließen", "S:link.create|Dotted|"}));
}

TEST(AlignedSet, FilesJoinedByKeyBringTheirOwnGroups)
{
    AlignedSet set;
    set.openAnyway({"en.json", "de.json"});
    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(QStringList{set.path("fr.json")}));
    QSignalSpy joined(&set.state, &MyHomePageState::addLanguageFinished);
    {
        test::StdoutCapture capture;
        set.state.addLanguage();
        ASSERT_TRUE(test::waitForSignal(joined));
    }
    EXPECT_TRUE(set.messages.size() == 1) << "only the refusal before: " << set.messages.join('/').toStdString();
    EXPECT_EQ(set.state.fileNames(), (QStringList{"en.json", "de.json", "fr.json"}));
    const QStringList rows = set.rows();
    EXPECT_EQ(rows.filter("H:"), (QStringList{"H:menu", "H:editor", "H:help", "H:legacy"}));
}

TEST(AlignedSet, TheCommandLineToolOpensByKeyWithAlign)
{
    AlignedSet set;
    const QStringList paths{set.path("en.json"), set.path("de.json"), set.path("fr.json")};
    QProcess strict, aligned;
    strict.start(QStringLiteral(TESSALY_CLI), QStringList{"check"} + paths);
    aligned.start(QStringLiteral(TESSALY_CLI), QStringList{"resave", "--align"} + paths);
    ASSERT_TRUE(strict.waitForFinished(30000) && aligned.waitForFinished(30000));
    EXPECT_EQ(strict.exitCode(), 1);
    EXPECT_EQ(aligned.exitCode(), 0) << aligned.readAllStandardError().toStdString();
    EXPECT_EQ(set.folder.read("fr.json.1.json"), fixture("fr.json"));
}
