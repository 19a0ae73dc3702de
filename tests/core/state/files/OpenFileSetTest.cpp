// Opening a file set through the real open handler, with the test file picker.
#include "document/JsonObject.h"
#include "state/platform/FilePicker.h"
#include "StateTestSupport.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaly;

namespace {

// The open handler writes these banner lines to standard output around the group check. Captured
// output is compared against them byte for byte, newlines included.
const std::string checking = "***************** CHECKING ***********************\n";
const std::string checked = "***************** CHECKED ************************\n";
// These are the exact Notices texts. A mismatch message adds a newline and a second line naming
// the first difference found.
const QString noFileMessage = QStringLiteral("Not supported: you have to select at least one json file");
const QString mismatchMessage = QStringLiteral("Not supported: the files dont match");

// Filled by one open: every message text, the output captured when the last message came, and the
// whole output at the end.
struct Outcome {
    QStringList messages;
    std::string outputAtMessage;  // standard output when the (last) message came
    std::string output;
};

// Presses "open" with these paths picked and waits for the load to end.
Outcome openThroughHandler(MyHomePageState &state, const QStringList &paths)
{
    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(paths));
    Outcome outcome;
    // The capture lives through the whole open, so the snapshot taken at a message and the final
    // text come from the same stream.
    test::StdoutCapture capture;
    QSignalSpy finished(state.loader(), &LoadController::loadFinished);
    // The lambda holds outcome and capture by reference. Disconnecting before returning keeps it
    // from running once they are gone.
    const auto connection = QObject::connect(state.notices(), &Notices::messageShown, [&](const QString &text) {
        outcome.messages.append(text);
        // This is overwritten on every message, so with several messages it holds the output at
        // the last one.
        outcome.outputAtMessage = capture.text();
    });
    state.loader()->open();
    // EXPECT rather than ASSERT, so a timeout still returns the partial outcome for the caller to
    // check.
    EXPECT_TRUE(test::waitForSignal(finished));
    QObject::disconnect(connection);
    outcome.output = capture.text();
    return outcome;
}

// Asserts that every part of the state a load fills is empty and that open is enabled again.
// context is appended to each failure so the failing row can be told apart.
void expectNothingOpen(const MyHomePageState &state, const std::string &context)
{
    EXPECT_FALSE(state.set()->files().has_value()) << context;
    EXPECT_FALSE(state.set()->fileNames().has_value()) << context;
    EXPECT_FALSE(state.sheetFields()->valueControllers().has_value()) << context;
    EXPECT_EQ(state.set()->documents(), nullptr) << context;
    // flags() is an optional. It holds no value while nothing is open and an empty value after a
    // load, as the aligned-lists test checks.
    EXPECT_FALSE(state.list()->model()->flags().flags().has_value()) << context;
    EXPECT_TRUE(state.loader()->openEnabled()) << context;
}

// Writes the files under names behind a backslash, so their display names are short.
QStringList writeSet(const test::TempFolder &folder, const std::vector<std::pair<QString, QByteArray>> &files)
{
    QStringList paths;
    for (const auto &[name, content] : files)
        paths.append(folder.write(QStringLiteral("set\\") + name, content));
    return paths;
}

}  // namespace

TEST(OpenFileSet, CancellingThePickShowsTheFirstMessageAndWritesNoLine)
{
    MyHomePageState state;
    // An empty path list stands for a cancelled pick. The first message appears and no banner line
    // is written, because the check never runs.
    const Outcome outcome = openThroughHandler(state, {});
    EXPECT_EQ(outcome.messages, QStringList{noFileMessage});
    EXPECT_EQ(outcome.output, "");
    expectNothingOpen(state, "cancel");
}

