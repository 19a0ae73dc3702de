#include "JsonReader.h"

#include "document/ArenaBuilder.h"
#include "document/PageMemory.h"
#include "document/Wtf8.h"
#include "load/JsonSyntax.h"
#include "load/JsonText.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

namespace od = simdjson::ondemand;

namespace {

using Kind = DecodeError::Kind;

// The byte-order marks of the encodings a translation file is most often
// saved in by mistake; UTF-32 LE's begins with UTF-16 LE's, so it is tried first.
std::optional<Kind> otherEncoding(std::string_view text)
{
    using namespace std::string_view_literals;
    if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv))
        return Kind::Utf32;
    if (text.starts_with("\xFF\xFE"sv) || text.starts_with("\xFE\xFF"sv))
        return Kind::Utf16;
    return std::nullopt;
}

const char *skipSpace(const char *p, const char *end)
{
    while (p < end && isJsonSpace(*p))
        ++p;
    return p;
}

bool locatedInText(Kind kind)
{
    return kind == Kind::InvalidUtf8 || kind == Kind::InvalidJson || kind == Kind::TooDeep || kind == Kind::DuplicateKey;
}

DecodeError errorAt(Kind kind, std::string_view text, std::size_t offset)
{
    const TextPosition at = positionAt(text, offset);
    return DecodeError{kind, at.line, at.column};
}

#if !defined(__SSE2__)
// Position of the first '"', '\\' or control character at or after p. Reads
// whole words: the caller guarantees one of them before the end of the
// input, and the input is padded, so the last word stays in bounds.
const char *findStringSpecial(const char *p)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        constexpr std::uint64_t highs = 0x8080808080808080ull;
        for (;; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t quote = word ^ (ones * '"');
            const std::uint64_t backslash = word ^ (ones * '\\');
            // Each term flags a byte that is zero (or below 0x20); a false flag
            // only ever sits above a true one, and the lowest flag is taken.
            const std::uint64_t found = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)
                | ((word - ones * 0x20) & ~word);
            if (const std::uint64_t flags = found & highs)
                return p + (std::countr_zero(flags) >> 3);
        }
    } else {
        while (*p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20)
            ++p;
        return p;
    }
}
#endif

// Copies the bytes of a string up to its first '"', '\\' or control
// character and moves both pointers there. The input is padded and holds
// one of them before its end, so whole blocks may be read; the output may
// take up to 16 bytes more than it keeps.
void copyPlain(const char *&in, char *&out)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (;; in += 16, out += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), bytes);
        const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl);
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)), control);
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(found))) {
            const int plain = std::countr_zero(mask);
            in += plain;
            out += plain;
            return;
        }
    }
#else
    const char *special = findStringSpecial(in);
    std::memcpy(out, in, std::size_t(special - in));
    out += special - in;
    in = special;
#endif
}

}  // namespace

// The parser and what decoding one file after another can reuse.
struct JsonReader::Buffers {
    od::parser parser;
    PageBuffer input;  // inputCapacity bytes and the parser's padding
    std::size_t inputCapacity = 0;
    ArenaBuilder builder;
    bool keepKeyIndex = true;
    // Members and elements of the objects and arrays being decoded, one list
    // per nesting level (a deque keeps them in place as levels are added),
    // and where each member's key starts in the input, for the position of
    // a duplicate.
    std::deque<RelocatableList<JsonObject::Member>> members;
    std::deque<std::vector<const char *>> keyStarts;
    std::deque<RelocatableList<JsonValue>> elements;

    void clearPending()
    {
        for (auto &level : members)
            level.clear();
        for (auto &level : elements)
            level.clear();
    }
};

namespace {

// Walks the parser's structural index and builds the values in the file's
// arena. Everything the parser takes on trust (the spelling of numbers and
// words, escapes, what follows the top-level value) is checked here.
class Decoder {
public:
    Decoder(std::string_view text, od::document &document, JsonReader::Buffers &buffers)
        : m_text(text)
        , m_end(text.data() + text.size())
        , m_document(document)
        , m_buffers(buffers)
        , m_builder(buffers.builder)
    {
    }

    bool failAt(Kind kind, const char *at)
    {
        if (!m_error)
            m_error = errorAt(kind, m_text, static_cast<std::size_t>(at - m_text.data()));
        return false;
    }

