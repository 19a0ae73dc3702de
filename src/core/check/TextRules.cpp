/*
 * A table of two text rules, each pairing a Translation kind, the ProblemKinds flag that asks for
 * it, and the function that gives its reason. textRules exposes the table in order, and kindName
 * maps a kind to its command-line name.
 */
#include "TextRules.h"

#include "check/Placeholders.h"

#include <array>

namespace tessaly {

namespace {

QString placeholderReason(const TextToCheck &text)
{
    // Neither the source's own text nor a row whose source has no text is measured.
    if (text.file == 0 || !text.sourcePlaceholders)
        return {};
    return describe(comparePlaceholders(*text.sourcePlaceholders, text.text));
}

QString icuPluralReason(const TextToCheck &text)
{
    // i18next plural forms and files without a language tag are skipped.
    if (text.pluralForm || !text.language.tag)
        return {};
    return describe(icuPluralDifference(text.text, text.language), *text.language.tag);
}

constexpr std::array rules{
    TextRule{Translation::PlaceholdersDiffer, &ProblemKinds::placeholders, placeholderReason},
    TextRule{Translation::PluralFormsDiffer, &ProblemKinds::plurals, icuPluralReason},
};

}  // namespace

std::span<const TextRule> textRules() { return rules; }

QString kindName(Translation kind)
{
    switch (kind) {
    case Translation::Missing:
        return QStringLiteral("missing");
    case Translation::PluralFormsDiffer:
        return QStringLiteral("plurals");
    default:
        return QStringLiteral("placeholders");
    }
}

}  // namespace tessaly
