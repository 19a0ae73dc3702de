#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The placeholders of a text, each as it is spelt, sorted: what a program
// fills in and a translation must keep, in whatever order its language
// needs. Recognised: {name} and {0}, {{name}}, printf's %s, %d, %1$s and the
// like (not %% and not a percent sign before a blank, as in "100 %"), Qt's
// %1, $name, and ICU message arguments, read by ICU: {count, plural, ...}
// counts as {count}, and the placeholders inside its branches count once
// each however many branches hold them (languages have different numbers of
// plural forms). ICU's quoting ('{' or '{...}') makes braces plain text. A
// text ICU cannot read is read by hand, {name, ...} counting as {name}.
std::vector<std::string> placeholdersOf(std::string_view text);

// How a translation's placeholders differ from its source's.
struct PlaceholderDifference {
    std::vector<std::string> lacking;  // in the source, not in the translation
    std::vector<std::string> extra;    // in the translation, not in the source
    bool empty() const { return lacking.empty() && extra.empty(); }
};

PlaceholderDifference comparePlaceholders(std::string_view source, std::string_view translation);
// The same against the source's placeholders found before, for a source
// compared with many translations.
PlaceholderDifference comparePlaceholders(const std::vector<std::string> &expected, std::string_view translation);

// "lacks {name}", "has {{count}} that the source does not", joined by "; ";
// empty when they agree.
QString describe(const PlaceholderDifference &difference);

}  // namespace tessaly
