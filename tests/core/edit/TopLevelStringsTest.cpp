// Strings with no group: the top level of flat and mixed files, of ARB files
// and of an extension's messages, indexed, edited, restored and checked as
// a section of their own, with what travels with each string.
#include "check/SetChecks.h"
#include "document/Metadata.h"
#include "edit/PathSnapshot.h"
#include "edit/StringEdits.h"
#include "index/SetIndex.h"
#include "load/JsonReader.h"

#include "DocumentPicture.h"
#include "StateTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tessaly;

namespace {

// Decodes each JSON text with one JsonReader. A decode error is reported as a non-fatal failure
// naming the text, and its document is still pushed, so the result has one entry per input text.
std::vector<Document> decoded(const std::vector<std::string> &texts)
{
    std::vector<Document> documents;
    JsonReader reader;
    for (const std::string &text : texts) {
        DecodedDocument decoded = reader.decode(text);
        EXPECT_FALSE(decoded.error.has_value()) << text;
        documents.push_back(std::move(decoded.document));
    }
    return documents;
}

// How the documents stand, member by member.
std::vector<std::string> pictures(const std::vector<Document> &documents)
{
    std::vector<std::string> texts;
    for (const Document &document : documents)
        texts.push_back(test::picture(document));
    return texts;
}

// Each section as "top:" or its group key, then its strings' paths.
std::vector<std::string> listed(const SetIndex &index)
{
    std::vector<std::string> sections;
    for (std::size_t group = 0; group < index.groupCount(); ++group) {
        // The top-level section has no group key of its own, so it is labelled "top:"; other
        // sections use their key.
        std::string line = index.isTopLevel(group) ? "top:" : index.groupKey(group) + ':';
        for (std::size_t string = 0; string < index.stringCount(group); ++string)
            line += ' ' + QStringList(pathToStrings(index.stringPath(group, string))).join('/').toStdString();
        sections.push_back(line);
    }
    return sections;
}

// The ARB source: @@locale, title with a description in @title, and count, whose @count declares
// placeholders n and album though its text uses only {n}.
const std::string arbEn = R"({"@@locale":"en","title":"Gallery","@title":{"description":"The app's name"},)"
                          R"("count":"{n} photos","@count":{"placeholders":{"n":{},"album":{}}}})";
// The German ARB has both strings but no @ members besides @@locale.
const std::string arbDe = R"({"@@locale":"de","title":"Galerie","count":"{n} Fotos"})";
// Extension messages: each string is an object whose message member holds the text; ext carries a
// description and saved declares a placeholder.
const std::string messagesEn = R"({"ext":{"message":"Keeper","description":"The name"},)"
                               R"("saved":{"message":"Saved $N$","placeholders":{"n":{"content":"$1"}}}})";
// The German messages hold only ext, with no description.
const std::string messagesDe = R"({"ext":{"message":"Bewahrer"}})";

}  // namespace

