// The "missing" toggle and each file's share of the source, on a set whose
// translations lag their source and break its placeholders.
#include "state/MyHomePageState.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Copies the three fixtures into a temporary folder, opens them and waits for loadFinished, so
// each test starts on a loaded set whose first file is the source.
struct ChecksSet {
    test::TempFolder folder;
    MyHomePageState state;

    ChecksSet()
    {
        QStringList paths;
        for (const char *name : {"en.json", "de.json", "fr.json"}) {
            QFile fixture(QStringLiteral(TESSALY_FIXTURES_DIR "/checks/") + name);
            EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
            paths.append(folder.write(name, fixture.readAll()));
        }
        // Output printed while loading is captured for the length of the load.
        test::StdoutCapture capture;
        QSignalSpy loaded(&state, &MyHomePageState::loadFinished);
        state.openFiles(paths);
        // Loading ends with a signal, so the constructor waits for it before any test reads the
        // rows.
        EXPECT_TRUE(test::waitForSignal(loaded));
    }

    // The rows of the list: "H:group" or the string's key.
    QStringList rows() const
    {
        GroupListModel &model = *state.groupList();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            // Rows that are neither headers nor strings are pictured as "strip".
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
    // The tester checks every row change the toggles make against the item model rules and stops
    // the test at the first breach.
    QAbstractItemModelTester tester(set.state.groupList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Only group 1, help, is open; the closed menu group shows a strip row instead of its strings.
    set.state.toggleGroup(1);
    const QStringList before = set.rows();
    ASSERT_EQ(before, (QStringList{"H:menu", "strip", "H:help", "about"}));

    // The first toggle keeps only strings that some file lacks or leaves empty, and it shows the
    // groups open while filtered.
    set.state.toggleMissing();
    EXPECT_EQ(set.state.reviewLabel(), "missing");
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "count", "title", "H:help", "about"}))
        << "fr lacks count and about; de's title is empty";
    // Only string rows count: count, title and about make 3.
    EXPECT_EQ(set.state.reviewedRowCount(), 3);
    set.state.toggleGroup(0);
    EXPECT_EQ(set.rows().size(), 5) << "the groups stay open while filtered";

    // The second toggle also keeps strings whose placeholders differ from the source's.
    set.state.toggleMissing();
    EXPECT_EQ(set.state.reviewLabel(), "problems");
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "open", "count", "greet", "title", "H:help", "about"}))
        << "open and greet: de's placeholders differ; fr's greet has them in another order, which is fine";

    // With a typed search, a row shows when it passes both.
    set.state.toggleSearch();
    // Search and review filter together: "ti" leaves title alone among the problem rows.
    set.state.searchController()->edit("ti");
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "title"}));
    set.state.toggleSearch();

    // The third toggle leaves review mode and restores both the rows and the flags from before the
    // first toggle.
    set.state.toggleMissing();
    EXPECT_FALSE(set.state.reviewing());
    EXPECT_EQ(set.rows(), before) << "the flags are as they were";
}

TEST(MissingView, EditingKeepsTheRowAndTheShareOfEachFileFollows)
{
    ChecksSet set;
    QSignalSpy progress(&set.state, &MyHomePageState::fileProgressChanged);
    // The file shares arrive by signal after loading: the source first, then de at 80% and fr at
    // 40%.
    ASSERT_TRUE(test::waitForSignal(progress));
    EXPECT_EQ(set.state.fileProgress(), (QStringList{"source", "80%", "40%"}));

    set.state.toggleMissing();
    // Fills de's empty title through the edit sheet. Saving raises de to 100%, but the row stays
    // in the filtered list.
    set.state.editString(0, {"title"});
    set.state.valueControllers()[1]->setText("Titel");
    set.state.saveChanges();
    EXPECT_EQ(set.rows(), (QStringList{"H:menu", "count", "title", "H:help", "about"}))
        << "the row just filled in stays until the list is filtered again";
    ASSERT_TRUE(test::waitForSignal(progress, 2));
    EXPECT_EQ(set.state.fileProgress(), (QStringList{"source", "100%", "40%"}));

    // Undo empties the title again, and a third signal brings de back to 80%.
    set.state.undo();
    ASSERT_TRUE(test::waitForSignal(progress, 3));
    EXPECT_EQ(set.state.fileProgress(), (QStringList{"source", "80%", "40%"}));
    // The note names the source's placeholders that the translation lacks, then those only the
    // translation has.
    EXPECT_EQ(set.state.placeholderNote("Open {file}", "Öffne {datei}"),
        "lacks {file}; has {datei} that the source does not");
}
