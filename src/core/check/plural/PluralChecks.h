#pragma once

#include "check/plural/PluralCategories.h"
#include "language/LanguageTag.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The language of one file of a set, and the plural forms it needs.
struct FileLanguage {
    std::optional<LanguageTag> tag;  // none where the file's name and folder do not tell it
    PluralForms cardinal;
    PluralForms ordinal;

    PluralForms needed(PluralKind kind) const { return kind == PluralKind::Cardinal ? cardinal : ordinal; }
};

FileLanguage fileLanguageOf(const std::optional<LanguageTag> &tag);
// Each file's, from its path (see languageOfFile).
std::vector<FileLanguage> languagesOf(const QStringList &paths);

// How the plural forms of a text differ from those its language needs.
struct PluralDifference {
    std::vector<std::string> lacking;  // needed, not there (or empty)
    std::vector<std::string> extra;    // there, not used by the language
    bool empty() const { return lacking.empty() && extra.empty(); }
};

PluralDifference differenceOf(PluralForms present, PluralForms needed);

// The forms of every plural and selectordinal of an ICU message against
// the language's (other always; an explicit "=0" is never extra), and the
// "other" of every select; empty for a text that holds no such argument or
// that ICU cannot read.
PluralDifference icuPluralDifference(std::string_view text, const FileLanguage &language);

// "lacks the plural forms few, many"; "has the plural forms zero, two that
// Japanese does not use"; both, joined by "; ".
QString describe(const PluralDifference &difference, const LanguageTag &language);

}  // namespace tessaly
