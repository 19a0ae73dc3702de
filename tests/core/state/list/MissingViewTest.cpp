// The "missing" toggle and each file's share of the source, on a set whose
// translations lag their source and break its placeholders.
#include "StateTestSupport.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Copies the three fixture files from the checks folder into a temporary folder and opens them
// through the loader. The constructor blocks until loadFinished, so each test starts on a fully
// loaded state.
struct ChecksSet {
    test::TempFolder folder;
    MyHomePageState state;

    ChecksSet()
    {
        QStringList paths;
        // This order fixes the file indexes: 0 is en, the source, 1 is de, 2 is fr. The
        // setShown(1/2) calls and the order of the progress labels depend on it.
        for (const char *name : {"en.json", "de.json", "fr.json"}) {
            QFile fixture(QStringLiteral(TESSALY_FIXTURES_DIR "/checks/") + name);
            EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
            paths.append(folder.write(name, fixture.readAll()));
        }
        // The capture is in scope until the constructor returns, so it covers the whole load.
        test::StdoutCapture capture;
        // The spy is made before openFiles, so a loadFinished sent during that call is still
        // caught.
        QSignalSpy loaded(state.loader(), &LoadController::loadFinished);
        state.loader()->openFiles(paths);
        EXPECT_TRUE(test::waitForSignal(loaded));
    }

    // The rows of the list: "H:group" or the string's key.
    QStringList rows() const
    {
        GroupListModel &model = *state.list()->model();
        QStringList rows;
        // Reads the rows as the model shows them, so filters and collapsed groups change the
        // result. Any kind other than a header or a string, such as a collapsed strip, reads
        // "strip".
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            switch (model.data(at, GroupListModel::KindRole).toInt()) {
            case GroupListModel::Header:
                rows.append("H:" + model.data(at, GroupListModel::GroupKeyRole).toString());
                break;
            case GroupListModel::String:
                rows.append(model.data(at, GroupListModel::StringKeyRole).toString());
                break;
            default:
                rows.append("strip");
            }
        }
        return rows;
    }
};

}  // namespace

TEST(MissingView, ShowsWhatIsLeftThenProblemsTooThenEverythingAsBefore)
{
    ChecksSet set;
    // In fatal mode the tester aborts the test on any inconsistent model signal from the filtering
    // and toggling below.
    QAbstractItemModelTester tester(set.state.list()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Collapsing a group first makes "before" a mix of open and collapsed groups. The final check
    // can then show that leaving review brings back each group's own flag.
    set.state.list()->toggleGroup(1);
    const QStringList before = set.rows();
    ASSERT_EQ(before, (QStringList{"H:menu", "strip", "H:help", "about"}));

    // Each cycle moves the review on: off, then missing, then problems, then off again. That is
    // why a third cycle ends it.
    set.state.review()->cycle();
    EXPECT_EQ(set.state.review()->label(), "missing");
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "count", "title", "H:help", "about"}))
        << "fr lacks count and about; de's title is empty";
    // Only string rows count here: count, title and about make 3, and the two headers are left
    // out.
    EXPECT_EQ(set.state.list()->reviewedRowCount(), 3);
    set.state.list()->toggleGroup(0);
    EXPECT_EQ(set.rows().size(), 5) << "the groups stay open while filtered";

    set.state.review()->cycle();
    EXPECT_EQ(set.state.review()->label(), "problems");
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "open", "count", "greet", "title", "H:help", "about"}))
        << "open and greet: de's placeholders differ; fr's greet has them in another order, which is fine";

    // With a typed search, a row shows when it passes both.
    set.state.search()->toggle();
    // Search and review filter together. Of the problem rows only title contains "ti", so the help
    // header drops with about.
    set.state.search()->searchController()->edit("ti");
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "title"}));
    set.state.search()->toggle();

    set.state.review()->cycle();
    EXPECT_FALSE(set.state.review()->active());
    EXPECT_EQ(set.rows(), before) << "the flags are as they were";
}

