/*
 * Maps CLDR plural category names to PluralCategory by their position in one table, counts and
 * names the categories held in a PluralForms bit set, and asks ICU's PluralRules which categories
 * a locale uses for counting or for ranking. pluralFormsOf caches each answer by ICU locale id and
 * kind behind a mutex, so ICU is asked once per pair.
 */
#include "PluralCategories.h"

#include <QStringList>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace tessaly {

namespace {

// Indexed by the enum's value, so this order must match PluralCategory's.
constexpr std::array<std::string_view, pluralCategoryCount> categoryNames{"zero", "one", "two", "few", "many", "other"};

PluralForms readRules(const std::string &localeId, PluralKind kind)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(localeId.c_str()),
        kind == PluralKind::Cardinal ? UPLURAL_TYPE_CARDINAL : UPLURAL_TYPE_ORDINAL, status));
    // Starts with other, so a locale without rules, or a failure part way, still yields at least
    // {other}.
    PluralForms forms = PluralForms::of({PluralCategory::Other});
    if (U_FAILURE(status) || !rules)
        return forms;
    const std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    if (U_FAILURE(status) || !keywords)
        return forms;
    int32_t length = 0;
    // ICU keywords that are not one of the six names are passed over.
    while (const char *keyword = keywords->next(&length, status)) {
        if (U_FAILURE(status))
            break;
        if (const auto category = pluralCategoryNamed(std::string_view(keyword, std::size_t(length))))
            forms.add(*category);
    }
    return forms;
}

}  // namespace

std::string_view nameOf(PluralCategory category) { return categoryNames[std::size_t(category)]; }

std::optional<PluralCategory> pluralCategoryNamed(std::string_view name)
{
    // An exact, case-sensitive match: "One" gives none.
    for (int i = 0; i < pluralCategoryCount; ++i) {
        if (categoryNames[std::size_t(i)] == name)
            return PluralCategory(i);
    }
    return std::nullopt;
}

PluralForms PluralForms::of(std::initializer_list<PluralCategory> categories)
{
    PluralForms forms;
    for (PluralCategory category : categories)
        forms.add(category);
    return forms;
}

int PluralForms::count() const
{
    int count = 0;
    // One visit per set bit, so at most six.
    forEach([&](PluralCategory) { ++count; });
    return count;
}

QString PluralForms::names() const
{
    QStringList names;
    forEach([&](PluralCategory category) { names.append(QString::fromLatin1(nameOf(category))); });
    return names.join(QStringLiteral(", "));
}

PluralForms pluralFormsOf(const LanguageTag &language, PluralKind kind)
{
    // A check asks for the same few languages once per string.
    static std::mutex mutex;
    // Entries are never removed; there is one per locale id and kind seen.
    static std::map<std::pair<std::string, PluralKind>, PluralForms> known;
    std::pair<std::string, PluralKind> key{language.icuLocaleId(), kind};
    // Held while ICU reads new rules too, so two threads asking for the same new locale read it
    // only once.
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const PluralForms forms = readRules(key.first, kind);
    known.emplace(std::move(key), forms);
    return forms;
}

}  // namespace tessaly
