// Find and replace: where a needle is found (whole words by Unicode's
// rules, in several scripts), the plan the preview lists, and the plan
// carried out as one step that one undo takes back to the byte.

#include "translate/ReplacePlan.h"
#include "translate/TextMatch.h"

#include "index/SetIndex.h"
#include "save/JsonWriter.h"
#include "state/editing/SetEditor.h"
#include "state/set/TranslationSet.h"

#include "DocumentBuilder.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaly;
using test::text;

namespace {

// en, de and fr; fr lacks "close", and "link" holds a nested string.
std::vector<Document> threeLanguages()
{
    // The English "link" holds a nested object, so plans must reach strings below a group's first
    // level; such a string's path prints as "link/edit". The French file has its own nested
    // "edit", and the German file has no "link" at all.
    JsonObject link;
    link.insertOrAssign("edit", JsonValue::text("Edit the file"));
    JsonObject lienFr;
    lienFr.insertOrAssign("edit", JsonValue::text("Modifier le fichier"));
    // English alone carries the Kelvin sign and the long s. The case-insensitive cases below
    // expect these to match "k" and "SS", while the German and French files spell "5 K" with the
    // plain letter.
    std::vector<Document> documents = {
        test::makeDocument({
            {"menu", {{"open", text("Open file")}, {"close", text("Close File")}, {"profile", text("Your profile")},
                         {"link", JsonValue::object(link)}}},
            {"units", {{"heat", text("5 \u212A")}, {"count", text("{count} files")}, {"cjk", text("保存文件")},
                          {"ls", text("Stra\u017F\u017Fe")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Datei öffnen")}, {"close", text("Datei schließen")}, {"profile", text("Dein Profil")}}},
            {"units", {{"heat", text("5 K")}, {"count", text("{count} Dateien")}}},
        }),
        test::makeDocument({
            {"menu", {{"open", text("Ouvrir le fichier")}, {"profile", text("Votre profil")},
                         {"link", JsonValue::object(lienFr)}}},
            {"units", {{"heat", text("5 K")}, {"count", text("{count} fichiers")}}},
        }),
    };
    return documents;
}

// Each change as "file|group|path|before → after".
QStringList linesOf(const ReplacePlan &plan)
{
    // Key renames carry npos as their file, since one rename applies to every file, and they print
    // "*". A top-level string has an empty group key, so its line reads "0||title".
    QStringList lines;
    for (const ReplaceChange &change : plan.changes) {
        const QString file = change.file == ReplaceChange::npos ? QStringLiteral("*") : QString::number(change.file);
        lines.append(QStringLiteral("%1|%2|%3|%4 → %5")
                .arg(file, QString::fromStdString(change.section.groupKey()), pathToStrings(change.path).join('/'), change.before,
                    change.after));
    }
    return lines;
}

// The two MatchOptions fields are read here as case sensitivity, then whole words: {false, true}
// means whole words ignoring case, and the default {} means ignoring case within words. An empty
// file list is what the key renames pass, because a key is renamed in every file.
ReplaceQuery query(const QString &needle, const QString &replacement, std::vector<std::size_t> files,
    MatchOptions match = {}, ReplaceIn target = ReplaceIn::Texts)
{
    return {needle, replacement, match, target, std::move(files)};
}

}  // namespace

TEST(TextMatch, WholeWordsFollowUnicodeWordBoundariesInEachScript)
{
    // Each range in "whole" is a start and a length. For example, {6, 3} in "can't can" is the
    // second "can".
    const struct {
        const char *name;
        QString text;
        QString needle;
        std::vector<TextRange> whole;
    } cases[] = {
        {"an apostrophe joins a word", "can't can", "can", {{6, 3}}},
        {"a compound is one word", "Dateiname Datei", "Datei", {{10, 5}}},
        {"punctuation ends a word", "(file), files", "file", {{1, 4}}},
        {"Cyrillic", "файлы файл", "файл", {{6, 4}}},
        {"Greek, ignoring case", "ΑΡΧΕΙΟ αρχεία", "αρχειο", {{0, 6}}},
        {"Arabic: the article is part of the word", "الملف ملف", "ملف", {{6, 3}}},
        {"Katakana runs are one word", "ファイルを保存", "ファイ", {}},
        {"a Katakana word", "ファイルを保存", "ファイル", {{0, 4}}},
        {"each Han character is a word", "保存文件", "文件", {{2, 2}}},
        {"an underscore joins a key", "save_file file", "file", {{10, 4}}},
    };
    // Each text is searched twice. The whole-word search must give exactly "whole", and a search
    // within words must find something. Together these prove that the word rule, not a failed
    // match, dropped the other hits: "can't" holds "can" at 0, but the apostrophe keeps it inside
    // one word.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(occurrencesIn(c.text, c.needle, {false, true}), c.whole);
        EXPECT_FALSE(occurrencesIn(c.text, c.needle, {false, false}).empty()) << "found as part of a word";
    }
}

TEST(TextMatch, OccurrencesDoNotOverlapAndAnEmptyNeedleIsNowhere)
{
    // After a match, the search resumes at its end. So "aa" in "aaaa" is found at 0 and 2, never
    // at 1.
    EXPECT_EQ(occurrencesIn("aaaa", "aa", {}), (std::vector<TextRange>{{0, 2}, {2, 2}}));
    EXPECT_EQ(replacedIn("aaaa", occurrencesIn("aaaa", "aa", {}), "b"), "bb");
    // An empty needle gives no ranges rather than a match at every position, so a plan built from
    // it is empty.
    EXPECT_TRUE(occurrencesIn("text", "", {}).empty());
    // With case sensitivity on, "File" at 0 is skipped and only "file" at 5 is found.
    EXPECT_EQ(occurrencesIn("File file", "file", {true, false}), (std::vector<TextRange>{{5, 4}}));
}

TEST(ReplacePlan, ListsEveryChangeInGridOrderWithItsCounts)
{
    const std::vector<Document> documents = threeLanguages();
    SetIndex index;
    // Planning reads strings through this index, with groups matched across files by their keys.
    index.build(&documents, GroupMatching::ByKey);
    // "files" is the expected plan.fileCount, the number of files that get at least one change.
    const struct {
        const char *name;
        ReplaceQuery query;
        QStringList changes;
        int files;
    } cases[] = {
        {"ignoring case, in part of words",
            query("file", "document", {0, 2}),
            {"0|menu|open|Open file → Open document", "0|menu|close|Close File → Close document",
                "0|menu|profile|Your profile → Your prodocument", "0|menu|link/edit|Edit the file → Edit the document",
                "0|units|count|{count} files → {count} documents"},
            1},
        {"whole words", query("file", "document", {0}, {false, true}),
            {"0|menu|open|Open file → Open document", "0|menu|close|Close File → Close document",
                "0|menu|link/edit|Edit the file → Edit the document"},
            1},
        {"case-sensitive", query("File", "Folder", {0}, {true, false}), {"0|menu|close|Close File → Close Folder"}, 1},
        {"only the chosen files, across them in file order", query("fichier", "document", {2, 1}),
            {"2|menu|open|Ouvrir le fichier → Ouvrir le document", "2|menu|link/edit|Modifier le fichier → Modifier le document",
                "2|units|count|{count} fichiers → {count} documents"},
            1},
        {"a letter beyond ASCII, ignoring case", query("ÖFFNEN", "laden", {1}), {"1|menu|open|Datei öffnen → Datei laden"}, 1},
        {"a sign that folds to an ASCII letter", query("k", "°C", {0, 1, 2}),
            {"0|units|heat|5 \u212A → 5 °C", "1|units|heat|5 K → 5 °C", "2|units|heat|5 K → 5 °C"}, 3},
        {"the long s folds to an ASCII letter too", query("SS", "ß", {0}), {"0|units|ls|Straſſe → Straße"}, 1},
        {"a script without case", query("文件", "檔案", {0}), {"0|units|cjk|保存文件 → 保存檔案"}, 1},
        {"a replacement that changes nothing is no change", query("FILE", "file", {0}, {false, true}),
            {"0|menu|close|Close File → Close file"}, 1},
        {"an empty needle", query("", "x", {0, 1, 2}), {}, 0},
        {"a file beyond the set", query("Datei", "Akte", {7}), {}, 0},
    };
    // Every case expects no refusals. Changes come in grid order: group by group, and within a
    // group row by row, with nested strings at their parent's row.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReplacePlan plan = planReplace(documents, index, c.query);
        EXPECT_EQ(linesOf(plan), c.changes);
        EXPECT_EQ(plan.fileCount, c.files);
        EXPECT_TRUE(plan.refusals.isEmpty());
    }
    // Replacing "e" in German, ignoring case: "Datei öffnen" holds 2, "Datei schließen" 3, "Dein
    // Profil" 1 and "{count} Dateien" 2, while "5 K" holds none. That gives 4 strings and 8
    // occurrences in all.
    const ReplacePlan many = planReplace(documents, index, query("e", "E", {1}));
    EXPECT_EQ(many.stringCount, 4);
    EXPECT_EQ(many.occurrences, 8);
    EXPECT_EQ(many.summary(), "4 texts in 1 file");
}

TEST(ReplacePlan, KeysAreRenamedInEveryFileUnlessANewKeyWouldClash)
{
    std::vector<Document> documents = threeLanguages();
    SetIndex index;
    index.build(&documents, GroupMatching::ByKey);

    // Only string keys are renamed: the group keys "menu" and "units" keep their "u" and "n", and
    // "link" and its nested "edit" hold no "o". Each key is listed once, though three files share
    // it.
    const ReplacePlan renames = planReplace(documents, index, query("o", "0", {}, {true, false}, ReplaceIn::Keys));
    EXPECT_EQ(linesOf(renames), (QStringList{"*|menu|open|open → 0pen", "*|menu|close|close → cl0se",
                                    "*|menu|profile|profile → pr0file", "*|units|count|count → c0unt"}));
    EXPECT_TRUE(renames.refusals.isEmpty());
    EXPECT_EQ(renames.summary(), "4 string keys");

    // Dropping "File" from "openFile" would give "open", a key the group already has, so the plan
    // holds a refusal instead of that change.
    documents[0] = test::makeDocument({{"menu", {{"open", text("Open")}, {"openFile", text("Open a file")}}}});
    // The index is rebuilt because it is built from the documents, which have just been replaced.
    index.build(&documents, GroupMatching::ByKey);
    const ReplacePlan taken = planReplace(documents, index, query("File", "", {}, {true, false}, ReplaceIn::Keys));
    ASSERT_EQ(taken.refusals.size(), 1);
    EXPECT_EQ(taken.refusals[0],
        R"("openFile" in "menu" cannot become "open". Not supported: the string key "open" already exists)");

    // The two keys differ only in case. Ignoring case, "x" → "z" turns both into "zy", which is
    // refused as a clash between the two renames.
    documents[0] = test::makeDocument({{"menu", {{"Xy", text("a")}, {"xy", text("b")}}}});
    index.build(&documents, GroupMatching::ByKey);
    const ReplacePlan clash = planReplace(documents, index, query("x", "z", {}, {}, ReplaceIn::Keys));
    EXPECT_EQ(clash.refusals, QStringList{R"("Xy" and "xy" in "menu" would both become "zy")"});
}

TEST(ReplacePlan, ConfirmedIsOneStepThatOneUndoTakesBackToTheByte)
{
    TranslationSet set;
    set.open(fileSetOf({"en.json", "de.json", "fr.json"}), threeLanguages(), GroupMatching::ByKey);
    SetEditor editor(&set);
    // Documents are compared as their JsonWriter encoding, so undo must restore key order and
    // every byte, not just equal values.
    const auto bytes = [&] {
        std::vector<QByteArray> files;
        for (const Document &document : *set.documents())
            files.push_back(encodeDocument(document));
        return files;
    };
    const std::vector<QByteArray> before = bytes();
    // Whole words, English and French: English has "file" in open, close and link/edit, and French
    // has no "file". That gives 3 changes in 1 file.
    const ReplacePlan plan = planReplace(*set.documents(), set.index(), query("file", "doc", {0, 2}, {false, true}));
    ASSERT_EQ(plan.changes.size(), 3u);

    QSignalSpy texts(&set, &TranslationSet::textsChanged);
    QSignalSpy replaced(&set, &TranslationSet::stringsReplaced);
    // The whole plan goes into the set's history as a single entry, so one undo reverses all of
    // it.
    const EditResult result = editor.replaceTexts(plan);
    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.message, "Replaced 3 texts in 1 file");
    // One announcement per string: open and close in menu, and the nested edit at row 3.
    ASSERT_EQ(texts.count(), 3);
    // The arguments are the group's index and the string's row. "menu" is group 0, and the nested
    // edit sits at "link", row 3.
    EXPECT_EQ(texts[0], (QVariantList{0, 0}));
    EXPECT_EQ(texts[2], (QVariantList{0, 3}));
    // A text replacement announces each string through textsChanged and never through
    // stringsReplaced.
    EXPECT_EQ(replaced.count(), 0);
    EXPECT_EQ(set.history()->count(), 1);
    const std::vector<QByteArray> after = bytes();
    EXPECT_TRUE(after[0].contains("\"Open doc\"") && after[0].contains("\"Edit the doc\""));
    // German was not among the chosen files, so its bytes must not change.
    EXPECT_EQ(after[1], before[1]);

