// Suggestions from the project: what a file already has for the same source
// text elsewhere, then for similar ones, never the string's own, and
// nothing where it has nothing.

#include "translate/ProjectSuggestions.h"
#include "translate/SuggestionIndex.h"
#include "translate/TextGrams.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// en, de, and fr, which has nothing yet.
std::vector<Document> languages()
{
    // "shout" differs from "Save" only in case and blanks. "other/saveAgain" has the same source
    // text as "app/save" but no German text, and German lacks "saveFiles". French is empty.
    return {
        test::makeDocument({
            {"app", {{"save", text("Save")}, {"saveAs", text("Save as…")}, {"saveFile", text("Save the file")},
                        {"saveFiles", text("Save the files")}, {"open", text("Open")}, {"shout", text("  SAVE ")}}},
            {"other", {{"saveAgain", text("Save")}}},
            {"zh", {{"file", text("保存文件")}, {"folder", text("保存文件夹")}}},
        }),
        test::makeDocument({
            {"app", {{"save", text("Speichern")}, {"saveAs", text("Speichern unter…")}, {"saveFile", text("Datei speichern")},
                        {"open", text("Öffnen")}, {"shout", text("SPEICHERN")}}},
            {"zh", {{"file", text("Datei sichern")}}},
        }),
        test::makeDocument({}),
    };
}

// Each suggestion as "text|score|exact or similar|where|source".
QStringList linesOf(const std::vector<Suggestion> &suggestions)
{
    // The score is printed to two decimals; "where" is the group key and path of the string the
    // suggestion comes from.
    QStringList lines;
    for (const Suggestion &suggestion : suggestions) {
        lines.append(QStringLiteral("%1|%2|%3|%4/%5|%6")
                .arg(suggestion.text, QString::number(suggestion.score, 'f', 2),
                    suggestion.exact ? QStringLiteral("same") : QStringLiteral("similar"), suggestion.groupKey,
                    suggestion.path.join('/'), suggestion.sourceText));
    }
    return lines;
}

}  // namespace

TEST(Suggestions, TheSameSourceTextFirstThenSimilarOnesNeverTheStringsOwn)
{
    const std::vector<Document> documents = languages();
    // Only source texts are indexed; suggestionsFor is given the documents again and reads
    // translations from them as they are at the call.
    const SuggestionIndex index(documents);
    const struct {
        const char *name;
        const char *group;
        KeyPath path;
        std::size_t file;
        QStringList suggestions;
    } cases[] = {
        {"the same text, spelt alike first, then but for case and blanks; then a similar one", "other", {"saveAgain"}, 1,
            {"Speichern|1.00|same|app/save|Save", "SPEICHERN|1.00|same|app/shout|  SAVE ",
                "Speichern unter…|0.50|similar|app/saveAs|Save as…"}},
        {"never the string's own translation", "app", {"save"}, 1,
            {"SPEICHERN|1.00|same|app/shout|  SAVE ", "Speichern unter…|0.50|similar|app/saveAs|Save as…"}},
        {"a similar text with its score", "app", {"saveFiles"}, 1,
            {"Datei speichern|0.89|similar|app/saveFile|Save the file"}},
        {"Chinese, without spaces", "zh", {"folder"}, 1, {"Datei sichern|0.67|similar|zh/file|保存文件"}},
        {"nothing alike", "app", {"open"}, 1, {}},
        {"a language that has nothing", "other", {"saveAgain"}, 2, {}},
        {"the source itself", "other", {"saveAgain"}, 0, {}},
        {"a string the source lacks", "app", {"missing"}, 1, {}},
    };
    // "file" is the file suggestions are asked for. Asking for the source file, for an empty file,
    // or for a path the source lacks gives nothing. Exact matches come first, and a match spelt
    // alike precedes one equal only after case and blanks are folded.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(index.suggestionsFor(documents, c.group, c.path, c.file)), c.suggestions);
    }
    // The optional last argument caps how many suggestions come back.
    EXPECT_EQ(index.suggestionsFor(documents, "other", {"saveAgain"}, 1, 1).size(), 1u) << "as many as asked";
}