    // The parser stopped at the token it could not fit (or at the end).
    bool failAtParser()
    {
        const char *at = nullptr;
        if (m_document.current_location().get(at) != simdjson::SUCCESS || at < m_text.data() || at > m_end)
            at = m_end;
        return failAt(Kind::InvalidJson, at);
    }

    bool atEndAfterRoot()
    {
        const char *next = nullptr;
        if (m_document.current_location().get(next) == simdjson::OUT_OF_BOUNDS)
            return true;
        return failAt(Kind::InvalidJson, next ? next : m_end);
    }

    // Only spaces may follow a top-level scalar.
    bool endsAfter(const char *p)
    {
        const char *next = skipSpace(p, m_end);
        return next == m_end || failAt(Kind::InvalidJson, next);
    }

    bool enter(std::size_t depth, const char *bracket)
    {
        return depth <= JsonReader::maxDepth || failAt(Kind::TooDeep, bracket);
    }

    bool decodeObject(od::object object, JsonObject &out, std::size_t depth)
    {
        if (m_buffers.members.size() < depth) {
            m_buffers.members.resize(depth);
            m_buffers.keyStarts.resize(depth);
        }
        RelocatableList<JsonObject::Member> &members = m_buffers.members[depth - 1];
        std::vector<const char *> &keyStarts = m_buffers.keyStarts[depth - 1];
        members.clear();
        keyStarts.clear();
        for (auto result : object) {
            od::field field;
            if (std::move(result).get(field) != simdjson::SUCCESS)
                return failAtParser();
            const char *keyStart = field.key().raw();
            const char *valueStart = field.value().raw_json_token().data();
            char *keyEnd = nullptr;
            if (!decodeString(keyStart, std::size_t(valueStart - keyStart), keyEnd))
                return false;
            keyStarts.push_back(keyStart);
            // In place: a nested object decodes into the lists of the next level only.
            auto *member = new (members.appendUninitialized()) JsonObject::Member{m_builder.finishKey(keyEnd), {}};
            if (!decodeValue(field.value(), member->value, depth))
                return false;
        }
        // The index that places each member finds a duplicate on the way.
        const std::size_t duplicate = m_builder.makeObject(members, out);
        if (duplicate != JsonObject::npos)
            return failAtDuplicate(out.at(duplicate).key, keyStarts[duplicate]);
        return true;
    }

    bool failAtDuplicate(std::string_view key, const char *keyStart)
    {
        if (!m_error) {
            failAt(Kind::DuplicateKey, keyStart);
            m_error->key = std::string(key);
        }
        return false;
    }

    bool decodeArray(od::array array, JsonArray &out, std::size_t depth)
    {
        if (m_buffers.elements.size() < depth)
            m_buffers.elements.resize(depth);
        RelocatableList<JsonValue> &elements = m_buffers.elements[depth - 1];
        elements.clear();
        for (auto result : array) {
            od::value element;
            if (std::move(result).get(element) != simdjson::SUCCESS)
                return failAtParser();
            if (!decodeValue(element, elements.emplace_back(), depth))
                return false;
        }
        out = m_builder.makeArray(elements);
        return true;
    }

    // Decodes a value one level below `depth`.
    bool decodeValue(od::value value, JsonValue &out, std::size_t depth)
    {
        od::json_type type;
        if (value.type().get(type) != simdjson::SUCCESS)
            return failAtParser();
        switch (type) {
        case od::json_type::object: {
            od::object object;
            if (!enter(depth + 1, value.raw_json_token().data()))
                return false;
            if (value.get_object().get(object) != simdjson::SUCCESS)
                return failAtParser();
            JsonObject members;
            if (!decodeObject(object, members, depth + 1))
                return false;
            out = JsonValue::object(std::move(members));
            return true;
        }
        case od::json_type::array: {
            od::array array;
            if (!enter(depth + 1, value.raw_json_token().data()))
                return false;
            if (value.get_array().get(array) != simdjson::SUCCESS)
                return failAtParser();
            JsonArray elements;
            if (!decodeArray(array, elements, depth + 1))
                return false;
            out = JsonValue::array(std::move(elements));
            return true;
        }
        case od::json_type::string: {
            const std::size_t tokenLength = value.raw_json_token().size();
            od::raw_json_string raw;
            if (value.get_raw_json_string().get(raw) != simdjson::SUCCESS)
                return failAtParser();
            char *end = nullptr;
            if (!decodeString(raw.raw(), tokenLength, end))
                return false;
            out = m_builder.finishText(end);
            return true;
        }
        case od::json_type::number:
        case od::json_type::boolean:
        case od::json_type::null: {
            std::string_view token;
            if (!checkLiteral(value.raw_json_token(), token))
                return false;
            out = m_builder.literal(token);
            return true;
        }
        }
        return failAtParser();
    }

