/*
 * Tests the JSON reader, which turns a file's bytes into an ordered Document that keeps each
 * number's spelling and every text, and refuses bad input with a kind, a line, a column and, for
 * duplicates, the key. Results are compared through picture(), whose expected strings show
 * unquoted keys, quoted texts and numbers as spelled. Most tests push many inputs through one
 * reader, so each decode must start clean of the one before. Separate tests cover lookup by key in
 * large objects, documents that outlive the reader, a reader built without its key index, and
 * which of several problems in one input is reported.
 */
#include "load/JsonReader.h"

#include "DocumentPicture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace tessaly;
using tessaly::test::picture;
using tessaly::test::repeated;
using Kind = DecodeError::Kind;

namespace {

// Returns levels opening strings followed by as many closing strings. For example, nested("[",
// "]", 3) gives "[[[]]]".
std::string nested(const std::string &open, const std::string &close, std::size_t levels)
{
    std::string out;
    for (std::size_t i = 0; i < levels; ++i)
        out += open;
    for (std::size_t i = 0; i < levels; ++i)
        out += close;
    return out;
}

}  // namespace

// Each input must decode, and its picture must match. Numbers keep their spelling, so 1.10 stays
// 1.10 and -0 stays -0. Surrogate escapes that do not form a pair are kept as bytes and not
// refused. The outer object counts as one level, so maxDepth - 1 arrays inside it reach exactly
// maxDepth. The 70 "\t" escapes are 140 bytes of input but only 70 once decoded.
TEST(JsonReader, DecodesGoodInputKeepingOrderSpellingAndEveryText)
{
    const struct {
        const char *name;
        std::string input;
        std::string expected;
    } cases[] = {
        {"empty object", "{}", "{}"},
        {"member order", R"({"b":1,"a":2,"c":3})", "{b:1,a:2,c:3}"},
        {"same key in different objects", R"({"g":{"x":"1"},"h":{"x":"2"}})", R"({g:{x:"1"},h:{x:"2"}})"},
        {"lone CR and CRLF as spaces", "{\r\"a\":1,\r\n\"b\":2\r}", "{a:1,b:2}"},
        {"literal spellings", R"({"a":1.10,"b":1e2,"c":12345678901234567890,"d":-0,"e":-1.5E-7,"f":0,"g":2E+3})",
            "{a:1.10,b:1e2,c:12345678901234567890,d:-0,e:-1.5E-7,f:0,g:2E+3}"},
        {"words", R"({"t":true,"f":false,"n":null})", "{t:true,f:false,n:null}"},
        {"spaces around tokens", "\r\n{ \"a\" :\t1.10 , \"b\" : [ 1 , 2 ] , \"c\" : null }\r\n", "{a:1.10,b:[1,2],c:null}"},
        {"lone high surrogate", R"({"a":"\ud800"})", "{a:\"\xED\xA0\x80\"}"},
        {"lone low surrogate", R"({"a":"x\uDC00y"})", "{a:\"x\xED\xB0\x80y\"}"},
        {"high surrogate before a letter escape", R"({"a":"\ud800\u0041"})", "{a:\"\xED\xA0\x80" "A\"}"},
        {"lone high before a pair", R"({"a":"\ud800\ud83d\ude00"})", "{a:\"\xED\xA0\x80\xF0\x9F\x98\x80\"}"},
        {"surrogate pair", R"({"a":"\ud83d\ude00"})", "{a:\"\xF0\x9F\x98\x80\"}"},
        {"escapes", R"({"a":"\"\\\/\b\f\n\r\t\u0041\u00e9\u20AC"})", "{a:\"\"\\/\b\f\n\r\tA\xC3\xA9\xE2\x82\xAC\"}"},
        {"escaped NUL", R"({"a":"x\u0000y"})", std::string("{a:\"x\0y\"}", 9)},
        {"escape at word boundaries", R"({"a":"1234567\n","b":"12345678\n","c":"123456789\t"})",
            "{a:\"1234567\n\",b:\"12345678\n\",c:\"123456789\t\"}"},
        {"raw UTF-8 and DEL", "{\"a\":\"Gr\xC3\xB6\xC3\x9F" "e \xE6\x97\xA5\x7F\xF0\x9F\x98\x80\"}",
            "{a:\"Gr\xC3\xB6\xC3\x9F" "e \xE6\x97\xA5\x7F\xF0\x9F\x98\x80\"}"},
        {"escaped key", R"({"k\u00e9y":1,"":""})", "{k\xC3\xA9y:1,:\"\"}"},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\":{}}", "{a:{}}"},
        {"nested values", R"({"a":{"b":[1,{"c":"d"},[]],"e":[]}})", R"({a:{b:[1,{c:"d"},[]],e:[]}})"},
        {"deepest nesting allowed", "{\"a\":" + nested("[", "]", JsonReader::maxDepth - 1) + "}",
            "{a:" + nested("[", "]", JsonReader::maxDepth - 1) + "}"},
        // Around the lengths where a text's length takes another byte.
        {"texts of 16 KiB and more, plain and escaped",
            "{\"a\":\"" + std::string(20000, 'x') + "\",\"b\":\"" + repeated("\\n", 9000) + "y\"}",
            "{a:\"" + std::string(20000, 'x') + "\",b:\"" + std::string(9000, '\n') + "y\"}"},
        {"escapes that halve a text below 128 bytes", "{\"a\":\"" + repeated("\\t", 70) + "\"}",
            "{a:\"" + std::string(70, '\t') + "\"}"},
        {"a key of 16 KiB", "{\"" + std::string(17000, 'k') + "\":1}", "{" + std::string(17000, 'k') + ":1}"},
        {"a long text with a lone surrogate",
            "{\"a\":\"" + std::string(20000, 'y') + "\\udc00\",\"b\":\"" + repeated("\\\"", 100) + "\\ud800\"}",
            "{a:\"" + std::string(20000, 'y') + "\xED\xB0\x80\",b:\"" + std::string(100, '"') + "\xED\xA0\x80\"}"},
    };
    JsonReader reader;  // one reader for all: its buffers are reused
    for (const auto &c : cases) {
        const DecodedDocument decoded = reader.decode(c.input);
        // gtest builds the streamed message only when the assertion fails, that is, when error
        // holds a value, so the dereference runs only then.
        ASSERT_FALSE(decoded.error.has_value()) << c.name << ": line " << decoded.error->line << ", column "
                                                << decoded.error->column;
        EXPECT_EQ(picture(decoded.document), c.expected) << c.name;
    }
}

