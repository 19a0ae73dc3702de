/*
 * Runs the command-line export and import of translation exchange files. Export takes the source
 * language from the first file's name or folder and finds at most one file of the set for the
 * requested target. It writes the units as XLIFF or CSV to standard output and the counts to
 * standard error. Import reads a returned file and guesses its format. It then plans the merge
 * against the loaded documents, prints each note with its line and column, applies the plan, and
 * saves only the target file.
 */
#include "ExchangeCommands.h"

#include "exchange/CsvFile.h"
#include "exchange/ExchangeImport.h"
#include "exchange/XliffFile.h"
#include "save/save_all.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

constexpr int exitFailure = 1;

void printLine(std::FILE *out, const QString &text)
{
    std::fputs(text.toUtf8().constData(), out);
    std::fputc('\n', out);
}

QString languageShown(const LanguageTag &tag) { return QStringLiteral("%1 (%2)").arg(tag.displayName(), tag.bcp47()); }

// The extension decides first, ignoring case: ".csv" means CSV, and ".xlf" or ".xliff" means
// XLIFF. Otherwise the content decides. Bytes that start with '<' after whitespace, or with a
// UTF-8 byte order mark and then '<', are read as XLIFF; anything else is read as CSV.
bool isCsv(const PickedFile &file, const QByteArray &bytes)
{
    if (file.path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return true;
    if (file.path.endsWith(QLatin1String(".xlf"), Qt::CaseInsensitive)
        || file.path.endsWith(QLatin1String(".xliff"), Qt::CaseInsensitive))
        return false;
    return !bytes.trimmed().startsWith('<') && !bytes.startsWith("\xEF\xBB\xBF<");
}

}  // namespace

int exportTexts(const FileSet &files, const LoadedFileSet &loaded, const ExportRequest &request)
{
    const QStringList paths = pathsOf(files);
    const QStringList names = displayNames(paths);
    // The first file of the set is the source, and its language must come from its name or folder.
    const std::optional<LanguageTag> source = languageOfFile(paths.front());
    if (!source) {
        printLine(stderr, Texts::tr("%1: the source's language cannot be told from its name or folder").arg(names.front()));
        return exitFailure;
    }
    const std::optional<LanguageTag> target = parseLanguageTag(request.target);
    if (!target) {
        printLine(stderr, Texts::tr("\"%1\" is no language tag").arg(request.target));
        return exitFailure;
    }
    if (*target == *source) {
        printLine(stderr, Texts::tr("%1 is the source's own language").arg(languageShown(*target)));
        return exitFailure;
    }
    std::optional<std::size_t> targetFile;
    // Index 0 is the source and is skipped. Files whose language cannot be told are ignored. A
    // second file for the same target refuses the export rather than choosing between the two.
    for (qsizetype i = 1; i < paths.size(); ++i) {
        const std::optional<LanguageTag> language = languageOfFile(paths[i]);
        if (!language || !(*language == *target))
            continue;
        if (targetFile) {
            printLine(stderr, Texts::tr("%1 and %2 are both for %3")
                                  .arg(names[qsizetype(*targetFile)], names[i], languageShown(*target)));
            return exitFailure;
        }
        targetFile = std::size_t(i);
    }
    // targetFile stays empty when no file in the set is for the target. The export still runs, and
    // the summary below says so.
    const ExchangeSet set = exchangeUnitsOf(loaded.documents, targetFile, fileLanguageOf(target));
    const auto [units, untranslated] = unitsToExport(set, request.missingOnly);
    const ExchangeHeader header{source->bcp47(), target->bcp47(),
        targetFile ? names[qsizetype(*targetFile)] : QString()};
    QFile out;
    // Standard output is wrapped in a QFile so that a failed open, write or flush is reported
    // through errorString and exits 1.
    if (!out.open(stdout, QIODevice::WriteOnly)
        || !(request.format == ExportRequest::Format::Csv ? writeCsv(out, header, units)
                                                          : writeXliff(out, header, units))
        || !out.flush()) {
        printLine(stderr, Texts::tr("Could not write to standard output: %1").arg(out.errorString()));
        return exitFailure;
    }
    // Counts go to standard error so that standard output carries only the exchange file.
    printLine(stderr, (targetFile ? Texts::tr("%1 texts for %2, %3 of them untranslated")
                                  : Texts::tr("%1 texts for %2, %3 of them untranslated: no file of the set is for it"))
                          .arg(units.size())
                          .arg(languageShown(*target))
                          .arg(untranslated));
    return 0;
}

int importTexts(const FileSet &files, LoadedFileSet &loaded, const ImportRequest &request)
{
    QFile file(QFile::decodeName(request.returned.localPath));
    if (!file.open(QIODevice::ReadOnly)) {
        printLine(stderr, Texts::tr("Could not read %1: %2").arg(request.returned.path, file.errorString()));
        return exitFailure;
    }
    const QByteArray bytes = file.readAll();
    const ReturnedFile returned = isCsv(request.returned, bytes) ? readCsv(bytes) : readXliff(bytes);
    const QString returnedName = displayName(request.returned.path);
    const QStringList paths = pathsOf(files);
    const ImportPlan plan = planImport(returned, returnedName, loaded.documents, paths,
        {request.acceptChangedSources});
    if (!plan.refusal.isEmpty()) {
        printLine(stderr, Texts::tr("Not imported: %1").arg(plan.refusal));
        return exitFailure;
    }
    for (const ImportNote &note : plan.notes) {
        // A note with no key path is placed by its unit key instead.
        const QString where = note.path.empty() ? Texts::tr("unit \"%1\"").arg(note.key) : quotedPath(note.path);
        printLine(stdout, QStringLiteral("%1:%2:%3: %4: %5")
                              .arg(request.returned.path)
                              .arg(note.line)
                              .arg(note.column)
                              .arg(where, describe(note)));
    }
    applyImport(loaded.documents, plan);
    const qsizetype target = qsizetype(plan.targetFile);
    // Only the planned target file and its document are saved.
    if (const QString error = saveDataNow({files[target]}, {loaded.documents[plan.targetFile]}); !error.isEmpty()) {
        printLine(stderr, error);
        return exitFailure;
    }
    printLine(stderr, Texts::tr("%1 into %2: %3 texts set, %4 left out, %5 without a translation, %6 as they were")
                          .arg(returnedName, displayNames(paths)[target])
                          .arg(plan.texts.size())
                          .arg(plan.leftOut())
                          .arg(plan.untranslated)
                          .arg(plan.unchanged));
    // A saved import still exits 1 if any unit was left out, so scripts notice a partial merge.
    return plan.leftOut() == 0 ? 0 : exitFailure;
}

}  // namespace tessaly