    // The parser's token of a number, true, false or null runs up to the next
    // token, spaces included; it has not been checked.
    bool checkLiteral(std::string_view raw, std::string_view &token)
    {
        while (!raw.empty() && isJsonSpace(raw.back()))
            raw.remove_suffix(1);
        token = raw;
        if (token.empty())
            return failAt(Kind::InvalidJson, raw.data());
        std::size_t bad;
        switch (token.front()) {
        case 't':
            bad = wordError(token, "true");
            break;
        case 'f':
            bad = wordError(token, "false");
            break;
        case 'n':
            bad = wordError(token, "null");
            break;
        default:
            bad = numberError(token);
        }
        return bad == std::string_view::npos || failAt(Kind::InvalidJson, token.data() + bad);
    }

    // Unescapes the string whose opening quote is just before `in` into the
    // arena, where its bytes end at `end`; `after` is past its closing quote.
    // No more than `longest` bytes stand between `in` and the closing quote.
    bool decodeString(const char *in, std::size_t longest, char *&end, const char **after = nullptr)
    {
        // The parser's own unescaping is the fastest there is, but it refuses a
        // lone surrogate and says nothing of where an escape is wrong: such a
        // string is decoded again below.
        auto *out = reinterpret_cast<std::uint8_t *>(m_builder.stringStart(longest));
        std::string_view unescaped;
        if (!after && m_buffers.parser.unescape(od::raw_json_string(reinterpret_cast<const std::uint8_t *>(in)), out).get(unescaped)
                == simdjson::SUCCESS) {
            end = reinterpret_cast<char *>(out);
            return true;
        }
        return decodeStringSlowly(in, longest, end, after);
    }

    bool decodeStringSlowly(const char *in, std::size_t longest, char *&end, const char **after)
    {
        char *out = m_builder.stringStart(longest);
        for (;;) {
            copyPlain(in, out);
            if (*in == '"')
                break;
            if (*in != '\\')
                return failAt(Kind::InvalidJson, in);
            if (!unescape(in, out))
                return false;
        }
        end = out;
        if (after)
            *after = in + 1;
        return true;
    }

    // Writes the character of the escape at p (a backslash) and moves p past it.
    bool unescape(const char *&p, char *&out) { return decodeEscape(p, out) || failAt(Kind::InvalidJson, p); }

    DecodedDocument decodeRoot()
    {
        DecodedDocument result;
        od::json_type type;
        if (m_document.type().get(type) != simdjson::SUCCESS) {
            failAtParser();
        } else if (type == od::json_type::object) {
            // Through a value: the document's own get_object() refuses an
            // unbalanced file before saying where.
            od::value root;
            od::object object;
            if (m_document.get_value().get(root) != simdjson::SUCCESS
                || root.get_object().get(object) != simdjson::SUCCESS)
                failAtParser();
            else if (decodeObject(object, result.document, 1))
                atEndAfterRoot();
        } else {
            // Not a document, but a syntax error comes first: it is the one to fix.
            if (checkOtherRoot(type))
                m_error = DecodeError{Kind::NotAnObject, 0, 0};
        }
        if (m_error)
            result = DecodedDocument{{}, m_error};
        return result;
    }

