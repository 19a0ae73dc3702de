/*
 * Tests JsonObject as an ordered map. Members iterate in insertion order while find and indexOf
 * look them up by key, and a reassigned key keeps its slot. Removal and insertAt shift the
 * positions of the others, and JsonValue copies and equality go by content.
 */
#include "document/JsonObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tessaly::JsonObject;
using tessaly::JsonValue;

namespace {

// Collects keys in iteration order, so comparing the result checks the order as well as which keys
// are present.
std::vector<std::string> keysOf(const JsonObject &object)
{
    std::vector<std::string> keys;
    for (const auto &member : object)
        keys.push_back(member.key);
    return keys;
}

}  // namespace

TEST(JsonObject, KeepsInsertionOrderAndFindsByKey)
{
    JsonObject object;
    for (const char *key : {"zeta", "alpha", "mid"})
        object.insertOrAssign(key, JsonValue::text(std::string("text of ") + key));
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    ASSERT_NE(object.find("alpha"), nullptr);
    EXPECT_EQ(object.find("alpha")->scalar(), "text of alpha");
    EXPECT_EQ(object.indexOf("mid"), 2u);
    EXPECT_EQ(object.find("missing"), nullptr);
}

TEST(JsonObject, DuplicateKeyKeepsFirstPositionAndTakesLastValue)
{
    JsonObject object;
    object.insertOrAssign("a", JsonValue::text("1"));
    object.insertOrAssign("b", JsonValue::text("2"));
    // Reassigning "a" with a literal keeps "a" ahead of "b" but replaces both its kind and its
    // scalar.
    object.insertOrAssign("a", JsonValue::literal("3"));
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(object.find("a")->kind(), JsonValue::Kind::Literal);
    EXPECT_EQ(object.find("a")->scalar(), "3");
}

// Removal must keep the order of the others and leave every remaining key
// findable, also across the probe runs of a large index.
TEST(JsonObject, RemovingKeepsOrderAndLookupAtScale)
{
    JsonObject object;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i)
        object.insertOrAssign("key" + std::to_string(i), JsonValue::text(std::to_string(i)));
    // Removes every third key (key0, key3, key6, ...), 6667 of the 20000, spread across the whole
    // index.
    for (int i = 0; i < count; i += 3)
        EXPECT_TRUE(object.remove("key" + std::to_string(i)));
    // Removing an absent key reports false instead of failing.
    EXPECT_FALSE(object.remove("key0"));

    // position counts the survivors seen so far and must equal each survivor's index once removal
    // has closed the gaps: key1 is at 0, key2 at 1, key4 at 2.
    std::size_t position = 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) {
            EXPECT_EQ(object.find(key), nullptr) << key;
            continue;
        }
        ASSERT_EQ(object.indexOf(key), position) << key;
        EXPECT_EQ(object.at(position).value.scalar(), std::to_string(i));
        ++position;
    }
    EXPECT_EQ(object.size(), position);
}

TEST(JsonObject, InsertAtPlacesNewKeyAndReindexes)
{
    JsonObject object;
    object.insertOrAssign("a", JsonValue::text("1"));
    object.insertOrAssign("c", JsonValue::text("3"));
    object.insertAt(1, "b", JsonValue::text("2"));
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(object.indexOf("c"), 2u);
    // An index past the end appends: 99 on a three-member object places "d" at 3.
    object.insertAt(99, "d", JsonValue::text("4"));
    EXPECT_EQ(object.indexOf("d"), 3u);
}

TEST(JsonValue, CopiesAreDeepAndCompareByContent)
{
    JsonObject inner;
    inner.insertOrAssign("n", JsonValue::literal("1.10"));
    JsonValue original = JsonValue::object(inner);
    // The copy has its own members, so adding "m" to it leaves the original with one.
    JsonValue copy = original;
    copy.asObject().insertOrAssign("m", JsonValue::literal("null"));
    EXPECT_EQ(original.asObject().size(), 1u);
    EXPECT_FALSE(original == copy);
    EXPECT_TRUE(JsonValue::array({JsonValue::text("x")}) == JsonValue::array({JsonValue::text("x")}));
    // Equality compares kind as well as text, so the text "1" differs from the literal "1".
    EXPECT_FALSE(JsonValue::text("1") == JsonValue::literal("1"));
}
