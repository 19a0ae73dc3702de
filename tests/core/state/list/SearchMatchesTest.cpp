// What a typed search finds in the grid: how many times the needle occurs
// in the keys and the shown languages' texts, and the way from one match to
// the next in the grid's order, round the ends, opening the match's group and
// showing its column.

#include "state/list/SearchMatches.h"
#include "translate/MatchTally.h"

#include "index/SetIndex.h"

#include "DocumentBuilder.h"
#include "StateTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace tessaly {

void PrintTo(const MatchPlace &place, std::ostream *out)
{
    *out << "group " << place.group << ", row " << place.position << ", cell " << place.cell << " #" << place.occurrence;
}

}  // namespace tessaly

namespace {

// A top level's string "app", then "menu" (find, open, nested › find) and
// "help" (about). en and de are shown; fr, hidden in most cases, holds the
// only match of "help" and lacks nothing, while de lacks "nested › find".
Document document(const char *app, const char *find, const char *open, const char *nested, const char *about)
{
    JsonObject inner;
    if (nested)
        inner.insertOrAssign("find", text(nested));
    Document document = test::makeDocument({
        {"menu", {{"find", text(find)}, {"open", text(open)}}},
        {"help", {{"about", text(about)}}},
    });
    document.insertOrAssign("app", text(app));
    if (nested)
        document.find("menu")->asObject().insertOrAssign("nested", JsonValue::object(std::move(inner)));
    return document;
}

std::vector<Document> threeLanguages()
{
    return {
        document("Find, then find more", "Find", "Open file", "Find again", "About"),
        document("Finde es", "Suchen", "Datei öffnen", nullptr, "Über"),
        document("Trouve-le", "Chercher", "Ouvrir", "Retrouver", "find in fr"),
    };
}

constexpr int key = MatchPlace::keyCell;
constexpr std::size_t top = 0, menu = 1, help = 2;
constexpr std::size_t app = 0, findRow = 0, nestedFind = 2, about = 0;

}  // namespace

TEST(MatchFinder, CountsTheKeysAndTheShownTextsOnly)
{
    const std::vector<Document> documents = threeLanguages();
    SetIndex index;
    index.build(&documents, GroupMatching::ByPosition);
    ASSERT_TRUE(index.isTopLevel(top));
    ASSERT_EQ(index.stringCount(menu), 3u) << "find, open, nested › find";
    const struct {
        const char *name;
        const char *needle;
        std::vector<std::size_t> files;
        std::uint64_t total;
        std::vector<std::size_t> rowsByGroup;
    } cases[] = {
        {"keys and the shown texts, twice in one text", "find", {0, 1}, 7, {1, 2, 0}},
        {"ignoring case", "FIND", {0, 1}, 7, {1, 2, 0}},
        {"a hidden file shown", "find", {0, 1, 2}, 8, {1, 2, 1}},
        {"the key as shown, across its separator", "nested \u203A f", {0}, 1, {0, 1, 0}},
        {"a needle nowhere", "zzz", {0, 1, 2}, 0, {0, 0, 0}},
        {"a text beyond ASCII", "öffnen", {0, 1}, 1, {0, 1, 0}},
    };
    for (const auto &c : cases) {
        const MatchTally tally = *MatchFinder(documents, index, {QString::fromUtf8(c.needle), {}, c.files}).count();
        EXPECT_EQ(tally.total(), c.total) << c.name;
        std::vector<std::size_t> rows;
        for (std::size_t group = 0; group < index.groupCount(); ++group)
            rows.push_back(tally.matchingRows(group));
        EXPECT_EQ(rows, c.rowsByGroup) << c.name;
    }
    std::atomic<bool> cancelled = true;
    const auto many = test::makeNumberedDocument(2, 3000);
    const std::vector<Document> large{many};
    SetIndex largeIndex;
    largeIndex.build(&large, GroupMatching::ByPosition);
    EXPECT_FALSE(MatchFinder(large, largeIndex, {"text", {}, {0}}).count(&cancelled)) << "a count called off gives none";
}

