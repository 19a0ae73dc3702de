/*
 * Checks that comparePlaceholders, read back through describe, names each placeholder that the
 * translation lacks or adds, across brace, printf, Qt-numbered, dollar and ICU message syntaxes.
 * Each table row pairs a source with a translation and with the exact note expected. The rows pin
 * down the rules. Order does not matter. A placeholder written twice in the source must appear
 * twice in the translation. Escaped or lone percent signs, quoted braces and unbalanced braces are
 * plain text. A placeholder standing in several ICU branches counts once.
 */
#include "check/Placeholders.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tessaly;

// The note names each placeholder the translation lacks as "lacks X" and each extra one as "has X
// that the source does not". When both occur they are joined by "; " with the lacking part first,
// as the renamed row shows: {name} is lacking and {nom} is extra.
TEST(Placeholders, ComparesTheSourcesPlaceholdersWithTheTranslations)
{
    // Rows that agree show what does not count. The dollar row agrees although "$5" becomes "5 $",
    // so a dollar sign before a digit or standing alone is no placeholder. The row with an ICU
    // plural lacking other also agrees, so plural forms are left to the plural checks.
    const struct {
        const char *name;
        const char *source;
        const char *translation;
        const char *note;  // empty: they agree
    } cases[] = {
        {"plain texts", "Open", "Öffnen", ""},
        {"braces", "Hello {name}", "Hallo {name}", ""},
        {"a missing one", "Hello {name}", "Hallo", "lacks {name}"},
        {"an extra one", "Hello", "Hallo {name}", "has {name} that the source does not"},
        {"a renamed one", "Hello {name}", "Hallo {nom}", "lacks {name}; has {nom} that the source does not"},
        {"numbered braces", "{0} of {1}", "{1} von {0}", ""},
        {"double braces", "{{count}} items", "{{count}} Dinge", ""},
        {"double braces are not single", "{{count}} items", "{count} Dinge",
            "lacks {{count}}; has {count} that the source does not"},
        {"printf", "%s has %d files", "%s hat %d Dateien", ""},
        {"printf reordered by position", "%1$s has %2$d files", "%2$d Dateien hat %1$s", ""},
        {"printf with width and length", "%5.2f%% done, %ld left", "%5.2f%% fertig, %ld übrig", ""},
        {"printf missing", "%s has %d files", "%s hat Dateien", "lacks %d"},
        {"a placeholder twice", "%s and %s", "%s und", "lacks %s"},
        {"Qt's numbered", "%1 of %2", "%2 von %1", ""},
        {"Qt's numbered missing", "%1 of %2", "%1 von", "lacks %2"},
        {"dollar names", "Hi $name, you owe $5", "Hallo $name, du schuldest 5 $", ""},
        {"dollar missing", "Hi $name", "Hallo", "lacks $name"},
        {"a percent sign alone", "100 % done, 50% off", "100 % fertig, 50% Rabatt", ""},
        {"an escaped percent sign", "100%% done", "100 %% fertig", ""},
        {"ICU plural by argument name", "{count, plural, one {# file} other {# files}}",
            "{count, plural, one {# Datei} few {# Dateien} other {# Dateien}}", ""},
        {"ICU plural missing", "{count, plural, one {# file} other {# files}}", "Dateien", "lacks {count}"},
        {"ICU plural, another argument", "{count, plural, one {# file} other {# files}}",
            "{n, plural, other {# Dateien}}", "lacks {count}; has {n} that the source does not"},
        {"ICU branches count each placeholder once", "{n, plural, one {{name} has one} other {{name} has #}}",
            "{n, plural, one {{name} hat eine} few {{name} hat #} other {{name} hat #}}", ""},
        {"ICU branches lacking one", "{n, plural, one {{name} has one} other {{name} has #}}",
            "{n, plural, other {hat #}}", "lacks {name}"},
        {"ICU select and number", "{gender, select, male {he} other {they}} paid {amount, number, currency}",
            "{gender, select, male {er} other {sie}} zahlte {amount, number, currency}", ""},
        {"ICU quoted braces are text", "Type '{name}' here", "Tippe '{name}' hier", ""},
        {"ICU quoted brace against a real one", "Type '{'name'}' for {name}", "Tippe {name}", ""},
        {"an apostrophe of plain text", "Don't open {file}", "N'ouvrez pas {file}", ""},
        {"braces of plain text", "a { b } c", "a { b } c", ""},
        {"a lone brace", "{", "}", ""},
        {"ICU plural that lacks other", "{count, plural, one {# file} other {# files}}",
            "{count, plural, one {# Datei}}", ""},
        {"printf inside an ICU branch", "{n, plural, other {%s has # files}}", "{n, plural, other {# Dateien}}",
            "lacks %s"},
        {"nested ICU arguments", "{g, select, other {{n, plural, other {{who} has #}}}}",
            "{g, select, other {{n, plural, other {hat #}}}}", "lacks {who}"},
        {"an argument ICU cannot read counts by hand", "{user.name, select, other {x}} and {{y}}",
            "{user.name} und {{y}}", ""},
    };
    // In the last row the text does not read as an ICU message, yet its "{user.name, select, ...}"
    // still pairs with the translation's plain "{user.name}", so the braces are matched by hand.
    for (const auto &c : cases)
        EXPECT_EQ(describe(comparePlaceholders(c.source, c.translation)), QString::fromUtf8(c.note)) << c.name;
}
