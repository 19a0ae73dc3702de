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

// The distinct trigrams of the characters, sorted: every three in a row,
// with a mark before the first and after the last, so that a text of one
// or two characters has some too. A trigram is its three code points in 21
// bits each.
std::vector<std::uint64_t> trigramsOf(std::u32string_view characters);

// How many values two sorted lists of distinct values share.
std::size_t sharedCount(const std::vector<std::uint64_t> &a, const std::vector<std::uint64_t> &b);

// Dice's coefficient of two sets of trigrams from their sizes and what they share: 1 for equal sets.
double diceOf(std::size_t shared, std::size_t sizeA, std::size_t sizeB);

}  // namespace tessaly
