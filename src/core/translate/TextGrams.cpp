/*
 * Turns WTF-8 texts into what the suggestion matching compares: a matching form for exact lookups,
 * the code points, their distinct sorted trigrams, and the Dice score of two trigram sets.
 * trigramsOf gets its trigrams from forEachTrigram and sorts them, so two sets can be compared by
 * a merge or binary search.
 */
#include "TextGrams.h"

#include "document/Wtf8.h"

#include <QString>

#include <algorithm>

namespace tessaly {

std::string matchingForm(std::string_view wtf8)
{
    // Order matters: composing before case-folding and collapsing blanks lets texts that differ
    // only in encoding, case or spacing give the same bytes.
    return wtf8FromQString(qStringFromWtf8(wtf8).normalized(QString::NormalizationForm_C).simplified().toCaseFolded());
}

std::u32string codePointsOf(std::string_view wtf8)
{
    std::u32string characters;
    // Each code point takes at least one byte, so the byte count bounds the result.
    characters.reserve(wtf8.size());
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(wtf8[i])); };
    for (std::size_t i = 0; i < wtf8.size();) {
        const char32_t lead = byte(i);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > wtf8.size())
            length = 1;
        // The lead's mask keeps its payload bits: two bytes keep 0x1F, three 0x0F, four 0x07; "é"
        // (C3 A9) gives 0x03 << 6 | 0x29 = 0xE9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (byte(i + k) & 0x3Fu);
        characters.push_back(codePoint);
        i += length;
    }
    return characters;
}

std::vector<std::uint64_t> trigramsOf(std::u32string_view characters)
{
    std::vector<std::uint64_t> grams;
    if (characters.empty())
        return grams;
    // forEachTrigram visits one trigram per character, so this is enough room before duplicates
    // are dropped.
    grams.reserve(characters.size());
    forEachTrigram(characters, [&](std::uint64_t gram) { grams.push_back(gram); });
    std::sort(grams.begin(), grams.end());
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    return grams;
}

double diceOf(std::size_t shared, std::size_t sizeA, std::size_t sizeB)
{
    // For example, 3 shared trigrams of sets of 4 and 5 give 6 / 9 ≈ 0.67; two empty sets give 0.
    return sizeA + sizeB == 0 ? 0.0 : 2.0 * double(shared) / double(sizeA + sizeB);
}

}  // namespace tessaly
