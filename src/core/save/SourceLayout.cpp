#include "SourceLayout.h"

#include "load/JsonReader.h"
#include "load/JsonText.h"
#include "save/ContainerSkip.h"
#include "save/TextEscapes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>

namespace tessaly {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";


// Counts the bytes that start a character above ASCII, and the slashes.
void countRaw(std::string_view text, std::size_t &leads, std::size_t &slashes)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i zero = _mm_setzero_si128();
    const __m128i belowLeads = _mm_set1_epi8(-65);  // 0xC0 to 0xFF read as -64 to -1
    // Each byte of the sums counts up to 255 blocks; then they are added up.
    while (i + 16 <= text.size()) {
        __m128i leadSums = zero, slashSums = zero;
        for (int block = 0; block < 255 && i + 16 <= text.size(); ++block, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + i));
            leadSums = _mm_sub_epi8(leadSums, _mm_and_si128(_mm_cmplt_epi8(bytes, zero), _mm_cmpgt_epi8(bytes, belowLeads)));
            slashSums = _mm_sub_epi8(slashSums, _mm_cmpeq_epi8(bytes, slash));
        }
        const auto total = [&](__m128i sums) {
            const __m128i halves = _mm_sad_epu8(sums, zero);
            return std::size_t(_mm_cvtsi128_si32(halves)) + std::size_t(_mm_extract_epi16(halves, 4));
        };
        leads += total(leadSums);
        slashes += total(slashSums);
    }
#endif
    for (; i < text.size(); ++i) {
        leads += static_cast<unsigned char>(text[i]) >= 0xC0;
        slashes += text[i] == '/';
    }
}

}  // namespace

// Walks the bytes and the document side by side; any byte that does not
// fit the grammar, or decodes to other than the document holds, ends the
// scan. Strict in what it accepts, as the reader is: what it passes is JSON.
class LayoutScanner {
public:
    LayoutScanner(std::string_view text, SourceLayout &layout)
        : m_begin(text.data())
        , m_at(text.data())
        , m_end(text.data() + text.size())
        , m_layout(layout)
    {
    }

    bool document(const Document &expected, const Document *edited)
    {
        if (std::string_view(m_at, std::size_t(m_end - m_at)).starts_with(byteOrderMark))
            m_at += byteOrderMark.size();
        skipSpace();
        if (!(m_at < m_end && *m_at == '{' && object(expected, edited, 1, m_layout.m_root)))
            return false;
        skipSpace();
        return m_at == m_end;
    }

    // The object at `position` alone.
    bool objectAt(std::uint32_t position, const JsonObject &expected, std::uint32_t &index)
    {
        m_at = m_begin + position;
        return m_at < m_end && *m_at == '{' && object(expected, nullptr, 1, index);
    }

private:
    std::uint32_t position() const { return std::uint32_t(m_at - m_begin); }

    void skipSpace()
    {
        while (m_at < m_end && isJsonSpace(*m_at))
            ++m_at;
    }

