/*
 * Exercises JsonObject as an insertion-ordered map with a hashed index: members keep the order
 * they were added in, while find and indexOf look keys up by hash. The tests check that assigning,
 * inserting at a position, appending and removing each keep that order and keep every remaining
 * key findable. They do this first with small hand-picked cases, then with twenty thousand keys,
 * then with keys chosen to meet at the ends of the smallest index, and finally with seeded random
 * edits checked against a plain vector. A last test checks that JsonValue copies are deep and
 * compare by content.
 */
#include "document/JsonObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using tessaly::JsonObject;
using tessaly::JsonValue;

namespace {

// Reads the keys in iteration order, so comparing its result with a vector checks both which
// members exist and the order they stand in.
std::vector<std::string> keysOf(const JsonObject &object)
{
    std::vector<std::string> keys;
    for (const auto &member : object)
        keys.emplace_back(member.key);
    return keys;
}

}  // namespace

TEST(JsonObject, KeepsInsertionOrderAndFindsByKey)
{
    JsonObject object;
    for (const char *key : {"zeta", "alpha", "mid"})
        object.insertOrAssign(key, JsonValue::text(std::string("text of ") + key));
    // zeta comes before alpha, so the order is that of insertion, not a sorted one.
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    ASSERT_NE(object.find("alpha"), nullptr);
    EXPECT_EQ(object.find("alpha")->scalar(), "text of alpha");
    // indexOf gives the zero-based position: mid was inserted third, so it stands at 2.
    EXPECT_EQ(object.indexOf("mid"), 2u);
    EXPECT_EQ(object.find("missing"), nullptr);
}

TEST(JsonObject, AssigningAnExistingKeyKeepsItsPosition)
{
    JsonObject object;
    object.insertOrAssign("a", JsonValue::text("1"));
    object.insertOrAssign("b", JsonValue::text("2"));
    // Reassigning a replaces both its kind and its value, yet a stays first rather than moving
    // behind b.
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
    // Enough keys that the index is large, so removals happen inside long probe runs and not only
    // in a few slots.
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i)
        object.insertOrAssign("key" + std::to_string(i), JsonValue::text(std::to_string(i)));
    // Removes keys 0, 3, …, 19998, which is 6667 removals and leaves 13333 keys.
    for (int i = 0; i < count; i += 3)
        EXPECT_TRUE(object.remove("key" + std::to_string(i)));
    // key0 is already gone, so removing it a second time must report false.
    EXPECT_FALSE(object.remove("key0"));

    // Counts the surviving keys seen so far, which is the position each surviving key should now
    // hold.
    std::size_t position = 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) {
            EXPECT_EQ(object.find(key), nullptr) << key;
            continue;
        }
        // ASSERT stops at the first misplaced key, since every later position would be off as
        // well.
        ASSERT_EQ(object.indexOf(key), position) << key;
        EXPECT_EQ(object.at(position).value.scalar(), std::to_string(i));
        ++position;
    }
    // Each surviving key was counted once, so the size must be 13333.
    EXPECT_EQ(object.size(), position);
}

TEST(JsonObject, InsertAtPlacesNewKeyAndReindexes)
{
    JsonObject object;
    object.insertOrAssign("a", JsonValue::text("1"));
    object.insertOrAssign("c", JsonValue::text("3"));
    // Inserting at 1 puts b between a and c and moves c from position 1 to position 2.
    object.insertAt(1, "b", JsonValue::text("2"));
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(object.indexOf("c"), 2u);
    // A position past the end (99 with three members) appends, so d lands at 3.
    object.insertAt(99, "d", JsonValue::text("4"));
    EXPECT_EQ(object.indexOf("d"), 3u);
    // c already exists, so insertAt only replaces its value and the requested position 0 is
    // ignored.
    object.insertAt(0, "c", JsonValue::text("three"));
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"a", "b", "c", "d"})) << "an existing key stays where it is";
    EXPECT_EQ(object.find("c")->scalar(), "three");
}

TEST(JsonObject, AppendNewRefusesAKeyThatIsThereAndTakesNothing)
{
    JsonObject object;
    std::string key = "a";
    JsonValue value = JsonValue::text("1");
    // On success appendNew takes the moved key and value, so both are refilled before the next
    // call.
    EXPECT_TRUE(object.appendNew(std::move(key), std::move(value)));
    key = "a";
    value = JsonValue::text("2");
    // Refused because a is already there; the checks below show that the key and value were not
    // moved from, so the caller still holds them.
    EXPECT_FALSE(object.appendNew(std::move(key), std::move(value)));
    EXPECT_EQ(key, "a");
    EXPECT_EQ(value.scalar(), "2");
    EXPECT_EQ(object.size(), 1u);
    EXPECT_EQ(object.find("a")->scalar(), "1");
}

