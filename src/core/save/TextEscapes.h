#pragma once

#include <array>
#include <cstring>

namespace tessaly::escapes {

// How the writers escape a text inside a JSON string: only the quotation
// mark, the backslash, control characters and lone surrogates must be.

// How one byte of a text is written: `length` 0 for the byte itself.
struct ByteEscape {
    unsigned char length;
    char text[6];
};

// 0xED may start a lone surrogate; it is looked at with the bytes after it.
constexpr unsigned char surrogateLead = 0xED;

constexpr char lowerHex[] = "0123456789abcdef";
constexpr char upperHex[] = "0123456789ABCDEF";

constexpr std::array<ByteEscape, 256> makeByteEscapes()
{
    std::array<ByteEscape, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = {6, {'\\', 'u', '0', '0', lowerHex[c >> 4], lowerHex[c & 0xF]}};
    table['\b'] = {2, {'\\', 'b'}};
    table['\t'] = {2, {'\\', 't'}};
    table['\n'] = {2, {'\\', 'n'}};
    table['\f'] = {2, {'\\', 'f'}};
    table['\r'] = {2, {'\\', 'r'}};
    table['"'] = {2, {'\\', '"'}};
    table['\\'] = {2, {'\\', '\\'}};
    return table;
}

constexpr std::array<ByteEscape, 256> byteEscapes = makeByteEscapes();

// Writes \uXXXX for one UTF-16 code unit; returns the end of what it wrote.
inline char *writeUnitEscape(char *out, unsigned unit, const char *hex = lowerHex)
{
    const char escaped[6] = {'\\', 'u', hex[(unit >> 12) & 0xF], hex[(unit >> 8) & 0xF], hex[(unit >> 4) & 0xF],
        hex[unit & 0xF]};
    std::memcpy(out, escaped, 6);
    return out + 6;
}

// Whether the bytes at `in` (with `left` of them) are a lone surrogate as
// WTF-8 holds it: 0xED 0xA0..0xBF and one continuation byte.
inline bool isLoneSurrogate(const unsigned char *in, std::size_t left)
{
    return left >= 3 && in[0] == surrogateLead && in[1] >= 0xA0 && in[1] <= 0xBF;
}

// The code unit of such a surrogate.
inline unsigned surrogateUnit(const unsigned char *in) { return 0xD000u | ((in[1] & 0x3Fu) << 6) | (in[2] & 0x3Fu); }

}  // namespace tessaly::escapes
