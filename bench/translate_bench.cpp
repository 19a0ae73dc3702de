// The translator's tools on the sets our users open: 57 languages of 600
// strings in their own scripts, and 40 files of 100,000 strings in 100
// groups. For each: building the suggestions index (on a worker thread in
// the editor) with its memory, a query for one string and one file, a find
// and replace preview and its one step with its undo, and F8 when the next
// string left to do is far away. A tenth of the strings carry a
// placeholder in every file, so that F8 checks placeholders as it goes.
// A query is to take a few milliseconds on both sets; the GUI thread's
// other work is held to a frame (16 ms) on the 57 languages, and measured
// on the large set. The large set's texts are the same eighteen words in
// every order, the hardest case for the similar texts: each shares most of
// its trigrams with every other.
//
//   tessaly-bench-translate [languages|large]   (both when none is named)

#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "check/LeftToDo.h"
#include "check/plural/PluralChecks.h"
#include "check/Translations.h"
#include "document/Wtf8.h"
#include "load/FileSetLoader.h"
#include "state/editing/SetEditor.h"
#include "state/set/TranslationSet.h"
#include "translate/MatchTally.h"
#include "translate/ReplacePlan.h"
#include "translate/SuggestionIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace tessaly;

namespace {

constexpr double guiFrameMs = 16;
constexpr double queryGoalMs = 5;

double residentMegabytes() { return bench::residentBytes() / 1e6; }

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double milliseconds(const bench::Timing &timing) { return timing.seconds * 1000; }

// A goal of 0: the figure has none to meet.
void report(const char *what, double ms, double goalMs)
{
    if (goalMs <= 0)
        std::printf("  %-52s %9.3f ms\n", what, ms);
    else
        std::printf("  %-52s %9.3f ms  (goal < %.0f ms: %s)\n", what, ms, goalMs, bench::verdict(ms < goalMs));
}

// Every tenth string of each group ends in a placeholder, in every file.
void addPlaceholders(std::vector<Document> &documents)
{
    for (Document &document : documents) {
        for (std::size_t group = 0; group < document.size(); ++group) {
            JsonObject &strings = document.find(document.at(group).key)->asObject();
            for (std::size_t position = 0; position < strings.size(); position += 10) {
                const std::string key(strings.at(position).key);
                const std::string text = std::string(strings.at(position).value.scalar()) + " {count}";
                strings.insertOrAssign(key, JsonValue::text(text));
            }
        }
    }
}

// The source text of every `step`th string of the set, as the queries ask for them.
struct Query {
    Section section;
    KeyPath path;
};

std::vector<Query> spreadStrings(const SetIndex &index, std::size_t count)
{
    std::size_t total = 0;
    for (std::size_t group = 0; group < index.groupCount(); ++group)
        total += index.stringCount(group);
    std::vector<Query> queries;
    const std::size_t step = std::max<std::size_t>(1, total / count);
    std::size_t at = 0;
    for (std::size_t group = 0; group < index.groupCount(); ++group) {
        for (std::size_t position = 0; position < index.stringCount(group); ++position, ++at) {
            if (at % step == 0)
                queries.push_back({index.section(group), index.stringPath(group, position)});
        }
    }
    return queries;
}

void benchSuggestions(const TranslationSet &set)
{
    const std::vector<Document> &documents = *set.documents();
    std::vector<bench::Timing> snapshots;
    for (int run = 0; run < bench::runs; ++run)
        snapshots.push_back(bench::measure([&] { (void)set.snapshot(); }));
    std::printf("  %-52s %9.3f ms  (on the GUI thread, before each build)\n", "snapshot of the documents",
        milliseconds(bench::medianOf(snapshots)));

    const double residentBefore = residentMegabytes();
    const double peakBefore = peakMegabytes();
    std::unique_ptr<SuggestionIndex> index;
    const bench::Timing build = bench::measure([&] { index = std::make_unique<SuggestionIndex>(set.snapshot()); });
    std::printf("  %-52s %9.3f s   (off the GUI thread)\n", "build the suggestions index", build.seconds);
    std::printf("  %-52s %zu strings, %zu texts; %.1f MB held (%.1f MB more resident, peak +%.1f MB)\n",
        "index", index->stringCount(), index->textCount(), double(index->memoryBytes()) / 1e6,
        residentMegabytes() - residentBefore, std::max(0.0, peakMegabytes() - peakBefore));

    const std::vector<Query> queries = spreadStrings(set.index(), 500);
    std::vector<double> times;
    std::size_t offered = 0, exact = 0;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        const std::size_t file = 1 + i % (documents.size() - 1);
        std::vector<Suggestion> found;
        times.push_back(milliseconds(bench::measure(
            [&] { found = index->suggestionsFor(documents, queries[i].section, queries[i].path, file); })));
        offered += found.size();
        exact += std::count_if(found.begin(), found.end(), [](const Suggestion &s) { return s.exact; });
    }
    std::sort(times.begin(), times.end());
    report("suggestions for one string, median", times[times.size() / 2], queryGoalMs);
    report("suggestions for one string, 99th percentile", times[times.size() * 99 / 100], queryGoalMs);
    std::printf("  %-52s %9.3f ms\n", "suggestions for one string, slowest", times.back());
    std::printf("  %-52s %.1f offered per string, %.1f of them for the same text\n", "",
        double(offered) / double(queries.size()), double(exact) / double(queries.size()));
}

