// Opens a large generated file set the way the editor does (read, decode and
// check every file, off the GUI thread in the editor, on every core) and
// compares the throughput with simdjson's own DOM parser reading and parsing
// the same files, and with Node.js reading and JSON.parse-ing them in one
// process. Peak memory is measured in a fresh child process. Then opens
// locale folders as projects (57 language folders, 119 ARB files) and
// compares that with opening the same files by name; `--folders` runs only
// that case.
#include "BenchSupport.h"
#include "FileSetGenerator.h"
#include "ProjectGenerator.h"

#include "load/FileSetLoader.h"
#include "project/Project.h"

#include <simdjson.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

using namespace tessaly;
using bench::median;
using bench::megabytesPerSecond;
using bench::fileCount;
using bench::groupCount;
using bench::runs;
using bench::stringsPerFile;

namespace {

constexpr char memoryChildFlag[] = "--measure-memory";
constexpr double goalRate = 600;            // MB/s of input
constexpr double goalShareOfSimdjson = 0.75;

// The peak resident size of this process image. Linux keeps getrusage()'s
// ru_maxrss across exec, so a child would inherit the parent's peak; the
// high-water mark in /proc starts afresh with the new image.
long peakKilobytes()
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QStringList jsonFilesIn(const QString &folder)
{
    QStringList paths;
    for (const QString &name : QDir(folder).entryList({"lang*.json"}, QDir::Files, QDir::Name))
        paths.append(folder + '/' + name);
    return paths;
}

// In the child: loads the set once and reports the peak resident size
// before and after, so nothing of the parent's runs counts.
int measureMemory(const QString &folder)
{
    const QStringList paths = jsonFilesIn(folder);
    const long baseline = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    const LoadedFileSet loaded = loadFileSet(fileSetOf(paths));
    const double seconds = timer.nsecsElapsed() / 1e9;
    const long peak = peakKilobytes();
    std::printf("{\"baselineKb\":%ld,\"peakKb\":%ld,\"seconds\":%f,\"ok\":%s}\n", baseline, peak, seconds,
        loaded.error.isEmpty() ? "true" : "false");
    return 0;
}

struct MemoryFigures {
    long baselineKb = 0;
    long peakKb = 0;
    double seconds = 0;  // of the load, where every page of the heap is new
};

std::optional<MemoryFigures> runMemoryChild(const QString &folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {memoryChildFlag, folder});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QJsonObject result = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    if (!result["ok"].toBool())
        return std::nullopt;
    return MemoryFigures{
        long(result["baselineKb"].toDouble()), long(result["peakKb"].toDouble()), result["seconds"].toDouble()};
}

// simdjson on its own, as fast as it goes on one thread: each file read into
// one padded buffer and parsed into a DOM by one parser, both reused.
class SimdjsonDom {
public:
    bool parse(const QStringList &paths)
    {
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const std::size_t size = std::size_t(file.size());
            if (m_buffer.size() < size + simdjson::SIMDJSON_PADDING)
                m_buffer.resize(size + simdjson::SIMDJSON_PADDING);
            if (file.read(m_buffer.data(), qint64(size)) != qint64(size))
                return false;
            simdjson::dom::element root;
            if (m_parser.parse(m_buffer.data(), size, false).get(root) != simdjson::SUCCESS)
                return false;
        }
        return true;
    }

private:
    simdjson::dom::parser m_parser;
    std::vector<char> m_buffer;
};

// Node reads and parses every file in one process, `runs` rounds, and
// prints the median seconds of a round.
constexpr char nodeScript[] = R"JS(
const fs = require('fs');
const runs = Number(process.argv[2]);
const paths = process.argv.slice(3);
const times = [];
let bytes = 0;
for (let run = 0; run < runs; ++run) {
    bytes = 0;
    const start = process.hrtime.bigint();
    let docs = paths.map(p => {
        const text = fs.readFileSync(p, 'utf8');
        bytes += Buffer.byteLength(text);
        return JSON.parse(text);
    });
    times.push(Number(process.hrtime.bigint() - start) / 1e9);
    if (Object.keys(docs[0]).length === 0) throw new Error('empty');
    docs = null;
}
times.sort((a, b) => a - b);
console.log(JSON.stringify({seconds: times[Math.floor(times.length / 2)], bytes}));
)JS";

// Opening a folder finds its files, then loads them; opening them by name
// only loads them. Each is timed as the median of many runs, alternating:
// they take milliseconds, and the machine is shared.
bool compareFolderWithNames(const char *what, const QString &folder, const bench::GeneratedSet &set)
{
    constexpr int folderRunCount = 21;
    std::vector<double> folderRuns, nameRuns;
    QString folderError, namesError;
    std::size_t found = 0;
    for (int run = 0; run < folderRunCount; ++run) {
        std::optional<LoadedFileSet> loaded;
        folderRuns.push_back(bench::measure([&] {
            const Project project = findProject(PickedFile::fromPath(folder));
            found = project.namespaces.empty() ? 0 : project.namespaces.front().files.size();
            folderError = project.error;
            if (folderError.isEmpty())
                loaded = loadNamespace(project.namespaces.front());
        }).seconds);
        if (loaded)
            folderError = loaded->error;
        loaded.reset();
        QStringList paths;
        for (const std::string &path : set.paths)
            paths.append(QString::fromStdString(path));
        nameRuns.push_back(bench::measure([&] { loaded = loadFileSet(fileSetOf(paths)); }).seconds);
        namesError = loaded->error;
    }
    const double byFolder = median(folderRuns), byName = median(nameRuns);
    std::printf("%s: %.1f MB in %zu files\n", what, double(set.totalBytes) / 1e6, set.paths.size());
    std::printf("  opened as a folder (find the files, then load them): %7.1f ms, %zu files found%s%s\n",
        byFolder * 1e3, found, folderError.isEmpty() ? "" : "; refused: ", qPrintable(folderError));
    std::printf("  opened by name (load them):                          %7.1f ms%s%s\n", byName * 1e3,
        namesError.isEmpty() ? "" : "; refused: ", qPrintable(namesError));
    std::printf("  folder / by name: %.2fx\n", byFolder / byName);
    return found == set.paths.size() && folderError.isEmpty();
}

