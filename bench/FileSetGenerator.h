#pragma once

// Writes sets of translation files like those our users open, for the
// benchmarks and the screenshots. generateFileSet: `files` languages, each
// with the same `groups` groups holding `stringsPerFile` strings in all,
// texts of 20 to 200 characters with some non-ASCII letters;
// generateLanguageSet: one file per real language and script. Both are
// deterministic, so runs compare.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessaly::bench {

struct GeneratedSet {
    std::vector<std::string> paths;
    std::uint64_t totalBytes = 0;
};

// A cheap deterministic random sequence (xorshift).
struct RandomSequence {
    std::uint64_t seed;
    std::uint64_t operator()()
    {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    }
};

// Writes one file of `groups` groups, group g holding count(g) strings
// "key.g.s" with the texts text(g, s), already escaped for JSON.
template <typename Count, typename Text>
void writeTranslationFile(GeneratedSet &set, const std::string &path, int groups, Count count, Text text)
{
    std::ofstream out(path, std::ios::binary);
    out << "{\n";
    for (int g = 0; g < groups; ++g) {
        out << "    \"group" << g << "\": {\n";
        const int strings = count(g);
        for (int s = 0; s < strings; ++s)
            out << "        \"key." << g << '.' << s << "\": \"" << text(g, s) << '"' << (s + 1 < strings ? ",\n" : "\n");
        out << "    }" << (g + 1 < groups ? ",\n" : "\n");
    }
    out << "}";
    out.flush();
    set.totalBytes += static_cast<std::uint64_t>(out.tellp());
    set.paths.push_back(path);
}

inline GeneratedSet generateFileSet(const std::string &folder, int files, int groups, int stringsPerFile)
{
    static const char *const words[] = {"open", "close", "save", "Größe", "menu", "élan", "settings", "日本語",
        "window", "file", "ñandú", "edit", "search", "Ωmega", "help", "quit", "\"quoted\"", "tab\\there"};
    constexpr int wordCount = sizeof(words) / sizeof(words[0]);
    GeneratedSet set;
    RandomSequence next{0x9E3779B97F4A7C15ull};
    const int perGroup = stringsPerFile / groups;
    for (int f = 0; f < files; ++f) {
        const auto count = [&](int g) { return g == groups - 1 ? stringsPerFile - perGroup * (groups - 1) : perGroup; };
        writeTranslationFile(set, folder + "/lang" + std::to_string(f) + ".json", groups, count, [&](int, int) {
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
            return escaped;
        });
    }
    return set;
}

// Writes one file per language, as an application's locale folder holds
// them: `folder`/CODE/messages.json, every file with the same `groups`
// groups of `perGroup` strings. The languages cycle through seventeen in
// fifteen scripts, two of them right to left (Arabic and Persian in Arabic
// script, Hebrew); from the eighteenth file on, codes repeat with a number.
inline GeneratedSet generateLanguageSet(const std::string &folder, int files, int groups, int perGroup)
{
    struct Language {
        const char *code;
        const char *words[6];
    };
    static const Language languages[] = {
        {"en", {"Open", "close", "save", "file", "settings", "window"}},
        {"ar", {"فتح", "إغلاق", "حفظ", "ملف", "إعدادات", "نافذة"}},
        {"he", {"פתח", "סגור", "שמור", "קובץ", "הגדרות", "חלון"}},
        {"hi", {"खोलें", "बंद करें", "सहेजें", "फ़ाइल", "सेटिंग्स", "विंडो"}},
        {"th", {"เปิด", "ปิด", "บันทึก", "ไฟล์", "การตั้งค่า", "หน้าต่าง"}},
        {"zh", {"打开", "关闭", "保存", "文件", "设置", "窗口"}},
        {"ja", {"開く", "閉じる", "保存", "ファイル", "設定", "ウィンドウ"}},
        {"ko", {"열기", "닫기", "저장", "파일", "설정", "창"}},
        {"bn", {"খুলুন", "বন্ধ করুন", "সংরক্ষণ", "ফাইল", "সেটিংস", "উইন্ডো"}},
        {"km", {"បើក", "បិទ", "រក្សាទុក", "ឯកសារ", "ការកំណត់", "បង្អួច"}},
        {"fa", {"باز کردن", "بستن", "ذخیره", "پرونده", "تنظیمات", "پنجره"}},
        {"ru", {"Открыть", "закрыть", "сохранить", "файл", "настройки", "окно"}},
        {"el", {"Άνοιγμα", "κλείσιμο", "αποθήκευση", "αρχείο", "ρυθμίσεις", "παράθυρο"}},
        {"ka", {"გახსნა", "დახურვა", "შენახვა", "ფაილი", "პარამეტრები", "ფანჯარა"}},
        {"ta", {"திற", "மூடு", "சேமி", "கோப்பு", "அமைப்புகள்", "சாளரம்"}},
        {"hy", {"Բացել", "փակել", "պահել", "ֆայլ", "կարգավորումներ", "պատուհան"}},
        {"de", {"Öffnen", "schließen", "speichern", "Datei", "Einstellungen", "Fenster"}},
    };
    constexpr int languageCount = sizeof(languages) / sizeof(languages[0]);
    GeneratedSet set;
    RandomSequence next{0x2545F4914F6CDD1Dull};
    for (int f = 0; f < files; ++f) {
        const Language &language = languages[f % languageCount];
        std::string code = language.code;
        if (f >= languageCount)
            code += "-" + std::to_string(f / languageCount + 1);
        const std::string directory = folder + "/" + code;
        std::filesystem::create_directories(directory);
        writeTranslationFile(set, directory + "/messages.json", groups, [&](int) { return perGroup; }, [&](int, int) {
            std::string text;
            const std::uint64_t wordCount = 1 + next() % 8;
            for (std::uint64_t w = 0; w < wordCount; ++w) {
                if (!text.empty())
                    text += ' ';
                text += language.words[next() % 6];
            }
            return text;
        });
    }
    return set;
}

}  // namespace tessaly::bench
