// While "missing" filters the group list, every change to the documents
// becomes exact row insertions and removals: never a reset, and always the
// rows a list laid out afresh would show.

#include "StateTestSupport.h"

#include "DocumentBuilder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// en, de and fr: de lacks "open" and "e2", fr lacks "title"; "empty" is fully translated.
std::vector<Document> threeLanguages()
{
    // Under the "missing" filter this set starts as H:menu, title, open, H:errors, e2: de lacks
    // "open" and "e2", fr lacks "title", and "close", "quit", "e1" and all of "done" are in every
    // file, so "done" shows not even a header.
    return {
        test::makeDocument({
            {"menu", {{"title", text("Title")}, {"open", text("Open")}, {"close", text("Close")}, {"quit", text("Quit")}}},
            {"errors", {{"e1", text("Error")}, {"e2", text("Other")}}},
            {"done", {{"ok", text("OK")}}},
        }),
        test::makeDocument({
            {"menu", {{"title", text("Titel")}, {"close", text("Schließen")}, {"quit", text("Beenden")}}},
            {"errors", {{"e1", text("Fehler")}}},
            {"done", {{"ok", text("OK")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Ouvrir")}, {"close", text("Fermer")}, {"quit", text("Quitter")}}},
            {"errors", {{"e1", text("Erreur")}, {"e2", text("Autre")}}},
            {"done", {{"ok", text("OK")}}},
        }),
    };
}

// Under the filter the list holds only headers and strings, so any row that is no header is
// written as its string key alone.
QStringList layout(const GroupListModel &model)
{
    QStringList rows;
    // The rows are read through data() one by one, as a view would read them.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        const int kind = model.data(at, GroupListModel::KindRole).toInt();
        rows.append(kind == GroupListModel::Header ? "H:" + model.data(at, GroupListModel::GroupKeyRole).toString()
                                                   : model.data(at, GroupListModel::StringKeyRole).toString());
    }
    return rows;
}

struct FilteredSet {
    FilteredSet()
    {
        test::openDocuments(state, {"en.json", "de.json", "fr.json"}, threeLanguages());
        // One cycle turns the "missing" filter on; the constructor leaves the list filtered, as
        // every case below expects.
        state.review()->cycle();
    }

    // What a list laid out afresh with the same filter shows.
    QStringList laidOutAfresh()
    {
        GroupListModel &model = *state.list()->model();
        const QStringList now = layout(model);
        // Three more cycles come back to the same filter and make the list lay itself out again
        // from the documents. EXPECT_EQ then checks that the rows kept up by inserts and removals
        // equal that fresh layout.
        state.review()->cycle();
        state.review()->cycle();
        state.review()->cycle();
        const QStringList afresh = layout(model);
        EXPECT_EQ(afresh, now);
        return afresh;
    }

    // Declared after the constructor, but members are still built before the constructor body
    // runs, so state is ready when it opens the documents.
    MyHomePageState state;
};

}  // namespace

TEST(GroupListFilter, EveryChangeMovesOnlyTheRowsItTouches)
{
    // Each case names a change, applies it to a freshly filtered set, and gives the rows expected
    // right after it.
    const struct {
        const char *name;
        std::function<void(MyHomePageState &)> change;
        QStringList rows;
    } cases[] = {
        {"delete a shown string",
            [](MyHomePageState &state) { state.editor()->deleteItem(state.set()->groupIndex("menu"), {"open"}); },
            {"H:menu", "title", "H:errors", "e2"}},
        {"delete a group's last shown string, its header with it",
            [](MyHomePageState &state) { state.editor()->deleteItem(state.set()->groupIndex("errors"), {"e2"}); },
            {"H:menu", "title", "open"}},
        {"delete a shown string before another",
            [](MyHomePageState &state) { state.editor()->deleteItem(state.set()->groupIndex("menu"), {"title"}); },
            {"H:menu", "open", "H:errors", "e2"}},
        {"delete a string the filter passes by, before a shown one",
            [](MyHomePageState &state) { state.editor()->deleteItem(state.set()->groupIndex("errors"), {"e1"}); },
            {"H:menu", "title", "open", "H:errors", "e2"}},
        {"delete a string the filter passes by",
            [](MyHomePageState &state) { state.editor()->deleteItem(state.set()->groupIndex("menu"), {"close"}); },
            {"H:menu", "title", "open", "H:errors", "e2"}},
        {"add a string a file lacks",
            [](MyHomePageState &state) { state.editor()->addString(state.set()->groupIndex("menu"), {"help"}, {"Help", "Hilfe", ""}); },
            {"H:menu", "title", "open", "help", "H:errors", "e2"}},
        {"add a string every file has",
            [](MyHomePageState &state) { state.editor()->addString(state.set()->groupIndex("menu"), {"help"}, {"Help", "Hilfe", "Aide"}); },
            {"H:menu", "title", "open", "H:errors", "e2"}},
        {"add a string to a group that showed none",
            [](MyHomePageState &state) { state.editor()->addString(state.set()->groupIndex("done"), {"more"}, {"More", "", ""}); },
            {"H:menu", "title", "open", "H:errors", "e2", "H:done", "more"}},
        {"add a group with a string a file lacks",
            [](MyHomePageState &state) { state.editor()->addGroup("help", "about", {"About", "", "À propos"}); },
            {"H:menu", "title", "open", "H:errors", "e2", "H:help", "about"}},
        {"rename a group",
            [](MyHomePageState &state) { state.editor()->renameGroup(state.set()->groupIndex("errors"), "problems"); },
            {"H:menu", "title", "open", "H:problems", "e2"}},
        {"a filled-in string keeps its row",
            [](MyHomePageState &state) { state.editor()->editString(state.set()->groupIndex("menu"), {"open"}, {"Open", "Öffnen", "Ouvrir"}, "open"); },
            {"H:menu", "title", "open", "H:errors", "e2"}},
        {"undo a deletion",
            [](MyHomePageState &state) {
                // Delete and undo in one case: the row removed must come back in its old place,
                // between the header and "open".
                state.editor()->deleteItem(state.set()->groupIndex("menu"), {"title"});
                state.editor()->undo();
            },
            {"H:menu", "title", "open", "H:errors", "e2"}},
    };
    for (const auto &c : cases) {
        FilteredSet set;
        GroupListModel &model = *set.state.list()->model();
        ASSERT_EQ(layout(model), (QStringList{"H:menu", "title", "open", "H:errors", "e2"}));
        // Fatal mode makes the tester abort the test at the first signal that disagrees with the
        // rows the model reports.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // A reset would redraw the whole list; each change must show up as row insertions and
        // removals only.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        c.change(set.state);
        EXPECT_EQ(reset.count(), 0) << c.name;
        EXPECT_EQ(layout(model), c.rows) << c.name;
        // A filled-in string stays until the list is filtered again; the others are as laid out afresh.
        if (std::string(c.name) != "a filled-in string keeps its row")
            set.laidOutAfresh();
    }
}

TEST(GroupListFilter, AFileJoiningMayShowStringsItLacks)
{
    FilteredSet set;
    GroupListModel &model = *set.state.list()->model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // es.json joins holding only menu's "title", so it lacks every other string: every string of
    // every group now shows, "done" and "ok" among them, without a reset.
    set.state.set()->join(fileSetOf({"es.json"}), {test::makeDocument({{"menu", {{"title", text("Título")}}}})});
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(layout(model), (QStringList{"H:menu", "title", "open", "close", "quit", "H:errors", "e1", "e2", "H:done", "ok"}));
    set.laidOutAfresh();
}
