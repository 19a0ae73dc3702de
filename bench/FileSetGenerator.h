#pragma once

// Writes a set of translation files like those our users open, for the
// benchmarks: `files` languages, each with the same `groups` groups holding
// `stringsPerFile` strings in all, texts of 20 to 200 characters with some
// non-ASCII letters. Deterministic, so runs compare.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tessaly::bench {

struct GeneratedSet {
    std::vector<std::string> paths;
    std::uint64_t totalBytes = 0;
};

inline GeneratedSet generateFileSet(const std::string &folder, int files, int groups, int stringsPerFile)
{
    static const char *const words[] = {"open", "close", "save", "Größe", "menu", "élan", "settings", "日本語",
        "window", "file", "ñandú", "edit", "search", "Ωmega", "help", "quit", "\"quoted\"", "tab\\there"};
    constexpr int wordCount = sizeof(words) / sizeof(words[0]);
    GeneratedSet set;
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    const int perGroup = stringsPerFile / groups;
    for (int f = 0; f < files; ++f) {
        const std::string path = folder + "/lang" + std::to_string(f) + ".json";
        std::ofstream out(path, std::ios::binary);
        out << "{\n";
        for (int g = 0; g < groups; ++g) {
            out << "    \"group" << g << "\": {\n";
            const int count = g == groups - 1 ? stringsPerFile - perGroup * (groups - 1) : perGroup;
            for (int s = 0; s < count; ++s) {
                std::string text;
                const std::size_t length = 20 + next() % 181;
                while (text.size() < length) {
                    if (!text.empty())
                        text += ' ';
                    text += words[next() % wordCount];
                }
                std::string escaped;
                for (char c : text) {
                    if (c == '"' || c == '\\')
                        escaped += '\\';
                    escaped += c;
                }
                out << "        \"key." << g << '.' << s << "\": \"" << escaped << '"' << (s + 1 < count ? ",\n" : "\n");
            }
            out << "    }" << (g + 1 < groups ? ",\n" : "\n");
        }
        out << "}";
        out.flush();
        set.totalBytes += static_cast<std::uint64_t>(out.tellp());
        set.paths.push_back(path);
    }
    return set;
}

}  // namespace tessaly::bench
