/*
 * Records the line and column of each key of a JSON text. The constructor walks the text once with
 * Scanner and a stack of open objects and arrays. A string counts as a key only where its object
 * awaits one, and it is stored at its opening quote under its path: the group key, then the nested
 * keys, joined by NUL bytes. of() falls back from a path to its nearest stored ancestor.
 */
#include "KeyPositions.h"

#include "document/Wtf8.h"

#include <vector>

namespace tessaly {

namespace {

// Gives one hex digit's value, or -1; readHexQuad reads -1 as 0.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Walks a text the reader accepted, one character at a time, counting lines
// and columns.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return m_text[m_at]; }
    TextPosition position() const { return m_position; }

    void advance()
    {
        const char c = m_text[m_at++];
        // A '\n', or a '\r' not followed by '\n', ends a line, so CRLF counts once; UTF-8
        // continuation bytes add no column, so 'é', two bytes, moves one column.
        if (c == '\n' || (c == '\r' && (atEnd() || peek() != '\n'))) {
            ++m_position.line;
            m_position.column = 1;
        } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++m_position.column;
        }
    }

    // The string whose opening quote is at hand, unescaped as the reader does.
    std::string readString()
    {
        advance();
        std::string out;
        while (!atEnd() && peek() != '"') {
            if (peek() != '\\') {
                out += peek();
                advance();
                continue;
            }
            // The escapes b, f, n, r, t and u are decoded; any other escaped character, such as a
            // quote or a slash, stands for itself.
            advance();
            const char escaped = atEnd() ? '\0' : peek();
            advance();
            switch (escaped) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': appendCodePoint(out); break;
            default: out += escaped;
            }
        }
        if (!atEnd())
            advance();
        return out;
    }

private:
    long readHexQuad()
    {
        long unit = 0;
        // Reads up to four digits; a digit that is not hex counts as 0 rather than ending the
        // escape.
        for (int i = 0; i < 4 && !atEnd(); ++i) {
            unit = unit * 16 + std::max(0, hexValue(peek()));
            advance();
        }
        return unit;
    }

    void appendCodePoint(std::string &out)
    {
        char32_t codePoint = char32_t(readHexQuad());
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && m_at + 1 < m_text.size() && m_text[m_at] == '\\'
            && m_text[m_at + 1] == 'u') {
            const std::size_t back = m_at;
            const TextPosition backPosition = m_position;
            advance();
            advance();
            const long low = readHexQuad();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + char32_t(low - 0xDC00);
            } else {
                m_at = back;
                m_position = backPosition;
            }
        }
        appendWtf8(out, codePoint);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    TextPosition m_position;
};

// Builds the map key of a path cut to `depth` steps: the group key, then each step after a NUL
// byte.
std::string joined(const std::string &groupKey, const KeyPath &path, std::size_t depth)
{
    std::string key = groupKey;
    for (std::size_t i = 0; i < depth && i < path.size(); ++i) {
        key += '\0';
        key += path[i];
    }
    return key;
}

}  // namespace

KeyPositions::KeyPositions(std::string_view json)
{
    Scanner scanner(json);
    // One entry per open object or array: the keys above it, and whether it
    // is an object that expects a key next.
    struct Level {
        std::string path;
        bool object;
        bool expectsKey;
    };
    std::vector<Level> levels;
    std::string lastKey;
    bool haveKey = false;
    while (!scanner.atEnd()) {
        const char c = scanner.peek();
        if (c == '"') {
            const TextPosition at = scanner.position();
            std::string text = scanner.readString();
            // A string after a colon finds expectsKey false and is passed over as a value.
            if (!levels.empty() && levels.back().object && levels.back().expectsKey) {
                // Keys of the top level are groups; deeper ones follow the path.
                std::string path = levels.size() == 1 ? text : levels.back().path + '\0' + text;
                // emplace keeps the first position of a path that repeats.
                m_positions.emplace(path, at);
                lastKey = std::move(path);
                haveKey = true;
                levels.back().expectsKey = false;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            const std::string path = haveKey ? lastKey : std::string();
            levels.push_back({path, c == '{', c == '{'});
            haveKey = false;
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == ',') {
            // A comma in an object makes the next string a key again.
            if (!levels.empty() && levels.back().object)
                levels.back().expectsKey = true;
            haveKey = false;
        }
        scanner.advance();
    }
}

TextPosition KeyPositions::of(const std::string &groupKey, const KeyPath &path) const
{
    // Tries the whole path, then shorter prefixes down to the group key alone: for group g and
    // path a, b it looks up g+a+b, then g+a, then g. When none is found, it returns a default
    // position.
    for (std::size_t depth = path.size() + 1; depth-- > 0;) {
        if (const auto found = m_positions.find(joined(groupKey, path, depth)); found != m_positions.end())
            return found->second;
    }
    return {};
}

}  // namespace tessaly