TEST(OpenFileSet, GroupCheckDecidesWhetherTheSetOpens)
{
    const QByteArray en = R"({"menu":{"open":"Open","quit":"Quit"},"errors":{"e1":"Failed"}})";
    // The rows show the rule. Each file must hold the previous file's groups at the same
    // positions, with keys compared case-sensitively. Extra trailing groups pass even when they
    // are not objects. The lowest differing group position is reported, even when a later file
    // differs there and an earlier file differs further on.
    const struct {
        const char *name;
        std::vector<QByteArray> files;
        QString difference;  // the message's second line; empty when the set opens
    } cases[] = {
        {"one file", {en}, {}},
        {"same groups, other strings", {en, R"({"menu":{"abrir":"Abrir"},"errors":{}})"}, {}},
        {"three files agreeing", {en, en, en}, {}},
        {"groups in another order", {en, R"({"errors":{},"menu":{}})"},
            R"(f1.json has "errors" where f0.json has "menu" (group 1))"},
        {"group key differs in case", {en, R"({"Menu":{},"errors":{}})"},
            R"(f1.json has "Menu" where f0.json has "menu" (group 1))"},
        {"extra group at the end", {en, R"({"menu":{},"errors":{},"help":{"h":"Help"}})"}, {}},
        {"extra group that is no object", {en, R"({"menu":{},"errors":{},"note":"x"})"}, {}},
        {"missing last group", {en, R"({"menu":{}})"}, R"(f1.json lacks the group "errors" (group 2))"},
        {"third file differs", {en, en, R"({"menu":{},"fehler":{}})"},
            R"(f2.json has "fehler" where f1.json has "errors" (group 2))"},
        {"an earlier group decides before an earlier file", {en, R"({"menu":{}})", R"({"Menu":{},"errors":{}})"},
            R"(f2.json has "Menu" where f1.json has "menu" (group 1))"},
        {"empty first object", {"{}", R"({"menu":{}})"}, {}},
        {"empty second object", {en, "{}"}, R"(f1.json lacks the group "menu" (group 1))"},
    };
    for (const auto &c : cases) {
        test::TempFolder folder;
        std::vector<std::pair<QString, QByteArray>> files;
        // Files are named f0.json, f1.json and so on by position, matching the names in the
        // expected differences.
        for (std::size_t i = 0; i < c.files.size(); ++i)
            files.emplace_back(QStringLiteral("f%1.json").arg(i), c.files[i]);
        MyHomePageState state;
        const Outcome outcome = openThroughHandler(state, writeSet(folder, files));

        // Both banner lines are written whether the check passes or not.
        EXPECT_EQ(outcome.output, checking + checked) << c.name;
        if (c.difference.isEmpty()) {
            // Streaming the first message, or an empty string when there is none, shows what was
            // reported when a row fails.
            EXPECT_TRUE(outcome.messages.isEmpty()) << c.name << ": " << outcome.messages.value(0).toStdString();
            ASSERT_TRUE(state.set()->isOpen()) << c.name;
            EXPECT_EQ(state.set()->documents()->size(), c.files.size()) << c.name;
        } else {
            EXPECT_EQ(outcome.messages, QStringList{mismatchMessage + '\n' + c.difference}) << c.name;
            // A mismatch is reported after the checking line and before the checked line.
            EXPECT_EQ(outcome.outputAtMessage, checking) << c.name << ": the message comes between the lines";
            expectNothingOpen(state, c.name);
        }
    }
}