TEST(TopLevelStrings, TheIndexListsThemFirstAndLeavesOutWhatIsNoString)
{
    // Each case lists files, group matching, the expected format and the expected sections. In
    // mixed, title and sub form one top section in document order although a group stands between
    // them. With ByKey the top section appears when only a later file has top-level strings; with
    // ByPosition only the first file's shape counts, so t goes unseen. ARB @ members and the
    // messages' inner members are not listed as strings.
    const struct {
        const char *name;
        std::vector<std::string> files;
        GroupMatching matching;
        DocumentFormat format;
        std::vector<std::string> sections;
    } cases[] = {
        {"flat", {R"({"a":"A","b":"B"})", R"({"a":"X"})"}, GroupMatching::ByPosition, DocumentFormat::Plain,
            {"top: a b"}},
        {"mixed", {R"({"title":"T","menu":{"open":"O"},"sub":"S"})", R"({"menu":{}})"}, GroupMatching::ByPosition,
            DocumentFormat::Plain, {"top: title sub", "menu: open"}},
        {"two levels, as before", {R"({"menu":{"open":"O","link":{"new":"N"}}})"}, GroupMatching::ByPosition,
            DocumentFormat::Plain, {"menu: open link/new"}},
        {"led by the first file that has them", {R"({"menu":{}})", R"({"menu":{},"t":"T"})"}, GroupMatching::ByKey,
            DocumentFormat::Plain, {"top: t", "menu:"}},
        {"unseen by position beyond the first file", {R"({"menu":{}})", R"({"menu":{},"t":"T"})"},
            GroupMatching::ByPosition, DocumentFormat::Plain, {"menu:"}},
        {"ARB", {arbEn, arbDe}, GroupMatching::ByKey, DocumentFormat::Arb, {"top: title count"}},
        {"extension messages", {messagesEn, messagesDe}, GroupMatching::ByKey, DocumentFormat::ExtensionMessages,
            {"top: ext saved"}},
    };
    for (const auto &c : cases) {
        const std::vector<Document> documents = decoded(c.files);
        SetIndex index;
        index.build(&documents, c.matching);
        // The format is read off the documents; build is given none.
        EXPECT_EQ(index.format(), c.format) << c.name;
        EXPECT_EQ(listed(index), c.sections) << c.name;
        // Only where the first section is the top level: lookups of its strings by path and of the
        // section by its kind.
        if (index.groupCount() > 0 && index.isTopLevel(0)) {
            // For ARB the top section is title, count, so the last path is count and its position
            // is 1.
            const KeyPath last = index.stringPath(0, index.stringCount(0) - 1);
            EXPECT_EQ(index.stringPosition(0, last), index.stringCount(0) - 1) << c.name;
            // {"menu"} is never a string of the top section; in the mixed file it is a group's
            // key.
            EXPECT_EQ(index.stringPosition(0, {"menu"}), SetIndex::npos) << c.name << ": a group is no string of it";
            EXPECT_EQ(index.sectionOf(Section::topLevel(c.format)), 0u) << c.name;
            // An empty group key does not find the top section.
            EXPECT_EQ(index.groupOf(""), SetIndex::npos) << c.name;
        }
    }
}

