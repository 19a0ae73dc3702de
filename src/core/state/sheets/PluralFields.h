#pragma once

#include "check/plural/PluralChecks.h"
#include "check/SetStrings.h"
#include "document/Section.h"
#include "exchange/ExchangeImport.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

class TextController;

// The edit sheet opened on a form's row of an i18next plural edits the
// plural string: for each file one field per form its language needs
// (Russian one, few, many, other; Japanese other), each filled with the
// file's text of that form. A file whose language is not known gets the
// forms the source holds. A form the language does not use is no field,
// and stays in its file as it is.
class PluralFields : public QObject {
    Q_OBJECT

public:
    struct Field {
        PluralCategory category;
        TextController *controller;
        QString stored;  // the file's text of the form when the sheet opened
        bool missing;    // the file lacks the form (or holds an empty text there)
    };

    using QObject::QObject;

    // Fields for the plural the row at `rowPath` of the section is a form
    // of; false, with no fields, for a row that is no form.
    bool open(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages,
        const Section &section, const KeyPath &rowPath);
    // Files joined the set, the last of `documents`: their fields follow the others'.
    void addFieldsOfLastFiles(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages);
    void close();
    bool isOpen() const { return m_plural.has_value(); }

    const SetString &plural() const { return *m_plural; }
    // Each file's fields, in file order.
    const std::vector<std::vector<Field>> &fields() const { return m_fields; }
    // The plural's name, its key without a category ("items").
    QString name() const;
    // The texts typed, one plan per file, each at its form's path from the documents' top.
    std::vector<ImportPlan> texts() const;
    // How a form's text differs in its placeholders from the source's forms, as the checks measure it.
    QString placeholderNote(const Document &source, const QString &text) const;

private:
    std::vector<Field> fieldsOf(const Document &document, const FileLanguage *language);

    std::optional<SetString> m_plural;
    PluralForms m_sourceForms;
    std::vector<std::vector<Field>> m_fields;
};

}  // namespace tessaly
