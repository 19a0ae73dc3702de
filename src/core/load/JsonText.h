#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace tessaly {

// How the text of a JSON file is read wherever a place in it is named or a
// string is taken from it: the reader's error positions, the positions of
// keys in problem reports.

// A place in a text: lines end at LF, CR or CRLF, columns count characters
// (not bytes), both from 1.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
    friend bool operator==(const TextPosition &, const TextPosition &) = default;
};

// A UTF-8 byte-order mark at the start is no part of the text: lines and
// columns count from after it.
inline std::string_view withoutByteOrderMark(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

inline bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the character at i ends a line: LF, CR and CRLF each end one, the
// CR of a CRLF leaving it to the LF.
inline bool endsLine(std::string_view text, std::size_t i)
{
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

// Whether the byte starts a character (columns count characters, not bytes).
inline bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The place of the byte at `offset` (the text's size for its end).
TextPosition positionAt(std::string_view text, std::size_t offset);

// Length of the well-formed UTF-8 character at `at` (Unicode table 3-7), or 0.
std::size_t utf8Length(std::string_view text, std::size_t at);

// Offset of the first character where a token stops being a JSON number, or
// where it stops spelling `word` (true, false, null); npos when it is whole.
std::size_t numberError(std::string_view token);
std::size_t wordError(std::string_view token, std::string_view word);

// Writes the character of the escape at p (a backslash) to out as WTF-8 and
// moves p past it; false, with p where it was, for an escape JSON does not
// have. A high surrogate and a low one after it are one character; any other
// surrogate stays alone, as WTF-8 keeps it. Stops at the first character of a
// \u escape that is no hex digit, so it never reads past a closing quote.
bool decodeEscape(const char *&p, char *&out);

}  // namespace tessaly
