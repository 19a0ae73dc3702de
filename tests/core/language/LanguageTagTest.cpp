// Language tags as locale files and folders spell them.

#include "language/LanguageTag.h"

#include <gtest/gtest.h>

using namespace tessaly;

// Each spelling must parse. bcp47() joins the subtags with hyphens and fixes their case,
// icuLocaleId() joins them with underscores, and spelling keeps the input as it was given. For
// "sr@latin" the modifier becomes the script subtag, so the two derived forms read sr-Latn and
// sr_Latn while spelling stays sr@latin.
TEST(LanguageTag, ReadsTheUsualSpellingsOfATag)
{
    const struct {
        const char *spelling, *bcp47, *icu;
    } cases[] = {
        {"de", "de", "de"},
        {"de_DE", "de-DE", "de_DE"},
        {"pt-br", "pt-BR", "pt_BR"},
        {"zh-Hans", "zh-Hans", "zh_Hans"},
        {"zh_hant_TW", "zh-Hant-TW", "zh_Hant_TW"},
        {"es_419", "es-419", "es_419"},
        {"sr_Latn", "sr-Latn", "sr_Latn"},
        {"sr@latin", "sr-Latn", "sr_Latn"},
        {"ca@valencia", "ca-valencia", "ca__VALENCIA"},
        {"ca-ES-valencia", "ca-ES-valencia", "ca_ES_VALENCIA"},
        {"de-CH-1996", "de-CH-1996", "de_CH_1996"},
        // Languages CLDR may not know are languages all the same.
        {"ang", "ang", "ang"},
        {"vls", "vls", "vls"},
    };
    for (const auto &c : cases) {
        const std::optional<LanguageTag> tag = parseLanguageTag(QString::fromUtf8(c.spelling));
        // ASSERT_TRUE ends the case as soon as parsing fails, so the dereferences below never
        // touch an empty optional.
        ASSERT_TRUE(tag) << c.spelling;
        EXPECT_EQ(tag->bcp47(), c.bcp47) << c.spelling;
        EXPECT_EQ(tag->icuLocaleId(), c.icu) << c.spelling;
        EXPECT_EQ(tag->spelling, c.spelling);
    }
}

// Ordinary words such as "messages" must not parse. Neither must broken shapes, such as the empty
// subtag in "en--US", the modifier with nothing after it in "de@", or a name that still carries
// its extension.
TEST(LanguageTag, RefusesWhatIsNoTag)
{
    for (const char *text : {"", "e", "messages", "package", "percentages", "en-", "en--US", "en_USA_x",
             "1de", "de-DE-x-private", "de@", "de@toolongmodifier", "en.json", "de DE"})
        EXPECT_FALSE(parseLanguageTag(QString::fromUtf8(text))) << text;
}

TEST(LanguageTag, NamesALanguageInEnglishFromCldr)
{
    EXPECT_EQ(parseLanguageTag(u"de_DE")->displayName(), "German (Germany)");
    EXPECT_EQ(parseLanguageTag(u"pt-BR")->displayName(), "Portuguese (Brazil)");
    EXPECT_EQ(parseLanguageTag(u"ja")->displayName(), "Japanese");
    // Without a name of its own it is named by its tag.
    EXPECT_FALSE(parseLanguageTag(u"qaa")->displayName().isEmpty());
}

// isLanguage compares only the language subtag, so en_GB counts as en and eo does not. A bare
// language sorts before its regional forms, and equality ignores both the separator and the case.
TEST(LanguageTag, TellsItsLanguageAndOrdersByTag)
{
    EXPECT_TRUE(parseLanguageTag(u"en_GB")->isLanguage(u"en"));
    EXPECT_FALSE(parseLanguageTag(u"eo")->isLanguage(u"en"));
    EXPECT_TRUE(languageOrderBefore(*parseLanguageTag(u"de"), *parseLanguageTag(u"de_AT")));
    EXPECT_TRUE(languageOrderBefore(*parseLanguageTag(u"pt-BR"), *parseLanguageTag(u"pt_PT")));
    EXPECT_EQ(*parseLanguageTag(u"pt-BR"), *parseLanguageTag(u"pt_br"));
}

// languageOfFile takes the tag from the base name, either the whole of it or the part after a
// prefix joined by an underscore or a dot, or else from a folder on the path, and backslash
// folders count too.
TEST(LanguageTag, AFilesLanguageIsInItsNameOrItsFolder)
{
    const struct {
        const char *path, *bcp47;
    } cases[] = {
        {"/app/locales/de_DE.json", "de-DE"},
        {"/app/l10n/intl_pt_BR.arb", "pt-BR"},
        {"/app/l10n/app_en.arb", "en"},
        {"/app/i18n/common.fr.json", "fr"},
        {"/app/i18n/common_nb_NO.json", "nb-NO"},
        {"/app/locales/zh-Hant/common.json", "zh-Hant"},
        {"/ext/_locales/pt_BR/messages.json", "pt-BR"},
        // A folder CLDR knows wins over a name it does not.
        {"/app/locales/de/app.json", "de"},
        {"C:\\app\\ca@valencia\\strings.json", "ca-valencia"},
        {"vls.json", "vls"},
    };
    for (const auto &c : cases) {
        const std::optional<LanguageTag> tag = languageOfFile(QString::fromUtf8(c.path));
        ASSERT_TRUE(tag) << c.path;
        EXPECT_EQ(tag->bcp47(), c.bcp47) << c.path;
    }
    // A name that is only an ordinary word gives no language, so the file stays without one.
    EXPECT_FALSE(languageOfFile(u"/app/package.json"));
    EXPECT_FALSE(languageOfFile(u"percentages.json"));
}
