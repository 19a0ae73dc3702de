#pragma once

// Writes a locale folder shaped as a real app's: one folder per language
// holding its messages.json, every file with the same groups, short UI
// texts in each language's own script, some strings nested a level deeper
// ("dialog": {"title": ...}), placeholders in some, and a few strings left
// to translate far down the list. Deterministic, so runs compare.

#include "ProjectGenerator.h"

#include <map>
#include <string>

namespace tessaly::bench {

// Words in fifteen scripts; a language without its own here writes Latin.
inline const char *const *appWords(const std::string &language)
{
    static const std::map<std::string, const char *const *> byLanguage = [] {
        static const char *const latin[] = {"Open", "close", "save", "file", "settings", "window", "delete", "name"};
        static const char *const cyrillic[] = {"Открыть", "закрыть", "сохранить", "файл", "настройки", "окно", "удалить", "имя"};
        static const char *const greek[] = {"Άνοιγμα", "κλείσιμο", "αποθήκευση", "αρχείο", "ρυθμίσεις", "παράθυρο", "διαγραφή", "όνομα"};
        static const char *const arabic[] = {"فتح", "إغلاق", "حفظ", "ملف", "إعدادات", "نافذة", "حذف", "اسم"};
        static const char *const hebrew[] = {"פתח", "סגור", "שמור", "קובץ", "הגדרות", "חלון", "מחק", "שם"};
        static const char *const devanagari[] = {"खोलें", "बंद करें", "सहेजें", "फ़ाइल", "सेटिंग्स", "विंडो", "हटाएं", "नाम"};
        static const char *const bengali[] = {"খুলুন", "বন্ধ করুন", "সংরক্ষণ", "ফাইল", "সেটিংস", "উইন্ডো", "মুছুন", "নাম"};
        static const char *const gujarati[] = {"ખોલો", "બંધ કરો", "સાચવો", "ફાઇલ", "સેટિંગ્સ", "વિન્ડો", "કાઢી નાખો", "નામ"};
        static const char *const kannada[] = {"ತೆರೆಯಿರಿ", "ಮುಚ್ಚಿ", "ಉಳಿಸಿ", "ಫೈಲ್", "ಸೆಟ್ಟಿಂಗ್‌ಗಳು", "ವಿಂಡೋ", "ಅಳಿಸಿ", "ಹೆಸರು"};
        static const char *const japanese[] = {"開く", "閉じる", "保存", "ファイル", "設定", "ウィンドウ", "削除", "名前"};
        static const char *const hangul[] = {"열기", "닫기", "저장", "파일", "설정", "창", "삭제", "이름"};
        static const char *const khmer[] = {"បើក", "បិទ", "រក្សាទុក", "ឯកសារ", "ការកំណត់", "បង្អួច", "លុប", "ឈ្មោះ"};
        static const char *const georgian[] = {"გახსნა", "დახურვა", "შენახვა", "ფაილი", "პარამეტრები", "ფანჯარა", "წაშლა", "სახელი"};
        static const char *const armenian[] = {"Բացել", "փակել", "պահել", "ֆայլ", "կարգավորումներ", "պատուհան", "ջնջել", "անուն"};
        static const char *const ethiopic[] = {"ክፈት", "ዝጋ", "አስቀምጥ", "ፋይል", "ቅንብሮች", "መስኮት", "ሰርዝ", "ስም"};
        return std::map<std::string, const char *const *>{{"be", cyrillic}, {"bg", cyrillic}, {"kk", cyrillic},
            {"ky", cyrillic}, {"el", greek}, {"ar", arabic}, {"fa", arabic}, {"ku", arabic}, {"he", hebrew},
            {"hi", devanagari}, {"bn", bengali}, {"as", bengali}, {"gu", gujarati}, {"kn", kannada}, {"ja", japanese},
            {"ko", hangul}, {"km", khmer}, {"ka", georgian}, {"hy", armenian}, {"am", ethiopic}, {"", latin}};
    }();
    const auto found = byLanguage.find(language);
    return found != byLanguage.end() ? found->second : byLanguage.at("");
}

// folder/<lang>/messages.json for the first `files` languages: `groups`
// groups of `perGroup` strings, the last third of each group's nested under
// "dialog"; every fifth text holds {name}; the last language lacks one
// string of the group three quarters down, and a text of the group before.
inline GeneratedSet generateAppFolder(const std::string &folder, int files, int groups, int perGroup)
{
    GeneratedSet set;
    RandomSequence next{0x7A3B5C1D2E4F6081ull};
    const int flat = perGroup - perGroup / 3;
    const int lackingGroup = groups * 3 / 4;
    for (int f = 0; f < files && f < projectLanguageCount; ++f) {
        const std::string language = projectLanguages[f];
        const char *const *words = appWords(language);
        const bool last = f + 1 == files;
        const auto text = [&](int s) {
            std::string shown;
            const std::uint64_t count = 1 + next() % 7;
            for (std::uint64_t w = 0; w < count; ++w)
                shown += std::string(w ? " " : "") + words[next() % 8];
            return s % 5 == 0 ? shown + " {name}" : shown;
        };
        const std::string directory = folder + "/" + language;
        std::filesystem::create_directories(directory);
        const std::string path = directory + "/messages.json";
        std::ofstream out(path, std::ios::binary);
        out << "{\n";
        for (int g = 0; g < groups; ++g) {
            out << "    \"screen" << g << "\": {\n";
            const auto member = [&](int s, const std::string &indent) {
                const bool lacking = last && g == lackingGroup && s == 1;
                const std::string shown = last && g == lackingGroup - 1 && s == 2 ? std::string() : text(s);
                if (!lacking)
                    out << indent << "\"label" << s << "\": \"" << shown << "\",\n";
            };
            for (int s = 0; s < flat; ++s)
                member(s, "        ");
            out << "        \"dialog\": {\n";
            for (int s = flat; s < perGroup; ++s)
                member(s, "            ");
            out << "            \"end\": \"" << words[g % 8] << "\"\n        }\n";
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
