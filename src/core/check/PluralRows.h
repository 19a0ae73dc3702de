#pragma once

#include "check/SetStrings.h"
#include "document/Section.h"

#include <optional>
#include <vector>

namespace tessaly {

// The grid shows each form of an i18next plural ("items_one",
// "items_other") as a row of its own; these tell which plural string a row
// is a form of, by the rule of SuffixPlurals: the row's key reads as a form
// and some file holds the plural's "other" form beside it. An extension's
// messages are objects, never a plural's forms.

// The plural the row at `path` of the section is a form of: its path from
// the document's top ends in the plural's name ("items"); none for a row
// that is no form.
std::optional<SetString> pluralOfRow(const std::vector<Document> &documents, const Section &section,
    const KeyPath &path);

// The path in the section of one form of the row's plural: "items_one" → "items_few".
KeyPath formPathInSection(const KeyPath &rowPath, PluralCategory category);

}  // namespace tessaly