TEST(Suggestions, ReadTranslationsAsTheyAreNowAndSkipSourcesChangedSinceTheIndex)
{
    std::vector<Document> documents = languages();
    const SuggestionIndex index(documents);
    // A translation typed after the index was built is offered at once.
    documents[2] = test::makeDocument({{"app", {{"saveAs", text("Enregistrer sous…")}}}});
    // The French text was typed after the index was built, yet it is offered, because translations
    // are read from the documents passed in.
    EXPECT_EQ(linesOf(index.suggestionsFor(documents, "other", {"saveAgain"}, 2)),
        QStringList{"Enregistrer sous…|0.50|similar|app/saveAs|Save as…"});
    // A source text changed since: its old translation is no longer for the text it was.
    documents[0].find("app")->asObject().insertOrAssign("saveFile", JsonValue::text("Delete the file"));
    EXPECT_EQ(linesOf(index.suggestionsFor(documents, "app", {"saveFiles"}, 1)), QStringList{});
}

TEST(Suggestions, ComeFromTheTopLevelAsFromAnyGroup)
{
    const auto flat = [](const char *title, const char *heading) {
        Document document;
        document.insertOrAssign("title", JsonValue::text(title));
        JsonObject menu;
        if (heading)
            menu.insertOrAssign("heading", JsonValue::text(heading));
        document.insertOrAssign("menu", JsonValue::object(menu));
        return document;
    };
    const std::vector<Document> documents = {flat("Welcome", "Welcome"), flat("Willkommen", nullptr)};
    const SuggestionIndex index(documents);
    // A top-level string is offered with an empty group, so "where" prints as "/title".
    EXPECT_EQ(linesOf(index.suggestionsFor(documents, "menu", {"heading"}, 1)),
        QStringList{"Willkommen|1.00|same|/title|Welcome"});
}

TEST(Suggestions, CompareTextsByCharactersInTheirMatchingForm)
{
    // The matching form trims blanks at both ends, turns each run of blanks into one space and
    // folds case.
    EXPECT_EQ(matchingForm("  Save\t  the FILE "), "save the file");
    // The matching form also composes characters, so "e" followed by a combining accent equals the
    // single accented letter.
    EXPECT_EQ(matchingForm("Cafe\u0301"), matchingForm("CAFÉ")) << "composed, and case-folded beyond ASCII";
    // A lone surrogate in the input survives as its own code point rather than being dropped or
    // replaced.
    EXPECT_EQ(codePointsOf("a\xED\xA0\x80日"), (std::u32string{U'a', char32_t(0xD800), U'日'})) << "a lone surrogate";
    EXPECT_EQ(trigramsOf(U"ab").size(), 2u) << "a short text has trigrams too";
    // Trigrams form a set: "aaaa" repeats "aaa" but counts it once.
    EXPECT_EQ(trigramsOf(U"aaaa").size(), 3u) << "each trigram once";
}

TEST(Suggestions, AreIndexedInTheBackgroundAndAgainWhenTheSourceChanges)
{
    std::vector<Document> documents = languages();
    // The lambda supplies the documents each time an index is built. Before any refresh there is
    // no index, so suggestions are empty.
    ProjectSuggestions suggestions([&] { return documents; });
    EXPECT_FALSE(suggestions.ready());
    EXPECT_TRUE(suggestions.suggestionsFor(documents, "app", {"saveFiles"}, 1).empty());

    QSignalSpy changed(&suggestions, &ProjectSuggestions::indexChanged);
    // The index is built off the calling thread, and indexChanged reports that it is ready.
    suggestions.refresh();
    ASSERT_TRUE(test::waitForSignal(changed));
    EXPECT_EQ(suggestions.suggestionsFor(documents, "app", {"saveFiles"}, 1).size(), 1u);
    const std::shared_ptr<const SuggestionIndex> first = suggestions.index();

    documents[0].find("app")->asObject().insertOrAssign("open", JsonValue::text("Save the files!"));
    suggestions.refresh();
    ASSERT_TRUE(test::waitForSignal(changed, 2));
    // A refresh builds a new index object even though the string count is unchanged, since one
    // source text changed.
    EXPECT_NE(suggestions.index(), first);
    EXPECT_EQ(suggestions.index()->stringCount(), first->stringCount());

    // Clearing drops the index, and it emits indexChanged as the refreshes do: this is the third.
    suggestions.clear();
    EXPECT_FALSE(suggestions.ready());
    EXPECT_EQ(changed.count(), 3);
}
