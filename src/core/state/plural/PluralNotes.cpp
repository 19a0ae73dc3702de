/*
 * Adds, for each file the row read whose language is known, a note of how its plural forms differ
 * from what that language needs. The forms come from the i18next plural the row belongs to, or
 * else from the ICU plurals in the file's text, and each note is joined to what the cell already
 * says.
 */
#include "PluralNotes.h"

#include "check/PluralChecks.h"
#include "state/plural/PluralRows.h"
#include "state/plural/SetLanguages.h"

namespace tessaly {

namespace {

// Joins with "; " after any earlier note; an empty note, or a file beyond the notes list, changes
// nothing.
void append(QVariantList &notes, std::size_t file, const QString &note)
{
    if (note.isEmpty() || qsizetype(file) >= notes.size())
        return;
    const QString before = notes[qsizetype(file)].toString();
    notes[qsizetype(file)] = before.isEmpty() ? note : before + QStringLiteral("; ") + note;
}

}  // namespace

void appendPluralNotes(const TranslationSet &set, const Section &section, const KeyPath &path,
    const std::vector<const JsonValue *> &values, const std::vector<bool> &read, QVariantList &notes)
{
    if (!set.documents())
        return;
    const std::vector<Document> &documents = *set.documents();
    const std::vector<FileLanguage> &languages = SetLanguages::of(set);
    const std::optional<SetString> plural = pluralOfRow(documents, section, path);
    for (std::size_t file = 0; file < documents.size() && file < languages.size(); ++file) {
        const FileLanguage &language = languages[file];
        if (!language.tag || file >= read.size() || !read[file])
            continue;
        if (plural) {
            const PluralForms present = pluralFormsIn(documents[file], *plural);
            // File 0 is described even when it holds none of the forms, while a translation
            // holding none gets no note.
            if (file > 0 && present.empty())
                continue;
            append(notes, file, describe(differenceOf(present, language.needed(*plural->plural)), *language.tag));
        } else if (file < values.size() && values[file] && values[file]->isText()) {
            append(notes, file, describe(icuPluralDifference(values[file]->scalar(), language), *language.tag));
        }
    }
}

}  // namespace tessaly
