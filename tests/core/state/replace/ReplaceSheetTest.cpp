// The find and replace sheet: it starts over the translations shown, its
// preview lists what the query would change, nothing changes until the
// preview shown is confirmed, and one undo takes the whole replace back.

#include "StateTestSupport.h"

#include "DocumentBuilder.h"
#include "state/notices/Notices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

struct ReplaceSet {
    MyHomePageState state;
    ReplaceController &replacer = *state.replacer();

    ReplaceSet()
    {
        test::openDocuments(state, {"/p/en.json", "/p/de.json", "/p/fr.json"},
            {
                test::makeDocument({{"menu", {{"open", text("Open file")}, {"files", text("Files")}}}}),
                test::makeDocument({{"menu", {{"open", text("Datei öffnen")}, {"files", text("Dateien")}}}}),
                test::makeDocument({{"menu", {{"open", text("Ouvrir le fichier")}, {"files", text("Fichiers")}}}}),
            });
    }

    // The preview's rows as "file|place|before → after".
    QStringList preview() const
    {
        const ReplacePreview &rows = *replacer.preview();
        QStringList lines;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex at = rows.index(row);
            lines.append(QStringLiteral("%1|%2|%3 → %4")
                    .arg(at.data(ReplacePreview::FileNameRole).toString(), at.data(ReplacePreview::PlaceRole).toString(),
                        at.data(ReplacePreview::BeforeRole).toString(), at.data(ReplacePreview::AfterRole).toString()));
        }
        return lines;
    }

    QString textAt(int file, const char *key) const
    {
        const JsonValue *menu = (*state.set()->documents())[std::size_t(file)].find("menu");
        return QString::fromStdString(std::string(menu->asObject().find(key)->scalar()));
    }
};

}  // namespace

TEST(ReplaceSheet, PreviewsThenReplacesInTheChosenLanguagesAsOneStep)
{
    ReplaceSet set;
    set.state.languages()->setShown(2, false);
    QSignalSpy requested(&set.replacer, &ReplaceController::sheetRequested);
    set.replacer.start("datei");
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(set.replacer.choices().size(), 2) << "the languages shown";
    EXPECT_EQ(set.preview(), (QStringList{"de.json|menu › open|Datei öffnen →  öffnen", "de.json|menu › files|Dateien → en"}))
        << "the translations shown, not the source; ignoring case by default";
    EXPECT_EQ(set.replacer.summary(), "2 texts in 1 file");

    // Whole words only, and a replacement: the preview follows, nothing changes yet.
    set.replacer.setWholeWords(true);
    set.replacer.setReplacement("Dokument");
    EXPECT_FALSE(set.replacer.canReplace()) << "the preview is not up to date";
    EXPECT_FALSE(set.replacer.replace()) << "a changed query shows its preview before it replaces";
    EXPECT_EQ(set.preview(), QStringList{"de.json|menu › open|Datei öffnen → Dokument öffnen"});
    EXPECT_EQ(set.textAt(1, "open"), "Datei öffnen");

    QSignalSpy messages(set.state.notices(), &Notices::messageShown);
    ASSERT_TRUE(set.replacer.canReplace());
    ASSERT_TRUE(set.replacer.replace());
    EXPECT_EQ(set.textAt(1, "open"), "Dokument öffnen");
    EXPECT_EQ(set.textAt(1, "files"), "Dateien");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(set.replacer.summary(), "No match") << "the preview shows what is left";

    set.state.editor()->undo();
    EXPECT_EQ(set.textAt(1, "open"), "Datei öffnen") << "one undo takes the replace back";
    EXPECT_FALSE(set.state.editor()->canUndo());
}

