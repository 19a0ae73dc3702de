// Which plural forms a language needs, and how plural strings are told
// among a file's keys and in ICU messages.

#include "check/plural/IcuMessage.h"
#include "check/plural/PluralCategories.h"
#include "check/plural/SuffixPlurals.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Writes the forms a language tag needs as comma-separated names, for example "one, other" for en
// cardinals. The parsed tag is dereferenced without a check, so each tag in the table is expected
// to parse.
QString formsOf(const char *tag, PluralKind kind)
{
    return pluralFormsOf(*parseLanguageTag(QString::fromLatin1(tag)), kind).names();
}

// Every value is the same text, so only the keys matter to SuffixPlurals. A repeated key would
// replace the earlier one.
JsonObject objectOf(std::initializer_list<const char *> keys)
{
    JsonObject object;
    for (const char *key : keys)
        object.insertOrAssign(key, JsonValue::text("x"));
    return object;
}

}  // namespace

// en_GB must give the same forms as en, so a region written with an underscore still reaches the
// language's rules.
TEST(PluralCategories, EachLanguageNeedsTheFormsCldrGivesIt)
{
    const struct {
        const char *tag, *cardinal, *ordinal;
    } cases[] = {
        {"en", "one, other", "one, two, few, other"},
        {"en_GB", "one, other", "one, two, few, other"},
        {"ru", "one, few, many, other", "other"},
        {"ar", "zero, one, two, few, many, other", "other"},
        {"ja", "other", "other"},
        {"pl", "one, few, many, other", "other"},
        {"cy", "zero, one, two, few, many, other", "zero, one, two, few, many, other"},
        {"fr", "one, many, other", "one, other"},
        {"vls", "other", "other"},  // a language CLDR has no rules for
    };
    for (const auto &c : cases) {
        EXPECT_EQ(formsOf(c.tag, PluralKind::Cardinal), c.cardinal) << c.tag;
        EXPECT_EQ(formsOf(c.tag, PluralKind::Ordinal), c.ordinal) << c.tag;
    }
}

// The two files are added separately and a form holds across them, so "items_one" in the first
// file counts through "items_other" in the second. "step_one" and "step_two" never get a
// step_other, so neither is a form.
TEST(SuffixPlurals, AKeyIsAFormOnlyWhereItsOtherFormStandsInSomeFile)
{
    SuffixPlurals plurals;
    plurals.addKeysOf(objectOf({"items_one", "step_one", "step_two", "place_ordinal_one", "title"}));
    plurals.addKeysOf(objectOf({"items_other", "place_ordinal_other", "cart_other"}));
    // "items_few" stands in neither file, yet it is read as a form because "items" is a known
    // plural. "items_One" shows that the match is case-sensitive. "_other" has an empty name and
    // is no form.
    const struct {
        const char *key;
        const char *name;  // null: no form
        PluralKind kind;
        PluralCategory category;
    } cases[] = {
        {"items_one", "items", PluralKind::Cardinal, PluralCategory::One},
        {"items_few", "items", PluralKind::Cardinal, PluralCategory::Few},
        {"items_other", "items", PluralKind::Cardinal, PluralCategory::Other},
        {"place_ordinal_two", "place_ordinal", PluralKind::Ordinal, PluralCategory::Two},
        {"cart_other", "cart", PluralKind::Cardinal, PluralCategory::Other},
        {"step_one", nullptr, {}, {}},
        {"step_two", nullptr, {}, {}},
        {"items", nullptr, {}, {}},
        {"items_One", nullptr, {}, {}},
        {"title", nullptr, {}, {}},
        {"_other", nullptr, {}, {}},
    };
    for (const auto &c : cases) {
        const std::optional<PluralFormKey> form = plurals.formOf(c.key);
        // ASSERT ends the test at the first key whose presence is wrong, so the dereferences below
        // never reach an empty optional.
        ASSERT_EQ(form.has_value(), c.name != nullptr) << c.key;
        if (!form)
            continue;
        EXPECT_EQ(form->name, c.name) << c.key;
        EXPECT_EQ(form->kind, c.kind) << c.key;
        EXPECT_EQ(form->category, c.category) << c.key;
        // The name keeps its "_ordinal" part, so pluralFormKey rebuilds the key exactly:
        // "place_ordinal" with Two gives "place_ordinal_two".
        EXPECT_EQ(pluralFormKey(form->name, form->category), c.key);
    }
}

// The exact selector "=0" and "offset:1" do not appear in the keywords. Nested choices are listed
// outer first, in the order they stand. Quoted braces, simple arguments and "{z, number}" are no
// choices, so the last row yields an empty list.
TEST(IcuMessage, NamesEveryChoiceWithItsSelectorsAtAnyDepth)
{
    const struct {
        const char *text;
        std::vector<std::string> choices;  // "type argument: keywords"
    } cases[] = {
        {"{count, plural, =0 {none} one {# file} other {# files}}", {"plural count: one other"}},
        {"{n, plural, offset:1 one {#} other {# and {k}}}", {"plural n: one other"}},
        {"{g, select, female {{n, selectordinal, one {#st} other {#th}}} other {x}}",
            {"select g: female other", "selectordinal n: one other"}},
        // ICU refuses a choice without "other"; it is read as lacking it.
        {"{count, plural, one {# file}}", {"plural count: one"}},
        {"{a, plural, one {x}} and {b, select, m {{c, plural, few {y}}}}", {"plural a: one", "select b: m",
            "plural c: few"}},
        {"it's '{x}' {y} {z, number}", {}},
    };
    for (const auto &c : cases) {
        const std::optional<IcuMessage> message = IcuMessage::read(c.text);
        ASSERT_TRUE(message) << c.text;
        std::vector<std::string> choices;
        for (const IcuMessage::Choice &choice : message->choices()) {
            // The line begins with the choice's ICU type word, followed by its argument and its
            // keywords, in the table's format.
            std::string line = choice.type == IcuMessage::Choice::Type::Plural
                ? "plural"
                : choice.type == IcuMessage::Choice::Type::Select ? "select" : "selectordinal";
            line += ' ' + choice.argument + ':';
            for (const std::string &keyword : choice.keywords)
                line += ' ' + keyword;
            choices.push_back(line);
        }
        EXPECT_EQ(choices, c.choices) << c.text;
    }
    // Each text is refused as a whole. The reasons are an unclosed brace, a doubled brace, a
    // dotted argument name, a choice missing its final brace, and an empty brace pair inside a
    // branch.
    for (const char *unreadable : {"{", "{{name}}", "{user.name}", "{n, plural, one {x} other {y}", "{n, plural, one {{}}}"})
        EXPECT_FALSE(IcuMessage::read(unreadable)) << unreadable;
}
