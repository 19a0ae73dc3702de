// Opens a large generated file set the way the editor does (read, decode and
// check every file, off the GUI thread in the editor) and compares the
// throughput with Node.js reading and JSON.parse-ing the same files in one
// process. Peak memory is measured in a fresh child process.
#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "load/FileSetLoader.h"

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

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == memoryChildFlag)
        return measureMemory(arguments[2]);

    QTemporaryDir folder;
    std::printf("Generating %d files of %d strings in %d groups...\n", fileCount, stringsPerFile, groupCount);
    const bench::GeneratedSet set =
        bench::generateFileSet(folder.path().toStdString(), fileCount, groupCount, stringsPerFile);
    const QStringList paths = jsonFilesIn(folder.path());
    const double inputBytes = double(set.totalBytes);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        LoadedFileSet loaded = loadFileSet(fileSetOf(paths));
        times.push_back(timer.nsecsElapsed() / 1e9);
        if (!loaded.error.isEmpty() || loaded.documents.size() != std::size_t(fileCount)) {
            std::fprintf(stderr, "The generated set did not load: %s\n", qPrintable(loaded.error));
            return 1;
        }
    }
    const double ours = megabytesPerSecond(inputBytes, median(times));
    std::printf("Input: %.1f MB (MB = 10^6 bytes); median of %d runs\n", inputBytes / 1e6, runs);
    std::printf("tessaly open-to-ready (read, decode, check): %8.1f MB/s (%.3f s)\n", ours, median(times));

    if (const std::optional<MemoryFigures> memory = runMemoryChild(folder.path())) {
        const double growth = double(memory->peakKb - memory->baselineKb) * 1024.0;
        std::printf("Peak memory of one load in a fresh process: %.1f MB, %.1f MB over its baseline of %.1f MB\n",
            memory->peakKb * 1024.0 / 1e6, growth / 1e6, memory->baselineKb * 1024.0 / 1e6);
        std::printf("Growth / input: %.2fx (goal: under 3x)\n", growth / inputBytes);
        std::printf("tessaly open-to-ready in that fresh process:  %8.1f MB/s (%.3f s)\n",
            megabytesPerSecond(inputBytes, memory->seconds), memory->seconds);
    } else {
        std::printf("Peak memory: not measured (the child process failed)\n");
    }

    const std::optional<QJsonObject> node =
        bench::runNodeScript(folder.path() + "/load_bench.js", nodeScript, QStringList{QString::number(runs)} + paths);
    if (!node) {
        std::printf("Node.js: not run (no working `node` on PATH)\n");
        return 0;
    }
    const double nodeSeconds = (*node)["seconds"].toDouble();
    const double nodeRate = megabytesPerSecond((*node)["bytes"].toDouble(), nodeSeconds);
    std::printf("Node.js readFileSync + JSON.parse: %.1f MB/s (%.3f s)\n", nodeRate, nodeSeconds);
    std::printf("Ratio tessaly / Node.js: %.2fx (goal: at least 3x)\n", ours / nodeRate);
    return 0;
}