TEST(ReplaceSheet, KeysAreEveryFilesAndAClashIsRefused)
{
    ReplaceSet set;
    set.replacer.start("open");
    set.replacer.setInKeys(true);
    set.replacer.setReplacement("files");
    set.replacer.updatePreview();
    EXPECT_EQ(set.preview(), QStringList{"all files|menu › open|open → files"});
    EXPECT_FALSE(set.replacer.refusal().isEmpty());
    EXPECT_FALSE(set.replacer.canReplace());
    EXPECT_FALSE(set.replacer.replace());
    EXPECT_EQ(set.textAt(0, "open"), "Open file") << "nothing renamed";

    set.replacer.setReplacement("openFile");
    set.replacer.updatePreview();
    ASSERT_TRUE(set.replacer.replace());
    const JsonObject &menu = (*set.state.set()->documents())[2].find("menu")->asObject();
    EXPECT_TRUE(menu.contains("openFile"));
    EXPECT_FALSE(menu.contains("open"));
}

// Typing the query changes the preview's rows in place, adds and removes
// them at the end: the list keeps the rows it built instead of building a
// screenful again at each key.
TEST(ReplaceSheet, ThePreviewFollowsTheQueryRowByRow)
{
    ReplaceSet set;
    QAbstractItemModelTester tester(set.replacer.preview(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    set.replacer.start("fi");
    EXPECT_EQ(set.preview(),
        (QStringList{"fr.json|menu › open|Ouvrir le fichier → Ouvrir le chier", "fr.json|menu › files|Fichiers → chiers"}));
    QSignalSpy resets(set.replacer.preview(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(set.replacer.preview(), &QAbstractItemModel::dataChanged);
    const struct {
        const char *needle;
        QStringList rows;
    } steps[] = {
        {"fic", {"fr.json|menu › open|Ouvrir le fichier → Ouvrir le hier", "fr.json|menu › files|Fichiers → hiers"}},
        {"fichier ", {}},
        {"le", {"fr.json|menu › open|Ouvrir le fichier → Ouvrir  fichier"}},
        {"ei", {"de.json|menu › open|Datei öffnen → Dat öffnen", "de.json|menu › files|Dateien → Daten"}},
    };
    for (const auto &step : steps) {
        set.replacer.setNeedle(step.needle);
        set.replacer.updatePreview();
        EXPECT_EQ(set.preview(), step.rows) << step.needle;
    }
    EXPECT_EQ(resets.size(), 0);
    set.replacer.setNeedle("eiX");
    set.replacer.setNeedle("ei");
    changed.clear();
    set.replacer.updatePreview();
    EXPECT_EQ(changed.size(), 0) << "the same changes again read no row again";
}

// Beyond the texts planned at once, the changes are planned on a worker:
// the preview shows the last ones until they come, a plan asked for before
// the query changed is never shown, and nothing is replaced meanwhile.
TEST(ReplaceSheet, ALargeSetIsPlannedBehindTheWindowAndTheLastQueryWins)
{
    ReplaceSet set;
    set.replacer.setSynchronousTexts(0);
    set.replacer.start("fi");
    EXPECT_TRUE(set.replacer.planning());
    EXPECT_FALSE(set.replacer.canReplace());
    EXPECT_FALSE(set.replacer.replace()) << "no preview to confirm yet";
    set.replacer.settle();
    EXPECT_FALSE(set.replacer.planning());
    EXPECT_EQ(set.preview().size(), 2);

    // A plan under way for "fic" is dropped once the query moves on to "datei".
    set.replacer.setNeedle("fic");
    set.replacer.updatePreview();
    set.replacer.setNeedle("datei");
    set.replacer.setFileChosen(2, false);
    EXPECT_FALSE(set.replacer.planning());
    // Long enough for the worker to be done, not for the preview's delay to pass.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(set.preview().size(), 2) << "the old preview stays until the new one is planned";
    EXPECT_EQ(set.preview().first(), "fr.json|menu › open|Ouvrir le fichier → Ouvrir le chier");
    set.replacer.settle();
    EXPECT_EQ(set.preview(), (QStringList{"de.json|menu › open|Datei öffnen →  öffnen", "de.json|menu › files|Dateien → en"}));
    ASSERT_TRUE(set.replacer.replace());
    EXPECT_EQ(set.textAt(1, "files"), "en");
}
