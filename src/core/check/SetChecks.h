#pragma once

#include "check/Placeholders.h"
#include "check/plural/PluralChecks.h"
#include "check/SetStrings.h"
#include "check/TextRules.h"
#include "check/Translations.h"

#include <vector>

namespace tessaly {

// The checks of a set that know each file's language: as those of
// Translations.h, with an i18next plural counted as one string, and its
// forms and those of ICU messages measured against what each file's
// language needs. A file whose language is not known (no tag) has its
// plural forms measured against the source's forms for completeness, and
// no plural problems.

// String by string in the source's order (see setStringsOf) and, within a
// string, file by file, the source first, a text's by the rules of
// TextRules.h in their order; only the kinds asked for. A
// plural form's placeholders are measured against the source's forms: it
// may hold any that one of them holds, and must hold those that all hold.
std::vector<StringProblem> problemsOf(const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages, ProblemKinds kinds);

// How a text for one form of the plural differs in its placeholders from
// the source's forms, as problemsOf measures it.
PlaceholderDifference formPlaceholderDifference(const Document &source, const SetString &plural,
    std::string_view text);

// A plural counts as translated where every form its file's language needs
// has a text.
std::vector<Completeness> completenessOf(const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages);

}  // namespace tessaly
