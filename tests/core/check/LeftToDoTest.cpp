// F8 and Shift+F8: the next and previous string left to translate in the
// languages shown, in the grid's order, round past either end.

#include "check/LeftToDo.h"

#include "index/SetIndex.h"

#include "DocumentBuilder.h"

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace tessaly {

void PrintTo(const ToDoPlace &place, std::ostream *out)
{
    *out << "group " << place.group << ", row " << place.position << ", file " << place.file;
}

}  // namespace tessaly

namespace {

// Builds an object with one "edit" member, giving a string nested one level inside a group, such
// as "link › edit".
JsonObject nested(const char *edit)
{
    JsonObject link;
    link.insertOrAssign("edit", JsonValue::text(edit));
    return link;
}

// Rows: menu 0 open, 1 close, 2 items_one, 3 items_other, 4 quit; help 0 about, 1 link › edit, 2 faq.
// de: "link › edit" empty. nl: other placeholders in "close", no "quit". pl: no "items_many".
// ru: no "items_other" (its "one" is there).
struct Fixture {
    // File 0 is the English source; files 1 to 4 are German, Dutch, Polish and Russian, in the
    // same order as the languages below.
    std::vector<Document> documents = {
        test::makeDocument({
            {"menu", {{"open", text("Open")}, {"close", text("Close {name}")}, {"items_one", text("{{count}} item")},
                         {"items_other", text("{{count}} items")}, {"quit", text("Quit")}}},
            {"help", {{"about", text("About")}, {"link", JsonValue::object(nested("Edit"))}, {"faq", text("FAQ")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Öffnen")}, {"close", text("{name} schließen")}, {"items_one", text("{{count}} Element")},
                         {"items_other", text("{{count}} Elemente")}, {"quit", text("Beenden")}}},
            {"help", {{"about", text("Über")}, {"link", JsonValue::object(nested(""))}, {"faq", text("FAQ")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Openen")}, {"close", text("Sluiten {naam}")}, {"items_one", text("{{count}} item")},
                         {"items_other", text("{{count}} items")}}},
            {"help", {{"about", text("Over")}, {"link", JsonValue::object(nested("Bewerken"))}, {"faq", text("FAQ")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Otwórz")}, {"close", text("Zamknij {name}")}, {"items_one", text("{{count}} element")},
                         {"items_few", text("{{count}} elementy")}, {"items_other", text("{{count}} elementu")},
                         {"quit", text("Zakończ")}}},
            {"help", {{"about", text("O programie")}, {"link", JsonValue::object(nested("Edytuj"))}, {"faq", text("FAQ")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Открыть")}, {"close", text("Закрыть {name}")}, {"items_one", text("{{count}} элемент")},
                         {"items_few", text("{{count}} элемента")}, {"items_many", text("{{count}} элементов")},
                         {"quit", text("Выйти")}}},
            {"help", {{"about", text("О программе")}, {"link", JsonValue::object(nested("Изменить"))}, {"faq", text("FAQ")}}},
        }),
    };
    std::vector<FileLanguage> languages = languagesOf({"en.json", "de.json", "nl.json", "pl.json", "ru.json"});
    SetIndex index;

    // The index is given the address of the documents member, and groups are matched by their
    // position in each file.
    Fixture() { index.build(&documents, GroupMatching::ByPosition); }

    // Builds a new LeftToDo on each call, so changes made to documents or languages between calls
    // are used. Shown holds file indices; group and position are where the cursor stands.
    std::optional<ToDoPlace> find(std::vector<std::size_t> shown, std::size_t group, std::size_t position,
        Direction direction = Direction::Next)
    {
        return LeftToDo(documents, index, languages, std::move(shown)).find(group, position, direction);
    }
};

// none stands for no group or no row. Both none means the search starts from nowhere; a group with
// a none position means its header.
constexpr std::size_t none = LeftToDo::npos;
constexpr Direction previous = Direction::Previous;

}  // namespace

// As a worked trace: with German shown and starting at menu row 0, the search passes menu and
// stops at help row 1, whose nested edit is empty. Dutch is first caught at menu row 1, where
// {naam} replaces the source's {name}, and next at row 4, where "quit" is missing. Starting from
// the header of group 1 with files {3, 2, 1} shown, file 1 is named, because ties go by file
// order, not by the order files are shown in.
TEST(LeftToDo, GoesToTheNextAndPreviousStringLeftInTheShownFilesRoundTheEnds)
{
    Fixture set;
    const struct {
        const char *name;
        std::vector<std::size_t> shown;
        std::size_t group, position;
        Direction direction;
        std::optional<ToDoPlace> found;
    } cases[] = {
        {"an empty nested text, in the next group", {1}, 0, 0, Direction::Next, ToDoPlace{1, 1, 1}},
        {"round the end to the only one, itself", {1}, 1, 1, Direction::Next, ToDoPlace{1, 1, 1}},
        {"back round the start", {1}, 0, 0, previous, ToDoPlace{1, 1, 1}},
        {"other placeholders", {2}, none, none, Direction::Next, ToDoPlace{0, 1, 2}},
        {"a missing text after that", {2}, 0, 1, Direction::Next, ToDoPlace{0, 4, 2}},
        {"previous from the first goes round to the last", {2}, 0, 1, previous, ToDoPlace{0, 4, 2}},
        {"previous from nowhere starts at the end", {2}, none, none, previous, ToDoPlace{0, 4, 2}},
        {"from a group's header, its first string", {2}, 0, none, Direction::Next, ToDoPlace{0, 1, 2}},
        {"previous from a group's header, the group before", {1}, 1, none, previous, ToDoPlace{1, 1, 1}},
        {"the first file in file order that lacks it", {3, 2, 1}, 1, none, Direction::Next, ToDoPlace{1, 1, 1}},
        {"nothing left in the source alone", {0}, none, none, Direction::Next, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The trace names the failing case, since every case uses the same assertion line.
        EXPECT_EQ(set.find(c.shown, c.group, c.position, c.direction), c.found);
    }
}

TEST(LeftToDo, APluralIsOneStringLeftWhereAFormItsLanguageNeedsLacksAText)
{
    Fixture set;
    // Polish needs one, few, many and other; "many" is no row of the grid, so the plural's first row it is.
    EXPECT_EQ(set.find({3}, 0, 0), (ToDoPlace{0, 2, 3}));
    // Russian lacks "other", which the grid shows as the plural's second row: the cursor goes there.
    EXPECT_EQ(set.find({4}, 0, 0), (ToDoPlace{0, 3, 4}));
    // From inside the plural, onwards and backwards both leave it.
    set.documents[4] = set.documents[1];
    set.documents[1] = test::makeDocument({
        {"menu", {{"open", text("Öffnen")}, {"close", text("{name} schließen")}, {"items_one", text("{{count}} Element")},
                     {"quit", text("")}}},
        {"help", {{"about", text("Über")}, {"link", JsonValue::object(nested("Bearbeiten"))}, {"faq", text("FAQ")}}},
    });
    // The new German lacks "items_other", so the plural at rows 2 and 3 is reported at row 3; its
    // "quit" is empty, so row 4 is reported too.
    EXPECT_EQ(set.find({1}, 0, 0), (ToDoPlace{0, 3, 1}));
    EXPECT_EQ(set.find({1}, 0, 3), (ToDoPlace{0, 4, 1}));
    // Going back from row 3, row 2 is the same plural and is skipped. Rows 0 and 1 and the whole
    // help group are done, so the search wraps to row 4.
    EXPECT_EQ(set.find({1}, 0, 3, previous), (ToDoPlace{0, 4, 1})) << "round the start, not the plural again";
    EXPECT_EQ(set.find({1}, 0, 4, previous), (ToDoPlace{0, 3, 1}));
    // A file whose language is not known is measured against the source's forms.
    set.languages[1] = fileLanguageOf(std::nullopt);
    // With no known language, the source's forms apply, so the missing "other" still lands on row
    // 3.
    EXPECT_EQ(set.find({1}, 0, 0), (ToDoPlace{0, 3, 1}));
}

TEST(LeftToDo, TellsForOneStringTheFirstShownFileLeftToDo)
{
    Fixture set;
    // firstFileLeft gives the first file, in file order among those shown, that still needs the
    // string at this group and key path, or nullopt if none does.
    const LeftToDo all(set.documents, set.index, set.languages, {1, 2, 3, 4});
    EXPECT_EQ(all.firstFileLeft(0, {"open"}), std::nullopt);
    EXPECT_EQ(all.firstFileLeft(0, {"close"}), 2u);
    EXPECT_EQ(all.firstFileLeft(0, {"items_other"}), 3u) << "any form of a plural stands for it";
    EXPECT_EQ(all.firstFileLeft(1, {"link", "edit"}), 1u);
    // The source lacks the key as well, and it counts even though it is not among the shown files.
    EXPECT_EQ(all.firstFileLeft(1, {"nothing"}), 0u) << "the source lacks it too";
    const LeftToDo german(set.documents, set.index, set.languages, {1});
    // German's "{name} schließen" keeps the source's placeholder in another place, which still
    // counts as done.
    EXPECT_EQ(german.firstFileLeft(0, {"close"}), std::nullopt) << "placeholders may move";
}

TEST(LeftToDo, CountsTheSourceAmongTheShownFilesAndAnICUMessagesForms)
{
    Fixture set;
    set.documents[0] = test::makeDocument({
        {"menu", {{"open", text("Open")}, {"files", text("{n, plural, one {# file} other {# files}}")}}},
    });
    set.documents[3] = test::makeDocument({
        {"menu", {{"open", text("Otwórz")}, {"files", text("{n, plural, one {# plik} other {# plików}}")}}},
        {"extra", {{"only", text("Tylko tu")}}},
    });
    // Russian is dropped, and the index is rebuilt with matching by key, because the Polish file
    // now holds a group that the source lacks.
    set.documents.resize(4);
    set.index.build(&set.documents, GroupMatching::ByKey);
    // Polish needs "few" and "many" in the message; the group only Polish holds lacks a source text.
    EXPECT_EQ(set.find({3}, none, none), (ToDoPlace{0, 1, 3}));
    // After the message, the next place is the group only Polish holds. It is reported against
    // file 0, the source, which has no text for it.
    EXPECT_EQ(set.find({3}, 0, 1), (ToDoPlace{1, 0, 0}));
    EXPECT_EQ(set.find({1}, none, none), (ToDoPlace{0, 1, 1})) << "German lacks the message";
}

TEST(LeftToDo, TheTopLevelsStringsComeFirstAndAnARBStringsDeclaredPlaceholdersCount)
{
    const auto document = [](std::initializer_list<std::pair<const char *, JsonValue>> members) {
        Document made;
        for (const auto &[key, value] : members)
            made.insertOrAssign(key, value);
        return made;
    };
    const auto menu = [](const char *open) {
        JsonObject group;
        group.insertOrAssign("open", JsonValue::text(open));
        return JsonValue::object(group);
    };
    // The top level holds "title" and "bye"; German's "bye" lacks {name}, its "menu › open" is empty.
    std::vector<Document> flat = {
        document({{"title", text("Hello")}, {"bye", text("Bye {name}")}, {"menu", menu("Open")}}),
        document({{"title", text("Hallo")}, {"bye", text("Tschüss")}, {"menu", menu("")}}),
    };
    const std::vector<FileLanguage> languages = languagesOf({"en.json", "de.json"});
    SetIndex index;
    index.build(&flat, GroupMatching::ByKey);
    // The root's own strings form group 0, which comes before any named group such as "menu".
    ASSERT_TRUE(index.isTopLevel(0));
    const LeftToDo german(flat, index, languages, {1});
    // From nowhere, "bye" is found first (row 1 of the top level), because German's "Tschüss"
    // drops {name}. Next is menu row 0, which is empty, and from there the search wraps back.
    EXPECT_EQ(german.find(none, none, Direction::Next), (ToDoPlace{0, 1, 1}));
    EXPECT_EQ(german.find(0, 1, Direction::Next), (ToDoPlace{1, 0, 1}));
    EXPECT_EQ(german.find(1, 0, Direction::Next), (ToDoPlace{0, 1, 1}));

    JsonObject placeholders;
    placeholders.insertOrAssign("name", JsonValue::object({}));
    JsonObject metadata;
    metadata.insertOrAssign("placeholders", JsonValue::object(placeholders));
    // An ARB pair: "@@locale" and "@greet" are metadata, not rows. The source declares {name} in
    // greet's placeholders even though its text "Hello" has none.
    std::vector<Document> arb = {
        document({{"@@locale", text("en")}, {"greet", text("Hello")}, {"@greet", JsonValue::object(metadata)}}),
        document({{"@@locale", text("de")}, {"greet", text("Hallo")}}),
    };
    index.build(&arb, GroupMatching::ByKey);
    ASSERT_EQ(index.stringCount(0), 1u) << "the locale and the metadata are no rows";
    // German's "Hallo" lacks the declared {name}, so row 0 of the top level is reported for file
    // 1.
    EXPECT_EQ(LeftToDo(arb, index, languages, {1}).find(none, none, Direction::Next), (ToDoPlace{0, 0, 1}))
        << "the translation lacks the {name} the source declares";
}