// Each edit changes the string's place in every file and what travels with
// it; the snapshot taken before it brings back every byte.
TEST(TopLevelStrings, EditsReachTheirPlaceWithWhatTravelsWithThemAndUndoWhole)
{
    using Edit = std::function<EditResult(std::vector<Document> &, const GroupOrder &, const Section &)>;
    // storeEditedTexts and removeString return a bool, so these wrappers pair it with an empty
    // message to fit Edit.
    const auto store = [](KeyPath path, QStringList texts) -> Edit {
        return [=](std::vector<Document> &d, const GroupOrder &order, const Section &s) {
            return EditResult{storeEditedTexts(d, order, s, path, texts), {}};
        };
    };
    // from names the string to duplicate; left empty, a plain new string is added.
    const auto add = [](KeyPath path, QStringList texts, KeyPath from = {}) -> Edit {
        return [=](std::vector<Document> &d, const GroupOrder &order, const Section &s) {
            return addString(d, order, s, path, texts, from);
        };
    };
    const auto remove = [](KeyPath path) -> Edit {
        return [=](std::vector<Document> &d, const GroupOrder &, const Section &s) {
            return EditResult{removeString(d, s, path), {}};
        };
    };
    // The new key is given as a QString.
    const auto rename = [](KeyPath path, QString key) -> Edit {
        return [=](std::vector<Document> &d, const GroupOrder &, const Section &s) {
            return renameString(d, s, path, key);
        };
    };
    // Each case gives files, the path a snapshot is taken of, one edit and the expected files. The
    // expected texts show that a file without top-level strings gets the string first, ahead of
    // its groups, as s and n do in the second file. In a file that has them, a new string goes
    // after the last top-level string, so n comes before help.
    const struct {
        const char *name;
        std::vector<std::string> files;
        KeyPath path;  // what the snapshot is taken of
        Edit edit;
        // ARB: a deletion takes @title along, a duplicate gets @title2 with the copied description
        // in the source while other files get only an empty text, and a file of @@locale alone
        // gains the string. Messages: a store replaces message beside description, a lacking file
        // gains an object with message only, deletion drops the whole object, and a duplicate
        // copies the source's placeholders.
        std::vector<std::string> expected;
    } cases[] = {
        {"a flat file's missing text", {R"({"a":"A","b":"B"})", R"({"a":"X"})"}, {"b"}, store({"b"}, {"B", "Y"}),
            {R"({"a":"A","b":"B"})", R"({"a":"X","b":"Y"})"}},
        {"a text among groups, where a file has none", {R"({"t":"T","menu":{"o":"O"},"s":"S"})", R"({"menu":{"o":"P"}})"},
            {"s"}, store({"s"}, {"S", "Z"}), {R"({"t":"T","menu":{"o":"O"},"s":"S"})", R"({"s":"Z","menu":{"o":"P"}})"}},
        {"a new string after the last of the top level", {R"({"t":"T","menu":{},"s":"S","help":{}})", R"({"menu":{}})"},
            {"n"}, add({"n"}, {"N", ""}), {R"({"t":"T","menu":{},"s":"S","n":"N","help":{}})", R"({"n":"","menu":{}})"}},
        {"a flat file's string deleted", {R"({"a":"A","b":"B"})", R"({"b":"Y"})"}, {"b"}, remove({"b"}),
            {R"({"a":"A"})", R"({})"}},
        {"ARB: deleted with its @key", {arbEn, arbDe}, {"title"}, remove({"title"}),
            {R"({"@@locale":"en","count":"{n} photos","@count":{"placeholders":{"n":{},"album":{}}}})",
                R"({"@@locale":"de","count":"{n} Fotos"})"}},
        {"ARB: a duplicate copies the @key", {arbEn, arbDe}, {"title2"}, add({"title2"}, {"Gallery", ""}, {"title"}),
            {R"({"@@locale":"en","title":"Gallery","@title":{"description":"The app's name"},"count":"{n} photos",)"
             R"("@count":{"placeholders":{"n":{},"album":{}}},"title2":"Gallery","@title2":{"description":"The app's name"}})",
                R"({"@@locale":"de","title":"Galerie","count":"{n} Fotos","title2":""})"}},
        {"ARB: a text for a file of @@locale alone", {arbEn, R"({"@@locale":"fr"})"}, {"title"},
            store({"title"}, {"Gallery", "Galerie"}), {arbEn, R"({"@@locale":"fr","title":"Galerie"})"}},
        {"a message's text, beside its description", {messagesEn, messagesDe}, {"ext"}, store({"ext"}, {"Tab Keeper", "X"}),
            {R"({"ext":{"message":"Tab Keeper","description":"The name"},)"
             R"("saved":{"message":"Saved $N$","placeholders":{"n":{"content":"$1"}}}})",
                R"({"ext":{"message":"X"}})"}},
        {"a message a file lacks", {messagesEn, messagesDe}, {"saved"}, store({"saved"}, {"Saved $N$", "$N$ gespeichert"}),
            {messagesEn, R"({"ext":{"message":"Bewahrer"},"saved":{"message":"$N$ gespeichert"}})"}},
        {"a message deleted whole", {messagesEn, messagesDe}, {"ext"}, remove({"ext"}),
            {R"({"saved":{"message":"Saved $N$","placeholders":{"n":{"content":"$1"}}}})", R"({})"}},
        {"a duplicate message keeps its placeholders", {messagesEn, messagesDe}, {"again"},
            add({"again"}, {"Saved $N$", ""}, {"saved"}),
            {R"({"ext":{"message":"Keeper","description":"The name"},"saved":{"message":"Saved $N$",)"
             R"("placeholders":{"n":{"content":"$1"}}},"again":{"message":"Saved $N$","placeholders":{"n":{"content":"$1"}}}})",
                R"({"ext":{"message":"Bewahrer"},"again":{"message":""}})"}},
    };
    for (const auto &c : cases) {
        std::vector<Document> documents = decoded(c.files);
        SetIndex index;
        index.build(&documents, GroupMatching::ByKey);
        // Every case's first file has top-level strings, so section 0 is the top level; the assert
        // stops the test otherwise.
        const Section section = index.section(0);
        ASSERT_TRUE(section.isTopLevel()) << c.name;
        const std::vector<std::string> before = pictures(documents);
        // Taken before the edit. In the add cases the path names a key no file holds yet, so
        // restoring must take the added string, with its @ member or message object, back out.
        const PathSnapshot snapshot(documents, section, c.path);
        // The edit receives the order of groups the index built.
        const EditResult result = c.edit(documents, index.groupOrder(), section);
        EXPECT_TRUE(result.done) << c.name << ": " << result.message.toStdString();
        EXPECT_EQ(pictures(documents), pictures(decoded(c.expected))) << c.name;
        // Restore is checked against the pictures taken before the edit, member by member.
        snapshot.restore(documents);
        EXPECT_EQ(pictures(documents), before) << c.name << ", undone";
    }

    // A rename takes what travels with the string along, in its place; renaming back undoes it.
    const struct {
        const char *name;
        std::vector<std::string> files;
        std::string key;
        std::vector<std::string> expected;
    } renames[] = {
        {"ARB", {arbEn}, "title", {R"({"@@locale":"en","heading":"Gallery","@heading":{"description":"The app's name"},)"
                          R"("count":"{n} photos","@count":{"placeholders":{"n":{},"album":{}}}})"}},
        {"messages", {messagesEn}, "ext", {R"({"heading":{"message":"Keeper","description":"The name"},)"
                                    R"("saved":{"message":"Saved $N$","placeholders":{"n":{"content":"$1"}}}})"}},
    };
    for (const auto &r : renames) {
        std::vector<Document> documents = decoded(r.files);
        // No index here: the section comes straight from the format formatOf reads off the
        // documents.
        const Section section = Section::topLevel(formatOf(documents));
        // title becomes heading in the same place and @title becomes @heading; a message's whole
        // object moves under the new key.
        ASSERT_TRUE(renameString(documents, section, {r.key}, "heading").done) << r.name;
        EXPECT_EQ(pictures(documents), pictures(decoded(r.expected))) << r.name;
        // Renaming back must give the decoded originals again, @ member and place included.
        ASSERT_TRUE(renameString(documents, section, {"heading"}, QString::fromStdString(r.key)).done);
        EXPECT_EQ(pictures(documents), pictures(decoded(r.files))) << r.name << ", renamed back";
    }
}

