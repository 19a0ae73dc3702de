/*
 * Checks the string edits on a two-file set matched by group key, en first and de second.
 * editFieldsFor fills the sheet's fields, storeEditedTexts writes typed texts back, and addString
 * and addGroup create members or refuse with a message. Each test starts from sampleSet and reads
 * its results through keys and menuOf, so member order is asserted along with content. The refusal
 * loops copy the set before each call and compare it afterwards, so a refused edit must leave
 * every document as it was.
 */
#include "edit/StringEdits.h"

#include "document/Wtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaly;

namespace {

// en and de share the group menu; de lacks "close", holds a number under
// "count" and a string "later" that en lacks, and has an extra group beyond
// the first file's.
std::vector<Document> sampleSet()
{
    Document en;
    JsonObject enMenu;
    enMenu.insertOrAssign("open", JsonValue::text("Open"));
    enMenu.insertOrAssign("close", JsonValue::text("Close"));
    enMenu.insertOrAssign("count", JsonValue::text("Count"));
    en.insertOrAssign("menu", JsonValue::object(enMenu));

    Document de;
    JsonObject deMenu;
    deMenu.insertOrAssign("open", JsonValue::text("Öffnen"));
    // de's count is a literal spelt "1.10", not a text; the tests expect it to be shown read-only
    // and left as it is by stores.
    deMenu.insertOrAssign("count", JsonValue::literal("1.10"));
    deMenu.insertOrAssign("later", JsonValue::text("Später"));
    de.insertOrAssign("menu", JsonValue::object(deMenu));
    // The empty "extra" group exists only in de, so it serves for a group beyond the first file's
    // and for a file that lacks a group.
    de.insertOrAssign("extra", JsonValue::object({}));
    return {en, de};
}

// Member keys in the object's own order, so placements can be compared as whole lists.
std::vector<std::string> keys(const JsonObject &object)
{
    std::vector<std::string> result;
    for (const auto &member : object)
        result.emplace_back(member.key);
    return result;
}

// Expects a "menu" member holding an object, which both sample files have.
const JsonObject &menuOf(const Document &document) { return document.find("menu")->asObject(); }

// The groups as the grid shows the sample set when it is matched by key.
const GroupOrder order{"menu", "extra"};

}  // namespace

TEST(EditFields, ShowTextsMissingStringsAndNonTextsReadOnly)
{
    const std::vector<Document> set = sampleSet();
    // One field per file in set order; index 1 is de.
    const auto open = editFieldsFor(set, "menu", {"open"});
    EXPECT_EQ(open[1].text, QStringLiteral("Öffnen"));
    EXPECT_TRUE(open[1].editable);

    // de lacks close, so its field is marked missing and shows no text.
    const auto close = editFieldsFor(set, "menu", {"close"});
    EXPECT_TRUE(close[1].missing);
    EXPECT_TRUE(close[1].text.isEmpty());

    const auto count = editFieldsFor(set, "menu", {"count"});
    EXPECT_FALSE(count[1].editable);
    EXPECT_EQ(count[1].text, QStringLiteral("1.10"));
}

TEST(StoreEditedTexts, ReplacesInPlaceAddsTypedMissingTextsAndKeepsNonTexts)
{
    std::vector<Document> set = sampleSet();
    // Replacing a present text keeps the member where it was, so en's key order stays open, close,
    // count.
    EXPECT_TRUE(storeEditedTexts(set, order, "menu", {"open"}, {"Open!", "Auf"}));
    EXPECT_EQ(keys(menuOf(set[0])), (std::vector<std::string>{"open", "close", "count"}));
    EXPECT_EQ(menuOf(set[1]).find("open")->scalar(), "Auf");

    // A missing string stays missing while its field stays empty...
    storeEditedTexts(set, order, "menu", {"close"}, {"Close", ""});
    // An empty field for a string the file lacks adds nothing to that file.
    EXPECT_FALSE(menuOf(set[1]).contains("close"));
    // ...and is added at the end of the group once a text is typed.
    storeEditedTexts(set, order, "menu", {"close"}, {"Close", "Schließen"});
    // close lands after later, the last member de held, not at its place in en between open and
    // count.
    EXPECT_EQ(keys(menuOf(set[1])), (std::vector<std::string>{"open", "count", "later", "close"}));

    // A number is never turned into a text.
    storeEditedTexts(set, order, "menu", {"count"}, {"Count", "typed over"});
    // The typed text is dropped for a literal: both its kind and its spelling "1.10" stay.
    EXPECT_EQ(menuOf(set[1]).find("count")->kind(), JsonValue::Kind::Literal);
    EXPECT_EQ(menuOf(set[1]).find("count")->scalar(), "1.10");

    // An emptied text is stored as the empty text; the string stays.
    storeEditedTexts(set, order, "menu", {"open"}, {"", "Auf"});
    // Unlike an empty field for a missing string, emptying a present text keeps the member, now
    // with an empty value.
    ASSERT_TRUE(menuOf(set[0]).contains("open"));
    EXPECT_EQ(menuOf(set[0]).find("open")->scalar(), "");
}

