#pragma once

#include <QString>

#include <vector>

namespace tessaly {

// How a needle is looked for in a text.
struct MatchOptions {
    bool caseSensitive = false;
    // Only where the match begins and ends on a word boundary as Unicode
    // tells them (UAX #29): "can" is no whole word of "can't", and each
    // Han character is a word of its own, so Chinese and Japanese texts,
    // which put no spaces between words, still match.
    bool wholeWords = false;
};

// One occurrence, in UTF-16 code units of the text.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// Every occurrence of the needle, left to right, none overlapping another.
// Ignoring case compares case-folded characters. An empty needle occurs nowhere.
std::vector<TextRange> occurrencesIn(const QString &text, const QString &needle, MatchOptions options);

// The text with each of the occurrences (as occurrencesIn gives them) replaced.
QString replacedIn(const QString &text, const std::vector<TextRange> &occurrences, const QString &replacement);

}  // namespace tessaly
