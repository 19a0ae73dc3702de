// The strings of a set as its plural checks and its exchange see them, in
// every shape of file: which members are strings, which are metadata, and
// what tells a translator about them.

#include "check/SetStrings.h"
#include "load/JsonReader.h"

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Decodes each text in the order given, which is the order in which the tests treat the documents
// as the set's files. EXPECT_FALSE marks a decode error without stopping the test, so the document
// is pushed even then.
std::vector<Document> documentsOf(std::initializer_list<const char *> texts)
{
    std::vector<Document> documents;
    JsonReader reader;
    for (const char *text : texts) {
        DecodedDocument decoded = reader.decode(text);
        EXPECT_FALSE(decoded.error) << text;
        documents.push_back(std::move(decoded.document));
    }
    return documents;
}

// "path|plural|description" for each string, its keys joined by '/'.
std::vector<std::string> shown(const std::vector<SetString> &strings)
{
    // Each path is written with its keys joined by '/', for example "cart/n/x". The first key gets
    // no leading slash.
    std::vector<std::string> lines;
    for (const SetString &string : strings) {
        std::string line;
        for (const std::string &key : string.path)
            line += (line.empty() ? "" : "/") + key;
        // The plural kind becomes a tag, and a missing kind means plain text, so "n|cardinal|" is
        // a cardinal plural with no description.
        line += string.plural ? (*string.plural == PluralKind::Cardinal ? "|cardinal|" : "|ordinal|") : "|text|";
        lines.push_back(line + string.description);
    }
    return lines;
}

}  // namespace

// A form key only counts as a plural when some file holds the matching _other key. "step_one"
// stays text, and the numeric "v" is no string at all. In ARB, "@orphan" has no string of its own,
// so it is listed as text. The description on "@n_other" is ignored. In extension messages,
// "message" and "title" are the strings.
TEST(SetStrings, ReadsEveryShapeOfFileAsTextsAtKeyPaths)
{
    const struct {
        const char *name;
        std::vector<Document> documents;
        std::vector<std::string> strings;
    } cases[] = {
        {"groups, nested objects, plurals told by another file's _other",
            documentsOf({R"({"cart": {"items_one": "1", "step_one": "a", "n": {"x_one": "1"}, "v": 1}})",
                R"({"cart": {"items_other": "n", "n": {"x_other": "n"}}})"}),
            {"cart/items|cardinal|", "cart/step_one|text|", "cart/n/x|cardinal|"}},
        {"a plural stands where its first form does, counting and ranking apart",
            documentsOf({R"({"g": {"a_other": "", "b": "", "a_one": "", "a_ordinal_other": ""}})"}),
            {"g/a|cardinal|", "g/b|text|", "g/a_ordinal|ordinal|"}},
        {"flat ARB: @@locale and @key are metadata, the description tells",
            documentsOf({R"({"@@locale": "en", "title": "Hi", "@title": {"description": "Window title"},
                "@orphan": "kept", "n_one": "1", "n_other": "n", "@n_other": {"description": "ignored"}})"}),
            {"title|text|Window title", "@orphan|text|", "n|cardinal|"}},
        {"extension messages: the message is the string, its description tells",
            documentsOf({R"({"greet": {"message": "Hello $1", "description": "Greeting",
                "placeholders": {"who": {"content": "$1"}}}, "menu": {"message": "M", "title": "T"}})"}),
            {"greet/message|text|Greeting", "menu/message|text|", "menu/title|text|"}},
    };
    // shown flattens each result, so a mismatch prints whole lines next to the row's name.
    for (const auto &c : cases)
        EXPECT_EQ(shown(setStringsOf(c.documents)), c.strings) << c.name;
}

// When the source lacks a form, sourceFormText falls back to the source's other form. Here Few
// gets "many", while One keeps its own "one". pluralFormsIn lists only the forms that the document
// itself holds.
TEST(SetStrings, APluralsSourceTextForAnotherLanguagesFormIsItsOwnFormOrItsOther)
{
    const std::vector<Document> documents = documentsOf({R"({"g": {"n_one": "one", "n_other": "many"}})"});
    const SetString plural = setStringsOf(documents).front();
    EXPECT_EQ(sourceFormText(documents[0], plural, PluralCategory::One)->scalar(), "one");
    EXPECT_EQ(sourceFormText(documents[0], plural, PluralCategory::Few)->scalar(), "many");
    EXPECT_EQ(pluralFormsIn(documents[0], plural), PluralForms::of({PluralCategory::One, PluralCategory::Other}));
}
