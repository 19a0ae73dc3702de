#include "ContainerSkip.h"

#include <bit>
#include <cctype>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {

void EscapesSeen::note(const char *escape, std::size_t available)
{
    const char kind = available > 1 ? escape[1] : 0;
    if (kind == '/')
        ++slashes;
    if (kind != 'u' || available < 6)
        return;
    unsigned unit = 0;
    for (int digit = 2; digit < 6; ++digit) {
        const auto c = static_cast<unsigned char>(escape[digit]);
        unit = unit * 16 + unsigned(std::isdigit(c) ? c - '0' : (std::tolower(c) - 'a' + 10) & 0xF);
        if (hexCase == 0 && std::isalpha(c))
            hexCase = std::isupper(c) ? 1 : -1;
    }
    nonAscii += unit >= 0x80;
}

namespace {

class ContainerSkip {
public:
    ContainerSkip(const char *at, const char *end, EscapesSeen &seen)
        : m_at(at)
        , m_end(end)
        , m_seen(seen)
    {
    }

    const char *end() const { return m_at; }

    // Moves past the container; false when the bytes end first.
    bool skip()
    {
        SkipState state;
#if defined(__SSE2__)
        while (m_end - m_at >= 64) {
            const BlockMasks block = masksOf(reinterpret_cast<const unsigned char *>(m_at));
            bool escapeNext = state.escapeNext;
            const std::uint64_t escaped = escapedIn(block.backslashes, escapeNext);
            const std::uint64_t quotes = block.quotes & ~escaped;
            const std::uint64_t inString = prefixXor(quotes) ^ (state.inString ? ~std::uint64_t(0) : 0);
            const std::uint64_t opens = block.opens & ~inString, closes = block.closes & ~inString;
            // Only a block that closes as often as the depth can hold the end:
            // that one goes a byte at a time, from the state it starts in.
            const std::size_t closed = closes ? bitCount(closes) : 0;
            if (closed >= state.depth) {
                if (skipBytes(state, m_at + 64))
                    return true;
                continue;
            }
            if (block.backslashes)
                noteEscapes(block.backslashes & ~escaped);
            state.depth += (opens ? bitCount(opens) : 0) - closed;
            state.inString = inString >> 63;
            state.escapeNext = escapeNext;
            m_at += 64;
        }
#endif
        return skipBytes(state, m_end);
    }

    // Where a skip stands between bytes.
    struct SkipState {
        std::size_t depth = 0;
        bool inString = false;
        bool escapeNext = false;  // the next byte is escaped
    };

    // The same a byte at a time up to `until`; true at the end of the container.
    bool skipBytes(SkipState &state, const char *until)
    {
        for (; m_at < until; ++m_at) {
            const char c = *m_at;
            if (state.escapeNext) {
                state.escapeNext = false;
            } else if (state.inString) {
                if (c == '\\') {
                    state.escapeNext = true;
                    m_seen.note(m_at, std::size_t(m_end - m_at));
                } else if (c == '"') {
                    state.inString = false;
                }
            } else if (c == '"') {
                state.inString = true;
            } else if (c == '{' || c == '[') {
                ++state.depth;
            } else if ((c == '}' || c == ']') && --state.depth == 0) {
                ++m_at;
                return true;
            }
        }
        return false;
    }

#if defined(__SSE2__)
    struct BlockMasks {
        std::uint64_t quotes = 0, backslashes = 0, opens = 0, closes = 0;
    };

    static BlockMasks masksOf(const unsigned char *at)
    {
        BlockMasks masks;
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * part));
            const auto bits = [&](__m128i found) { return std::uint64_t(unsigned(_mm_movemask_epi8(found))) << (16 * part); };
            masks.quotes |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')));
            masks.backslashes |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
            masks.opens |= bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('{')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('['))));
            masks.closes |= bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('}')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(']'))));
        }
        return masks;
    }

    // The bytes a backslash before them escapes; `escapeNext` carries the
    // first byte of the next block. Backslashes are few: one at a time.
    static std::uint64_t escapedIn(std::uint64_t backslashes, bool &escapeNext)
    {
        std::uint64_t escaped = escapeNext ? 1 : 0;
        escapeNext = false;
        for (std::uint64_t active = backslashes & ~escaped; active;) {
            const int at = std::countr_zero(active);
            if (at == 63) {
                escapeNext = true;
                break;
            }
            escaped |= std::uint64_t(1) << (at + 1);
            active &= ~((std::uint64_t(2) << at) | (std::uint64_t(1) << at));
        }
        return escaped;
    }

    // Without a POPCNT instruction to count on, as std::popcount would call one.
    static std::size_t bitCount(std::uint64_t bits)
    {
        bits -= (bits >> 1) & 0x5555555555555555ull;
        bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return std::size_t((bits * 0x0101010101010101ull) >> 56);
    }

    // At each byte, whether an odd number of quotes stands at or before it.
    static std::uint64_t prefixXor(std::uint64_t bits)
    {
        for (int shift = 1; shift < 64; shift *= 2)
            bits ^= bits << shift;
        return bits;
    }

    // Counts the escapes that the backslashes of a block begin.
    void noteEscapes(std::uint64_t escapes)
    {
        const char *block = m_at;
        for (; escapes; escapes &= escapes - 1) {
            const char *escape = block + std::countr_zero(escapes);
            m_seen.note(escape, std::size_t(m_end - escape));
        }
    }
#endif


private:
    const char *m_at;
    const char *m_end;
    EscapesSeen &m_seen;
};

}  // namespace

const char *skipContainer(const char *at, const char *end, EscapesSeen &seen)
{
    ContainerSkip skip(at, end, seen);
    return skip.skip() ? skip.end() : nullptr;
}

}  // namespace tessaly