// A top-level object of 5000 members. at() finds a member by position and find() by key; at(4321)
// having key k4321 shows that the order was kept.
TEST(JsonReader, FindsMembersOfLargeObjectsByKey)
{
    std::string input = "{";
    for (int i = 0; i < 5000; ++i)
        input += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v" + std::to_string(i) + '"';
    input += '}';
    const DecodedDocument decoded = JsonReader().decode(input);
    ASSERT_FALSE(decoded.error.has_value());
    ASSERT_EQ(decoded.document.size(), 5000u);
    EXPECT_EQ(decoded.document.at(4321).key, "k4321");
    ASSERT_NE(decoded.document.find("k4321"), nullptr);
    EXPECT_EQ(decoded.document.find("k4321")->scalar(), "v4321");
}

// Each document keeps the memory its keys and texts lie in: it outlives the
// reader and every file decoded after it, and what is copied out of it
// outlives the document.
TEST(JsonReader, DocumentsAndCopiesOfTheirTextsOutliveWhatDecodedThem)
{
    // Three documents are decoded by one reader inside a scope. The reader is destroyed before any
    // document is rendered.
    const std::vector<std::pair<std::string, std::string>> files{
        {R"({"menu":{"open":"Open","count":1.10}})", R"({menu:{open:"Open",count:1.10}})"},
        {R"({"menu":{"open":"Abrir \u00e9"},"más":[true]})", "{menu:{open:\"Abrir \xC3\xA9\"},m\xC3\xA1s:[true]}"},
        {R"({"menu":{}})", "{menu:{}}"},
    };
    std::vector<Document> documents;
    {
        JsonReader reader;
        for (const auto &[input, expected] : files)
            documents.push_back(reader.decode(input).document);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(picture(documents[i]), files[i].second) << i;

    std::optional<JsonKey> key;
    std::optional<JsonValue> text;
    {
        // documents[1] is moved out, and the vector is then cleared, so once this scope ends no
        // document is left anywhere.
        const Document document = std::move(documents[1]);
        documents.clear();
        // at(1) is the second top-level member; its key and the "open" value are copied before the
        // document is destroyed.
        key = document.at(1).key;
        text = *document.find("menu")->asObject().find("open");
    }
    EXPECT_EQ(*key, "m\xC3\xA1s");
    EXPECT_EQ(text->scalar(), "Abrir \xC3\xA9");
}

// Without the index the reader builds to find duplicate keys, lookups build
// one of their own; duplicates are refused all the same.
TEST(JsonReader, DocumentsWithoutTheKeyIndexFindTheirKeysAndStillRefuseDuplicates)
{
    // false builds the reader without its key index. indexOf and find still give positions, and
    // find returns nullptr for an absent key.
    JsonReader reader(false);
    const DecodedDocument decoded = reader.decode(R"({"menu":{"open":"Open","close":"Close"},"help":{}})");
    ASSERT_FALSE(decoded.error.has_value());
    EXPECT_EQ(decoded.document.indexOf("help"), 1u);
    const JsonObject &menu = decoded.document.find("menu")->asObject();
    EXPECT_EQ(menu.indexOf("close"), 1u);
    EXPECT_EQ(menu.find("missing"), nullptr);
    // The column of a duplicate is that of the first character after its key's opening quote: in
    // {"a":{"k":1,"k":2}} the second k is at column 14.
    EXPECT_EQ(reader.decode(R"({"a":{"k":1,"k":2}})").error, (DecodeError{Kind::DuplicateKey, 1, 14, "k"}));
}

TEST(JsonReader, RefusesBadInputAndSaysWhere)
{
    const struct {
        const char *name;
        std::string input;
        DecodeError expected;
    } cases[] = {
        {"empty", "", {Kind::InvalidJson, 1, 1}},
        {"only spaces", "  \n ", {Kind::InvalidJson, 2, 2}},
        {"trailing comma in object", R"({"a":1,})", {Kind::InvalidJson, 1, 8}},
        {"trailing comma in array", R"({"a":[1,2,]})", {Kind::InvalidJson, 1, 11}},
        {"line comment", "{\"a\":1 // c\n}", {Kind::InvalidJson, 1, 8}},
        {"block comment", "/* c */{}", {Kind::InvalidJson, 1, 1}},
        {"single-quoted key", "{'a':1}", {Kind::InvalidJson, 1, 2}},
        {"single-quoted text", "{\"a\":'x'}", {Kind::InvalidJson, 1, 6}},
        {"leading zero", R"({"a":01})", {Kind::InvalidJson, 1, 7}},
        {"leading zero, negative", R"({"a":-012})", {Kind::InvalidJson, 1, 8}},
        {"no digit after point", R"({"a":1.})", {Kind::InvalidJson, 1, 8}},
        {"no digit before point", R"({"a":.5})", {Kind::InvalidJson, 1, 6}},
        {"minus alone", R"({"a":-})", {Kind::InvalidJson, 1, 7}},
        {"plus sign", R"({"a":+1})", {Kind::InvalidJson, 1, 6}},
        {"empty exponent", R"({"a":1e})", {Kind::InvalidJson, 1, 8}},
        {"exponent sign only", R"({"a":1e+})", {Kind::InvalidJson, 1, 9}},
        {"hex number", R"({"a":0x1F})", {Kind::InvalidJson, 1, 7}},
        {"letters after number", R"({"a":12ab})", {Kind::InvalidJson, 1, 8}},
        {"short word", R"({"a":tru})", {Kind::InvalidJson, 1, 9}},
        {"long word", R"({"a":truex})", {Kind::InvalidJson, 1, 10}},
        {"capital word", R"({"a":Null})", {Kind::InvalidJson, 1, 6}},
        {"raw control character", "{\"a\":\"x\x01y\"}", {Kind::InvalidJson, 1, 8}},
        {"raw tab", "{\"a\":\"x\ty\"}", {Kind::InvalidJson, 1, 8}},
        {"raw line break", "{\"a\":\"x\ny\"}", {Kind::InvalidJson, 1, 8}},
        {"raw control character in key", "{\"a\x1F\":1}", {Kind::InvalidJson, 1, 4}},
        {"unknown escape", R"({"a":"x\q"})", {Kind::InvalidJson, 1, 8}},
        {"short unicode escape", R"({"a":"\u12"})", {Kind::InvalidJson, 1, 7}},
        {"bad hex digit", R"({"a":"\u12G4"})", {Kind::InvalidJson, 1, 7}},
        {"escaped non-ASCII", "{\"a\":\"\\\xC3\xA9\"}", {Kind::InvalidJson, 1, 7}},
        {"invalid byte", "{\"a\":\"\xFF\"}", {Kind::InvalidUtf8, 1, 7}},
        {"overlong encoding", "{\"a\":\"\xC0\xAF\"}", {Kind::InvalidUtf8, 1, 7}},
        {"UTF-8 surrogate", "{\"a\":\"\xED\xA0\x80\"}", {Kind::InvalidUtf8, 1, 7}},
        {"beyond U+10FFFF", "{\"a\":\"\xF4\x90\x80\x80\"}", {Kind::InvalidUtf8, 1, 7}},
        {"cut character", "{\"a\":\"\xE6\x97\"}", {Kind::InvalidUtf8, 1, 7}},
        {"invalid byte outside strings", "{\"a\":1}\xFF", {Kind::InvalidUtf8, 1, 8}},
        {"text after the value", "{} x", {Kind::InvalidJson, 1, 4}},
        {"second object", "{}{}", {Kind::InvalidJson, 1, 3}},
        {"extra closing brace", R"({"a":1}})", {Kind::InvalidJson, 1, 8}},
        {"NUL after the value", std::string("{}\0", 3), {Kind::InvalidJson, 1, 3}},
        {"form feed is no space", "{\f}", {Kind::InvalidJson, 1, 2}},
        {"missing colon", R"({"a" 1})", {Kind::InvalidJson, 1, 6}},
        {"missing value", R"({"a":})", {Kind::InvalidJson, 1, 6}},
        {"missing comma", R"({"a":1 "b":2})", {Kind::InvalidJson, 1, 8}},
        {"double comma", R"({"a":1,,"b":2})", {Kind::InvalidJson, 1, 8}},
        {"number as key", R"({1:2})", {Kind::InvalidJson, 1, 2}},
        {"mismatched brackets", R"({"a":[1,2}})", {Kind::InvalidJson, 1, 10}},
        {"truncated", "{\"a\":{\"b\":\"c\"", {Kind::InvalidJson, 1, 14}},
        {"unclosed object", "{", {Kind::InvalidJson, 1, 2}},
        {"unclosed string", "{\"a\":\"bc", {Kind::InvalidJson, 1, 6}},
        {"error on a later line", "{\n  \"a\": 1,\n  \"b\": 01\n}", {Kind::InvalidJson, 3, 9}},
        {"column counts characters", "{\"\xC3\xA4\xE6\x97\xA5\":1,}", {Kind::InvalidJson, 1, 9}},
        {"after a byte-order mark", "\xEF\xBB\xBF{,}", {Kind::InvalidJson, 1, 2}},
        {"too deep", "{\"a\":" + nested("[", "]", JsonReader::maxDepth) + "}",
            {Kind::TooDeep, 1, 6 + JsonReader::maxDepth - 1}},
        {"far too deep, unclosed", std::string(100000, '['), {Kind::TooDeep, 1, JsonReader::maxDepth + 1}},
        {"lone CR ends a line", "{\r\"a\":1,\r\"b\":01\r}", {Kind::InvalidJson, 3, 6}},
        {"CRLF ends one line", "{\r\n\"a\":01\r\n}", {Kind::InvalidJson, 2, 6}},
        {"LF, CR and CRLF mixed", "{\n\r\r\n\"a\":01}", {Kind::InvalidJson, 4, 6}},
        {"duplicate group", R"({"menu":{"open":"Open"},"menu":{"close":"Close"}})", {Kind::DuplicateKey, 1, 26, "menu"}},
        {"duplicate string", R"({"menu":{"open":"Open","open":"Auf"}})", {Kind::DuplicateKey, 1, 25, "open"}},
        {"duplicate by escape", R"({"a":1,"\u0061":2})", {Kind::DuplicateKey, 1, 9, "a"}},
        {"duplicate empty key", R"({"":1,"":2})", {Kind::DuplicateKey, 1, 8, ""}},
        {"duplicate in an array's object", R"({"g":[{"x":1,"x":2}]})", {Kind::DuplicateKey, 1, 15, "x"}},
        {"key three times: the second", R"({"a":1,"a":2,"a":3})", {Kind::DuplicateKey, 1, 9, "a"}},
        {"duplicate non-ASCII key on a CRLF line", "{\"\xC3\xA9\":1,\r\n \"\xC3\xA9\":2}",
            {Kind::DuplicateKey, 2, 3, "\xC3\xA9"}},
        {"UTF-16 LE", std::string("\xFF\xFE{\0}\0", 6), {Kind::Utf16, 0, 0}},
        {"UTF-16 BE", std::string("\xFE\xFF\0{\0}", 6), {Kind::Utf16, 0, 0}},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0{\0\0\0}\0\0\0", 12), {Kind::Utf32, 0, 0}},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF\0\0\0{\0\0\0}", 12), {Kind::Utf32, 0, 0}},
        {"top-level array", "[1,2]", {Kind::NotAnObject, 0, 0}},
        {"top-level text", "\"x\"", {Kind::NotAnObject, 0, 0}},
        {"top-level number", " 12 ", {Kind::NotAnObject, 0, 0}},
        {"top-level null", "null", {Kind::NotAnObject, 0, 0}},
        {"bad top-level array", "[1,2,]", {Kind::InvalidJson, 1, 6}},
        {"two top-level texts", "\"x\" \"y\"", {Kind::InvalidJson, 1, 5}},
        {"two top-level numbers", "1 2", {Kind::InvalidJson, 1, 3}},
        {"bad top-level number", "01", {Kind::InvalidJson, 1, 2}},
    };
    JsonReader reader;
    for (const auto &c : cases) {
        const DecodedDocument decoded = reader.decode(c.input);
        ASSERT_TRUE(decoded.error.has_value()) << c.name;
        EXPECT_EQ(int(decoded.error->kind), int(c.expected.kind)) << c.name;
        EXPECT_EQ(decoded.error->line, c.expected.line) << c.name;
        EXPECT_EQ(decoded.error->column, c.expected.column) << c.name;
        EXPECT_EQ(decoded.error->key, c.expected.key) << c.name;
        // A refused decode returns an empty document, and the next decode on the same reader still
        // succeeds.
        EXPECT_TRUE(decoded.document.empty()) << c.name;
    }
    // A refused input leaves nothing behind for the next one.
    EXPECT_EQ(picture(reader.decode(R"({"a":{"b":"c"}})").document), R"({a:{b:"c"}})");
}

