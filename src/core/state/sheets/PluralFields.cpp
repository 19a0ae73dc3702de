#include "PluralFields.h"

#include "check/Placeholders.h"
#include "check/SetChecks.h"
#include "document/Wtf8.h"
#include "state/plural/PluralRows.h"
#include "state/sheets/TextController.h"

namespace tessaly {

bool PluralFields::open(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages,
    const Section &section, const KeyPath &rowPath)
{
    close();
    m_plural = pluralOfRow(documents, section, rowPath);
    if (!m_plural || documents.empty())
        return false;
    const PluralKind kind = *m_plural->plural;
    PluralForms sourceForms = pluralFormsIn(documents.front(), *m_plural);
    if (sourceForms.empty())
        sourceForms = PluralForms::of({PluralCategory::Other});
    for (std::size_t file = 0; file < documents.size(); ++file) {
        const bool known = file < languages.size() && languages[file].tag;
        std::vector<Field> fields;
        (known ? languages[file].needed(kind) : sourceForms).forEach([&](PluralCategory category) {
            auto *controller = new TextController(this);
            const JsonValue *text = textAt(documents[file], formPath(*m_plural, category));
            const QString stored = text ? qStringFromWtf8(text->scalar()) : QString();
            controller->setText(stored);
            fields.push_back({category, controller, stored, stored.isEmpty()});
        });
        m_fields.push_back(std::move(fields));
    }
    return true;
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
    for (std::size_t file = 0; file < m_fields.size(); ++file) {
        ImportPlan plan;
        plan.targetFile = file;
        for (const Field &field : m_fields[file]) {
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
