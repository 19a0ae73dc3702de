/*
 * Low-level helpers for reading JSON text: turning a byte offset into a line and column, measuring
 * one strictly valid UTF-8 character, finding where a number or literal token leaves the grammar,
 * and decoding one backslash escape into WTF-8. The token checkers return npos for a whole valid
 * token, or else the offset within the token of the first bad character, which callers add to the
 * token's start.
 */
#include "JsonText.h"

#include "document/Wtf8.h"

namespace tessaly {

namespace {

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

// The code unit of the four hex digits at p, or -1.
long hexQuad(const char *p)
{
    // Reads up to four bytes at p with no bounds check, stopping at the first byte that is not a
    // hex digit; for example "00e9" gives 0xE9.
    long unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TextPosition positionAt(std::string_view text, std::size_t offset)
{
    TextPosition at;
    // The first loop remembers where the last line begins; the second counts only the bytes after
    // that point that startsCharacter accepts.
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (endsLine(text, i)) {
            ++at.line;
            lineStart = i + 1;
        }
    }
    for (std::size_t i = lineStart; i < offset; ++i) {
        if (startsCharacter(text[i]))
            ++at.column;
    }
    return at;
}

std::size_t utf8Length(std::string_view text, std::size_t at)
{
    // Past the end of the text, byte gives 0, which fails every continuation range, so a truncated
    // character gets length 0 instead of reading beyond the text.
    const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // Lead bytes 0xC0 and 0xC1 are left out because they can only begin overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    // The second byte's range excludes overlong forms, UTF-16 surrogates and code points beyond U+10FFFF.
    if (lead >= 0xE0 && lead <= 0xEF) {
        // For example, E0 80 80 is overlong and is refused by the A0 minimum, and ED A0 80 encodes
        // a surrogate and is refused by the 9F maximum.
        const bool second = lead == 0xE0 ? continuation(1, 0xA0)
            : lead == 0xED               ? continuation(1, 0x80, 0x9F)
                                         : continuation(1);
        return second && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0 ? continuation(1, 0x90)
            : lead == 0xF4               ? continuation(1, 0x80, 0x8F)
                                         : continuation(1);
        return second && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

std::size_t numberError(std::string_view token)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < token.size() && isDigit(token[i]))
            ++i;
        return i > start;
    };
    // Examples: "01" returns 1, "-" returns 1 and "1." returns 2, each the offset where the
    // grammar stops matching.
    if (i < token.size() && token[i] == '-')
        ++i;
    if (i < token.size() && token[i] == '0')
        ++i;
    else if (!(i < token.size() && token[i] >= '1' && token[i] <= '9') || !digits())
        return i;
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (!digits())
            return i;
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        if (!digits())
            return i;
    }
    return i == token.size() ? std::string_view::npos : i;
}

std::size_t wordError(std::string_view token, std::string_view word)
{
    std::size_t i = 0;
    while (i < token.size() && i < word.size() && token[i] == word[i])
        ++i;
    // "tru" checked against "true" gives 3, the end of the token; "trux" also gives 3, at the 'x'.
    return i == token.size() && i == word.size() ? std::string_view::npos : i;
}

bool decodeEscape(const char *&p, char *&out)
{
    // p must point at the backslash. On an unknown escape letter or bad hex digits the function
    // returns false and leaves p and out unmoved.
    char plain = 0;
    switch (p[1]) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': {
        const long unit = hexQuad(p + 2);
        if (unit < 0)
            return false;
        char32_t codePoint = static_cast<char32_t>(unit);
        p += 6;
        if (unit >= 0xD800 && unit <= 0xDBFF && p[0] == '\\' && p[1] == 'u') {
            const long low = hexQuad(p + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + static_cast<char32_t>(low - 0xDC00);
                p += 6;
            }
        }
        out = writeWtf8(out, codePoint);
        return true;
    }
    default:
        return false;
    }
    *out++ = plain;
    p += 2;
    return true;
}

}  // namespace tessaly
