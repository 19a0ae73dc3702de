#include "TextGrams.h"

#include "document/Wtf8.h"

#include <QString>

#include <algorithm>

namespace tessaly {

namespace {

// Stands before the first character and after the last: no code point is as high.
constexpr char32_t boundary = 0x110000;

std::uint64_t trigram(char32_t a, char32_t b, char32_t c)
{
    return (std::uint64_t(a) << 42) | (std::uint64_t(b) << 21) | std::uint64_t(c);
}

}  // namespace

std::string matchingForm(std::string_view wtf8)
{
    return wtf8FromQString(qStringFromWtf8(wtf8).normalized(QString::NormalizationForm_C).simplified().toCaseFolded());
}

std::u32string codePointsOf(std::string_view wtf8)
{
    std::u32string characters;
    characters.reserve(wtf8.size());
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(wtf8[i])); };
    for (std::size_t i = 0; i < wtf8.size();) {
        const char32_t lead = byte(i);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > wtf8.size())
            length = 1;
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
    grams.reserve(characters.size());
    const auto at = [&](std::size_t i) { return i == 0 || i > characters.size() ? boundary : characters[i - 1]; };
    for (std::size_t i = 0; i < characters.size(); ++i)
        grams.push_back(trigram(at(i), at(i + 1), at(i + 2)));
    std::sort(grams.begin(), grams.end());
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    return grams;
}

std::size_t sharedCount(const std::vector<std::uint64_t> &a, const std::vector<std::uint64_t> &b)
{
    std::size_t shared = 0;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] < b[j]) {
            ++i;
        } else if (b[j] < a[i]) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    return shared;
}

double diceOf(std::size_t shared, std::size_t sizeA, std::size_t sizeB)
{
    return sizeA + sizeB == 0 ? 0.0 : 2.0 * double(shared) / double(sizeA + sizeB);
}

}  // namespace tessaly
