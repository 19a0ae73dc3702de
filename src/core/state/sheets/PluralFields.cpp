/*
 * Builds and holds the per-file plural form fields of the edit sheet. open() finds the plural that
 * a row is a form of and takes the forms the first document holds as a fallback. It then makes one
 * TextController per needed form per file, each filled with that file's stored text, and
 * addFieldsOfLastFiles() extends the same lists when files join. texts() reads the controllers
 * back into one import plan per file holding only the changed forms. close() releases the
 * controllers and forgets the plural.
 */
#include "PluralFields.h"

#include "check/Placeholders.h"
#include "check/PluralRows.h"
#include "check/SetChecks.h"
#include "document/Wtf8.h"
#include "state/text/TextController.h"

namespace tessaly {

bool PluralFields::open(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages,
    const Section &section, const KeyPath &rowPath)
{
    // Earlier fields go first, so a failed open leaves the object closed.
    close();
    m_plural = pluralOfRow(documents, section, rowPath);
    // The front document is read below as the source, so a set with no documents opens no plural.
    if (!m_plural || documents.empty()) {
        m_plural.reset();
        return false;
    }
    m_sourceForms = pluralFormsIn(documents.front(), *m_plural);
    // A source holding no form still gives files of unknown language one field, for other.
    if (m_sourceForms.empty())
        m_sourceForms = PluralForms::of({PluralCategory::Other});
    addFieldsOfLastFiles(documents, languages);
    return true;
}

void PluralFields::addFieldsOfLastFiles(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages)
{
    // Starts at the count of files that already have fields: with fields for files 0 to 2 and five
    // documents, only files 3 and 4 get fields. Nothing happens while no plural is open.
    for (std::size_t file = m_fields.size(); m_plural && file < documents.size(); ++file)
        m_fields.push_back(fieldsOf(documents[file], file < languages.size() ? &languages[file] : nullptr));
}

std::vector<PluralFields::Field> PluralFields::fieldsOf(const Document &document, const FileLanguage *language)
{
    std::vector<Field> fields;
    // A file with a known language tag gets the forms its language needs for this plural; any
    // other file gets the source's forms.
    const PluralForms forms = language && language->tag ? language->needed(*m_plural->plural) : m_sourceForms;
    forms.forEach([&](PluralCategory category) {
        auto *controller = new TextController(this);
        const JsonValue *text = textAt(document, formPath(*m_plural, category));
        const QString stored = text ? qStringFromWtf8(text->scalar()) : QString();
        controller->setText(stored);
        // stored keeps the opening text for texts() to compare against; an absent form reads as
        // empty and is marked missing.
        fields.push_back({category, controller, stored, stored.isEmpty()});
    });
    return fields;
}

void PluralFields::close()
{
    // Later: a field that shows one may be going away in the same event.
    for (const std::vector<Field> &fields : m_fields) {
        for (const Field &field : fields)
            field.controller->deleteLater();
    }
    m_fields.clear();
    m_plural.reset();
}

QString PluralFields::name() const { return m_plural ? qStringFromWtf8(m_plural->path.back()) : QString(); }

std::vector<ImportPlan> PluralFields::texts() const
{
    std::vector<ImportPlan> plans;
    // Every file gets a plan, even one with no texts, so plans stay in file order with targetFile
    // equal to their index.
    for (std::size_t file = 0; file < m_fields.size(); ++file) {
        ImportPlan plan;
        plan.targetFile = file;
        for (const Field &field : m_fields[file]) {
            // Only forms whose text differs from the opening text are written, so a missing form
            // left empty is not created.
            if (field.controller->text() != field.stored)
                plan.texts.push_back({formPath(*m_plural, field.category), field.controller->text()});
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

QString PluralFields::placeholderNote(const Document &source, const QString &text) const
{
    if (!m_plural || text.isEmpty())
        return {};
    return describe(formPlaceholderDifference(source, *m_plural, wtf8FromQString(text)));
}

}  // namespace tessaly