TEST(TopLevelStrings, AKeyThatIsTakenOrNoStringIsRefused)
{
    const std::vector<Document> mixed = decoded({R"({"t":"T","menu":{"o":"O"}})"});
    const Section top = Section::topLevel(DocumentFormat::Plain);
    EXPECT_EQ(whyNotAddString(mixed, top, {"menu"}), "Not supported: the string key \"menu\" already exists")
        << "a group's key at the top level";
    // Renaming a string onto a group's key is refused just as adding it is.
    EXPECT_EQ(whyNotRenameString(mixed, top, {"t"}, "menu"), "Not supported: the string key \"menu\" already exists");
    // Likewise a group may not take the key of a top-level string.
    EXPECT_EQ(whyNotRenameGroup(mixed, "t"), "Not supported: the group key \"t\" already exists");
    // An empty QString means the key is allowed.
    EXPECT_EQ(whyNotAddString(mixed, top, {"new"}), QString());

    const std::vector<Document> arb = decoded({arbEn});
    const Section arbTop = Section::topLevel(DocumentFormat::Arb);
    // In an ARB top level any key starting with @ is refused, whether added or given by a rename,
    // @@locale included.
    EXPECT_EQ(whyNotAddString(arb, arbTop, {"@note"}),
        "Not supported: the string key \"@note\" starts with @, which an ARB file keeps for what it says of its strings");
    EXPECT_EQ(whyNotRenameString(arb, arbTop, {"title"}, "@@locale"),
        "Not supported: the string key \"@@locale\" starts with @, which an ARB file keeps for what it says of its "
        "strings");

    // @b describes a string b that is absent; since @b exists, b counts as taken.
    const std::vector<Document> orphan = decoded({R"({"@@locale":"en","a":"A","@b":{"description":"old"}})"});
    EXPECT_EQ(whyNotRenameString(orphan, arbTop, {"a"}, "b"), "Not supported: the string key \"b\" already exists")
        << "it would take another string's description";
}

TEST(TopLevelStrings, TheSheetShowsEachFilesTextAndTheSourcesDescription)
{
    const std::vector<Document> arb = decoded({arbEn, arbDe});
    const Section top = Section::topLevel(DocumentFormat::Arb);
    // fields[1] is de's text for title.
    const std::vector<EditField> fields = editFieldsFor(arb, top, {"title"});
    EXPECT_EQ(fields[1].text, "Galerie");
    EXPECT_TRUE(editFieldsFor(arb, top, {"@@locale"})[0].missing) << "not a string, so nothing to edit";
    // The description is read from the source's @title; count's @count has none, so the result is
    // empty.
    EXPECT_EQ(descriptionOf(arb[0], top, {"title"}), "The app's name");
    EXPECT_EQ(descriptionOf(arb[0], top, {"count"}), QString());

    const std::vector<Document> messages = decoded({messagesEn, messagesDe});
    const Section messageTop = Section::topLevel(DocumentFormat::ExtensionMessages);
    // For messages the field shows the message member, and de lacks saved.
    EXPECT_EQ(editFieldsFor(messages, messageTop, {"ext"})[1].text, "Bewahrer");
    EXPECT_TRUE(editFieldsFor(messages, messageTop, {"saved"})[1].missing);
    // The description comes from the message object's own description member.
    EXPECT_EQ(descriptionOf(messages[0], messageTop, {"ext"}), "The name");
}