namespace {

// Every key stands at its position, and none of the others is found.
void expectExactly(const JsonObject &object, const std::vector<std::string> &keys,
    const std::vector<std::string> &absent, const std::string &context)
{
    // keysOf checks order and membership at once; the loop then checks that the index agrees with
    // that order.
    ASSERT_EQ(keysOf(object), keys) << context;
    for (std::size_t position = 0; position < keys.size(); ++position)
        ASSERT_EQ(object.indexOf(keys[position]), position) << context << ": " << keys[position];
    for (const std::string &key : absent) {
        // Keys that are present were already checked by position, so only the truly absent ones
        // must miss.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            ASSERT_EQ(object.find(key), nullptr) << context << ": " << key;
    }
}

}  // namespace

// Small objects keep their index at a few slots, so probe runs wrap around
// its end and a removal shifts entries back across it. Every step is checked
// against a plain list of the keys.
TEST(JsonObject, RemovesAndInsertsAnywhereKeepingOrderAndLookups)
{
    // Keys whose probe runs start in the last slot and the first slot of an
    // eight-slot index (the smallest): the run of the last wraps around.
    const auto homeOf = [](const std::string &key) { return JsonObject::hashOf(key) & 7; };
    std::vector<std::string> last, first;
    // Tries w0, w1, … until three keys are homed in slot 7 and two in slot 0; any further key with
    // a full home is skipped.
    for (int i = 0; last.size() < 3 || first.size() < 2; ++i) {
        const std::string key = "w" + std::to_string(i);
        if (homeOf(key) == 7 && last.size() < 3)
            last.push_back(key);
        else if (homeOf(key) == 0 && first.size() < 2)
            first.push_back(key);
    }
    JsonObject wrapped;
    // Two slot-7 keys, then a slot-0 key, then a third slot-7 key: the keys homed at both ends
    // compete for the same slots around the wrap.
    std::vector<std::string> keys{last[0], last[1], first[0], last[2]};
    for (const std::string &key : keys)
        wrapped.insertOrAssign(key, JsonValue::text(key));
    std::vector<std::string> all = keys;
    // first[1] is not inserted yet, so it is checked as absent until the insertAt below.
    all.push_back(first[1]);
    expectExactly(wrapped, keys, all, "wrapped run");
    // Removing the head of the run makes the keys behind it move back within the index, across its
    // end.
    ASSERT_TRUE(wrapped.remove(last[0]));
    keys.erase(keys.begin());
    expectExactly(wrapped, keys, all, "first of a wrapped run removed");
    wrapped.insertAt(0, first[1], JsonValue::text(first[1]));
    keys.insert(keys.begin(), first[1]);
    expectExactly(wrapped, keys, all, "inserted into a wrapped run");

    // A fixed seed makes every round repeatable; next is an xorshift step reduced modulo bound.
    std::uint32_t seed = 2463534242u;
    const auto next = [&seed](std::size_t bound) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<std::size_t>(seed % bound);
    };
    std::vector<std::string> candidates;
    for (int i = 0; i < 24; ++i)
        candidates.push_back("k" + std::to_string(i));
    for (int round = 0; round < 200; ++round) {
        JsonObject object;
        std::vector<std::string> model;
        for (int step = 0; step < 60; ++step) {
            // Each step draws the key, the position and the operation in this order, so the whole
            // sequence follows from the seed.
            const std::string &key = candidates[next(candidates.size())];
            const auto found = std::find(model.begin(), model.end(), key);
            const bool present = found != model.end();
            // Ranges up to one past the model's size, so some inserts ask for a position beyond
            // the end; the model clamps it with min, just as insertAt appends.
            const std::size_t position = next(model.size() + 2);
            switch (next(3)) {
            case 0:
                EXPECT_EQ(object.remove(key), present);
                if (present)
                    model.erase(found);
                break;
            case 1:
                // insertAt on a present key would only replace its value, so it is skipped and the
                // model stays a list of distinct keys.
                if (present)
                    break;
                object.insertAt(position, key, JsonValue::text(key));
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(std::min(position, model.size())), key);
                break;
            default: {
                std::string moved = key;
                // appendNew must succeed exactly when the key was absent.
                EXPECT_EQ(object.appendNew(std::move(moved), JsonValue::text(key)), !present);
                if (!present)
                    model.push_back(key);
            }
            }
            const std::string context = "round " + std::to_string(round) + ", step " + std::to_string(step);
            // Checked after every step, so a failure names the first step that broke order or
            // lookup.
            expectExactly(object, model, candidates, context);
        }
    }
}

TEST(JsonValue, CopiesAreDeepAndCompareByContent)
{
    JsonObject inner;
    inner.insertOrAssign("n", JsonValue::literal("1.10"));
    JsonValue original = JsonValue::object(inner);
    JsonValue copy = original;
    // Adding to the copy's object must leave the original with its single member, so the copy owns
    // a separate object.
    copy.asObject().insertOrAssign("m", JsonValue::literal("null"));
    EXPECT_EQ(original.asObject().size(), 1u);
    EXPECT_FALSE(original == copy);
    EXPECT_TRUE(JsonValue::array({JsonValue::text("x")}) == JsonValue::array({JsonValue::text("x")}));
    // The scalars are the same but the kinds differ, and the values are unequal, so kind is part
    // of the comparison.
    EXPECT_FALSE(JsonValue::text("1") == JsonValue::literal("1"));
}
