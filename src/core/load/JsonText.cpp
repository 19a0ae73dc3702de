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
    long unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

}  // namespace

bool decodeEscape(const char *&p, char *&out)
{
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
