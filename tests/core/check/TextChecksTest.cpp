// The one entry to a set's text rules: the list's marks and tessaly-cli's
// report are two views of the same rules, so they must say the same.

#include "check/TextChecks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

using namespace tessaly;
using test::decoded;

TEST(TextChecks, ACellsMarkSaysWhatTheReportSaysOfItsText)
{
    const std::vector<Document> documents = {
        decoded(R"({"menu":{"hi":"Hi {name}","files":"{n, plural, one {# file} other {# files}}","ok":"OK",
            "both":"{name}: {n, plural, one {#} other {#}}","gone":"Gone"}})"),
        decoded(R"({"menu":{"hi":"Привет","files":"{n, plural, one {# файл} other {# файлов}}","ok":"ОК",
            "both":"{n, plural, zero {#} other {#}}","gone":""}})"),
        decoded(R"({"menu":{"hi":"{name}さん","files":"{n, plural, one {#} other {#}}","ok":"OK {x}",
            "both":"{name} {n, plural, other {#}}"}})"),
    };
    const std::vector<FileLanguage> languages = {fileLanguageOf(parseLanguageTag(u"en")),
        fileLanguageOf(parseLanguageTag(u"ru")), fileLanguageOf(parseLanguageTag(u"ja"))};
    const TextChecks checks(documents, languages);
    const std::vector<StringProblem> problems = checks.problems({.missing = true, .placeholders = true, .plurals = true});

    for (const char *key : {"hi", "files", "ok", "both", "gone"}) {
        std::vector<const JsonValue *> values;
        for (const Document &document : documents)
            values.push_back(valueAt(document, {"menu", key}));
        const QVariantList notes = checks.cellNotes("menu", {key}, values, std::vector<bool>(documents.size(), true));
        ASSERT_EQ(notes.size(), qsizetype(documents.size()));
        for (std::size_t file = 0; file < documents.size(); ++file) {
            QStringList reported;
            for (const StringProblem &problem : problems) {
                if (problem.file == file && problem.path == KeyPath{key} && problem.kind != Translation::Missing)
                    reported.append(problem.detail);
            }
            EXPECT_EQ(notes[qsizetype(file)].toString(), reported.join(QStringLiteral("; "))) << key << " in file " << file;
        }
    }
    // The table's rows are each reported where they apply: not one rule passed by.
    const auto count = [&](Translation kind) {
        return std::count_if(problems.begin(), problems.end(), [&](const StringProblem &p) { return p.kind == kind; });
    };
    EXPECT_EQ(count(Translation::PlaceholdersDiffer), 3);  // ru "hi", ja "ok", ru "both"
    EXPECT_EQ(count(Translation::PluralFormsDiffer), 3);   // ru "files", ru "both", ja "files"
    EXPECT_EQ(count(Translation::Missing), 2);             // ru "gone" empty, ja "gone" absent
}