void benchReplace(TranslationSet &set, const QString &needle, double goalMs)
{
    SetEditor editor(&set);
    const std::vector<Document> &documents = *set.documents();
    std::vector<std::size_t> all(documents.size());
    std::iota(all.begin(), all.end(), 0);
    const struct {
        const char *name;
        ReplaceQuery query;
    } queries[] = {
        {"preview, one language, a word it holds often", {needle, "X", {}, ReplaceIn::Texts, {1}}},
        {"preview, one language, whole words", {needle, "X", {false, true}, ReplaceIn::Texts, {1}}},
        {"preview, one language, a word it never holds", {"qqqq", "X", {}, ReplaceIn::Texts, {1}}},
        {"preview, every language", {needle, "X", {}, ReplaceIn::Texts, all}},
        {"preview, keys", {"key", "id", {true, false}, ReplaceIn::Keys, {}}},
    };
    ReplacePlan oneLanguage;
    for (const auto &q : queries) {
        ReplacePlan plan;
        const bench::Timing timing = bench::measure([&] { plan = planReplace(documents, set.index(), q.query); });
        char what[120];
        std::snprintf(what, sizeof what, "%s (%d changes)", q.name, int(plan.changes.size()));
        report(what, milliseconds(timing), goalMs);
        if (oneLanguage.empty())
            oneLanguage = std::move(plan);
    }
    const bench::Timing replace = bench::measure([&] { editor.replaceTexts(oneLanguage); });
    report("replace, one step, one language", milliseconds(replace), goalMs);
    const bench::Timing undo = bench::measure([&] { editor.undo(); });
    report("its undo", milliseconds(undo), goalMs);
}

void benchLeftToDo(TranslationSet &set, double goalMs)
{
    // One string left, the grid's last.
    const SetIndex &index = set.index();
    const std::size_t lastGroup = index.groupCount() - 1;
    const std::size_t lastString = index.stringCount(lastGroup) - 1;
    const Section section = index.section(lastGroup);
    const KeyPath path = index.stringPath(lastGroup, lastString);
    QStringList texts;
    for (const Document &document : *set.documents())
        texts.append(qStringFromWtf8(valueIn(document, section, path)->scalar()));
    texts[1].clear();
    set.storeTexts(section, path, texts);
    const std::vector<FileLanguage> languages = languagesOf(set.filePaths());
    std::vector<std::size_t> all(set.documents()->size());
    std::iota(all.begin(), all.end(), 0);
    // From the one string left, each goes round the whole set back to it.
    const struct {
        const char *name;
        std::vector<std::size_t> shown;
        Direction direction;
    } cases[] = {
        {"F8, two languages shown, round every string", {1, 2}, Direction::Next},
        {"Shift+F8, two languages shown, round every string", {1, 2}, Direction::Previous},
        {"F8, every language shown, round every string", all, Direction::Next},
    };
    for (const auto &c : cases) {
        std::vector<bench::Timing> runs;
        std::optional<ToDoPlace> found;
        for (int run = 0; run < bench::runs; ++run) {
            runs.push_back(bench::measure([&] {
                found = LeftToDo(*set.documents(), index, languages, c.shown).find(lastGroup, lastString, c.direction);
            }));
        }
        if (!found || found->group != lastGroup || found->position != lastString)
            std::printf("  %s: did not find the last string\n", c.name);
        report(c.name, milliseconds(bench::medianOf(runs)), goalMs);
    }
}