TEST(MissingView, EditingKeepsTheRowAndTheShareOfEachFileFollows)
{
    ChecksSet set;
    QSignalSpy progress(set.state.progress(), &TranslationProgress::labelsChanged);
    // The shares arrive by signal, so the test waits for the first labelsChanged before reading
    // them.
    ASSERT_TRUE(test::waitForSignal(progress));
    EXPECT_EQ(set.state.progress()->labels(), (QStringList{"source", "80%", "40%"}));

    set.state.review()->cycle();
    // valueControllerList()[1] is de's field, by the file order above. Saving fills de's empty
    // title.
    set.state.editController()->open(0, {"title"});
    set.state.sheetFields()->valueControllerList()[1]->setText("Titel");
    set.state.editController()->save();
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "count", "title", "H:help", "about"}))
        << "the row just filled in stays until the list is filtered again";
    // The count passed to waitForSignal is the total number of emissions so far, so 2 here means
    // one more since the first.
    ASSERT_TRUE(test::waitForSignal(progress, 2));
    EXPECT_EQ(set.state.progress()->labels(), (QStringList{"source", "100%", "40%"}));

    // Undo empties de's title again, and a third emission brings de's share back to its first
    // value.
    set.state.editor()->undo();
    ASSERT_TRUE(test::waitForSignal(progress, 3));
    EXPECT_EQ(set.state.progress()->labels(), (QStringList{"source", "80%", "40%"}));
    // The note compares a source text with a translation. It names the placeholders the
    // translation lacks and the ones it adds.
    EXPECT_EQ(set.state.sheetFields()->placeholderNote("Open {file}", "Öffne {datei}"),
        "lacks {file}; has {datei} that the source does not");
}

TEST(MissingView, CountsTheLanguagesShownAndF8GoesToWhatIsLeftInThem)
{
    ChecksSet set;
    // With fr hidden before missing is turned on, only de's gaps decide which rows show.
    set.state.languages()->setShown(2, false);
    set.state.review()->cycle();
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "title"})) << "only de counts with fr hidden";
    set.state.languages()->setShown(2, true);
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "count", "title", "H:help", "about"}));
    set.state.review()->cycle();
    set.state.review()->cycle();
    ASSERT_FALSE(set.state.review()->active());

    // F8 and Shift+F8 walk the grid's order, round past the ends, opening the groups.
    QSignalSpy messages(set.state.notices(), &Notices::messageShown);
    const auto current = [&] {
        const StringRowContent row = set.state.list()->model()->stringRow(set.state.keyboard()->currentRow());
        return row.stringKey;
    };
    QStringList visited;
    // Six steps over five items show that the sixth wraps round to the first.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(set.state.toDo()->next());
        visited.append(current());
    }
    EXPECT_EQ(visited, (QStringList{"open", "count", "greet", "title", "about", "open"}))
        << "de's open and greet lack placeholders; fr lacks count and about";
    ASSERT_TRUE(set.state.toDo()->previous());
    EXPECT_EQ(current(), "about") << "backwards, round past the start";
    EXPECT_TRUE(set.state.list()->model()->isGroupExpanded(1));

    set.state.languages()->setShown(1, false);
    // Clearing the current row makes the next step start again from the top of the grid.
    set.state.keyboard()->setCurrentRow(-1);
    visited.clear();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(set.state.toDo()->next());
        visited.append(current());
    }
    EXPECT_EQ(visited, (QStringList{"count", "title", "about", "count"}))
        << "fr alone: its greet's placeholders are all there";

    // Nothing left in the languages shown: it says so and stays.
    set.state.languages()->setShown(2, false);
    // With both translations hidden, next() returns false, leaves the current row where it was and
    // shows a single message.
    const int row = set.state.keyboard()->currentRow();
    EXPECT_FALSE(set.state.toDo()->next());
    EXPECT_EQ(set.state.keyboard()->currentRow(), row);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().front().toString(), "Nothing is left to translate in the languages shown");
}
