#pragma once

#include "check/plural/PluralCategories.h"
#include "document/JsonObject.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace tessaly {

// i18next's plurals: the keys "items_one", "items_few", "items_other" of one
// object are the forms of one plural string, "items"; "place_ordinal_one",
// "place_ordinal_other" those of an ordinal one, named "place_ordinal".

// What a key says when read as a form: "items_few" → {"items", Cardinal,
// Few}; "place_ordinal_two" → {"place_ordinal", Ordinal, Two}. The name is
// the key without its category, so the plural's name and its forms' keys
// are one text apart.
struct PluralFormKey {
    std::string_view name;
    PluralKind kind;
    PluralCategory category;
};

// None for a key that ends in no category, or is nothing but one ("_one").
std::optional<PluralFormKey> readPluralFormKey(std::string_view key);
// "items" and Few → "items_few".
std::string pluralFormKey(std::string_view name, PluralCategory category);

// Which keys of an object are plural forms. A key that reads as a form
// ("step_one") is one only when the object holds the "_other" form of the
// same name ("step_other") in at least one file: every language has that
// category, so a real plural has the key somewhere, while keys that merely
// end in a number word ("step_one", "step_two" of a wizard) do not.
class SuffixPlurals {
public:
    // Adds the keys of the object as one file holds it; call for each file's.
    void addKeysOf(const JsonObject &object);

    bool empty() const { return m_names.empty(); }
    // The plural the key is a form of, or none.
    std::optional<PluralFormKey> formOf(std::string_view key) const;
    // Whether the name ("items", "place_ordinal") is a plural's.
    bool isPlural(std::string_view name) const { return m_names.contains(std::string(name)); }

private:
    std::set<std::string, std::less<>> m_names;
};

// The forms of the plural that the object holds with a text that is not empty.
PluralForms formsWithText(const JsonObject &object, std::string_view name);

}  // namespace tessaly