void benchSearch(const TranslationSet &set, const QString &needle, double goalMs)
{
    const std::vector<Document> &documents = *set.documents();
    std::vector<std::size_t> all(documents.size());
    std::iota(all.begin(), all.end(), 0);
    const struct {
        const char *name;
        std::vector<std::size_t> shown;
    } cases[] = {
        {"search count, two languages shown", {0, 1}},
        {"search count, every language shown", all},
    };
    for (const auto &c : cases) {
        const MatchFinder finder(documents, set.index(), {needle, {}, c.shown});
        std::optional<MatchTally> tally;
        const bench::Timing timing = bench::measure([&] { tally = finder.count(); });
        char what[120];
        std::snprintf(what, sizeof what, "%s (%llu matches)", c.name, static_cast<unsigned long long>(tally->total()));
        report(what, milliseconds(timing), goalMs);
        // F3 from the middle match, and from the last one round the end.
        std::optional<MatchStep> middle;
        std::optional<MatchPlace> at;
        for (std::uint64_t k = 0; k < tally->total() / 2 && k < 50; ++k)
            at = (middle = finder.step(*tally, at, Direction::Next))->place;
        const std::optional<MatchStep> last = finder.step(*tally, std::nullopt, Direction::Previous);
        std::vector<bench::Timing> steps, rounds;
        for (int run = 0; run < bench::runs; ++run) {
            steps.push_back(bench::measure([&] { (void)finder.step(*tally, at, Direction::Next); }));
            rounds.push_back(bench::measure([&] { (void)finder.step(*tally, last->place, Direction::Next); }));
        }
        report("  F3, the next match", milliseconds(bench::medianOf(steps)), goalMs);
        report("  F3, round the end to the first", milliseconds(bench::medianOf(rounds)), goalMs);
    }
    // What a count on a worker costs the GUI thread first: the documents and the index copied.
    std::vector<bench::Timing> copies;
    for (int run = 0; run < bench::runs; ++run) {
        copies.push_back(bench::measure([&] {
            std::vector<Document> snapshot = set.snapshot();
            SetIndex index = set.index();
            index.readFrom(&snapshot);
        }));
    }
    report("search on a worker: snapshot and index, GUI thread", milliseconds(bench::medianOf(copies)), goalMs);
}

// `goalMs`: what a preview, a replace and F8 may cost on the GUI thread, or 0 for none.
bool run(const char *name, const bench::GeneratedSet &generated, const QString &needle, double goalMs)
{
    QStringList paths;
    for (const std::string &path : generated.paths)
        paths.append(QString::fromStdString(path));
    LoadedFileSet loaded = loadFileSet(fileSetOf(paths), {}, GroupMatching::ByKey);
    if (!loaded.error.isEmpty()) {
        std::fprintf(stderr, "%s did not load: %s\n", name, qPrintable(loaded.error));
        return false;
    }
    addPlaceholders(loaded.documents);
    TranslationSet set;
    set.open(fileSetOf(paths), std::move(loaded.documents), GroupMatching::ByKey);
    std::printf("%s: %d files, %.1f MB; resident %.1f MB\n", name, set.fileCount(), double(generated.totalBytes) / 1e6,
        residentMegabytes());
    benchSuggestions(set);
    benchReplace(set, needle, goalMs);
    benchLeftToDo(set, goalMs);
    benchSearch(set, needle, goalMs);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const char *only = argc > 1 ? argv[1] : nullptr;
    bool ok = true;
    if (!only || std::strcmp(only, "languages") == 0) {
        QTemporaryDir folder;
        ok = run("57 languages x 600 strings", bench::generateLanguageSet(folder.path().toStdString(), 57, 12, 50),
                 "ملف", guiFrameMs)
            && ok;
    }
    if (!only || std::strcmp(only, "large") == 0) {
        QTemporaryDir folder;
        std::printf("Generating 40 files of 100,000 strings...\n");
        ok = run("40 files x 100,000 strings", bench::generateFileSet(folder.path().toStdString(), 40, 100, 100000),
                 "save", 0)
            && ok;
    }
    return ok ? 0 : 1;
}
