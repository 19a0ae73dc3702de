/*
 * Reads i18next-style keys as a plural name plus a category suffix, and builds such keys back.
 * SuffixPlurals gathers, over calls to addKeysOf, the names whose "_other" key appears, and formOf
 * then accepts a key as a form only when its name is among them. formsWithText looks up each of
 * the six possible form keys of a name.
 */
#include "SuffixPlurals.h"

namespace tessaly {

namespace {

constexpr std::string_view ordinalSuffix = "_ordinal";

}  // namespace

std::optional<PluralFormKey> readPluralFormKey(std::string_view key)
{
    // The last underscore splits off the category, so "a_b_few" has name "a_b".
    const std::size_t underscore = key.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0)
        return std::nullopt;
    // Needs an exact category name: "items_" or "items_One" gives none.
    const auto category = pluralCategoryNamed(key.substr(underscore + 1));
    if (!category)
        return std::nullopt;
    // The name views the key's own characters, so the result must not outlive `key`.
    const std::string_view name = key.substr(0, underscore);
    // Must be longer than the suffix, so a name that is only "_ordinal" stays cardinal.
    const bool ordinal = name.size() > ordinalSuffix.size() && name.ends_with(ordinalSuffix);
    return PluralFormKey{name, ordinal ? PluralKind::Ordinal : PluralKind::Cardinal, *category};
}

std::string pluralFormKey(std::string_view name, PluralCategory category)
{
    std::string key(name);
    key += '_';
    key += nameOf(category);
    return key;
}

void SuffixPlurals::addKeysOf(const JsonObject &object)
{
    for (const JsonObject::Member &member : object) {
        const std::optional<PluralFormKey> form = readPluralFormKey(member.key);
        // Only "_other" keys record a name; the set copies it and ignores repeats.
        if (form && form->category == PluralCategory::Other)
            m_names.emplace(form->name);
    }
}

std::optional<PluralFormKey> SuffixPlurals::formOf(std::string_view key) const
{
    if (m_names.empty())
        return std::nullopt;
    std::optional<PluralFormKey> form = readPluralFormKey(key);
    // The transparent comparator looks the view up without building a string.
    if (form && !m_names.contains(form->name))
        return std::nullopt;
    return form;
}

PluralForms formsWithText(const JsonObject &object, std::string_view name)
{
    PluralForms forms;
    for (int i = 0; i < pluralCategoryCount; ++i) {
        // Builds each of the six keys; a form counts only with a non-empty text value.
        const JsonValue *value = object.find(pluralFormKey(name, PluralCategory(i)));
        if (value && value->isText() && !value->scalar().empty())
            forms.add(PluralCategory(i));
    }
    return forms;
}

}  // namespace tessaly