// The reader's passes meet problems in an order of their own; the one
// reported is the first a person reading the file would meet, where it
// stands, with or without a byte-order mark.
TEST(JsonReader, ReportsTheFirstProblemOfAFileAtItsPlace)
{
    // In each case the first problem in reading order is reported: a grammar error, a stray
    // control character or a bad escape comes before an invalid byte further on, an outer
    // duplicate comes before one inside its value, and an invalid byte comes before a missing
    // comma after it.
    const struct {
        const char *name;
        std::string input;
        DecodeError expected;
    } cases[] = {
        {"a stray @ before a bad UTF-8 sequence", "{\"a\": @ \"x\xFF\"}", {Kind::InvalidJson, 1, 7}},
        {"a control character between tokens before an invalid byte", "{\"a\":\x01 \"x\xFF\"}", {Kind::InvalidJson, 1, 6}},
        {"a control character in a text before an invalid byte", "{\"a\":\"x\x01\",\"b\":\"\xFF\"}", {Kind::InvalidJson, 1, 8}},
        {"a missing comma before an invalid byte on a later line", "{\"a\":1\n\"b\":\"\xC0\"}", {Kind::InvalidJson, 2, 1}},
        {"an invalid byte before a missing comma", "{\"a\":\"\xC0\"\n\"b\":1}", {Kind::InvalidUtf8, 1, 7}},
        {"an unclosed text after a grammar error", "{\"a\" \"b", {Kind::InvalidJson, 1, 6}},
        {"a duplicate before a trailing comma", R"({"a":1,"a":2,})", {Kind::DuplicateKey, 1, 9, "a"}},
        {"an outer duplicate before one inside its value", R"({"a":1,"a":{"x":1,"x":2}})", {Kind::DuplicateKey, 1, 9, "a"}},
        {"a grammar error before a bracket too deep", "{\"a\" 1," + std::string(2000, '[') + "}", {Kind::InvalidJson, 1, 6}},
        {"a bad escape before an invalid byte", "{\"a\":\"\\x\xFF\"}", {Kind::InvalidJson, 1, 7}},
    };
    JsonReader reader;
    for (const auto &c : cases) {
        // Each case runs without and with a byte-order mark, and the place reported must be the
        // same, because the mark takes no column.
        for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
            const DecodedDocument decoded = reader.decode(mark + c.input);
            ASSERT_TRUE(decoded.error.has_value()) << c.name;
            // The whole DecodeError is compared, key included, so a duplicate must name the key
            // that is repeated.
            EXPECT_EQ(*decoded.error, c.expected)
                << c.name << (mark.empty() ? "" : " after a byte-order mark") << ": got line " << decoded.error->line
                << ", column " << decoded.error->column << ", kind " << int(decoded.error->kind);
        }
    }
}
