/*
 * Checks that the JSON writer turns a Document into exact bytes: four spaces of indentation per
 * level, each member on a line of its own, empty containers written as {} or [], literals in their
 * stored spelling and texts escaped. The local helpers build Documents and values from key and
 * value lists, keeping the members in the order given. The last test streams documents through one
 * PieceEncoder and checks that the pieces join to the same text the whole-document encoding gives.
 * It also checks that a callback returning false ends the encoding.
 */
#include "save/JsonWriter.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tessaly;
using test::encoded;
using test::repeated;

namespace {

using Members = std::vector<std::pair<std::string, JsonValue>>;

JsonObject objectOf(Members members)
{
    JsonObject object;
    for (auto &[key, value] : members)
        object.insertOrAssign(key, std::move(value));
    return object;
}

// Wraps the members in a value, so that groups and nested objects can be written inline in the
// cases.
JsonValue object(Members members) { return JsonValue::object(objectOf(std::move(members))); }
// The bytes are passed through as the text's content. The cases below use this to put raw
// surrogate sequences into texts.
JsonValue text(std::string wtf8) { return JsonValue::text(std::move(wtf8)); }
// The spelling is written out exactly as given. For example, 1.10 stays 1.10 and is not rewritten
// as 1.1.
JsonValue literal(std::string spelling) { return JsonValue::literal(std::move(spelling)); }

}  // namespace

TEST(JsonWriter, WritesTheIndentedLayoutByteForByte)
{
    // Forty plain bytes used to push escapes to set offsets. In the long-text case, the quote is
    // byte 15, the last byte of the first 16-byte run, and the surrogate sits at bytes 31 to 33,
    // across the edge of the second run.
    const std::string longPlain(40, 'a');
    const struct {
        const char *name;
        Document document;
        std::string expected;
    } cases[] = {
        {"empty document", {}, "{}"},
        {"group with every string deleted", objectOf({{"menu", object({})}}), "{\n    \"menu\": {}\n}"},
        {"one group of two strings",
            objectOf({{"menu", object({{"open", text("Open")}, {"close", text("Close")}})}}),
            "{\n"
            "    \"menu\": {\n"
            "        \"open\": \"Open\",\n"
            "        \"close\": \"Close\"\n"
            "    }\n"
            "}"},
        {"nested arrays and objects, empty ones included",
            objectOf({{"g",
                object({{"a",
                            JsonValue::array({literal("1"), JsonValue::array({}), object({}),
                                JsonValue::array({text("x")})})},
                    {"o", object({{"k", object({{"deep", literal("null")}})}})}})}}),
            "{\n"
            "    \"g\": {\n"
            "        \"a\": [\n"
            "            1,\n"
            "            [],\n"
            "            {},\n"
            "            [\n"
            "                \"x\"\n"
            "            ]\n"
            "        ],\n"
            "        \"o\": {\n"
            "            \"k\": {\n"
            "                \"deep\": null\n"
            "            }\n"
            "        }\n"
            "    }\n"
            "}"},
        {"literals keep their spelling",
            objectOf({{"n",
                object({{"a", literal("1.10")}, {"b", literal("1e2")}, {"c", literal("-0")},
                    {"d", literal("12345678901234567890")}, {"e", literal("true")}, {"f", literal("false")},
                    {"g", literal("null")}})}}),
            "{\n    \"n\": {\n"
            "        \"a\": 1.10,\n        \"b\": 1e2,\n        \"c\": -0,\n"
            "        \"d\": 12345678901234567890,\n        \"e\": true,\n        \"f\": false,\n"
            "        \"g\": null\n    }\n}"},
        {"every escape, in keys too",
            objectOf({{"q\"k\\", object({{"t", text(std::string("\"\\\b\t\n\f\r\x01\x1f\x7f/", 11) + '\0' + "x")}})}}),
            "{\n    \"q\\\"k\\\\\": {\n"
            "        \"t\": \"\\\"\\\\\\b\\t\\n\\f\\r\\u0001\\u001f\x7f/\\u0000x\"\n    }\n}"},
        {"non-ASCII as itself",
            objectOf({{"größe", object({{"k", text("Größe 日本語 \xF0\x9F\x98\x80 \xED\x9F\xBB")}})}}),
            "{\n    \"größe\": {\n        \"k\": \"Größe 日本語 \xF0\x9F\x98\x80 \xED\x9F\xBB\"\n    }\n}"},
        {"lone surrogates as lowercase escapes",
            objectOf({{"s", object({{"\xED\xA0\x80", text("a\xED\xBF\xBF" "b\xED\xAF\xBA")}})}}),
            "{\n    \"s\": {\n        \"\\ud800\": \"a\\udfffb\\udbfa\"\n    }\n}"},
        {"escapes in long texts, across 16-byte runs",
            objectOf({{"g",
                object({{"k", text(longPlain.substr(0, 15) + "\"" + longPlain.substr(0, 15) + "\xED\xA0\x80"
                                   + longPlain + "\n")}})}}),
            "{\n    \"g\": {\n        \"k\": \"" + longPlain.substr(0, 15) + "\\\"" + longPlain.substr(0, 15)
                + "\\ud800" + longPlain + "\\n\"\n    }\n}"},
        {"a huge text, a lone surrogate across the edge of a 64 KiB piece, controls after it",
            objectOf({{"g", object({{"k", text(std::string(65535, 'a') + "\xED\xA0\x80" + std::string(70000, '\x01'))}})}}),
            "{\n    \"g\": {\n        \"k\": \"" + std::string(65535, 'a') + "\\ud800" + repeated("\\u0001", 70000)
                + "\"\n    }\n}"},
    };
    // Each case is compared as a whole string, so a single stray space or newline fails it.
    for (const auto &c : cases)
        EXPECT_EQ(encoded(c.document), c.expected) << c.name;
}

