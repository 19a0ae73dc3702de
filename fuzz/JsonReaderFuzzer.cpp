// libFuzzer target for the JSON reader. Besides the sanitizers' own checks it
// holds the reader to invariants, and to simdjson's strict DOM parser as an
// independent judge of what is valid JSON.
#include "load/JsonReader.h"
#include "load/JsonSyntax.h"
#include "load/JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tessaly;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void require(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

std::size_t sequenceLength(unsigned lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Well-formed WTF-8: UTF-8 in which a code point may be a surrogate, but a
// high surrogate is never directly followed by a low one (that is a pair,
// and must be one four-byte character).
bool isWtf8(std::string_view text)
{
    bool afterHighSurrogate = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const std::size_t length = sequenceLength(byte(0));
        if (length == 0 || i + length > text.size())
            return false;
        char32_t codePoint = length == 1 ? byte(0) : byte(0) & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(k) & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (byte(k) & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF)
            return false;
        if (afterHighSurrogate && codePoint >= 0xDC00 && codePoint <= 0xDFFF)
            return false;
        afterHighSurrogate = codePoint >= 0xD800 && codePoint <= 0xDBFF;
        i += length;
    }
    return true;
}

// Whether the input escapes a surrogate code unit anywhere, as "\udc00" does.
bool escapesSurrogate(std::string_view input)
{
    for (std::size_t i = 0; i + 3 < input.size(); ++i) {
        if (input[i] == '\\' && input[i + 1] == 'u' && (input[i + 2] == 'd' || input[i + 2] == 'D')
            && std::string_view("89abcdefABCDEF").find(input[i + 3]) != std::string_view::npos)
            return true;
    }
    return false;
}

void checkValue(const JsonValue &value, std::string_view input);

void checkObject(const JsonObject &object, std::string_view input)
{
    for (std::size_t position = 0; position < object.size(); ++position) {
        const JsonObject::Member &member = object.at(position);
        require(isWtf8(member.key), "a key is not WTF-8");
        require(object.indexOf(member.key) == position, "a key is not found at its own position (or stands twice)");
        checkValue(member.value, input);
    }
}

void checkValue(const JsonValue &value, std::string_view input)
{
    switch (value.kind()) {
    case JsonValue::Kind::Text:
        require(isWtf8(value.scalar()), "a text is not WTF-8");
        break;
    case JsonValue::Kind::Literal:
        require(!value.scalar().empty(), "an empty literal");
        require(input.find(value.scalar()) != std::string_view::npos, "a literal not spelled as in the input");
        break;
    case JsonValue::Kind::Array:
        for (const JsonValue &element : value.asArray())
            checkValue(element, input);
        break;
    case JsonValue::Kind::Object:
        checkObject(value.asObject(), input);
        break;
    }
}

// Compares a decoded value with simdjson's DOM of the same input; both keep
// the members in file order.
bool sameAs(const JsonValue &value, simdjson::dom::element element);

bool sameObject(const JsonObject &object, simdjson::dom::object dom)
{
    std::size_t position = 0;
    for (auto field : dom) {
        if (position >= object.size() || object.at(position).key != field.key
            || !sameAs(object.at(position).value, field.value))
            return false;
        ++position;
    }
    return position == object.size();
}

// The keys that stand twice in one object, anywhere in the element (the DOM
// keeps both members; the reader refuses the input).
void collectDuplicateKeys(simdjson::dom::element element, std::vector<std::string_view> &duplicates)
{
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
        const simdjson::dom::object object = element.get_object().value_unsafe();
        std::vector<std::string_view> seen;
        for (auto field : object) {
            if (std::find(seen.begin(), seen.end(), field.key) != seen.end())
                duplicates.push_back(field.key);
            else
                seen.push_back(field.key);
            collectDuplicateKeys(field.value, duplicates);
        }
        break;
    }
    case simdjson::dom::element_type::ARRAY: {
        const simdjson::dom::array array = element.get_array().value_unsafe();
        for (simdjson::dom::element child : array)
            collectDuplicateKeys(child, duplicates);
        break;
    }
    default:
        break;
    }
}

bool sameAs(const JsonValue &value, simdjson::dom::element element)
{
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        return value.isObject() && sameObject(value.asObject(), element.get_object().value_unsafe());
    case simdjson::dom::element_type::ARRAY: {
        if (value.kind() != JsonValue::Kind::Array)
            return false;
        const simdjson::dom::array array = element.get_array().value_unsafe();
        std::size_t index = 0;
        for (simdjson::dom::element child : array) {
            if (index >= value.asArray().size() || !sameAs(value.asArray()[index], child))
                return false;
            ++index;
        }
        return index == value.asArray().size();
    }
    case simdjson::dom::element_type::STRING:
        return value.isText() && value.scalar() == element.get_string().value_unsafe();
    case simdjson::dom::element_type::BOOL:
        return value.scalar() == (element.get_bool().value_unsafe() ? "true" : "false");
    case simdjson::dom::element_type::NULL_VALUE:
        return value.scalar() == "null";
    default:  // numbers: the DOM keeps no spelling
        return value.kind() == JsonValue::Kind::Literal;
    }
}