    bool take(char c)
    {
        if (m_at >= m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool object(const JsonObject &expected, const JsonObject *edited, std::size_t depth, std::uint32_t &index)
    {
        if (depth > JsonReader::maxDepth)
            return false;
        if (m_pending.size() < depth)
            m_pending.resize(depth);
        std::vector<MemberSpan> &members = m_pending[depth - 1];
        members.clear();
        const std::uint32_t open = position();
        ++m_at;
        skipSpace();
        if (m_at < m_end && *m_at == '}') {
            if (!expected.empty())
                return false;
        } else {
            std::uint32_t lead = open + 1;
            for (const JsonObject::Member &member : expected) {
                MemberSpan span{lead, 0, 0, 0, 0, 0, SourceLayout::noObject};
                skipSpace();
                span.key = position();
                if (!(m_at < m_end && *m_at == '"' && text(member.key)))
                    return false;
                span.keyEnd = position();
                skipSpace();
                if (!take(':'))
                    return false;
                skipSpace();
                span.value = position();
                // Only what nests is worth skipping: a text is checked as fast as it is skipped.
                const bool nests = member.value.isObject() || member.value.kind() == JsonValue::Kind::Array;
                const JsonValue *editedValue = edited && nests ? counterpart(*edited, member.key, members.size()) : nullptr;
                if (editedValue && editedValue->sharesWith(member.value)) {
                    span.object = member.value.isObject() ? SourceLayout::notScanned : SourceLayout::noObject;
                    if (!skipContainer())
                        return false;
                } else if (!value(member.value, editedValue && editedValue->isObject() ? &editedValue->asObject() : nullptr,
                               depth, span.object)) {
                    return false;
                }
                span.valueEnd = position();
                skipSpace();
                span.trailEnd = position();
                members.push_back(span);
                if (members.size() < expected.size() && !take(','))
                    return false;
                lead = position();
            }
            if (m_at >= m_end || *m_at != '}')
                return false;
        }
        const auto first = std::uint32_t(m_layout.m_members.size());
        m_layout.m_members.insert(m_layout.m_members.end(), members.begin(), members.end());
        index = std::uint32_t(m_layout.m_objects.size());
        m_layout.m_objects.push_back({open, position(), first, std::uint32_t(members.size())});
        ++m_at;
        return true;
    }

    bool array(const JsonArray &expected, std::size_t depth)
    {
        if (depth > JsonReader::maxDepth)
            return false;
        ++m_at;
        skipSpace();
        if (expected.empty())
            return take(']');
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (i > 0 && !take(','))
                return false;
            skipSpace();
            std::uint32_t object = SourceLayout::noObject;
            if (!value(expected[i], nullptr, depth, object))
                return false;
            skipSpace();
        }
        return take(']');
    }

    // The member of the edited object with this key, found first where the
    // member before stands, as it mostly does.
    static const JsonValue *counterpart(const JsonObject &edited, std::string_view key, std::size_t position)
    {
        if (position < edited.size() && edited.at(position).key == key)
            return &edited.at(position).value;
        return edited.find(key);
    }

    // Moves past the object or array at m_at (see skipContainer()).
    bool skipContainer()
    {
        m_at = tessaly::skipContainer(m_at, m_end, m_layout.m_escapesSeen);
        return m_at != nullptr;
    }

    // A value one level below `depth`; `edited` is its edited counterpart, when an object.
    bool value(const JsonValue &expected, const JsonObject *edited, std::size_t depth, std::uint32_t &object)
    {
        if (m_at >= m_end)
            return false;
        switch (*m_at) {
        case '{':
            return expected.isObject() && this->object(expected.asObject(), edited, depth + 1, object);
        case '[':
            return expected.kind() == JsonValue::Kind::Array && array(expected.asArray(), depth + 1);
        case '"':
            return expected.isText() && text(expected.scalar());
        default:
            return expected.kind() == JsonValue::Kind::Literal && literal(expected.scalar());
        }
    }

    // A literal is spelled as it was read, and ends where the next token or space starts.
    bool literal(std::string_view spelling)
    {
        if (spelling.empty() || std::size_t(m_end - m_at) < spelling.size()
            || std::memcmp(m_at, spelling.data(), spelling.size()) != 0)
            return false;
        m_at += spelling.size();
        return m_at == m_end || isJsonSpace(*m_at) || *m_at == ',' || *m_at == '}' || *m_at == ']';
    }

    // The string at m_at (its opening quote) decodes to `expected`.
    bool text(std::string_view expected)
    {
        ++m_at;
        std::size_t matched = 0;
        for (;;) {
            // A plain run stops at the end of the string, an escape, a control
            // character (never raw) and 0xED, which may start a lone surrogate
            // that no UTF-8 file may hold raw.
            const auto *wanted = reinterpret_cast<const unsigned char *>(expected.data());
            const std::size_t length = escapes::matchingRun(reinterpret_cast<const unsigned char *>(m_at),
                reinterpret_cast<const unsigned char *>(m_end), wanted + matched, wanted + expected.size());
            m_at += length;
            matched += length;
            if (m_at >= m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                ++m_at;
                return matched == expected.size();
            }
            if (!escapes::stopsRun(c, false, false))
                return false;  // a byte other than the document holds
            char decoded[8];
            std::size_t decodedLength = 0;
            if (c == '\\') {
                if (!escape(decoded, decodedLength))
                    return false;
            } else if (c == escapes::surrogateLead) {
                // Raw, a surrogate would be invalid UTF-8; any other character is itself.
                if (m_end - m_at > 1 && static_cast<unsigned char>(m_at[1]) >= 0xA0
                    && static_cast<unsigned char>(m_at[1]) <= 0xBF)
                    return false;
                decoded[decodedLength++] = *m_at++;
            } else {
                return false;  // a control character
            }
            if (decodedLength > expected.size() - matched)
                return false;
            for (std::size_t i = 0; i < decodedLength; ++i) {
                if (decoded[i] != expected[matched++])
                    return false;
            }
        }
    }

    // Decodes the escape at m_at, where the text may end sooner than the
    // longest escape (a surrogate pair, twelve bytes) would read.
    bool escape(char *decoded, std::size_t &length)
    {
        constexpr std::size_t longest = 12;
        char padded[16] = {};
        const std::size_t available = std::min<std::size_t>(std::size_t(m_end - m_at), longest);
        const char *escape = m_at;
        if (available < longest) {
            std::memcpy(padded, m_at, available);
            escape = padded;
        }
        const char *in = escape;
        char *out = decoded;
        if (!decodeEscape(in, out) || std::size_t(in - escape) > available)
            return false;
        m_at += in - escape;
        length = std::size_t(out - decoded);
        m_layout.m_escapesSeen.note(escape, available);
        return true;
    }

    const char *m_begin;
    const char *m_at;
    const char *m_end;
    SourceLayout &m_layout;
    // The members of the objects being scanned, one list per nesting level
    // (a deque keeps each in place as deeper levels are added).
    std::deque<std::vector<MemberSpan>> m_pending;
};

std::optional<SourceLayout> SourceLayout::scan(std::string_view text, const Document &document,
    const Document *edited)
{
    if (text.size() >= UINT32_MAX - 2)
        return std::nullopt;
    SourceLayout layout;
    layout.m_text = text;
    if (!LayoutScanner(text, layout).document(document, edited))
        return std::nullopt;
    layout.detectStyle();
    return layout;
}

std::uint32_t SourceLayout::scanObjectOf(const MemberSpan &member, const JsonObject &expected)
{
    if (member.object != notScanned)
        return member.object;
    std::uint32_t index = noObject;
    if (!LayoutScanner(m_text, *this).objectAt(member.value, expected, index))
        return noObject;
    return index;
}

std::string_view SourceLayout::lineIndentAt(std::uint32_t position) const
{
    std::uint32_t start = position;
    while (start > 0 && m_text[start - 1] != '\n')
        --start;
    std::uint32_t end = start;
    while (end < position && (m_text[end] == ' ' || m_text[end] == '\t'))
        ++end;
    return slice(start, end);
}

// The style of what a file already holds: the first line ending, the first
// step of indentation from an object's line to its members', the colon of the
// first member, and what most of its texts escape.
void SourceLayout::detectStyle()
{
    if (const std::size_t lineEnd = m_text.find('\n'); lineEnd != std::string_view::npos && lineEnd > 0)
        m_style.newline = m_text[lineEnd - 1] == '\r' ? "\r\n" : "\n";

    bool unitFound = false, colonFound = false;
    const auto look = [&](const ObjectSpan &object) {
        if (object.memberCount == 0)
            return;
        const MemberSpan &first = member(object, 0);
        if (!colonFound) {
            m_style.colon = std::string(slice(first.keyEnd, first.value));
            colonFound = true;
        }
        const std::string_view lead = slice(first.lead, first.key);
        const std::size_t lineStart = lead.rfind('\n');
        if (unitFound || lineStart == std::string_view::npos)
            return;
        const std::string_view memberIndent = lead.substr(lineStart + 1);
        const std::string_view objectIndent = lineIndentAt(object.open);
        if (memberIndent.size() > objectIndent.size() && memberIndent.starts_with(objectIndent)) {
            m_style.indentUnit = std::string(memberIndent.substr(objectIndent.size()));
            unitFound = true;
        }
    };
    look(root());
    for (const ObjectSpan &object : m_objects)
        look(object);

    // A file that escapes neither writes both as themselves; one that does is
    // counted, for a file may mix both. Outside strings JSON holds neither
    // '/' nor bytes above ASCII.
    std::size_t rawNonAscii = 0, rawSlash = 0;
    if (m_escapesSeen.nonAscii > 0 || m_escapesSeen.slashes > 0)
        countRaw(m_text.substr(m_text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0), rawNonAscii, rawSlash);
    rawSlash -= std::min(rawSlash, m_escapesSeen.slashes);
    m_style.escapeNonAscii = m_escapesSeen.nonAscii > rawNonAscii;
    m_style.escapeSlash = m_escapesSeen.slashes > rawSlash;
    m_style.upperHex = m_escapesSeen.hexCase > 0;
}

}  // namespace tessaly
