/*
 * Finds where a needle occurs in a text, with or without case and whole-word limits, and rebuilds
 * the text with those occurrences replaced. replacedIn walks the ranges in the order occurrencesIn
 * returns them, copying the text between them.
 */
#include "TextMatch.h"

#include <QTextBoundaryFinder>

#include <optional>

namespace tessaly {

std::vector<TextRange> occurrencesIn(const QString &text, const QString &needle, MatchOptions options)
{
    std::vector<TextRange> found;
    if (needle.isEmpty())
        return found;
    const Qt::CaseSensitivity sensitivity = options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Built at the first match only: most texts hold none.
    std::optional<QTextBoundaryFinder> words;
    // The boundary finder is only needed for whole-word checks and is built on the first check,
    // then moved to each position asked about.
    const auto atBoundary = [&](qsizetype position) {
        if (!words)
            words.emplace(QTextBoundaryFinder::Word, text);
        words->setPosition(position);
        return words->isAtBoundary();
    };
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(needle, from, sensitivity);
        if (start < 0)
            break;
        const qsizetype end = start + needle.size();
        // A match that fails the boundary test moves on by one code unit, not past its end, so an
        // overlapping occurrence that does start and end on boundaries can still be found.
        if (options.wholeWords && !(atBoundary(start) && atBoundary(end))) {
            from = start + 1;
            continue;
        }
        found.push_back({start, needle.size()});
        // An accepted match resumes after its end, which keeps the returned ranges from
        // overlapping.
        from = end;
    }
    return found;
}

QString replacedIn(const QString &text, const std::vector<TextRange> &occurrences, const QString &replacement)
{
    QString result;
    result.reserve(text.size() + qsizetype(occurrences.size()) * (replacement.size() - 1));
    qsizetype copied = 0;
    for (const TextRange &range : occurrences) {
        // Copies the stretch between the previous occurrence's end and this one's start.
        result.append(QStringView(text).mid(copied, range.start - copied));
        result.append(replacement);
        copied = range.start + range.length;
    }
    // Copies the tail after the last occurrence; with no occurrences this is the whole text.
    result.append(QStringView(text).mid(copied));
    return result;
}

}  // namespace tessaly
