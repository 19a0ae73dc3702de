#pragma once

// Writes locale folders as applications keep them, for the load benchmark's
// folder case: one folder per language holding its messages.json, and a
// Flutter-style folder of intl_<lang>.arb files with their metadata.
// Deterministic, so runs compare.

#include "FileSetGenerator.h"

#include <filesystem>
#include <string>

namespace tessaly::bench {

// Real tags in the spellings locale folders use; the first `count` are taken.
inline const char *const projectLanguages[] = {"en", "af", "am", "ar", "as", "az", "be", "bg", "bn", "bo", "br", "bs",
    "ca", "cs", "cy", "da", "de", "de_AT", "de_CH", "el", "en_AU", "en_GB", "eo", "es", "es_419", "es_MX", "et", "eu",
    "fa", "fi", "fil", "fo", "fr", "fr_CA", "ga", "gd", "gl", "gu", "ha", "he", "hi", "hr", "hu", "hy", "id", "ig", "is",
    "it", "ja", "jv", "ka", "kk", "km", "kn", "ko", "ku", "ky", "lb", "lo", "lt", "lv", "mg", "mi", "mk", "ml", "mn",
    "mr", "ms", "mt", "my", "nb", "ne", "nl", "nn", "or", "pa", "pl", "ps", "pt", "pt_BR", "pt_PT", "ro", "ru", "rw",
    "sd", "si", "sk", "sl", "sm", "sn", "so", "sq", "sr", "sr_Latn", "st", "su", "sv", "sw", "ta", "te", "tg", "th",
    "ti", "tk", "tr", "tt", "ug", "uk", "ur", "uz", "vi", "wo", "xh", "yi", "yo", "zh", "zh_Hans", "zh_Hant", "zu",
    "ang", "vls", "ca@valencia"};
inline constexpr int projectLanguageCount = int(sizeof(projectLanguages) / sizeof(projectLanguages[0]));

inline std::string projectText(RandomSequence &next, const std::string &language)
{
    static const char *const words[] = {"open", "close", "save", "Größe", "menu", "élan", "settings", "日本語",
        "window", "file", "ñandú", "edit", "search", "Ωmega", "help", "quit", "{name}", "{count}"};
    std::string text = language + ":";
    const std::uint64_t wordCount = 2 + next() % 10;
    for (std::uint64_t w = 0; w < wordCount; ++w)
        text += std::string(" ") + words[next() % (sizeof(words) / sizeof(words[0]))];
    return text;
}

// folder/<lang>/messages.json for the first `files` languages, each with
// `groups` groups of `perGroup` strings.
inline GeneratedSet generateLanguageFolders(const std::string &folder, int files, int groups, int perGroup)
{
    GeneratedSet set;
    RandomSequence next{0x51ED2700ABCDEF01ull};
    for (int f = 0; f < files && f < projectLanguageCount; ++f) {
        const std::string language = projectLanguages[f];
        std::filesystem::create_directories(folder + "/" + language);
        writeTranslationFile(set, folder + "/" + language + "/messages.json", groups, [&](int) { return perGroup; },
            [&](int, int) { return projectText(next, language); });
    }
    return set;
}

// folder/intl_<lang>.arb for the first `files` languages: "@@locale", then
// `strings` strings, every third with its "@key" description and
// placeholders in the first file, as Flutter's template holds them.
inline GeneratedSet generateArbFolder(const std::string &folder, int files, int strings)
{
    GeneratedSet set;
    RandomSequence next{0x0A4B1C2D3E4F5061ull};
    std::filesystem::create_directories(folder);
    for (int f = 0; f < files && f < projectLanguageCount; ++f) {
        const std::string language = projectLanguages[f];
        const std::string path = folder + "/intl_" + language + ".arb";
        std::ofstream out(path, std::ios::binary);
        out << "{\n    \"@@locale\": \"" << language << "\"";
        for (int s = 0; s < strings; ++s) {
            out << ",\n    \"message" << s << "\": \"" << projectText(next, language) << '"';
            if (f == 0 && s % 3 == 0) {
                out << ",\n    \"@message" << s << "\": {\n        \"description\": \"What message " << s
                    << " says\",\n        \"placeholders\": {\n            \"name\": {\n                \"type\": "
                       "\"String\"\n            }\n        }\n    }";
            }
        }
        out << "\n}";
        out.flush();
        set.totalBytes += static_cast<std::uint64_t>(out.tellp());
        set.paths.push_back(path);
    }
    return set;
}

}  // namespace tessaly::bench