    QStringList messages;
    QObject::connect(&editor, &SetEditor::messageShown, [&](const QString &text) { messages.append(text); });
    // Undo must bring back the saved bytes and clear the modified flag. Its message is "Undid: "
    // followed by the plan's message, starting in lower case.
    editor.undo();
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(set.isModified());
    EXPECT_EQ(messages, QStringList{"Undid: replaced 3 texts in 1 file"});
    editor.redo();
    EXPECT_EQ(bytes(), after);
}

TEST(ReplacePlan, RenamedKeysComeBackOnUndoWhereTheyStood)
{
    TranslationSet set;
    set.open(fileSetOf({"en.json", "de.json", "fr.json"}), threeLanguages(), GroupMatching::ByKey);
    SetEditor editor(&set);
    // The French file is the one checked: it has renamed keys in "menu" and a nested "link"
    // between them.
    const QByteArray before = encodeDocument((*set.documents())[2]);
    const ReplacePlan plan = planReplace(*set.documents(), set.index(), query("o", "0", {}, {true, false}, ReplaceIn::Keys));
    const EditResult result = editor.replaceTexts(plan);
    EXPECT_EQ(result.message, "Renamed 4 string keys");
    // The index follows the rename at once: group 0, row 0 now has the key "0pen".
    EXPECT_EQ(set.index().stringPath(0, 0), KeyPath{"0pen"});
    EXPECT_TRUE(encodeDocument((*set.documents())[2]).contains("\"pr0file\""));
    editor.undo();
    // Byte equality shows that each key is restored at its old place in the object, not appended
    // at its end.
    EXPECT_EQ(encodeDocument((*set.documents())[2]), before);
    EXPECT_EQ(set.index().stringPath(0, 0), KeyPath{"open"});
}