void compareWithDom(std::string_view input, const DecodedDocument &decoded)
{
    if (input.starts_with("\xEF\xBB\xBF"))
        input.remove_prefix(3);  // this simdjson does not skip a byte-order mark
    static simdjson::dom::parser parser;
    simdjson::dom::element root;
    const simdjson::error_code domError = parser.parse(input.data(), input.size()).get(root);
    if (domError == simdjson::DEPTH_ERROR || (decoded.error && decoded.error->kind == DecodeError::Kind::TooDeep))
        return;  // the two count nesting differently; each refuses deep input on its own
    if (!domError) {
        std::vector<std::string_view> duplicates;
        collectDuplicateKeys(root, duplicates);
        if (!duplicates.empty()) {
            require(decoded.error && decoded.error->kind == DecodeError::Kind::DuplicateKey,
                "the reader accepts a key twice in one object");
            require(std::find(duplicates.begin(), duplicates.end(), decoded.error->key) != duplicates.end(),
                "the reader names a key that does not stand twice");
            return;
        }
        const bool isObject = root.type() == simdjson::dom::element_type::OBJECT;
        require(isObject ? !decoded.error : decoded.error && decoded.error->kind == DecodeError::Kind::NotAnObject,
            "the reader refuses a document the DOM parser accepts");
        if (isObject)
            require(sameObject(decoded.document, root.get_object().value_unsafe()), "the reader decodes otherwise");
        return;
    }
    if (!decoded.error) {
        // Accepted by the reader alone: only numbers beyond a double and lone surrogates may be.
        const bool excused = domError == simdjson::NUMBER_ERROR
            || (domError == simdjson::STRING_ERROR && escapesSurrogate(input));
        require(excused, "the reader accepts a document the DOM parser refuses");
    }
}

// Edits a copy of the decoded document as the editor edits a group: every
// member stays findable at its position, and the original stays as it was.
void checkEdits(const Document &decoded)
{
    if (decoded.empty())
        return;
    Document edited = decoded;
    const std::string first(decoded.at(0).key);
    const std::string last(decoded.at(decoded.size() - 1).key);
    std::string added = last;
    do
        added += '\x01';
    while (decoded.contains(added));
    require(edited.remove(first), "a decoded key cannot be removed");
    edited.insertAt(0, added, JsonValue::text("inserted"));
    edited.insertOrAssign(first, JsonValue::literal("0"));
    require(edited.size() == decoded.size() + 1, "an edit lost or kept a member");
    for (std::size_t position = 0; position < edited.size(); ++position)
        require(edited.indexOf(edited.at(position).key) == position, "an edited object lost a key's position");
    require(decoded.indexOf(first) == 0 && decoded.size() + 1 == edited.size(), "an edit changed the original");
}

// LF, CR and CRLF each end a line.
std::size_t lineCount(std::string_view input)
{
    std::size_t lines = 1;
    for (std::size_t i = 0; i < input.size(); ++i)
        lines += input[i] == '\n' || (input[i] == '\r' && (i + 1 == input.size() || input[i + 1] != '\n'));
    return lines;
}

// A UTF-16 or UTF-32 byte-order mark: the reader names the encoding, whatever follows.
bool startsWithOtherByteOrderMark(std::string_view input)
{
    using namespace std::string_view_literals;
    return input.starts_with("\xFF\xFE"sv) || input.starts_with("\xFE\xFF"sv) || input.starts_with("\0\0\xFE\xFF"sv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    static JsonReader reader;  // reused, as the loader reuses it from file to file

    const DecodedDocument decoded = reader.decode(input);
    if (decoded.error) {
        require(decoded.document.empty(), "a refused input leaves a document");
        const bool positioned = decoded.error->kind != DecodeError::Kind::NotAnObject
            && decoded.error->kind != DecodeError::Kind::TooLarge && decoded.error->kind != DecodeError::Kind::Utf16
            && decoded.error->kind != DecodeError::Kind::Utf32;
        if (positioned) {
            require(decoded.error->line >= 1 && decoded.error->column >= 1, "no position for a syntax error");
            require(decoded.error->line <= lineCount(input), "an error beyond the last line");
        }
    } else {
        checkObject(decoded.document, input);
        checkEdits(decoded.document);
    }
    // The walk that finds a refused file's first problem finds none in what the reader accepts.
    if (!decoded.error || decoded.error->kind == DecodeError::Kind::NotAnObject)
        require(!firstJsonProblem(withoutByteOrderMark(input)), "the first-problem walk refuses what the reader accepts");

    // The same bytes decode the same way again, whatever the reader kept.
    const DecodedDocument again = reader.decode(input);
    require(again.error == decoded.error && again.document == decoded.document, "a second decode differs");

    if (startsWithOtherByteOrderMark(input)) {
        require(decoded.error
                && (decoded.error->kind == DecodeError::Kind::Utf16 || decoded.error->kind == DecodeError::Kind::Utf32),
            "a UTF-16 or UTF-32 byte-order mark is not named");
        return 0;
    }

    // A UTF-8 byte-order mark in front changes nothing, positions included.
    if (!input.starts_with("\xEF\xBB\xBF")) {
        const DecodedDocument marked = reader.decode("\xEF\xBB\xBF" + std::string(input));
        require(marked.error == decoded.error && marked.document == decoded.document, "a byte-order mark matters");
    }

    compareWithDom(input, decoded);
    return 0;
}
