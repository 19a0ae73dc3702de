#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// A test on a text's bytes that rules out most texts without decoding them
// and never rules out one that holds the needle: a search over many texts
// decodes only those that may hold it.
class NeedleFilter {
public:
    NeedleFilter(const QString &needle, bool caseSensitive);

    bool mayHold(std::string_view text) const;
    // How many times the needle occurs in the text, none overlapping another,
    // as occurrencesIn finds them: counted on the bytes, where they tell it
    // (a needle of ASCII or of a script without case, a text without a
    // character that folds into ASCII); none where the text must be decoded.
    std::optional<std::size_t> countIn(std::string_view text) const;

private:
    bool foldsIntoAscii(std::string_view text) const;

    std::string m_bytes;
    bool m_exactBytes;
    bool m_usable;
};

}  // namespace tessaly
