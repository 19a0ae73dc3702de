#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether a text's byte needs a look before it is written as itself (see plainRun).
inline bool stopsRun(unsigned char c, bool atSlash, bool aboveAscii)
{
    return c < 0x20 || c == '"' || c == '\\' || c == surrogateLead || (atSlash && c == '/') || (aboveAscii && c >= 0x80);
}

#if defined(__SSE2__)
// The bytes of 16 that stopsRun() marks, as a byte mask.
inline __m128i stopMask(__m128i bytes, bool atSlash)
{
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    __m128i found = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
        _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl),
            _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(surrogateLead)))));
    if (atSlash)
        found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('/')));
    return found;
}

// The next sixteen bytes of a text that has `left` more; fewer are padded
// with zeros, and `valid` marks those that are the text's.
inline __m128i loadChunk(const unsigned char *in, std::size_t left, unsigned &valid)
{
    valid = 0xFFFF;
    if (left >= 16)
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    alignas(16) unsigned char tail[16] = {};
    std::memcpy(tail, in, left);
    valid = (1u << left) - 1;
    return _mm_load_si128(reinterpret_cast<const __m128i *>(tail));
}
#endif

// The length of the run of bytes from `in` that a JSON string holds as
// themselves: up to the first quotation mark, backslash, control character
// or 0xED (which may start a lone surrogate), and, when asked, '/' or any
// byte above ASCII. Sixteen bytes at a time; reads nothing past `end`.
inline std::size_t plainRun(const unsigned char *in, const unsigned char *end, bool atSlash, bool aboveAscii)
{
    const unsigned char *at = in;
#if defined(__SSE2__)
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stopMask(bytes, atSlash)));
        if (aboveAscii)
            mask |= static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (mask)
            return std::size_t(at - in) + std::size_t(std::countr_zero(mask));
    }
#endif
    while (at < end && !stopsRun(*at, atSlash, aboveAscii))
        ++at;
    return std::size_t(at - in);
}

// The length of the plain run from `in` (as plainRun() finds it) that
// equals the bytes from `want`, and ends before either does.
inline std::size_t matchingRun(const unsigned char *in, const unsigned char *end, const unsigned char *want,
    const unsigned char *wantEnd)
{
    std::size_t length = 0;
#if defined(__SSE2__)
    // Where fewer than sixteen bytes are wanted, the rest compare as zero:
    // no plain byte is, so the run ends there (at the string's closing quote).
    while (end - in >= std::ptrdiff_t(length + 16)) {
        const std::size_t wantLeft = std::size_t(wantEnd - want) - length;
        __m128i wanted;
        if (wantLeft >= 16) {
            wanted = _mm_loadu_si128(reinterpret_cast<const __m128i *>(want + length));
        } else {
            alignas(16) unsigned char tail[16] = {};
            std::memcpy(tail, want + length, wantLeft);
            wanted = _mm_load_si128(reinterpret_cast<const __m128i *>(tail));
        }
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + length));
        const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stopMask(bytes, false))) | (~same & 0xFFFFu);
        if (mask)
            return length + std::min<std::size_t>(std::size_t(std::countr_zero(mask)), wantLeft);
        length += 16;
    }
#endif
    while (in + length < end && want + length < wantEnd && in[length] == want[length]
        && !stopsRun(in[length], false, false))
        ++length;
    return length;
}

}  // namespace tessaly::escapes
