#pragma once

#include "check/plural/PluralChecks.h"
#include "check/SetStrings.h"

#include <QString>

namespace tessaly {

// What the orange mark of a cell on a form's row of an i18next plural says
// of the plural: how the forms the file holds with a text differ from those
// its language needs ("lacks the plural forms few, many", "has the plural
// form one that Japanese does not use"), as SetChecks reports them. Empty
// for a file whose language is not known, and for a translation that holds
// none of the plural's forms (it is missing).
QString pluralFormsNote(const Document &document, bool isSource, const SetString &plural, const FileLanguage &language);

}  // namespace tessaly
