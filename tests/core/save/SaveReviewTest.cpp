/*
 * Tests the review that lists, for each changed file, what an edit session did to its documents,
 * compared with what they held when saved. reviewChanges takes the saved and current documents
 * side by side and returns one FileReview per file that differs, each with ordered entries.
 * reviewText renders those reviews as text with the file names given by index. shownValue turns an
 * entry's value into the text a window shows. documentChanged answers for one document whether it
 * now differs from its saved state.
 */
#include "save/SaveReview.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tessaly;
using test::decoded;
using test::rename;

namespace {

// Dereferences find without a check, so the key must name an existing object.
JsonObject &group(Document &document, const char *key) { return document.find(key)->asObject(); }

}  // namespace

// Every kind of change, at the top level and deeper, in one scripted session
// on a set of three files: the review lists each in the order the file has
// it, and only the files that changed.
TEST(SaveReview, ListsEveryChangeOfEachChangedFileWhereItStands)
{
    // Three files: en gets every kind of edit, de an edit that leaves it equal, and fr edits to a
    // number and an array.
    const std::vector<Document> saved{
        decoded(R"({"title": "Tessaly", "menu": {"open": "Open", "close": "Close", "quit": "Quit", "x": "X",
                    "link": {"create": "Create"}}, "old": {"a": "A"}, "gone": {"b": "B"}, "n": 1})"),
        decoded(R"({"menu": {"open": "Öffnen"}})"),
        decoded(R"({"menu": {"count": 1, "list": [1, "a"]}})"),
    };
    std::vector<Document> now = saved;
    Document &en = now[0];
    JsonObject &menu = group(en, "menu");
    menu.insertOrAssign("open", JsonValue::text("Open…\nnow"));
    menu.insertAt(1, "save", JsonValue::text("Save \"all\""));
    rename(menu, "close", "closeAll");
    menu.remove("quit");
    // "exit" goes right after "x" before "x" is replaced by a group. The review then lists the
    // deleted string and the added group at x's place, and "exit" after them.
    menu.insertAt(menu.indexOf("x") + 1, "exit", JsonValue::text("Exit"));  // beside a deletion, not in its place
    JsonObject inner;
    inner.insertOrAssign("y", JsonValue::text("Y"));
    menu.insertOrAssign("x", JsonValue::object(std::move(inner)));
    menu.find("link")->asObject().insertOrAssign("create", JsonValue::text("Create new"));
    rename(en, "title", "heading");
    rename(en, "old", "legacy");
    en.remove("gone");
    JsonObject help;
    help.insertOrAssign("about", JsonValue::text("About"));
    en.insertAt(en.indexOf("n"), "help", JsonValue::object(std::move(help)));
    // The value is written anew but equals the saved one, so de.json must not appear in the
    // review.
    group(now[1], "menu").insertOrAssign("open", JsonValue::text("Öffnen"));  // unshared, yet equal
    group(now[2], "menu").insertOrAssign("count", JsonValue::literal("2"));
    group(now[2], "menu").insertOrAssign("list", JsonValue::array({JsonValue::literal("1")}));

    // Only files 0 and 2 differ, so the review has two entries, carrying their original indexes.
    const std::vector<FileReview> review = reviewChanges(saved, now);
    ASSERT_EQ(review.size(), 2u);
    EXPECT_EQ(review[0].file, 0u);
    EXPECT_EQ(review[1].file, 2u);
    // Entries follow the document's key order; a group's removal or addition is followed by its
    // strings, and non-text values print as JSON.
    EXPECT_EQ(reviewText(review, {"en.json", "de.json", "fr.json"}).toStdString(),
        "en.json\n"
        "  string renamed  \"title\" → \"heading\"\n"
        "  string changed  \"menu\" › \"open\": \"Open\" → \"Open…\\nnow\"\n"
        "  string added    \"menu\" › \"save\": \"Save \\\"all\\\"\"\n"
        "  string renamed  \"menu\" › \"close\" → \"menu\" › \"closeAll\"\n"
        "  string deleted  \"menu\" › \"quit\": \"Quit\"\n"
        "  string deleted  \"menu\" › \"x\": \"X\"\n"
        "  group added     \"menu\" › \"x\"\n"
        "  string added    \"menu\" › \"x\" › \"y\": \"Y\"\n"
        "  string added    \"menu\" › \"exit\": \"Exit\"\n"
        "  string changed  \"menu\" › \"link\" › \"create\": \"Create\" → \"Create new\"\n"
        "  group renamed   \"old\" → \"legacy\"\n"
        "  group removed   \"gone\"\n"
        "  string deleted  \"gone\" › \"b\": \"B\"\n"
        "  group added     \"help\"\n"
        "  string added    \"help\" › \"about\": \"About\"\n"
        "fr.json\n"
        "  string changed  \"menu\" › \"count\": 1 → 2\n"
        "  string changed  \"menu\" › \"list\": [1, \"a\"] → [1]\n");

    // The window shows the same entries; a text as itself.
    const ReviewEntry &open = review[0].entries[1];
    // Entry 0 is the title rename, so entry 1 is the change to "open".
    EXPECT_EQ(open.kind, ReviewEntry::Kind::StringChanged);
    EXPECT_EQ(open.path, (KeyPath{"menu", "open"}));
    // A text value is shown without quotes or escapes, keeping its real line break; the number
    // literal comes back as "2".
    EXPECT_EQ(shownValue(open.newValue), QString("Open…\nnow"));
    EXPECT_EQ(shownValue(review[1].entries[0].newValue), QString("2"));
}

TEST(SaveReview, ADocumentChangedOnlyWhereAnEditLeftItDifferent)
{
    const Document saved = decoded(R"({"menu": {"open": "Open"}, "help": {"about": "About"}})");
    Document now = saved;
    // A plain copy counts as unchanged.
    EXPECT_FALSE(documentChanged(saved, now)) << "a snapshot";
    group(now, "menu").insertOrAssign("open", JsonValue::text("Opened"));
    EXPECT_TRUE(documentChanged(saved, now));
    group(now, "menu").insertOrAssign("open", JsonValue::text("Open"));
    // Only the current value counts: an edit set back to the saved text leaves the document
    // unchanged.
    EXPECT_FALSE(documentChanged(saved, now)) << "an edit undone";
    EXPECT_TRUE(reviewChanges({saved}, {now}).empty());
}
