#pragma once

#include "language/LanguageTag.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// CLDR's plural categories, in CLDR's order.
enum class PluralCategory : std::uint8_t { Zero, One, Two, Few, Many, Other };
constexpr int pluralCategoryCount = 6;

// Counting ("1 file", "2 files") or ranking ("1st", "2nd").
enum class PluralKind : std::uint8_t { Cardinal, Ordinal };

std::string_view nameOf(PluralCategory category);
// The category CLDR names so ("few"), or none.
std::optional<PluralCategory> pluralCategoryNamed(std::string_view name);

// A set of plural categories, iterated and named in CLDR's order.
class PluralForms {
public:
    constexpr PluralForms() = default;
    static PluralForms of(std::initializer_list<PluralCategory> categories);

    bool has(PluralCategory category) const { return m_bits & bit(category); }
    void add(PluralCategory category) { m_bits |= bit(category); }
    bool empty() const { return m_bits == 0; }
    int count() const;

    // "few, many"
    QString names() const;

    template <typename Visit>
    void forEach(const Visit &visit) const
    {
        for (int i = 0; i < pluralCategoryCount; ++i) {
            if (has(PluralCategory(i)))
                visit(PluralCategory(i));
        }
    }

    friend PluralForms operator-(PluralForms a, PluralForms b) { return PluralForms(a.m_bits & ~b.m_bits); }
    friend PluralForms operator|(PluralForms a, PluralForms b) { return PluralForms(a.m_bits | b.m_bits); }
    friend PluralForms operator&(PluralForms a, PluralForms b) { return PluralForms(a.m_bits & b.m_bits); }
    friend bool operator==(PluralForms, PluralForms) = default;

private:
    constexpr explicit PluralForms(std::uint8_t bits)
        : m_bits(bits)
    {
    }
    static constexpr std::uint8_t bit(PluralCategory category) { return std::uint8_t(1u << unsigned(category)); }

    std::uint8_t m_bits = 0;
};

// The categories a language tells apart, from CLDR's rules through ICU
// (Russian: one, few, many, other; Japanese: other). A language CLDR has no
// rules for gets ICU's root rules: other alone. Safe from any thread; each
// locale's rules are read once.
PluralForms pluralFormsOf(const LanguageTag &language, PluralKind kind);

}  // namespace tessaly