TEST(MatchFinder, StepsThroughTheMatchesInTheGridsOrderRoundTheEnds)
{
    const std::vector<Document> documents = threeLanguages();
    SetIndex index;
    index.build(&documents, GroupMatching::ByPosition);
    const MatchFinder finder(documents, index, {"find", {}, {0, 1}});
    const MatchTally tally = *finder.count();
    // Row by row; in a row the key, then the files left to right; in a text from its start.
    const std::vector<MatchPlace> order{
        {top, app, 0, 0}, {top, app, 0, 1}, {top, app, 1, 0},
        {menu, findRow, key, 0}, {menu, findRow, 0, 0},
        {menu, nestedFind, key, 0}, {menu, nestedFind, 0, 0},
    };
    std::optional<MatchPlace> at;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::optional<MatchStep> step = finder.step(tally, at, Direction::Next);
        ASSERT_TRUE(step) << k;
        EXPECT_EQ(step->place, order[k]) << k;
        EXPECT_EQ(step->number, k + 1);
        EXPECT_FALSE(step->wrapped) << k;
        EXPECT_EQ(finder.numberOf(tally, step->place), k + 1);
        at = step->place;
    }
    const std::optional<MatchStep> round = finder.step(tally, at, Direction::Next);
    EXPECT_EQ(round->place, order.front());
    EXPECT_TRUE(round->wrapped) << "past the last match, the first";
    const std::optional<MatchStep> back = finder.step(tally, order.front(), Direction::Previous);
    EXPECT_EQ(back->place, order.back());
    EXPECT_EQ(back->number, 7u);
    EXPECT_TRUE(back->wrapped) << "before the first match, the last";
    EXPECT_EQ(finder.step(tally, order[3], Direction::Previous)->place, order[2]) << "back across rows";
    EXPECT_EQ(finder.step(tally, std::nullopt, Direction::Previous)->place, order.back()) << "from nowhere, backwards";
    EXPECT_EQ(finder.numberOf(tally, {help, about, 2, 0}), 0u) << "the hidden file's match is none";

    // One matching row only: round to its own first match.
    const MatchFinder alone(documents, index, {"again", {}, {0, 1}});
    const MatchTally one = *alone.count();
    const std::optional<MatchStep> itself = alone.step(one, MatchPlace{menu, nestedFind, 0, 0}, Direction::Next);
    EXPECT_EQ(itself->place, (MatchPlace{menu, nestedFind, 0, 0}));
    EXPECT_TRUE(itself->wrapped);
    EXPECT_FALSE(MatchFinder(documents, index, {"zzz", {}, {0, 1}}).step(*alone.count(), std::nullopt, Direction::Next))
        << "nothing found, nowhere to go";
}

namespace {

struct SearchedState : ::testing::Test {
    MyHomePageState state;
    GroupListModel *model = nullptr;
    SearchMatches *matches = nullptr;

    void SetUp() override
    {
        test::openDocuments(state, {"en.json", "de.json", "fr.json"}, threeLanguages());
        model = state.list()->model();
        matches = state.matches();
        state.languages()->setShown(2, false);
        state.grid()->setViewportWidth(1000);
    }

    void search(const char *needle)
    {
        if (!state.search()->searchMode())
            state.search()->toggle();
        state.search()->searchController()->edit(QString::fromUtf8(needle));
    }

    int matchingRows(std::size_t group) const
    {
        return model->data(model->index(model->headerRow(int(group))), GroupListModel::MatchingRowsRole).toInt();
    }

    // The current row of the list, as the group and key of its string.
    QString currentString() const
    {
        const StringRowContent row = model->stringRow(state.keyboard()->currentRow());
        return row.valid() ? QStringLiteral("%1/%2").arg(row.groupIndex).arg(row.stringKey) : QStringLiteral("none");
    }
};

}  // namespace

