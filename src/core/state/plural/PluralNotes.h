#pragma once

#include "document/KeyPath.h"
#include "document/Section.h"

#include <QVariantList>

#include <vector>

namespace tessaly {

class JsonValue;
class TranslationSet;

// What the orange mark of a row's cell says of its plural forms, after its
// note on placeholders ("; " between them): for a form of an i18next
// plural, how the forms the file holds with a text differ from those its
// language needs ("lacks the plural forms few, many", "has the plural form
// one that Japanese does not use"); for an ICU message, the same of its
// plurals and selectordinals. As SetChecks reports them: none for a file
// whose language is not known, nor for a translation that holds none of
// the plural's forms (it is missing). `values`, `read` and `notes` are by
// file, as the row has them: a file the row did not read gets no note.
void appendPluralNotes(const TranslationSet &set, const Section &section, const KeyPath &path,
    const std::vector<const JsonValue *> &values, const std::vector<bool> &read, QVariantList &notes);

}  // namespace tessaly
