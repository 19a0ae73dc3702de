/*
 * Describes how one file's forms of a plural differ from those its language needs; a translation
 * holding no form gets no note.
 */
#include "PluralNotes.h"

namespace tessaly {

QString pluralFormsNote(const Document &document, bool isSource, const SetString &plural, const FileLanguage &language)
{
    if (!language.tag)
        return {};
    const PluralForms present = pluralFormsIn(document, plural);
    if (!isSource && present.empty())
        return {};
    return describe(differenceOf(present, language.needed(*plural.plural)), *language.tag);
}

}  // namespace tessaly