int runFolderCase()
{
    QTemporaryDir folder;
    const QString languages = folder.path() + "/locales";
    const QString arb = folder.path() + "/l10n";
    const bench::GeneratedSet languageSet = bench::generateLanguageFolders(languages.toStdString(), 57, 40, 50);
    const bench::GeneratedSet arbSet = bench::generateArbFolder(arb.toStdString(), 119, 600);
    const bool languagesOpen = compareFolderWithNames("57 language folders of messages.json", languages, languageSet);
    const bool arbOpens = compareFolderWithNames("119 ARB files", arb, arbSet);
    return languagesOpen && arbOpens ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == memoryChildFlag)
        return measureMemory(arguments[2]);
    if (arguments.size() == 2 && arguments[1] == "--folders")
        return runFolderCase();

    QTemporaryDir folder;
    std::printf("Generating %d files of %d strings in %d groups...\n", fileCount, stringsPerFile, groupCount);
    const bench::GeneratedSet set =
        bench::generateFileSet(folder.path().toStdString(), fileCount, groupCount, stringsPerFile);
    const QStringList paths = jsonFilesIn(folder.path());
    const double inputBytes = double(set.totalBytes);

    // The two alternate, run by run, so that a machine busy with other work
    // meanwhile weighs on both alike.
    SimdjsonDom dom;
    bool loaded = true;
    std::vector<bench::Timing> ourRuns, domRuns;
    for (int run = 0; run < runs; ++run) {
        domRuns.push_back(bench::measure([&] { loaded = dom.parse(paths) && loaded; }));
        // Dropping the documents is not part of opening them.
        std::optional<LoadedFileSet> set;
        ourRuns.push_back(bench::measure([&] { set = loadFileSet(fileSetOf(paths)); }));
        loaded = loaded && set->error.isEmpty() && set->documents.size() == std::size_t(fileCount);
    }
    if (!loaded) {
        std::fprintf(stderr, "The generated set did not load\n");
        return 1;
    }
    const bench::Timing our = bench::medianOf(ourRuns);
    const bench::Timing simdjsonTiming = bench::medianOf(domRuns);
    const double ours = megabytesPerSecond(inputBytes, our.seconds);
    const double simdjsonRate = megabytesPerSecond(inputBytes, simdjsonTiming.seconds);
    std::printf("Input: %.1f MB (MB = 10^6 bytes) in %d files; median of %d runs; %u cores\n", inputBytes / 1e6,
        fileCount, runs, std::thread::hardware_concurrency());
    std::printf("simdjson DOM parse (read + parse, one thread):  %7.1f MB/s (%.3f s, %.0f page faults)\n",
        simdjsonRate, simdjsonTiming.seconds, simdjsonTiming.faults);
    std::printf("tessaly open-to-ready (read, decode, check):    %7.1f MB/s (%.3f s, %.0f page faults)\n", ours,
        our.seconds, our.faults);
    std::printf("  goal %.0f MB/s: %s; share of simdjson %.2f (goal at least %.2f): %s\n", goalRate,
        bench::verdict(ours >= goalRate), ours / simdjsonRate, goalShareOfSimdjson,
        bench::verdict(ours / simdjsonRate >= goalShareOfSimdjson));

    if (const std::optional<MemoryFigures> memory = runMemoryChild(folder.path())) {
        const double growth = double(memory->peakKb - memory->baselineKb) * 1024.0;
        std::printf("Peak memory of one load in a fresh process: %.1f MB, %.1f MB over its baseline of %.1f MB\n",
            memory->peakKb * 1024.0 / 1e6, growth / 1e6, memory->baselineKb * 1024.0 / 1e6);
        std::printf("  peak / input: %.2fx; growth / input: %.2fx\n", memory->peakKb * 1024.0 / inputBytes,
            growth / inputBytes);
        std::printf("tessaly open-to-ready in that fresh process:  %8.1f MB/s (%.3f s)\n",
            megabytesPerSecond(inputBytes, memory->seconds), memory->seconds);
    } else {
        std::printf("Peak memory: not measured (the child process failed)\n");
    }

    const std::optional<QJsonObject> node =
        bench::runNodeScript(folder.path() + "/load_bench.js", nodeScript, QStringList{QString::number(runs)} + paths);
    if (!node) {
        std::printf("Node.js: not run (no working `node` on PATH)\n");
    } else {
        const double nodeSeconds = (*node)["seconds"].toDouble();
        const double nodeRate = megabytesPerSecond((*node)["bytes"].toDouble(), nodeSeconds);
        std::printf("Node.js readFileSync + JSON.parse: %.1f MB/s (%.3f s)\n", nodeRate, nodeSeconds);
        std::printf("Ratio tessaly / Node.js: %.2fx\n", ours / nodeRate);
    }
    return runFolderCase();
}
