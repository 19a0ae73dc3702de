// Saves a large generated file set the way the editor does (encode and
// atomic write of every document, on every core) and measures the whole
// round trip of tessaly-cli resave (read, decode, check, encode, write and
// sync) against copying the same bytes to one file and syncing it, and
// against Node.js reading, JSON.parse-ing, checking, JSON.stringify(doc,
// null, 4)-ing and writing the same files. Then the same set saved into its
// sources, keeping each file's layout: the round trip beside the .1.json
// one, a save of one edit beside reading that file, and the layout-keeping
// writer beside encoding from scratch.
#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "load/FileSetLoader.h"
#include "save/JsonWriter.h"
#include "save/LayoutWriter.h"
#include "save/save_all.h"
#include "save/save_in_place.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace tessaly;
using bench::median;
using bench::megabytesPerSecond;
using bench::fileCount;
using bench::groupCount;
using bench::runs;
using bench::stringsPerFile;

namespace {

constexpr double goalTimesFasterThanNode = 10;
constexpr double goalTimesTheCopy = 2.5;
constexpr double goalPeakPerInput = 1.2;
// Saving into the sources with every text of every file changed stays within
// the .1.json round trip; a save of one edit costs about a read of its file;
// the layout-keeping writer stays well under encoding from scratch and reading.
constexpr double goalInPlacePerOutputs = 1.0;
constexpr double goalOneEditPerRead = 1.5;
constexpr double goalWriterPerEncodeAndRead = 0.5;
// Resaving, and saving into the sources with every file changed, within this
// much of copying the same bytes with cat and syncing them, run by run.
constexpr double goalTimesTheCopyNow = 1.25;
constexpr int nodeRuns = 3;

// One run of a command under GNU time, which reports the command's own peak
// resident size and page faults (a child's, unlike a process started from
// this one, does not include the parent's pages).
struct CommandRun {
    double seconds = 0;
    double peakBytes = 0;
    double faults = 0;
};

std::optional<CommandRun> runTimed(const QString &folder, const QString &program, const QStringList &arguments)
{
    const QString report = folder + "/time-report.txt";
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start("/usr/bin/time", QStringList{"-f", "%M %R", "-o", report, program} + arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> figures = file.readAll().trimmed().split(' ');
    return CommandRun{seconds, figures.value(0).toDouble() * 1024, figures.value(1).toDouble()};
}

// Node reads, parses and checks the files, then stringifies and writes each
// one, `runs` rounds, and prints the median seconds of a round.
constexpr char nodeScript[] = R"JS(
const fs = require('fs');
const runs = Number(process.argv[2]);
const paths = process.argv.slice(3);
const times = [];
let bytes = 0;
for (let run = 0; run < runs; ++run) {
    bytes = 0;
    const start = process.hrtime.bigint();
    const docs = paths.map(p => JSON.parse(fs.readFileSync(p, 'utf8')));
    const groups = Object.keys(docs[0]);
    for (const doc of docs) {
        const keys = Object.keys(doc);
        if (groups.some((key, i) => keys[i] !== key)) throw new Error('the files dont match');
    }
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

// Every text of the document changes: a mark is appended, or taken off again.
void changeEveryText(Document &document, bool mark)
{
    static constexpr std::string_view suffix = " (2)";
    for (const JsonObject::Member &group : document) {
        JsonObject &strings = document.find(group.key)->asObject();
        for (const JsonObject::Member &string : strings) {
            std::string text(string.value.scalar());
            if (mark)
                text += suffix;
            else
                text.resize(text.size() - suffix.size());
            *strings.find(string.key) = JsonValue::text(text);
        }
    }
}

void changeFirstText(Document &document, int run)
{
    JsonObject &strings = document.find(document.at(0).key)->asObject();
    *strings.find(strings.at(0).key) = JsonValue::text("edited in run " + std::to_string(run));
}

struct InPlaceFigures {
    double roundTripOutputs = 0;      // read, and save to .1.json, run by run between the others
    double roundTripEveryText = 0;    // read, and save with every text of every file changed
    double roundTripOneText = 0;      // read, and save with one text of every file changed
    double oneEdit = 0;               // one text of one file, the set open
    double readOneFile = 0;
    double writer = 0;                // one file with every text changed, into memory
    double encodeAndReadOneFile = 0;
    double everyTextPerCopy = 0;      // the median of the runs' ratios: every text changed, to the copy
};

const QString copyScript = "cat \"$@\" > \"$0\" && sync \"$0\"";

// cat FILES > folder/copy.json && sync it, as one command timed.
std::optional<CommandRun> copyAndSync(const QString &folder, const QStringList &paths)
{
    return runTimed(folder, "sh", QStringList{"-c", copyScript, folder + "/copy.json"} + paths);
}

// Saves into copies of the generated files, so that the figures above stay
// those of the files as generated.
std::optional<InPlaceFigures> measureInPlace(const QStringList &generated, QString &error)
{
    QTemporaryDir folder;
    QStringList paths;
    for (const QString &path : generated) {
        paths.append(folder.path() + "/" + QFileInfo(path).fileName());
        QFile::copy(path, paths.last());
    }
    const FileSet files = fileSetOf(paths);
    InPlaceFigures figures;
    std::vector<double> outputs, everyText, oneText, oneEdit, readOne, writer, encodeAndRead, everyTextPerCopy;
    const auto save = [&](LoadedFileSet &loaded, const std::vector<Document> &now) {
        const SaveOutcome outcome = saveIntoSourcesNow(files, loaded.stamps, loaded.documents, now);
        if (!outcome.succeeded() && error.isEmpty())
            error = outcome.error;
        return outcome;
    };
    for (int run = 0; run < runs && error.isEmpty(); ++run) {
        // The .1.json round trip between the others, so that each figure
        // meets the same load of a shared machine; and each starts once what
        // the one before wrote is on the disk, not while it goes there.
        ::sync();
        outputs.push_back(bench::measure([&] {
            const LoadedFileSet read = loadFileSet(files);
            if (const QString failed = saveDataNow(files, read.documents); !failed.isEmpty() && error.isEmpty())
                error = failed;
        }).seconds);
        // The user's edits are not the save's time: they are made between the read and the save.
        ::sync();
        QElapsedTimer timer;
        timer.start();
        LoadedFileSet loaded = loadFileSet(files);
        double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::vector<Document> now = loaded.documents;
        for (Document &document : now)
            changeEveryText(document, run % 2 == 0);
        timer.restart();
        save(loaded, now);
        everyText.push_back(seconds + double(timer.nsecsElapsed()) / 1e9);
        ::sync();
        if (const std::optional<CommandRun> copy = copyAndSync(folder.path(), paths))
            everyTextPerCopy.push_back(everyText.back() / copy->seconds);

        ::sync();
        timer.restart();
        loaded = loadFileSet(files);
        seconds = double(timer.nsecsElapsed()) / 1e9;
        now = loaded.documents;
        for (Document &document : now)
            changeFirstText(document, run);
        timer.restart();
        SaveOutcome outcome = save(loaded, now);
        oneText.push_back(seconds + double(timer.nsecsElapsed()) / 1e9);

        // The set stays open, as in the window: one edit, one save.
        for (std::size_t i = 0; i < loaded.stamps.size() && outcome.succeeded(); ++i)
            loaded.stamps[i] = *outcome.stamps[i];
        loaded.documents = now;
        changeFirstText(now[0], run + runs);
        ::sync();
        oneEdit.push_back(bench::measure([&] { save(loaded, now); }).seconds);
        readOne.push_back(bench::measure([&] { loadFileSet(files.mid(0, 1)); }).seconds);

        // The writer alone, on one file with every text changed.
        QFile file(paths[0]);
        file.open(QIODevice::ReadOnly);
        const std::string bytes = file.readAll().toStdString();
        LoadedFileSet one = loadFileSet(files.mid(0, 1));
        Document changed = one.documents[0];
        changeEveryText(changed, true);
        writer.push_back(bench::measure([&] { writeKeepingLayout(bytes, one.documents[0], changed); }).seconds);
        encodeAndRead.push_back(bench::measure([&] { encodeDocument(changed); }).seconds + readOne.back());
    }
    if (!error.isEmpty())
        return std::nullopt;
    figures.roundTripOutputs = median(outputs);
    figures.roundTripEveryText = median(everyText);
    figures.roundTripOneText = median(oneText);
    figures.oneEdit = median(oneEdit);
    figures.readOneFile = median(readOne);
    figures.writer = median(writer);
    figures.encodeAndReadOneFile = median(encodeAndRead);
    figures.everyTextPerCopy = everyTextPerCopy.empty() ? -1 : median(everyTextPerCopy);
    return figures;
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
    const double inputBytes = double(set.totalBytes);

    // The whole round trip in a fresh process beside the copy, run by run,
    // before this process holds any documents of its own.
    std::vector<double> cliSeconds, cliPeaks, cliFaults, copySeconds, cliPerCopy;
    for (int run = 0; run < runs; ++run) {
        // Each starts once what the one before wrote is on the disk.
        ::sync();
        const std::optional<CommandRun> cli = runTimed(folder.path(), QStringLiteral(TESSALY_CLI),
            QStringList{"resave"} + paths);
        ::sync();
        const std::optional<CommandRun> copy = copyAndSync(folder.path(), paths);
        if (!cli || !copy) {
            std::fprintf(stderr, "tessaly-cli resave or the copy failed (is GNU time at /usr/bin/time?)\n");
            return 1;
        }
        cliSeconds.push_back(cli->seconds);
        cliPeaks.push_back(cli->peakBytes);
        cliFaults.push_back(cli->faults);
        copySeconds.push_back(copy->seconds);
        cliPerCopy.push_back(cli->seconds / copy->seconds);
    }
    const double cli = median(cliSeconds);
    const double copy = median(copySeconds);
    const double peak = median(cliPeaks);

    const LoadedFileSet loaded = loadFileSet(files);
    if (!loaded.error.isEmpty() || loaded.documents.size() != std::size_t(fileCount)) {
        std::fprintf(stderr, "The generated set did not load: %s\n", qPrintable(loaded.error));
        return 1;
    }
    std::vector<bench::Timing> encodeRuns, saveRuns;
    std::vector<double> roundTrips;
    qint64 outputBytes = 0;
    for (int run = 0; run < runs; ++run) {
        encodeRuns.push_back(bench::measure([&] {
            outputBytes = 0;
            for (const Document &document : loaded.documents)
                outputBytes += encodeDocument(document).size();
        }));
        QString error;
        saveRuns.push_back(bench::measure([&] { error = saveDataNow(files, loaded.documents); }));
        // The round trip in this process, as the one into the sources below runs.
        roundTrips.push_back(bench::measure([&] {
            const LoadedFileSet read = loadFileSet(files);
            if (error.isEmpty())
                error = saveDataNow(files, read.documents);
        }).seconds);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    const double roundTrip = median(roundTrips);
    qint64 writtenBytes = 0;
    for (const PickedFile &file : files)
        writtenBytes += QFileInfo(outputPathFor(file.path)).size();
    if (writtenBytes != outputBytes) {
        std::fprintf(stderr, "Wrote %lld bytes, encoded %lld\n", qlonglong(writtenBytes), qlonglong(outputBytes));
        return 1;
    }
    const bench::Timing encode = bench::medianOf(encodeRuns);
    const bench::Timing save = bench::medianOf(saveRuns);

    std::printf("Input: %.1f MB; output: %.1f MB (MB = 10^6 bytes); median of %d runs\n", inputBytes / 1e6,
        outputBytes / 1e6, runs);
    std::printf("tessaly encode only (one thread, into memory):  %7.1f MB/s (%.3f s, %.0f page faults)\n",
        megabytesPerSecond(outputBytes, encode.seconds), encode.seconds, encode.faults);
    std::printf("tessaly save (encode, write, sync; every core): %7.1f MB/s (%.3f s, %.0f page faults)\n",
        megabytesPerSecond(outputBytes, save.seconds), save.seconds, save.faults);
    std::printf("  each file reaches the disk (fdatasync) before it replaces the older one\n");
    std::printf("tessaly-cli resave (read, decode, check, save):  %.3f s, %.0f page faults\n", cli,
        median(cliFaults));
    std::printf("  peak resident memory %.1f MB = %.2fx the input (goal: under %.1fx): %s\n", peak / 1e6,
        peak / inputBytes, goalPeakPerInput, bench::verdict(peak / inputBytes < goalPeakPerInput));
    std::printf("cat FILES > out && sync out:                     %.3f s\n", copy);
    std::printf("  resave / copy: %.2fx (goal: at most %.1fx): %s\n", cli / copy, goalTimesTheCopy,
        bench::verdict(cli / copy <= goalTimesTheCopy));

    std::printf("  resave / copy, the median of the runs' ratios: %.2fx (goal: at most %.2fx): %s\n",
        median(cliPerCopy), goalTimesTheCopyNow, bench::verdict(median(cliPerCopy) <= goalTimesTheCopyNow));
    std::printf("read and save (one process, as the editor):      %.3f s\n", roundTrip);

    QString inPlaceError;
    const std::optional<InPlaceFigures> inPlace = measureInPlace(paths, inPlaceError);
    if (!inPlace) {
        std::fprintf(stderr, "Saving into the sources failed: %s\n", qPrintable(inPlaceError));
        return 1;
    }
    const double outputsTrip = inPlace->roundTripOutputs;
    std::printf("Saving into the sources (each file's layout kept, all files or none), beside a .1.json round trip"
                " run between them (%.3f s):\n", outputsTrip);
    std::printf("  read and save, one text of every file changed:   %.3f s = %.2fx the .1.json round trip"
                " (goal: at most %.1fx): %s\n",
        inPlace->roundTripOneText, inPlace->roundTripOneText / outputsTrip, goalInPlacePerOutputs,
        bench::verdict(inPlace->roundTripOneText / outputsTrip <= goalInPlacePerOutputs));
    std::printf("  read and save, every text of every file changed: %.3f s = %.2fx the .1.json round trip\n",
        inPlace->roundTripEveryText, inPlace->roundTripEveryText / outputsTrip);
    std::printf("    beside the copy of the same bytes with sync, the median of the runs' ratios: %.2fx"
                " (goal: at most %.2fx): %s\n",
        inPlace->everyTextPerCopy, goalTimesTheCopyNow, bench::verdict(inPlace->everyTextPerCopy <= goalTimesTheCopyNow));
    std::printf("  one edit in the open set, saved:                 %.4f s = %.2fx reading that file (%.4f s)"
                " (goal: at most %.1fx): %s\n",
        inPlace->oneEdit, inPlace->oneEdit / inPlace->readOneFile, inPlace->readOneFile, goalOneEditPerRead,
        bench::verdict(inPlace->oneEdit / inPlace->readOneFile <= goalOneEditPerRead));
    std::printf("  layout-keeping writer, one file, every text changed: %.4f s = %.2fx encoding it and reading it"
                " (%.4f s) (goal: under %.1fx): %s\n",
        inPlace->writer, inPlace->writer / inPlace->encodeAndReadOneFile, inPlace->encodeAndReadOneFile,
        goalWriterPerEncodeAndRead, bench::verdict(inPlace->writer / inPlace->encodeAndReadOneFile < goalWriterPerEncodeAndRead));

    const std::optional<QJsonObject> node = bench::runNodeScript(folder.path() + "/save_bench.js", nodeScript,
        QStringList{QString::number(nodeRuns)} + paths);
    if (!node) {
        std::printf("Node.js: not run (no working `node` on PATH)\n");
        return 0;
    }
    const double nodeSeconds = (*node)["seconds"].toDouble();
    std::printf("Node.js read, JSON.parse, check, stringify(doc, null, 4), write: %.3f s (median of %d)\n",
        nodeSeconds, nodeRuns);
    std::printf("  Node.js / resave: %.1fx faster (goal: at least %.0fx): %s\n", nodeSeconds / cli,
        goalTimesFasterThanNode, bench::verdict(nodeSeconds / cli >= goalTimesFasterThanNode));
    if (qint64((*node)["bytes"].toDouble()) != outputBytes)
        std::printf("Note: Node.js wrote %lld bytes, tessaly %lld\n", qlonglong((*node)["bytes"].toDouble()),
            qlonglong(outputBytes));
    return 0;
}
