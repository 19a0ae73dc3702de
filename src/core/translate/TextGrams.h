#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Texts as the suggestions compare them: by Unicode characters, never by
// bytes, so that scripts written without spaces (Chinese, Japanese, Thai)
// match as well as any other.

// The text (WTF-8) in the form two texts that say the same share: composed
// (NFC), with blanks at either end dropped and each run of them inside as
// one space, case-folded. Returned as WTF-8.
std::string matchingForm(std::string_view wtf8);

// The code points of a WTF-8 text, a lone surrogate as its own.
std::u32string codePointsOf(std::string_view wtf8);

// Each trigram of the characters in turn, repeated ones again: every three
// in a row, with a mark before the first and after the last, so that a text
// of one or two characters has some too. A trigram is its three code points
// in 21 bits each.
template <typename Visit>
void forEachTrigram(std::u32string_view characters, const Visit &visit)
{
    constexpr char32_t boundary = 0x110000;  // no code point is as high
    const auto at = [&](std::size_t i) { return i == 0 || i > characters.size() ? boundary : characters[i - 1]; };
    for (std::size_t i = 0; i < characters.size(); ++i)
        visit((std::uint64_t(at(i)) << 42) | (std::uint64_t(at(i + 1)) << 21) | std::uint64_t(at(i + 2)));
}

// The distinct trigrams of the characters, sorted.
std::vector<std::uint64_t> trigramsOf(std::u32string_view characters);

// Dice's coefficient of two sets of trigrams from their sizes and what they share: 1 for equal sets.
double diceOf(std::size_t shared, std::size_t sizeA, std::size_t sizeB);

}  // namespace tessaly
