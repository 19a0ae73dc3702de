/*
 * Builds the units a translator is handed for one target language from a set's documents, the
 * first of which is the source. exchangeUnitsOf takes the set strings and gives a plain text one
 * unit and a plural one unit for each form the target language needs. Each unit carries the target
 * file's text where that file holds a non-empty one. pluralNoteOf words a unit's form for a note,
 * and unitsToExport picks the units that go out and counts how many of them are untranslated.
 */
#include "ExchangeUnits.h"

#include "document/Wtf8.h"

#include <QCoreApplication>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Exchange)
};

std::optional<QString> targetText(const std::vector<Document> &documents, std::optional<std::size_t> targetFile,
    const KeyPath &path)
{
    // Gives none when no target file is given, when textAt finds nothing at the path, or when the
    // text is empty, so an empty translation counts as missing.
    const JsonValue *text = targetFile ? textAt(documents[*targetFile], path) : nullptr;
    if (!text || text->scalar().empty())
        return std::nullopt;
    return qStringFromWtf8(text->scalar());
}

// Which of the source's forms a form of another language is shown, as sourceFormText chooses.
PluralCategory sourceFormFor(const Document &source, const SetString &plural, PluralCategory category)
{
    // Finds which source form the chosen text is by comparing pointers with each category's form
    // in turn. If sourceFormText chose the source's "other" text for "few", the loop ends at
    // Other. With no text, the category itself comes back.
    const JsonValue *text = sourceFormText(source, plural, category);
    for (int i = 0; i < pluralCategoryCount && text; ++i) {
        if (textAt(source, formPath(plural, PluralCategory(i))) == text)
            return PluralCategory(i);
    }
    return category;
}

}  // namespace

ExchangeSet exchangeUnitsOf(const std::vector<Document> &documents, std::optional<std::size_t> targetFile,
    const FileLanguage &target)
{
    ExchangeSet set;
    // An empty set has no source, so it has no strings and no units.
    if (documents.empty())
        return set;
    const Document &source = documents.front();
    set.strings = setStringsOf(documents);
    set.units.reserve(set.strings.size());
    for (std::size_t i = 0; i < set.strings.size(); ++i) {
        const SetString &string = set.strings[i];
        const QString description = qStringFromWtf8(string.description);
        // A plain text is one unit at the string's own path, with no form and sourceForm left at
        // Other.
        if (!string.plural) {
            set.units.push_back({string.path, qStringFromWtf8(string.text->scalar()),
                targetText(documents, targetFile, string.path), description, std::nullopt, PluralCategory::Other, i});
            continue;
        }
        // The target's form paths may be missing from the source; such a unit then gets an empty
        // source text.
        target.needed(*string.plural).forEach([&](PluralCategory category) {
            const JsonValue *sourceText = sourceFormText(source, string, category);
            KeyPath path = formPath(string, category);
            std::optional<QString> translated = targetText(documents, targetFile, path);
            set.units.push_back({std::move(path), sourceText ? qStringFromWtf8(sourceText->scalar()) : QString(),
                std::move(translated), description, category, sourceFormFor(source, string, category), i});
        });
    }
    return set;
}

QString pluralNoteOf(const ExchangeUnit &unit)
{
    if (!unit.form)
        return {};
    QString note = Texts::tr("plural form \"%1\"").arg(QString::fromLatin1(nameOf(*unit.form)));
    if (unit.sourceForm != *unit.form)
        note += Texts::tr(" (the source's \"%1\")").arg(QString::fromLatin1(nameOf(unit.sourceForm)));
    return note;
}

ExportedUnits unitsToExport(const ExchangeSet &set, bool missingOnly)
{
    ExportedUnits exported;
    for (const ExchangeUnit &unit : set.units) {
        if (missingOnly && unit.target)
            continue;
        exported.units.push_back(&unit);
        exported.untranslated += !unit.target;
    }
    return exported;
}

}  // namespace tessaly
