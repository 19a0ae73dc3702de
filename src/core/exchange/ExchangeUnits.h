#pragma once

#include "check/plural/PluralChecks.h"
#include "check/SetStrings.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace tessaly {

// One text a translator is handed for a target language.
struct ExchangeUnit {
    // Where the text goes in the target's file, from the document's top: a
    // text's own path, or a plural's form for the target language
    // ("items_few", which the source may lack).
    KeyPath path;
    QString source;                 // the source's text (for a form, see sourceFormText)
    std::optional<QString> target;  // the target file's text, where it holds one that is not empty
    QString description;            // what the source's file tells about it
    std::optional<PluralCategory> form;  // a plural form's category
    PluralCategory sourceForm = PluralCategory::Other;  // a form's: the source form its source text is
    std::size_t string = 0;         // the set string (see setStringsOf) it is of
};

// The units of a set for one target language: every text of the source and,
// for a plural, one unit for each form the target language needs, in the
// source's order. `targetFile` is the target's document, or none when the
// set has no file for the language yet.
struct ExchangeSet {
    std::vector<SetString> strings;
    std::vector<ExchangeUnit> units;
};

ExchangeSet exchangeUnitsOf(const std::vector<Document> &documents, std::optional<std::size_t> targetFile,
    const FileLanguage &target);

// The units that go out in an export: all of them, or with `missingOnly`
// those whose target has no text; and how many of those have none.
struct ExportedUnits {
    std::vector<const ExchangeUnit *> units;
    std::size_t untranslated = 0;
};
ExportedUnits unitsToExport(const ExchangeSet &set, bool missingOnly);

// The note that tells a translator which form of a plural a unit is:
// plural form "few" (the source's "other").
QString pluralNoteOf(const ExchangeUnit &unit);

}  // namespace tessaly
