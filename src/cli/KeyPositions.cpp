#include "KeyPositions.h"

#include "load/JsonText.h"

#include <vector>

namespace tessaly {

namespace {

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
        const bool lineEnd = endsLine(m_text, m_at);
        const char c = m_text[m_at++];
        if (lineEnd) {
            ++m_position.line;
            m_position.column = 1;
        } else if (c != '\r' && startsCharacter(c)) {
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
            // The reader accepted the text, so the escape is whole; it is
            // ASCII, a character a byte on one line.
            char decoded[8];
            char *end = decoded;
            const char *from = m_text.data() + m_at;
            const char *after = from;
            if (!decodeEscape(after, end))
                after = from + 2;
            out.append(decoded, std::size_t(end - decoded));
            for (const char *p = from; p < after && !atEnd(); ++p)
                advance();
        }
        if (!atEnd())
            advance();
        return out;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    TextPosition m_position;
};

// The first `depth` keys from the top, joined with '\0'.
std::string joined(const KeyPath &keys, std::size_t depth)
{
    std::string key;
    for (std::size_t i = 0; i < depth && i < keys.size(); ++i) {
        if (i > 0)
            key += '\0';
        key += keys[i];
    }
    return key;
}

}  // namespace

KeyPositions::KeyPositions(std::string_view json)
{
    Scanner scanner(withoutByteOrderMark(json));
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
            if (!levels.empty() && levels.back().object && levels.back().expectsKey) {
                // Keys of the top level are groups; deeper ones follow the path.
                std::string path = levels.size() == 1 ? text : levels.back().path + '\0' + text;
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
            if (!levels.empty() && levels.back().object)
                levels.back().expectsKey = true;
            haveKey = false;
        }
        scanner.advance();
    }
}

TextPosition KeyPositions::of(const Section &section, const KeyPath &path) const
{
    KeyPath keys;
    if (!section.isTopLevel())
        keys.push_back(section.groupKey());
    keys.insert(keys.end(), path.begin(), path.end());
    for (std::size_t depth = keys.size(); depth > 0; --depth) {
        if (const auto found = m_positions.find(joined(keys, depth)); found != m_positions.end())
            return found->second;
    }
    return {};
}

}  // namespace tessaly
