#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <string>

namespace tessaly {

// A language named the way locale files and folders name theirs: BCP 47's
// syntax with '-' or '_' between the parts ("de", "de_DE", "pt-BR",
// "zh-Hans", "es_419", "sr_Latn"), or the '@' form of a variant
// ("ca@valencia"). Only the syntax is checked: a language that CLDR does not
// know ("ang", "vls") is a language all the same.
struct LanguageTag {
    QString language;     // two or three letters, lower case
    QString script;       // four letters, title case, or empty
    QString region;       // two letters upper case, or three digits, or empty
    QStringList variants; // lower case, in order
    QString spelling;     // as it was written

    // "pt-BR", "ca-valencia": the parts in BCP 47's form and case.
    QString bcp47() const;
    // ICU's name of the locale ("pt_BR"), for its rules and names.
    std::string icuLocaleId() const;
    // The language's name in the language of the program's texts (English
    // unless a catalogue is installed), from CLDR through ICU: "German
    // (Germany)", "Portuguese (Brazil)"; the tag itself when CLDR has no name.
    QString displayName() const;
    // Whether CLDR has a name for its language, and for its script and its
    // region where it has them: "it_EN" reads as Italian, but of no region.
    bool knownToCldr() const;
    // Whether it names this language ("en" for "en", "en-GB", "en_US").
    bool isLanguage(QStringView code) const { return language.compare(code, Qt::CaseInsensitive) == 0; }

    friend bool operator==(const LanguageTag &a, const LanguageTag &b)
    {
        return a.language == b.language && a.script == b.script && a.region == b.region && a.variants == b.variants;
    }
};

// The tag the text spells, or none when it is no language tag.
std::optional<LanguageTag> parseLanguageTag(QStringView text);

// The language a locale file is for, as its path tells it: its name without
// the extension ("de_DE.json", "intl_de.arb" after the prefix, "common.de.json"
// after the namespace), else the folder it stands in ("de/common.json",
// "_locales/de/messages.json"). Where several tails of the name read as tags
// ("app_de" and "de"), the longest whose language CLDR knows wins. A folder
// counts only when CLDR knows its language ("app/" is no language). None when
// neither names a language.
std::optional<LanguageTag> languageOfFile(QStringView path);

// Orders tags for the columns of a set: by their BCP 47 form, ignoring case.
bool languageOrderBefore(const LanguageTag &a, const LanguageTag &b);

}  // namespace tessaly