TEST(ReplacePlan, APlanThatNoLongerFitsTheTextsIsRefusedAndChangesNothing)
{
    TranslationSet set;
    set.open(fileSetOf({"en.json", "de.json", "fr.json"}), threeLanguages(), GroupMatching::ByKey);
    SetEditor editor(&set);
    // The plan is made for German first. The German "close" text is then changed, so the plan's
    // recorded "before" text no longer matches it.
    const ReplacePlan plan = planReplace(*set.documents(), set.index(), query("Datei", "Akte", {1}));
    set.storeTexts("menu", {"close"}, {"Close File", "Schließen", ""});
    const std::vector<Document> edited = *set.documents();

    // Before changing anything, replaceTexts checks every change's "before" against the current
    // text. One mismatch refuses the whole plan, leaving the documents as they were and the
    // history empty.
    const EditResult stale = editor.replaceTexts(plan);
    EXPECT_FALSE(stale.done);
    EXPECT_EQ(stale.message, R"(The text of "close" in "menu" changed since the preview: search again)");
    EXPECT_EQ(*set.documents(), edited);
    EXPECT_EQ(set.history()->count(), 0);

    // A plan with no changes is not done, and its message names the needle.
    const EditResult nothing = editor.replaceTexts(planReplace(*set.documents(), set.index(), query("zzz", "y", {0})));
    EXPECT_FALSE(nothing.done);
    EXPECT_EQ(nothing.message, R"(Nothing to replace: "zzz" is not found)");

    std::vector<Document> clashing = threeLanguages();
    // Renaming "open" to "close" clashes with the existing "close" key, so the plan carries a
    // refusal. replaceTexts then refuses it as a whole and records nothing.
    const ReplacePlan clash = planReplace(clashing, set.index(), query("open", "close", {}, {}, ReplaceIn::Keys));
    const EditResult refused = editor.replaceTexts(clash);
    EXPECT_FALSE(refused.done);
    EXPECT_TRUE(refused.message.contains(R"(the string key "close" already exists)")) << refused.message.toStdString();
    EXPECT_EQ(set.history()->count(), 0);
}

