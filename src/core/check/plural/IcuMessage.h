#pragma once

#include "check/plural/PluralCategories.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A text read as an ICU message by ICU's own parser (MessagePattern):
// "Hello {name}", "{count, plural, one {# file} other {# files}}",
// selectordinal, select, choice, nested at any depth.
class IcuMessage {
public:
    // None when ICU cannot read the text. A plural or select without its
    // "other" branch, which ICU refuses, is read as if it had an empty one,
    // so that the plural check can name what it lacks; that branch is not
    // among its selectors.
    static std::optional<IcuMessage> read(std::string_view wtf8);

    IcuMessage(IcuMessage &&) noexcept;
    IcuMessage &operator=(IcuMessage &&) noexcept;
    ~IcuMessage();

    // The placeholders, as the placeholder check counts them: "{name}" (or
    // "{0}") for each argument; an argument with branches adds those of its
    // branches once each, however many branches hold them (languages have
    // different numbers of plural forms). `scanText` adds those of the
    // message's literal text (quoting undone), as another kind of
    // placeholder would stand there.
    using TextScanner = std::function<void(std::string_view literalText, std::vector<std::string> &found)>;
    std::vector<std::string> placeholders(const TextScanner &scanText) const;

    // An argument that chooses among branches by its selectors.
    struct Choice {
        enum class Type { Plural, SelectOrdinal, Select } type;
        std::string argument;
        std::vector<std::string> keywords;  // "one", "other", "male": every selector but the explicit "=0"
    };
    // Every plural, selectordinal and select, outer ones first.
    std::vector<Choice> choices() const;

private:
    IcuMessage();
    struct Parsed;
    std::unique_ptr<Parsed> m_parsed;
};

}  // namespace tessaly