TEST_F(SearchedState, TheCountFollowsTheNeedleTheLanguagesAndTheEdits)
{
    EXPECT_EQ(matches->countLabel(), QString()) << "nothing searched";
    QSignalSpy changed(matches, &SearchMatches::changed);
    search("find");
    EXPECT_EQ(matches->matchCount(), 7);
    EXPECT_EQ(matches->countLabel(), QStringLiteral("7 matches"));
    EXPECT_FALSE(changed.isEmpty());
    state.languages()->setShown(2, true);
    EXPECT_EQ(matches->matchCount(), 8) << "a language shown counts";
    search("nothing like it");
    EXPECT_EQ(matches->countLabel(), QStringLiteral("no match"));
    search("again");
    EXPECT_EQ(matches->countLabel(), QStringLiteral("1 match"));

    // An edit is counted once the edits in a row are done.
    ASSERT_TRUE(state.editor()->editString(int(menu), {"open"}, {"Open it again", "Datei öffnen", "Ouvrir"}, "open").done);
    matches->settle();
    EXPECT_EQ(matches->matchCount(), 2);
    state.search()->toggle();
    EXPECT_EQ(matches->matchCount(), 0);
    EXPECT_EQ(matches->countLabel(), QString()) << "search off";
}

TEST_F(SearchedState, AStepMakesTheMatchTheCurrentRowAndShowsItsColumn)
{
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    state.languages()->setShown(2, true);
    state.grid()->setViewportWidth(560);  // the key, the pinned source and about one more column
    ASSERT_TRUE(state.grid()->scrolls());
    ASSERT_GT(state.grid()->left(2) + state.grid()->width(2), state.grid()->viewportWidth()) << "fr is out of view";
    search("find");
    // Search opens only the groups the list has built: none here.
    ASSERT_FALSE(model->isGroupExpanded(int(menu)));
    EXPECT_EQ(matchingRows(top), 1);
    EXPECT_EQ(matchingRows(menu), 2);
    EXPECT_EQ(matchingRows(help), 1);

    const struct {
        bool forward;
        QString label;
        QString row;
        int column;  // the file whose column must be in view; -1 for the key's
    } steps[] = {
        {true, "1 of 8", "0/app", 0},
        {true, "2 of 8", "0/app", 0},
        {true, "3 of 8", "0/app", 1},
        {true, "4 of 8", "1/find", -1},
        {true, "5 of 8", "1/find", 0},
        {true, "6 of 8", "1/nested \u203A find", -1},
        {true, "7 of 8", "1/nested \u203A find", 0},
        {true, "8 of 8", "2/about", 2},
        {true, "1 of 8, on from the top", "0/app", 0},
        {false, "8 of 8, on from the bottom", "2/about", 2},
        {false, "7 of 8", "1/nested \u203A find", 0},
        {false, "6 of 8", "1/nested \u203A find", -1},
        {false, "5 of 8", "1/find", 0},
        {false, "4 of 8", "1/find", -1},
        {false, "3 of 8", "0/app", 1},
    };
    for (const auto &step : steps) {
        if (step.forward)
            matches->next();
        else
            matches->previous();
        EXPECT_EQ(matches->countLabel(), step.label);
        EXPECT_EQ(currentString(), step.row) << step.label.toStdString();
        // The key and the pinned source always show; a scrolling column is brought wholly into view.
        GridColumns *grid = state.grid();
        if (grid->scrollsSideways(step.column)) {
            const double left = grid->left(step.column) - grid->offset();
            EXPECT_GE(left, grid->pinnedWidth()) << step.label.toStdString();
            EXPECT_LE(left + grid->width(step.column), grid->viewportWidth()) << step.label.toStdString();
        }
    }
    EXPECT_TRUE(model->isGroupExpanded(int(menu))) << "the match's group opened";
    EXPECT_EQ(matchingRows(menu), 0) << "an open group's header counts nothing";
    state.list()->toggleGroup(int(help));
    EXPECT_EQ(matchingRows(help), 1) << "closed again, it counts";

    // The current match is marked in its row, and every other match.
    const RowMarks marks = model->stringRow(state.keyboard()->currentRow()).marks;
    EXPECT_TRUE(marks.key.empty());
    EXPECT_EQ(marks.cells[0], (std::vector<TextRange>{{0, 4}, {11, 4}}));
    EXPECT_EQ(marks.cells[1], (std::vector<TextRange>{{0, 4}}));
    EXPECT_EQ(marks.currentCell, 1);
    EXPECT_EQ(marks.currentOccurrence, 0);
    const RowMarks nested = model->stringRow(model->rowOfString(int(menu), nestedFind)).marks;
    EXPECT_EQ(nested.key, (std::vector<TextRange>{{9, 4}})) << "\"find\" in \"nested › find\"";
    EXPECT_EQ(nested.currentCell, RowMarks::noCell);
}