TEST(ReplacePlan, TheTopLevelsStringsAreFoundAndRenamedAsAGroupsAre)
{
    // This builds a document with a top-level string "title" beside a "menu" group. The top level
    // is treated as a group with an empty key.
    const auto flat = [](const char *title, const char *open) {
        Document document;
        document.insertOrAssign("title", JsonValue::text(title));
        JsonObject menu;
        menu.insertOrAssign("open", JsonValue::text(open));
        document.insertOrAssign("menu", JsonValue::object(menu));
        return document;
    };
    TranslationSet set;
    set.open(fileSetOf({"en.json", "de.json"}), {flat("Open file", "Open"), flat("Datei öffnen", "Öffnen")},
        GroupMatching::ByKey);
    SetEditor editor(&set);
    const QByteArray before = encodeDocument((*set.documents())[1]);
    // Ignoring case, "open" is found in the top-level title and in "menu/open". The top-level line
    // comes first, with an empty group.
    EXPECT_EQ(linesOf(planReplace(*set.documents(), set.index(), query("open", "Show", {0}))),
        (QStringList{"0||title|Open file → Show file", "0|menu|open|Open → Show"}));

    const ReplacePlan keys = planReplace(*set.documents(), set.index(), query("title", "heading", {}, {}, ReplaceIn::Keys));
    ASSERT_EQ(linesOf(keys), QStringList{"*||title|title → heading"});
    EXPECT_TRUE(editor.replaceTexts(keys).done);
    // In the German file the key is renamed and its text stays.
    EXPECT_TRUE(encodeDocument((*set.documents())[1]).contains("\"heading\": \"Datei öffnen\""));
    editor.undo();
    EXPECT_EQ(encodeDocument((*set.documents())[1]), before);
}