TEST(AddString, AddsToTheEndOfEveryFileOrRefusesWithoutChange)
{
    // Each row names its case, gives the key as a QString converted with wtf8FromQString, which
    // lets a no-break space be written, and states the exact message. The close and later rows
    // show that a key held by any one file is refused.
    const struct {
        const char *name;
        QString key;
        QString expectedMessage;
    } refusals[] = {
        {"empty key", "", "Not supported: the string key is empty"},
        {"two spaces", "  ", "Not supported: the string key is blank"},
        {"tab and no-break space", "\t\u00A0", "Not supported: the string key is blank"},
        {"key in every file", "open", R"(Not supported: the string key "open" already exists)"},
        {"key in the first file only", "close", R"(Not supported: the string key "close" already exists)"},
        {"key in a later file only", "later", R"(Not supported: the string key "later" already exists)"},
    };
    for (const auto &refusal : refusals) {
        // A fresh set each round keeps one refusal from changing the next one's input.
        std::vector<Document> set = sampleSet();
        const std::vector<Document> before = set;
        const EditResult result = addString(set, order, "menu", {wtf8FromQString(refusal.key)}, {"a", "b"});
        EXPECT_FALSE(result.done) << refusal.name;
        EXPECT_EQ(result.message, refusal.expectedMessage) << refusal.name;
        EXPECT_TRUE(set == before) << refusal.name;
    }

    std::vector<Document> set = sampleSet();
    // de's field is empty, yet the string is still added to de as an empty text, unlike a store
    // for a missing string.
    const EditResult result = addString(set, order, "menu", {"quit"}, {"Quit", ""});
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.message, QStringLiteral(R"(Added the string "quit" to "menu")"));
    EXPECT_EQ(keys(menuOf(set[0])).back(), "quit");
    EXPECT_EQ(keys(menuOf(set[1])).back(), "quit");
    EXPECT_TRUE(menuOf(set[1]).find("quit")->isText()) << "an empty text is a text";

    EXPECT_TRUE(addString(set, order, "menu", {" quit "}, {"", ""}).done) << "blanks around letters make a key";
    // A file that lacks the group gets it only with a text.
    EXPECT_TRUE(addString(set, order, "extra", {"x"}, {"", "X"}).done);
    // en's text for x is empty and en has no extra group, so en gains neither.
    EXPECT_FALSE(set[0].contains("extra"));
    EXPECT_EQ(set[1].find("extra")->asObject().find("x")->scalar(), "X");
}

TEST(AddGroup, GoesAfterTheFirstFilesGroupsBeforeExtraGroups)
{
    std::vector<Document> set = sampleSet();
    // Position 1 in the order is the slot after menu: en gets errors at its end, while in de it
    // goes before de's own extra. An empty string key with no texts leaves the new group empty.
    EditResult result = addGroup(set, order, 1, "errors", "", {});
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.message, QStringLiteral(R"(Added the group "errors")"));
    EXPECT_EQ(keys(set[0]), (std::vector<std::string>{"menu", "errors"}));
    EXPECT_EQ(keys(set[1]), (std::vector<std::string>{"menu", "errors", "extra"}));
    EXPECT_TRUE(set[1].find("errors")->asObject().empty());

    // The order now lists errors, and position 2 puts help after it and before extra in de, with
    // about's text stored per file.
    result = addGroup(set, {"menu", "errors", "extra"}, 2, "help", "about", {"About", "Über"});
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.message, QStringLiteral(R"(Added the group "help" with the string "about")"));
    EXPECT_EQ(set[1].find("help")->asObject().find("about")->scalar(), "Über");
    EXPECT_EQ(keys(set[1]), (std::vector<std::string>{"menu", "errors", "help", "extra"}));

    // A group key present in any file, an empty or blank group key, and a blank string key for a
    // new group are each refused with its own message.
    const struct {
        QString groupKey, stringKey, message;
    } refusals[] = {
        {"menu", "x", R"(Not supported: the group key "menu" already exists)"},
        {"extra", "x", R"(Not supported: the group key "extra" already exists)"},
        {"", "x", "Not supported: the group key is empty"},
        {"   ", "x", "Not supported: the group key is blank"},
        {"new", " ", "Not supported: the string key is blank"},
    };
    for (const auto &refusal : refusals) {
        // set keeps the groups added above; the copy is taken anew each round.
        const std::vector<Document> before = set;
        result = addGroup(set, order, 1, refusal.groupKey, refusal.stringKey, {"1", "2"});
        EXPECT_FALSE(result.done) << refusal.message.toStdString();
        EXPECT_EQ(result.message, refusal.message);
        EXPECT_TRUE(set == before) << refusal.message.toStdString();
    }
}