    bool checkOtherRoot(od::json_type type)
    {
        switch (type) {
        case od::json_type::array: {
            od::value root;
            JsonValue array;
            if (m_document.get_value().get(root) != simdjson::SUCCESS)
                return failAtParser();
            return decodeValue(root, array, 0) && atEndAfterRoot();
        }
        case od::json_type::string: {
            od::raw_json_string raw;
            char *end = nullptr;
            const char *after = nullptr;
            if (m_document.get_raw_json_string().get(raw) != simdjson::SUCCESS)
                return failAtParser();
            return decodeString(raw.raw(), std::size_t(m_end - raw.raw()), end, &after) && endsAfter(after);
        }
        default: {
            std::string_view raw, token;
            if (m_document.raw_json_token().get(raw) != simdjson::SUCCESS)
                return failAtParser();
            return checkLiteral(raw, token) && endsAfter(token.data() + token.size());
        }
        }
    }

private:
    std::string_view m_text;
    const char *m_end;
    od::document &m_document;
    JsonReader::Buffers &m_buffers;
    ArenaBuilder &m_builder;
    std::optional<DecodeError> m_error;
};

}  // namespace

JsonReader::JsonReader(bool keepKeyIndex)
    : m_buffers(std::make_unique<Buffers>())
{
    m_buffers->keepKeyIndex = keepKeyIndex;
}

JsonReader::~JsonReader() = default;

char *JsonReader::inputBuffer(std::size_t size)
{
    if (!m_buffers->input.data() || m_buffers->inputCapacity < size) {
        // Files of one set differ a little in size: some room spares
        // reallocating for each larger one, and costs nothing unless read into.
        const std::size_t capacity = size + size / 8;
        m_buffers->input = PageBuffer();
        m_buffers->input = PageBuffer(capacity + simdjson::SIMDJSON_PADDING, size);
        m_buffers->inputCapacity = capacity;
    }
    return m_buffers->input.data();
}

DecodedDocument JsonReader::decode(std::string_view bytes)
{
    if (!bytes.empty())
        std::memcpy(inputBuffer(bytes.size()), bytes.data(), bytes.size());
    return decodeInput(bytes.size());
}

DecodedDocument JsonReader::decodeInput(std::size_t size)
{
    char *input = inputBuffer(size);
    // The parser and the string scan read into the padding; keep it defined.
    std::memset(input + size, 0, simdjson::SIMDJSON_PADDING);
    std::string_view text(input, size);
    if (const std::optional<Kind> encoding = otherEncoding(text))
        return {{}, DecodeError{*encoding, 0, 0}};
    text = withoutByteOrderMark(text);

    // The parser would size its index exactly to each larger file; give it the input's room.
    od::parser &parser = m_buffers->parser;
    if (parser.capacity() < text.size()
        && parser.allocate(std::max(text.size(), std::min(m_buffers->inputCapacity, parser.max_capacity())))
            != simdjson::SUCCESS)
        return {{}, DecodeError{Kind::TooLarge, 0, 0}};
    od::document document;
    const simdjson::error_code scanned =
        parser.iterate(text.data(), text.size(), text.size() + simdjson::SIMDJSON_PADDING).get(document);
    switch (scanned) {
    case simdjson::SUCCESS:
        break;
    case simdjson::EMPTY:
        return {{}, errorAt(Kind::InvalidJson, text, text.size())};
    case simdjson::CAPACITY:
    case simdjson::MEMALLOC:
        return {{}, DecodeError{Kind::TooLarge, 0, 0}};
    default:
        // Its first pass rejects invalid UTF-8, raw control characters in
        // strings and an unclosed string, but says not where.
        return {{}, firstJsonProblem(text).value_or(errorAt(Kind::InvalidJson, text, text.size()))};
    }
    // Whatever the outcome, the next file starts afresh: the pending lists
    // let go of what they still hold (while the arena it points into is
    // there), then the builder of this file's arena.
    struct Finish {
        Buffers &buffers;
        ~Finish()
        {
            buffers.clearPending();
            buffers.builder.finish();
        }
    } finish{*m_buffers};
    m_buffers->builder.start(text.size(), m_buffers->keepKeyIndex);
    DecodedDocument decoded = Decoder(text, document, *m_buffers).decodeRoot();
    // The decoder meets some problems after later ones: a duplicate once its
    // object closes, a bracket too deep before the grammar of what precedes it.
    if (decoded.error && locatedInText(decoded.error->kind)) {
        if (std::optional<DecodeError> first = firstJsonProblem(text))
            decoded.error = std::move(first);
    }
    return decoded;
}

}  // namespace tessaly