TEST(OpenFileSet, ALoadLeavesAlignedListsAndKeepsLaterFilesExtraGroups)
{
    test::TempFolder folder;
    const QStringList paths = writeSet(folder,
        {
            {"en.json", R"({"menu":{"open":"Open"},"errors":{}})"},
            {"es.json", R"({"menu":{"open":"Abrir"},"errors":{},"help":{"h":"Ayuda"}})"},
            {"de.json", R"({"menu":{"open":"Öffnen"},"errors":{}})"},
        });
    MyHomePageState state;
    // Dark mode and search are switched on before loading, so the checks after it show that the
    // load changes neither.
    state.theme()->toggleDarkMode();
    state.search()->toggle();
    const Outcome outcome = openThroughHandler(state, paths);
    ASSERT_TRUE(outcome.messages.isEmpty()) << outcome.messages.value(0).toStdString();

    ASSERT_EQ(state.set()->filePaths(), paths);
    EXPECT_EQ(state.set()->fileNameList(), (QStringList{"en.json", "es.json", "de.json"}));
    // The load creates one value controller per file, each starting with empty text.
    ASSERT_EQ(state.sheetFields()->valueControllerList().size(), 3);
    for (const TextController *controller : state.sheetFields()->valueControllerList())
        EXPECT_TRUE(controller->text().isEmpty());
    ASSERT_EQ(state.set()->documents()->size(), 3u);
    const char *const opened[] = {"Open", "Abrir", "Öffnen"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ((*state.set()->documents())[i].find("menu")->asObject().find("open")->scalar(), opened[i]);
    const Document &spanish = (*state.set()->documents())[1];
    // es.json's help group lies beyond en.json's two groups and is kept as its third entry.
    ASSERT_EQ(spanish.size(), 3u) << "a later file keeps the groups beyond the first file's";
    EXPECT_EQ(spanish.at(2).key, "help");
    EXPECT_EQ(spanish.at(2).value.asObject().find("h")->scalar(), "Ayuda");

    // After a load the flags hold an empty value rather than no value.
    ASSERT_TRUE(state.list()->model()->flags().flags().has_value());
    EXPECT_TRUE(state.list()->model()->flags().flags()->empty());
    EXPECT_FALSE(state.set()->hasUnsavedChanges());
    EXPECT_FALSE(state.theme()->darkMode()) << "the load leaves the palette alone";
    EXPECT_TRUE(state.search()->searchMode()) << "the load leaves search mode alone";
    // Open stays disabled while a set is open, so a second load cannot start over it.
    EXPECT_FALSE(state.loader()->openEnabled());
}

TEST(OpenFileSet, DisplayNameIsWhatFollowsTheLastSlashOrBackslash)
{
    test::TempFolder folder;
    const struct {
        QString fileName;  // inside the temporary folder
        QString expected;
    } cases[] = {
        {"lang\\en.json", "en.json"},
        {"C:\\work\\lang\\de.json", "de.json"},
        {"fr.json", "fr.json"},  // the folder's forward slashes separate too
        {"back\\slash/es.json", "es.json"},
    };
    QStringList paths;
    QStringList expected;
    for (const auto &c : cases) {
        // A name containing a forward slash needs its first directory created before it can be
        // written. For example, back\\slash/es.json first creates back\\slash.
        if (c.fileName.contains('/'))
            QDir(folder.root()).mkpath(c.fileName.section('/', 0, 0));
        paths.append(folder.write(c.fileName, "{}"));
        expected.append(c.expected);
    }
    MyHomePageState state;
    const Outcome outcome = openThroughHandler(state, paths);
    ASSERT_TRUE(outcome.messages.isEmpty()) << outcome.messages.value(0).toStdString();
    EXPECT_EQ(state.set()->fileNameList(), expected);
}

TEST(OpenFileSet, ABadFileDropsTheSetWithItsReasonAndAGoodSetOpensAfterwards)
{
    test::TempFolder folder;
    const QByteArray good = R"({"menu":{"open":"Open"},"errors":{}})";
    // Each row gives the second file's content, the exact message, and whether the group check
    // writes its banner lines. checkRuns is true only for rows whose file parses. Every read,
    // encoding or parse failure is reported before any banner line.
    const struct {
        const char *name;
        QByteArray content;  // the second file's
        QString message;
        bool checkRuns;
    } cases[] = {
        {"empty file", "", "Not supported: de.json is not valid JSON (line 1, column 1)", false},
        {"syntax error", "{\n  \"menu\": {\n    \"open\": 01\n  }\n}",
            "Not supported: de.json is not valid JSON (line 3, column 14)", false},
        {"truncated file", R"({"menu":{"open":"Öff)", "Not supported: de.json is not valid JSON (line 1, column 17)",
            false},
        {"trailing comma", R"({"menu":{},"errors":{},})", "Not supported: de.json is not valid JSON (line 1, column 24)",
            false},
        {"invalid UTF-8", "{\"menu\":{\"open\":\"\xC3\x28\"},\"errors\":{}}",
            "Not supported: de.json is not valid UTF-8 (line 1, column 18)", false},
        {"syntax error after lone CRs", "{\r  \"menu\": {\r    \"open\": 01\r  }\r}",
            "Not supported: de.json is not valid JSON (line 3, column 14)", false},
        {"UTF-16 with its byte-order mark", QByteArray("\xFF\xFE{\0}\0", 6),
            "Not supported: de.json is UTF-16, not UTF-8", false},
        {"UTF-32 with its byte-order mark", QByteArray("\xFF\xFE\0\0{\0\0\0}\0\0\0", 12),
            "Not supported: de.json is UTF-32, not UTF-8", false},
        {"group twice", R"({"menu":{"open":"Open"},"menu":{"close":"Close"}})",
            "Not supported: de.json holds the key \"menu\" twice (line 1, column 26)", false},
        {"string twice", "{\n  \"menu\": {\n    \"open\": \"Open\",\n    \"open\": \"Auf\"\n  },\n  \"errors\": {}\n}",
            "Not supported: de.json holds the key \"open\" twice (line 4, column 6)", false},
        {"top-level array", "[{}]", "Not supported: de.json does not hold an object at the top level", false},
        {"top-level text", "\"menu\"", "Not supported: de.json does not hold an object at the top level", false},
        {"a text where the source has a group", R"({"menu":"Open","errors":{}})",
            "Not supported: the files dont match\nde.json has \"errors\" where en.json has \"menu\" (group 1)", true},
        {"group that is an array", R"({"menu":{},"errors":[]})",
            "Not supported: in de.json the group \"errors\" is not an object", true},
        {"too deep", "{\"menu\":" + QByteArray(2000, '[') + QByteArray(2000, ']') + "}",
            "Not supported: de.json nests arrays and objects too deeply (line 1, column 1032)", false},
    };
    // en.json is written once and reused. Each row rewrites de.json under the same path.
    const QString en = folder.write("set\\en.json", good);
    const QStringList goodSet{en, folder.write("set\\es.json", good)};
    // After each failure, the same state opens a good set to show the failed load left nothing
    // behind. reset() then closes that set, so the next row again starts with nothing open.
    const auto openGoodSetAfterwards = [&](MyHomePageState &state, const std::string &context) {
        const Outcome outcome = openThroughHandler(state, goodSet);
        EXPECT_TRUE(outcome.messages.isEmpty()) << context;
        EXPECT_TRUE(state.set()->isOpen()) << context;
        EXPECT_EQ(outcome.output, checking + checked) << context;
        state.closeGuard()->reset();
    };

    // One state is reused across all rows, so any leftover from one failure would surface in the
    // next row.
    MyHomePageState state;
    for (const auto &c : cases) {
        const Outcome outcome = openThroughHandler(state, {en, folder.write("set\\de.json", c.content)});
        EXPECT_EQ(outcome.messages, QStringList{c.message}) << c.name;
        // Parse failures stop before the check and write no banner. The two structure rows write
        // both lines, with the message coming between them.
        EXPECT_EQ(outcome.output, c.checkRuns ? checking + checked : "") << c.name;
        if (c.checkRuns)
            EXPECT_EQ(outcome.outputAtMessage, checking) << c.name;
        expectNothingOpen(state, c.name);
        openGoodSetAfterwards(state, c.name);
    }

    // Files that cannot be read at all: a folder and a missing file.
    ASSERT_TRUE(QDir(folder.root()).mkdir("set\\folder.json"));
    // A directory named like a JSON file and a path that was never written give the two "cannot be
    // read" messages. Neither writes a banner line.
    const struct {
        const char *name;
        QString path;
        QString message;
    } unreadable[] = {
        {"folder", folder.path("set\\folder.json"), "Not supported: folder.json cannot be read (it is a folder)"},
        {"missing file", folder.path("set\\missing.json"),
            "Not supported: missing.json cannot be read (it does not exist)"},
    };
    for (const auto &c : unreadable) {
        const Outcome outcome = openThroughHandler(state, {en, c.path});
        EXPECT_EQ(outcome.messages, QStringList{c.message}) << c.name;
        EXPECT_EQ(outcome.output, "") << c.name;
        expectNothingOpen(state, c.name);
        openGoodSetAfterwards(state, c.name);
    }
}

