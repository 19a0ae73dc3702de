#include "JsonSyntax.h"

#include "load/JsonText.h"

#include <string>
#include <unordered_set>

namespace tessaly {

namespace {

using Kind = DecodeError::Kind;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// One pass over the text by the grammar of RFC 8259, stopping at the first
// problem. Only run on texts the reader refused, so it favours plainness
// over speed: every key of the objects still open is kept, decoded.
class Walk {
public:
    Walk(std::string_view text, std::size_t maxDepth)
        : m_text(text)
        , m_maxDepth(maxDepth)
    {
    }

    std::optional<DecodeError> run()
    {
        skipSpace();
        if (value(0)) {
            skipSpace();
            if (m_at < m_text.size())
                unexpected(m_at);
        }
        return m_error;
    }

private:
    bool fail(Kind kind, std::size_t at, std::string key = {})
    {
        const TextPosition position = positionAt(m_text, at);
        m_error = DecodeError{kind, position.line, position.column, std::move(key)};
        return false;
    }

    // The grammar has no place for what stands at `at`: a byte there that
    // starts no UTF-8 character is that problem instead.
    bool unexpected(std::size_t at)
    {
        if (at < m_text.size() && static_cast<unsigned char>(m_text[at]) >= 0x80 && utf8Length(m_text, at) == 0)
            return fail(Kind::InvalidUtf8, at);
        return fail(Kind::InvalidJson, at);
    }

    bool at(char c) const { return m_at < m_text.size() && m_text[m_at] == c; }

    void skipSpace()
    {
        while (m_at < m_text.size() && isJsonSpace(m_text[m_at]))
            ++m_at;
    }

    bool value(std::size_t depth)
    {
        if (m_at >= m_text.size())
            return unexpected(m_at);
        switch (m_text[m_at]) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    // An object's or an array's items, separated by commas, up to `close`.
    template <typename Item>
    bool items(std::size_t depth, char close, const Item &item)
    {
        if (depth > m_maxDepth)
            return fail(Kind::TooDeep, m_at);
        ++m_at;
        skipSpace();
        if (at(close)) {
            ++m_at;
            return true;
        }
        for (;;) {
            if (!item())
                return false;
            skipSpace();
            if (at(close)) {
                ++m_at;
                return true;
            }
            if (!at(','))
                return unexpected(m_at);
            ++m_at;
            skipSpace();
        }
    }

    bool object(std::size_t depth)
    {
        std::unordered_set<std::string> keys;
        return items(depth, '}', [&] {
            if (!at('"'))
                return unexpected(m_at);
            const std::size_t quote = m_at;
            std::string key;
            if (!string(&key))
                return false;
            // Before its value: the second key stands earlier in the text than anything in it.
            if (const auto [found, inserted] = keys.insert(std::move(key)); !inserted)
                return fail(Kind::DuplicateKey, quote + 1, *found);
            skipSpace();
            if (!at(':'))
                return unexpected(m_at);
            ++m_at;
            skipSpace();
            return value(depth);
        });
    }

    bool array(std::size_t depth)
    {
        return items(depth, ']', [&] { return value(depth); });
    }

    // The string whose opening quote is at hand; its decoded bytes go to
    // `decoded` when given.
    bool string(std::string *decoded)
    {
        const std::size_t quote = m_at++;
        for (;;) {
            // A string the text ends in is at fault where it opens.
            if (m_at >= m_text.size())
                return fail(Kind::InvalidJson, quote);
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"')
                break;
            if (c < 0x20)
                return fail(Kind::InvalidJson, m_at);
            if (c == '\\') {
                if (!escape(quote))
                    return false;
                continue;
            }
            const std::size_t length = utf8Length(m_text, m_at);
            if (length == 0)
                return fail(Kind::InvalidUtf8, m_at);
            m_at += length;
        }
        if (decoded)
            decode(m_text.substr(quote + 1, m_at - quote - 1), *decoded);
        ++m_at;
        return true;
    }

    // The escape whose backslash is at hand, in the string opened at `quote`.
    bool escape(std::size_t quote)
    {
        const std::size_t backslash = m_at;
        if (backslash + 1 >= m_text.size())
            return fail(Kind::InvalidJson, quote);
        switch (m_text[backslash + 1]) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            m_at += 2;
            return true;
        case 'u':
            for (std::size_t i = 2; i < 6; ++i) {
                if (backslash + i >= m_text.size() || !isHexDigit(m_text[backslash + i]))
                    return fail(Kind::InvalidJson, backslash);
            }
            m_at += 6;
            return true;
        default:
            return fail(Kind::InvalidJson, backslash);
        }
    }

    // The characters of a string's body whose escapes are whole.
    static void decode(std::string_view body, std::string &out)
    {
        out.reserve(body.size());
        for (const char *p = body.data(), *end = body.data() + body.size(); p < end;) {
            if (*p != '\\') {
                out += *p++;
                continue;
            }
            char character[8];
            char *written = character;
            decodeEscape(p, written);
            out.append(character, std::size_t(written - character));
        }
    }

    bool word(std::string_view expected)
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isLetter(m_text[m_at]))
            ++m_at;
        const std::size_t bad = wordError(m_text.substr(start, m_at - start), expected);
        return bad == std::string_view::npos || unexpected(start + bad);
    }

    bool number()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isNumberCharacter(m_text[m_at]))
            ++m_at;
        const std::size_t bad = numberError(m_text.substr(start, m_at - start));
        return bad == std::string_view::npos || unexpected(start + bad);
    }

    std::string_view m_text;
    std::size_t m_maxDepth;
    std::size_t m_at = 0;
    std::optional<DecodeError> m_error;
};

}  // namespace

std::optional<DecodeError> firstJsonProblem(std::string_view text, std::size_t maxDepth)
{
    return Walk(text, maxDepth).run();
}

}  // namespace tessaly
