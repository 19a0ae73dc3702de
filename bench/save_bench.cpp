// Saves a large generated file set the way the editor does (encode and
// atomic write of every document) and compares the throughput with Node.js
// writing the same documents through JSON.stringify(doc, null, 4).
#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "load/FileSetLoader.h"
#include "save/JsonWriter.h"
#include "save/save_all.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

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


// Node parses the files untimed, then times `runs` rounds of stringify plus
// writeFileSync for every file and prints the median seconds of a round.
constexpr char nodeScript[] = R"JS(
const fs = require('fs');
const paths = process.argv.slice(3);
const runs = Number(process.argv[2]);
const docs = paths.map(p => JSON.parse(fs.readFileSync(p, 'utf8')));
const times = [];
let bytes = 0;
for (let run = 0; run < runs; ++run) {
    bytes = 0;
    const start = process.hrtime.bigint();
    docs.forEach((doc, i) => {
        const text = JSON.stringify(doc, null, 4);
        fs.writeFileSync(paths[i] + '.node.json', text);
        bytes += Buffer.byteLength(text);
    });
    times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
times.sort((a, b) => a - b);
console.log(JSON.stringify({seconds: times[Math.floor(times.length / 2)], bytes}));
)JS";

struct NodeFigures {
    double seconds = 0;
    qint64 bytes = 0;
};

std::optional<NodeFigures> runNode(const QString &folder, const QStringList &paths)
{
    const std::optional<QJsonObject> result =
        bench::runNodeScript(folder + "/save_bench.js", nodeScript, QStringList{QString::number(runs)} + paths);
    if (!result)
        return std::nullopt;
    return NodeFigures{(*result)["seconds"].toDouble(), qint64((*result)["bytes"].toDouble())};
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    std::printf("Generating %d files of %d strings in %d groups...\n", fileCount, stringsPerFile, groupCount);
    const bench::GeneratedSet set = bench::generateFileSet(folder.path().toStdString(), fileCount, groupCount,
        stringsPerFile);
    QStringList paths;
    for (const std::string &path : set.paths)
        paths.append(QString::fromStdString(path));
    const FileSet files = fileSetOf(paths);

    const LoadedFileSet loaded = loadFileSet(files);
    if (!loaded.error.isEmpty() || loaded.documents.size() != std::size_t(fileCount)) {
        std::fprintf(stderr, "The generated set did not load: %s\n", qPrintable(loaded.error));
        return 1;
    }

    std::vector<double> encodeTimes, saveTimes;
    qint64 outputBytes = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        qint64 encodedBytes = 0;
        for (const Document &document : loaded.documents)
            encodedBytes += encodeDocument(document).size();
        encodeTimes.push_back(timer.nsecsElapsed() / 1e9);

        timer.restart();
        const QString error = saveDataNow(files, loaded.documents);
        saveTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        outputBytes = encodedBytes;
    }
    qint64 writtenBytes = 0;
    for (const PickedFile &file : files)
        writtenBytes += QFileInfo(outputPathFor(file.path)).size();
    if (writtenBytes != outputBytes) {
        std::fprintf(stderr, "Wrote %lld bytes, encoded %lld\n", qlonglong(writtenBytes), qlonglong(outputBytes));
        return 1;
    }

    const double encodeRate = megabytesPerSecond(outputBytes, median(encodeTimes));
    const double saveRate = megabytesPerSecond(outputBytes, median(saveTimes));
    std::printf("Input: %.1f MB; output: %.1f MB (MB = 10^6 bytes); median of %d runs\n", set.totalBytes / 1e6,
        outputBytes / 1e6, runs);
    std::printf("tessaly encode only:               %8.1f MB/s (%.3f s)\n", encodeRate, median(encodeTimes));
    std::printf("tessaly save (encode + atomic write): %5.1f MB/s (%.3f s)\n", saveRate, median(saveTimes));
    std::printf("  each file reaches the disk (fdatasync) before it replaces the older one\n");

    // The command-line tool on the same set: load, check and save in one call.
    QElapsedTimer cliTimer;
    cliTimer.start();
    QProcess cli;
    cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cli.start(QStringLiteral(TESSALY_CLI), QStringList{"resave"} + paths);
    if (cli.waitForFinished(-1) && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0) {
        std::printf("tessaly-cli resave (load, check and save): %.3f s\n", cliTimer.nsecsElapsed() / 1e9);
    } else {
        std::printf("tessaly-cli resave failed\n");
    }

    const std::optional<NodeFigures> node = runNode(folder.path(), paths);
    if (!node) {
        std::printf("Node.js: not run (no working `node` on PATH)\n");
        return 0;
    }
    const double nodeRate = megabytesPerSecond(node->bytes, node->seconds);
    std::printf("Node.js stringify(doc, null, 4) + writeFileSync: %.1f MB/s (%.3f s, %.1f MB)\n", nodeRate,
        node->seconds, node->bytes / 1e6);
    std::printf("Ratio tessaly / Node.js: %.2fx (goal: at least 3x)\n", saveRate / nodeRate);
    if (node->bytes != outputBytes)
        std::printf("Note: Node.js wrote %lld bytes, tessaly %lld\n", qlonglong(node->bytes), qlonglong(outputBytes));
    return 0;
}
