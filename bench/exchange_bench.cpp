// Hands a language of 50,000 strings to translators and takes it back: the
// export to XLIFF and to CSV, and the import of a returned file in which
// every text changed, each in this process (the core's steps) and as a
// whole tessaly-cli run (reading the set, and for the import writing the
// target's file). The goal: each well under a second. Reading XML with
// QXmlStreamReader is most of an import; its own pass over the file is
// printed beside it, as the floor.
#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "check/plural/PluralChecks.h"
#include "exchange/CsvFile.h"
#include "exchange/ExchangeImport.h"
#include "exchange/XliffFile.h"
#include "load/FileSetLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

using namespace tessaly;
using bench::median;

namespace {

constexpr int strings = 50000;
constexpr int groups = 100;
constexpr double goalSeconds = 1.0;

std::vector<const ExchangeUnit *> pointersTo(const ExchangeSet &set)
{
    std::vector<const ExchangeUnit *> units;
    for (const ExchangeUnit &unit : set.units)
        units.push_back(&unit);
    return units;
}

// The set's texts for German as XLIFF or CSV; `returned`: as a translator
// sends them back with every text changed.
QByteArray exported(const std::vector<Document> &documents, bool csv, bool returned = false)
{
    ExchangeSet set = exchangeUnitsOf(documents, 1, fileLanguageOf(parseLanguageTag(u"de")));
    if (returned) {
        for (ExchangeUnit &unit : set.units)
            unit.target = unit.target.value_or(unit.source) + u'!';
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ExchangeHeader header{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("de.json")};
    csv ? writeCsv(buffer, header, pointersTo(set)) : writeXliff(buffer, header, pointersTo(set));
    return buffer.data();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The median seconds of a whole tessaly-cli run, or a negative number when it failed.
double cliSeconds(const QString &folder, const QStringList &arguments)
{
    std::vector<double> seconds;
    for (int run = 0; run < bench::runs; ++run) {
        QProcess cli;
        cli.setWorkingDirectory(folder);
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        cli.start(QStringLiteral(TESSALY_CLI), arguments);
        if (!cli.waitForFinished(-1) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
            return -1;
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return median(seconds);
}

void report(const char *what, double seconds)
{
    std::printf("%-34s %7.3f s  (goal < %.1f s: %s)\n", what, seconds, goalSeconds,
        seconds < 0 ? "FAILED" : bench::verdict(seconds < goalSeconds));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    std::printf("Generating a source and a translation of %d strings in %d groups...\n", strings, groups);
    const bench::GeneratedSet set = bench::generateFileSet(folder.path().toStdString(), 2, groups, strings);
    QDir dir(folder.path());
    if (!dir.rename("lang0.json", "en.json") || !dir.rename("lang1.json", "de.json"))
        return 1;
    const FileSet files = fileSetOf({dir.filePath("en.json"), dir.filePath("de.json")});
    const LoadedFileSet loaded = loadFileSet(files, {}, GroupMatching::ByKey);
    if (!loaded.error.isEmpty())
        return 1;

    std::vector<bench::Timing> xliffRuns, csvRuns, importRuns;
    QByteArray xliff, csv;
    for (int run = 0; run < bench::runs; ++run) {
        xliffRuns.push_back(bench::measure([&] { xliff = exported(loaded.documents, false); }));
        csvRuns.push_back(bench::measure([&] { csv = exported(loaded.documents, true); }));
    }
    const QByteArray returned = exported(loaded.documents, false, true);
    const QByteArray returnedCsv = exported(loaded.documents, true, true);
    if (!write(dir.filePath("de.returned.xlf"), returned) || !write(dir.filePath("de.returned.csv"), returnedCsv))
        return 1;
    std::size_t textsSet = 0;
    std::vector<bench::Timing> csvImportRuns;
    for (int run = 0; run < bench::runs; ++run) {
        for (const bool fromCsv : {false, true}) {
            std::vector<Document> documents = loaded.documents;
            (fromCsv ? csvImportRuns : importRuns).push_back(bench::measure([&] {
                const ImportPlan plan = planImport(fromCsv ? readCsv(returnedCsv) : readXliff(returned),
                    QStringLiteral("de.returned"), documents, pathsOf(files));
                textsSet = plan.texts.size();
                applyImport(documents, plan);
            }));
        }
    }
    std::printf("%d strings, XLIFF %.1f MB, CSV %.1f MB; the import sets %zu texts\n\n", strings,
        double(xliff.size()) / 1e6, double(csv.size()) / 1e6, textsSet);
    std::vector<bench::Timing> tokenRuns;
    for (int run = 0; run < bench::runs; ++run) {
        tokenRuns.push_back(bench::measure([&] {
            QXmlStreamReader xml(returned);
            while (!xml.atEnd())
                xml.readNext();
        }));
    }
    report("export to XLIFF, in process", bench::medianOf(xliffRuns).seconds);
    report("export to CSV, in process", bench::medianOf(csvRuns).seconds);
    report("import of XLIFF, in process", bench::medianOf(importRuns).seconds);
    report("  of it, QXmlStreamReader's pass", bench::medianOf(tokenRuns).seconds);
    report("import of CSV, in process", bench::medianOf(csvImportRuns).seconds);
    report("tessaly-cli export (XLIFF)", cliSeconds(folder.path(), {"export", "--target", "de", "en.json", "de.json"}));
    report("tessaly-cli export --format=csv",
        cliSeconds(folder.path(), {"export", "--target", "de", "--format=csv", "en.json", "de.json"}));
    report("tessaly-cli import (XLIFF)", cliSeconds(folder.path(), {"import", "de.returned.xlf", "en.json", "de.json"}));
    report("tessaly-cli import (CSV)", cliSeconds(folder.path(), {"import", "de.returned.csv", "en.json", "de.json"}));
    return 0;
}