TEST_F(SearchedState, EnterStepsForwardsAndShiftEnterBack)
{
    search("find");
    EXPECT_TRUE(matches->keyPressed(Qt::Key_Return, Qt::NoModifier));
    EXPECT_TRUE(matches->keyPressed(Qt::Key_Enter, Qt::NoModifier));
    EXPECT_EQ(matches->currentNumber(), 2);
    EXPECT_TRUE(matches->keyPressed(Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_EQ(matches->currentNumber(), 1);
    EXPECT_FALSE(matches->keyPressed(Qt::Key_A, Qt::NoModifier)) << "other keys are the field's";
}

TEST_F(SearchedState, TheCurrentMatchStaysWithItsStringThroughEditsAndGoesWithTheNeedle)
{
    search("find");
    for (int i = 0; i < 5; ++i)
        matches->next();
    ASSERT_EQ(currentString(), QStringLiteral("1/find"));
    // A match before it: its number grows by one, and it stays current.
    ASSERT_TRUE(state.editor()->editString(int(top), {"app"}, {"Find, find, find", "Finde es", "Trouve-le"}, "app").done);
    matches->settle();
    EXPECT_EQ(matches->countLabel(), QStringLiteral("6 of 8"));
    // Its own text loses the match: nothing is current, the count stays right.
    ASSERT_TRUE(state.editor()->editString(int(menu), {"find"}, {"Look", "Suchen", "Chercher"}, "find").done);
    matches->settle();
    EXPECT_EQ(matches->countLabel(), QStringLiteral("7 matches"));
    matches->next();
    search("fin");
    EXPECT_EQ(matches->currentNumber(), 0) << "another needle starts afresh";
}

TEST_F(SearchedState, WhileMissingIsOnOnlyTheRowsItShowsCount)
{
    search("find");
    state.review()->cycle();
    ASSERT_TRUE(state.review()->active());
    matches->settle();
    // de lacks "nested › find" alone: its key and its English text match.
    EXPECT_EQ(matches->matchCount(), 2);
    matches->next();
    EXPECT_EQ(currentString(), QStringLiteral("1/nested \u203A find"));
    state.review()->cycle();
    state.review()->cycle();
    matches->settle();
    EXPECT_EQ(matches->matchCount(), 7);
}

TEST_F(SearchedState, ALargeSetIsCountedOnAWorkerAndTheLastRequestWins)
{
    matches->setSynchronousCells(0);
    search("find");
    EXPECT_TRUE(matches->counting());
    EXPECT_EQ(matches->countLabel(), QStringLiteral("counting…"));
    search("again");
    // A count for an edit made while another runs starts afresh from the edited documents.
    ASSERT_TRUE(state.editor()->editString(int(menu), {"open"}, {"Again", "Datei öffnen", "Ouvrir"}, "open").done);
    // Steps asked for meanwhile are taken once the count is in: two forwards, one back.
    matches->next();
    matches->next();
    matches->previous();
    EXPECT_EQ(matches->currentNumber(), 0);
    QSignalSpy changed(matches, &SearchMatches::changed);
    ASSERT_TRUE(changed.wait(5000) || !matches->counting());
    matches->settle();
    EXPECT_FALSE(matches->counting());
    EXPECT_EQ(matches->matchCount(), 2) << "\"again\" twice, none of \"find\"";
    EXPECT_EQ(matches->countLabel(), QStringLiteral("1 of 2"));
}

TEST(SearchMarks, ReadAgainstTheMatchingRowInEitherMode)
{
    // WCAG's contrast of two colours, from their relative luminance.
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const auto contrast = [&](const QColor &a, const QColor &b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    ColorScheme theme;
    for (int mode = 0; mode < 2; ++mode) {
        for (const QColor &mark : {theme.matchMarkColor(), theme.currentMatchMarkColor()}) {
            // The texts are drawn in the theme's dark label colour, on the mark as on the row.
            EXPECT_GE(contrast(mark, Qt::black), 7) << mark.name().toStdString();
            EXPECT_GE(contrast(mark, theme.rowColor(true)), 2) << mark.name().toStdString();
        }
        EXPECT_NE(theme.matchMarkColor(), theme.currentMatchMarkColor());
        theme.toggleDarkMode();
    }
}