TEST(JsonWriter, IndentsDeepNestingBeyondItsPrebuiltIndentation)
{
    // The nesting goes 40 levels deep, more than the writer's prebuilt indentation covers, so the
    // writer has to build the deeper indentation itself.
    constexpr int depth = 40;
    JsonValue value = literal("0");
    for (int level = 0; level < depth; ++level)
        value = JsonValue::array({value});
    const Document document = objectOf({{"g", value}});

    // The "g" member sits one level in, so the array at level l puts its contents at 4 × (l + 1)
    // spaces. The innermost 0 is therefore indented 164 spaces and its closing bracket 160.
    std::string expected = "{\n    \"g\": ";
    for (int level = 1; level <= depth; ++level)
        expected += "[\n" + std::string(4 * (level + 1), ' ');
    expected += "0";
    for (int level = depth; level >= 1; --level)
        expected += "\n" + std::string(4 * level, ' ') + "]";
    expected += "\n}";
    EXPECT_EQ(encoded(document), expected);
}

// A save streams each document through one buffer: the pieces together are
// the whole text, whatever a piece boundary cuts (an escape, a literal
// longer than the buffer), and a failed write ends the calls.
TEST(JsonWriter, EncodesInPiecesExactlyTheWholeText)
{
    // The document is far larger than one buffer. It holds a text where every quote needs an
    // escape, 3,000,000 plain bytes, and a literal of 5,000,000 digits that no single piece can
    // hold.
    const Document large = objectOf({
        {"texts", object({{"quotes", text(repeated("say \"hi\" ", 400000))}, {"plain", text(std::string(3000000, 'p'))}})},
        {"number", literal(std::string(5000000, '7'))},
        {"more", object({{"a", text("b")}})},
    });
    const Document small = objectOf({{"menu", object({{"open", text("Open")}})}});
    // One encoder serves both documents, so anything left over from the large one would show up in
    // the small one's text.
    PieceEncoder encoder;
    for (const Document *document : {&large, &small}) {
        std::string whole;
        int pieces = 0;
        EXPECT_TRUE(encoder.encode(*document, [&](std::string_view piece) {
            whole += piece;
            ++pieces;
            return true;
        }));
        EXPECT_EQ(whole, encoded(*document));
        // A large document must be cut into more than two pieces. The small one may come out in a
        // single piece.
        if (document == &large)
            EXPECT_GT(pieces, 2);
    }

    int calls = 0;
    // The callback refuses the first piece, so encode returns false and must not call it again.
    EXPECT_FALSE(encoder.encode(large, [&](std::string_view) { return ++calls, false; }));
    EXPECT_EQ(calls, 1) << "no write after a failed one";
}