// What is left to translate is measured string by string against the
// source, wherever the text stands; an ARB string's declared placeholders
// count as its own.
TEST(TopLevelStrings, ChecksMeasureThemAgainstTheSource)
{
    // Three files: en as the source, de, and fr holding only an empty title.
    const std::vector<Document> arb = decoded({arbEn, arbDe, R"({"@@locale":"fr","title":""})"});
    // The options switch on the missing and placeholder checks.
    const std::vector<StringProblem> problems = problemsOf(arb, {}, {.missing = true, .placeholders = true});
    // The problems come by string, then by file: fr's empty title, de's count lacking {album},
    // then one for fr.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_TRUE(problems[0].section.isTopLevel());
    EXPECT_EQ(problems[0].path, KeyPath{"title"});
    EXPECT_EQ(problems[0].file, 2u) << "an empty text is missing";
    EXPECT_EQ(problems[1].file, 1u);
    EXPECT_EQ(problems[1].kind, Translation::PlaceholdersDiffer);
    // {album} is named only in @count's placeholders, yet de's count is measured against it.
    EXPECT_EQ(problems[1].detail, "lacks {album}") << "declared by @count";
    EXPECT_EQ(problems[2].file, 2u);
    // The source is not measured against itself, though its own text also lacks {album}.
    EXPECT_EQ(completenessOf(arb, {})[0].placeholderProblems, 0u) << "the source holds its own text";
    EXPECT_EQ(completenessOf(arb, {})[1], (Completeness{2, 2, 1}));

    const std::vector<Document> messages = decoded({messagesEn, messagesDe});
    EXPECT_EQ(completenessOf(messages, {})[1], (Completeness{1, 2, 0}));
    // saved is missing from de, so it is left to translate even with the final argument false.
    EXPECT_TRUE(leftToTranslate(messages, Section::topLevel(DocumentFormat::ExtensionMessages), {"saved"}, false));

    const std::vector<Document> mixed = decoded({R"({"t":"Hi {name}","menu":{"o":"O"}})", R"({"t":"Hallo","menu":{"o":"P"}})"});
    EXPECT_EQ(completenessOf(mixed, {})[1], (Completeness{2, 2, 1}));
    // t's German text drops {name}; with the final argument true that leaves t to translate, while
    // menu's o, translated as P, is not.
    EXPECT_TRUE(leftToTranslate(mixed, Section::topLevel(DocumentFormat::Plain), {"t"}, true));
    EXPECT_FALSE(leftToTranslate(mixed, "menu", {"o"}, true));
}

// The window's way in: the editor addresses a string by its section's place
// in the grid, the top level first, and an undo brings every byte back.
TEST(TopLevelStrings, TheEditorChangesTopLevelStringsAndUndoesThem)
{
    // The window's state, opened on two ARB files at the given paths.
    MyHomePageState state;
    const std::vector<Document> opened = decoded({arbEn, arbDe});
    test::openDocuments(state, {"/l/app_en.arb", "/l/app_de.arb"}, opened);
    ASSERT_TRUE(state.set()->index().isTopLevel(0));
    const std::vector<std::string> before = pictures(*state.set()->documents());

    // Section 0 is the top level, so title is deleted by its grid place.
    state.editor()->deleteItem(0, {"title"});
    EXPECT_FALSE((*state.set()->documents())[0].contains("@title")) << "its description goes with it";
    state.editor()->undo();
    EXPECT_EQ(pictures(*state.set()->documents()), before);

    // Opens count in the sheet, types into de's field at index 1, and saves through the edit
    // controller.
    state.editController()->open(0, {"count"});
    state.sheetFields()->valueControllerList()[1]->setText("{n} Bilder");
    ASSERT_TRUE(state.editController()->save());
    EXPECT_NE(test::picture((*state.set()->documents())[1]).find("Bilder"), std::string::npos);

    // Duplicating title adds a string named title copy, whose @ member comes along.
    state.addController()->openDuplicate(0, {"title"});
    state.addController()->add();
    EXPECT_TRUE((*state.set()->documents())[0].contains("@title copy")) << "a duplicate takes its description";
    // Two undos: one for the duplicate and one for the saved text; the deletion was already
    // undone.
    state.editor()->undo();
    state.editor()->undo();
    EXPECT_EQ(pictures(*state.set()->documents()), before);
}
