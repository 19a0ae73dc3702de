#pragma once

#include "check/LeftToDo.h"
#include "check/SetChecks.h"

#include <QVariantList>

#include <cstddef>
#include <optional>
#include <vector>

namespace tessaly {

class SetIndex;

// Every question about the texts of one set, asked of its documents and
// each file's language: what the list marks, what the "missing" filter
// lets through, where F8 goes, what the sheets and the file strip show and
// what tessaly-cli reports. Holds only references: make one where it is
// asked, over documents and languages that outlive it.
class TextChecks {
public:
    // `languages`: each file's, in file order (languagesOf); a file beyond
    // them has no known language.
    TextChecks(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages);

    // The set's problems of the kinds asked for (see problemsOf).
    std::vector<StringProblem> problems(ProblemKinds kinds) const;
    // How much of the source each file holds (see completenessOf).
    std::vector<Completeness> completeness() const;

    // The orange marks of a row's cells, by file: why its text breaks a rule
    // of TextRules.h, and for a form of an i18next plural how the file's forms
    // differ from those its language needs (see PluralNotes.h), joined by
    // "; "; empty where none applies. `values` and `read` are by file, as the
    // row has them: a file the row did not read gets no note.
    QVariantList cellNotes(const Section &section, const KeyPath &path, const std::vector<const JsonValue *> &values,
        const std::vector<bool> &read) const;

    // What is left to do in the shown files, walked in the grid's order (F8).
    LeftToDo leftToDo(const SetIndex &index, std::vector<std::size_t> shownFiles) const;
    // Whether the string at the path of the grid's group is left to
    // translate in the shown files: with `problems`, as F8 finds it; else
    // only where a file lacks it or holds an empty text, a plural where a
    // file lacks a form its language needs.
    bool isLeft(const SetIndex &index, std::size_t group, const KeyPath &path,
        const std::vector<std::size_t> &shownFiles, bool problems) const;

private:
    // The i18next plural the row at the path of the section is a form of (see PluralRows.h).
    std::optional<SetString> pluralOfRow(const Section &section, const KeyPath &rowPath) const;
    const FileLanguage &languageOf(std::size_t file) const;

    const std::vector<Document> &m_documents;
    const std::vector<FileLanguage> &m_languages;
};

}  // namespace tessaly