TEST(OpenFileSet, ALargeSetShowsItsProgressAndNothingBeforeItIsComplete)
{
    test::TempFolder folder;
    // Each file's menu group holds 40000 entries, as the last check confirms.
    const QByteArray big = test::largeJson(40000);
    const QStringList paths{folder.write("a.json", big), folder.write("b.json", big)};
    FilePicker::setProvider(std::make_unique<GivenPathsFilePicker>(paths));

    MyHomePageState state;
    // Here a load is slow from its start; a quick one shows nothing.
    state.loader()->setProgressDelay(0);
    QSignalSpy finished(state.loader(), &LoadController::loadFinished);
    QStringList progress;
    // Every progress change is recorded, so both the first and the last text can be checked.
    QObject::connect(state.loader(), &LoadController::loadProgressChanged, [&] { progress.append(state.loader()->loadProgress()); });
    struct {
        bool loading, openEnabled, resetEnabled, open;
    } whileLoading{};
    {
        test::StdoutCapture capture;  // keeps the diagnostic lines out of the test's output
        state.loader()->open();
        // These are sampled right after open() returns, before the event loop runs, so they show
        // the state while the load is in flight.
        whileLoading = {state.loader()->loading(), state.loader()->openEnabled(), state.set()->isOpen(), state.set()->isOpen()};
        // The result is not asserted here; the count check below catches a timeout.
        test::waitForSignal(finished);
    }
    EXPECT_TRUE(whileLoading.loading);
    EXPECT_FALSE(whileLoading.openEnabled) << "no second load while one runs";
    EXPECT_FALSE(whileLoading.open) << "a rebuild meanwhile shows the state from before";
    EXPECT_FALSE(whileLoading.resetEnabled) << "nothing to reset before the set is complete";
    ASSERT_EQ(finished.count(), 1);

    EXPECT_TRUE(state.set()->isOpen());
    EXPECT_FALSE(state.loader()->loading());
    ASSERT_FALSE(progress.isEmpty());
    // Progress starts at the first of the two files and ends with an empty text once the load
    // finishes.
    EXPECT_EQ(progress.front(), QStringLiteral("Loading file 1 of 2"));
    EXPECT_EQ(progress.back(), QString());
    EXPECT_EQ((*state.set()->documents())[1].find("menu")->asObject().size(), 40000u);
}
