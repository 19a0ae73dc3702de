/*
 * Compares the plural forms a text has with those its file's language needs, and words the
 * difference for the user. fileLanguageOf and languagesOf look up a language's cardinal and
 * ordinal forms once per file. differenceOf compares forms found by other means.
 * icuPluralDifference reads an ICU message with IcuMessage and gathers over each choosing
 * argument, and describe turns either result into translated text.
 */
#include "PluralChecks.h"

#include "check/plural/IcuMessage.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaly {

namespace {

struct Texts {
    // Gives tr() with "Check" as its translation context.
    Q_DECLARE_TR_FUNCTIONS(Check)
};

// Keeps first-seen order and drops repeats.
void addName(std::vector<std::string> &names, std::string_view name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

std::vector<std::string> namesOf(PluralForms forms)
{
    std::vector<std::string> names;
    forms.forEach([&](PluralCategory category) { names.emplace_back(nameOf(category)); });
    return names;
}

QString namesListed(const std::vector<std::string> &names)
{
    QStringList shown;
    for (const std::string &name : names)
        shown.append(QString::fromStdString(name));
    return shown.join(QStringLiteral(", "));
}

}  // namespace

FileLanguage fileLanguageOf(const std::optional<LanguageTag> &tag)
{
    if (!tag)
        return {};
    return {tag, pluralFormsOf(*tag, PluralKind::Cardinal), pluralFormsOf(*tag, PluralKind::Ordinal)};
}

std::vector<FileLanguage> languagesOf(const QStringList &paths)
{
    std::vector<FileLanguage> languages;
    languages.reserve(std::size_t(paths.size()));
    for (const QString &path : paths)
        languages.push_back(fileLanguageOf(languageOfFile(path)));
    return languages;
}

PluralDifference differenceOf(PluralForms present, PluralForms needed)
{
    // Present {one, other} against Russian's {one, few, many, other} gives lacking few, many and
    // no extra.
    return {namesOf(needed - present), namesOf(present - needed)};
}

PluralDifference icuPluralDifference(std::string_view text, const FileLanguage &language)
{
    PluralDifference difference;
    // Only a message with a choice in it has forms to check.
    if (!language.tag || (text.find("select") == std::string_view::npos && text.find("plural") == std::string_view::npos))
        return difference;
    const std::optional<IcuMessage> message = IcuMessage::read(text);
    if (!message)
        return difference;
    PluralForms lacking;
    PluralForms extra;
    std::vector<std::string> unknown;
    for (const IcuMessage::Choice &choice : message->choices()) {
        const bool select = choice.type == IcuMessage::Choice::Type::Select;
        // A select needs only other; its other keywords are free words.
        const PluralForms needed = select ? PluralForms::of({PluralCategory::Other})
            : language.needed(choice.type == IcuMessage::Choice::Type::Plural ? PluralKind::Cardinal
                                                                             : PluralKind::Ordinal);
        PluralForms present;
        for (const std::string &keyword : choice.keywords) {
            const std::optional<PluralCategory> category = pluralCategoryNamed(keyword);
            // A word that is no category is extra for a plural or selectordinal ("male" in a
            // plural), but never for a select.
            if (category)
                present.add(*category);
            else if (!select)
                addName(unknown, keyword);
        }
        // Forms gather over all choices, so one lacking in any argument is reported once.
        lacking = lacking | (needed - present);
        if (!select)
            extra = extra | (present - needed);
    }
    difference.lacking = namesOf(lacking);
    difference.extra = namesOf(extra);
    // Unknown words follow the category names without repeats: Japanese with {n, plural, one {a}
    // few {b} lots {c} other {d}} gives extra one, few, lots.
    for (const std::string &name : unknown)
        addName(difference.extra, name);
    return difference;
}

QString describe(const PluralDifference &difference, const LanguageTag &language)
{
    QStringList parts;
    // One name gives the singular wording, more give the plural.
    if (!difference.lacking.empty())
        parts.append(difference.lacking.size() == 1
                ? Texts::tr("lacks the plural form %1").arg(namesListed(difference.lacking))
                : Texts::tr("lacks the plural forms %1").arg(namesListed(difference.lacking)));
    if (!difference.extra.empty())
        parts.append((difference.extra.size() == 1 ? Texts::tr("has the plural form %1 that %2 does not use")
                                                   : Texts::tr("has the plural forms %1 that %2 does not use"))
                         .arg(namesListed(difference.extra), language.displayName()));
    // An empty difference gives an empty string.
    return parts.join(QStringLiteral("; "));
}

}  // namespace tessaly
