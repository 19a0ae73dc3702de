/*
 * A facade over one set's documents and each file's language, both held by reference. problems and
 * completeness forward to the set-wide checks of SetChecks.h, and leftToDo builds a LeftToDo
 * walker over the index. cellNotes does the per-row work: it finds the source's expected
 * placeholders and the row's plural once, then joins, for each read file, every text rule's reason
 * with the plural note. isLeft picks between the full F8 walk and the plain leftToTranslate check.
 */
#include "TextChecks.h"

#include "check/PluralNotes.h"
#include "check/PluralRows.h"
#include "index/SetIndex.h"

namespace tessaly {

namespace {

// A static default, so languageOf can return a reference for a file index beyond the languages
// given.
const FileLanguage unknownLanguage;

void append(QString &note, const QString &reason)
{
    // Empty reasons are skipped so no stray "; " appears: "lacks {n}" and then "plurals" give
    // "lacks {n}; plurals".
    if (!reason.isEmpty())
        note = note.isEmpty() ? reason : note + QStringLiteral("; ") + reason;
}

}  // namespace

TextChecks::TextChecks(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages)
    : m_documents(documents)
    , m_languages(languages)
{
}

const FileLanguage &TextChecks::languageOf(std::size_t file) const
{
    return file < m_languages.size() ? m_languages[file] : unknownLanguage;
}

std::vector<StringProblem> TextChecks::problems(ProblemKinds kinds) const
{
    return problemsOf(m_documents, m_languages, kinds);
}

std::vector<Completeness> TextChecks::completeness() const { return completenessOf(m_documents, m_languages); }

QVariantList TextChecks::cellNotes(const Section &section, const KeyPath &path,
    const std::vector<const JsonValue *> &values, const std::vector<bool> &read) const
{
    QVariantList notes;
    notes.reserve(qsizetype(values.size()));
    const JsonValue *source = values.empty() ? nullptr : values.front();
    // documents must be non-empty too, since expectedPlaceholders reads m_documents.front().
    const bool sourceIsText = source && source->isText() && !m_documents.empty();
    // The source's placeholders (and those an ARB string declares) are found once for all the files.
    const std::vector<std::string> expected = sourceIsText
        ? expectedPlaceholders(m_documents.front(), section, path, *source)
        : std::vector<std::string>();
    const std::optional<SetString> plural = pluralOfRow(section, path);
    // One note per entry of values, empty or not, keeps the result aligned with file indexes.
    for (std::size_t file = 0; file < values.size(); ++file) {
        QString note;
        const JsonValue *value = values[file];
        if (file < read.size() && read[file]) {
            // A missing or empty text gets no rule reasons, since an empty text is missing, which
            // no rule decides.
            if (value && value->isText() && !value->scalar().empty()) {
                const TextToCheck text{
                    value->scalar(), file, sourceIsText ? &expected : nullptr, languageOf(file), plural.has_value()};
                for (const TextRule &rule : textRules())
                    append(note, rule.reason(text));
            }
            // The plural note is added even when this file's form is empty, because it describes
            // the file's whole set of forms.
            if (plural && file < m_documents.size())
                append(note, pluralFormsNote(m_documents[file], file == 0, *plural, languageOf(file)));
        }
        notes.append(note);
    }
    return notes;
}

LeftToDo TextChecks::leftToDo(const SetIndex &index, std::vector<std::size_t> shownFiles) const
{
    return LeftToDo(m_documents, index, m_languages, std::move(shownFiles));
}

bool TextChecks::isLeft(const SetIndex &index, std::size_t group, const KeyPath &path,
    const std::vector<std::size_t> &shownFiles, bool problems) const
{
    const Section &section = index.section(group);
    // A plural is left to do as F8 finds it: where a shown file lacks a form its language
    // needs. The problems are F8's too: placeholders, and an ICU message's lacking forms.
    if (problems || pluralOfRow(section, path))
        return leftToDo(index, shownFiles).firstFileLeft(group, path).has_value();
    // false: placeholders are not compared on this plain path.
    return leftToTranslate(m_documents, section, path, false, shownFiles);
}

std::optional<SetString> TextChecks::pluralOfRow(const Section &section, const KeyPath &rowPath) const
{
    return tessaly::pluralOfRow(m_documents, section, rowPath);
}

}  // namespace tessaly
