/*
 * Exports one translation to a CSV or XLIFF file for translators and imports a returned file back
 * into it. The interactive paths ask the platform file picker, then read or write from a snapshot
 * of the documents on the background pool, and drop the result if the set's serial has changed
 * meanwhile. exportTo and importFrom do the same work at once on the calling thread. An import is
 * planned, checked against the file the user chose, and pushed as one ApplyTextsCommand on the
 * set's history; every outcome ends in a message.
 */
#include "ExchangeController.h"

#include "background/BackgroundWork.h"
#include "document/Wtf8.h"
#include "exchange/CsvFile.h"
#include "exchange/XliffFile.h"
#include "fileset/DisplayNames.h"
#include "save/AtomicFile.h"
#include "state/editing/commands/ApplyTextsCommand.h"
#include "state/platform/ExchangeFilePicker.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaly {

namespace {

// How many notes of an import the message bar names; the command line prints them all.
constexpr std::size_t notesShown = 3;

QString languageShown(const LanguageTag &tag) { return QStringLiteral("%1 (%2)").arg(tag.displayName(), tag.bcp47()); }

// A returned file is read as its name says, else as its first character does.
ReturnedFile readReturned(const QString &path, const QByteArray &bytes)
{
    // .xlf and .xliff are read as XML and .csv as CSV; any other suffix is read as XML only when
    // the bytes, trimmed of whitespace, begin with '<'.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool xml = suffix == u"xlf" || suffix == u"xliff"
        || (suffix != u"csv" && bytes.trimmed().startsWith('<'));
    return xml ? readXliff(bytes) : readCsv(bytes);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    // Each step runs only if the one before it returned no error, so the first error is the one
    // returned; an empty result means open, write, sync and commit all succeeded.
    AtomicFile file(QFile::encodeName(path));
    QString error = file.open();
    if (error.isEmpty())
        error = file.write(bytes.constData(), std::size_t(bytes.size()));
    if (error.isEmpty())
        error = file.sync();
    if (error.isEmpty())
        error = file.commit();
    return error;
}

}  // namespace

ExchangeController::ExchangeController(TranslationSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
{
}

void ExchangeController::exportFile(int file, Format format, bool missingOnly)
{
    ExchangeFilePicker *picker = ExchangeFilePicker::provider();
    // File 0 is the source and is never exported; a closed set or an out-of-range file returns
    // without a message.
    if (!m_set->isOpen() || file <= 0 || file >= m_set->fileCount())
        return;
    if (!picker) {
        emit messageShown(tr("No file dialog is available to save the export"));
        return;
    }
    // The suggested name is the language code when one is known, else the base name: an untagged
    // messages_x.arb suggests messages_x.csv.
    const QString target = m_set->filePaths()[file];
    const std::optional<LanguageTag> &tag = m_set->languages()[std::size_t(file)];
    const QString name = (tag ? tag->bcp47() : QFileInfo(target).completeBaseName())
        + (format == Csv ? QStringLiteral(".csv") : QStringLiteral(".xlf"));
    const QString filter = format == Csv ? tr("CSV (*.csv)") : tr("XLIFF (*.xlf *.xliff)");
    // The serial is captured now and compared when the picker answers, because the dialog can
    // return after the set has changed.
    const quint64 serial = m_set->serial();
    picker->pickSaveFile(name, target, filter, [this, file, format, missingOnly, serial](const QStringList &paths) {
        if (paths.isEmpty() || serial != m_set->serial())
            return;
        // The request is checked on the window's thread before any work is queued, so a refusal
        // shows at once.
        const ExportRequest request = exportRequest(file, format, missingOnly, paths.front());
        if (!request.refusal.isEmpty()) {
            emit messageShown(request.refusal);
            return;
        }
        // A large language takes a moment to write: from a snapshot, off the window's thread.
        auto *watcher = new QFutureWatcher<Outcome>(this);
        connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher] {
            watcher->deleteLater();
            show(watcher->result());
        });
        // The snapshot and the request are captured by value, so the background work never reads
        // the live documents.
        watcher->setFuture(QtConcurrent::run(backgroundPool(), [documents = m_set->snapshot(), request] {
            giveWayToTheWindow();
            return runExport(documents, request);
        }));
    });
}

void ExchangeController::importFile(int file)
{
    ExchangeFilePicker *picker = ExchangeFilePicker::provider();
    if (!m_set->isOpen() || file <= 0 || file >= m_set->fileCount())
        return;
    if (!picker) {
        emit messageShown(tr("No file dialog is available to pick the file to import"));
        return;
    }
    const quint64 serial = m_set->serial();
    picker->pickReturnedFile(m_set->filePaths()[file], [this, file, serial](const QStringList &paths) {
        if (paths.isEmpty() || serial != m_set->serial())
            return;
        // Reading and planning a large file takes a moment: from a snapshot, off the window's thread.
        const QString path = paths.front();
        // The revision at the time of reading lets the finished handler tell whether texts were
        // edited while the plan was being made.
        const quint64 revision = m_set->revision()->current();
        auto *watcher = new QFutureWatcher<ReadImport>(this);
        connect(watcher, &QFutureWatcher<ReadImport>::finished, this, [this, watcher, file, path, serial, revision] {
            watcher->deleteLater();
            // The serial is checked again because the set may have changed while the file was
            // being read.
            if (serial != m_set->serial())
                return;
            // Texts edited meanwhile make the plan stale: it is made again from what the files hold now.
            show(revision == m_set->revision()->current() ? finishImport(file, watcher->result())
                                                          : importFrom(file, path));
        });
        watcher->setFuture(QtConcurrent::run(backgroundPool(),
            [documents = m_set->snapshot(), paths = m_set->filePaths(), path] {
                giveWayToTheWindow();
                // Default options here; only importFrom passes options from its caller.
                return readImport(path, documents, paths, {});
            }));
    });
}

ExchangeController::Outcome ExchangeController::exportTo(int file, Format format, bool missingOnly, const QString &path)
{
    const ExportRequest request = exportRequest(file, format, missingOnly, path);
    // Writes from the live documents on the calling thread; a refused request returns its reason
    // without writing.
    return request.refusal.isEmpty() ? runExport(*m_set->documents(), request) : Outcome{false, request.refusal};
}

ExchangeController::ExportRequest ExchangeController::exportRequest(int file, Format format, bool missingOnly,
    const QString &path) const
{
    ExportRequest request{std::size_t(file), format, missingOnly, path, {}, {}, {}, {}};
    // A missing document list, the source or an out-of-range file are all refused with the source
    // message.
    if (!m_set->documents() || file <= 0 || file >= m_set->fileCount()) {
        request.refusal = tr("Only a translation is exported for translators, not the source");
        return request;
    }
    const QStringList names = m_set->fileNameList();
    const std::vector<FileLanguage> &languages = SetLanguages::of(*m_set);
    // The fields below are filled even after a refusal, so callers must look at refusal first;
    // runExport relies on both tags being present, which holds only when refusal is empty.
    if (!languages.front().tag)
        request.refusal = tr("Not exported: the language of the source %1 cannot be told from its name or folder")
                              .arg(names.front());
    else if (!languages[std::size_t(file)].tag)
        request.refusal = tr("Not exported: the language of %1 cannot be told from its name or folder").arg(names[file]);
    request.source = languages.front();
    request.target = languages[std::size_t(file)];
    request.targetName = names[file];
    return request;
}

ExchangeController::Outcome ExchangeController::runExport(const std::vector<Document> &documents,
    const ExportRequest &request)
{
    const ExchangeSet set = exchangeUnitsOf(documents, request.file, request.target);
    const auto [units, untranslated] = unitsToExport(set, request.missingOnly);
    const ExchangeHeader header{request.source.tag->bcp47(), request.target.tag->bcp47(), request.targetName};
    // The whole file is built in memory, then written in one call through writeFile.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (request.format == Csv)
        writeCsv(buffer, header, units);
    else
        writeXliff(buffer, header, units);
    const QString shownPath = displayName(request.path);
    if (const QString error = writeFile(request.path, buffer.data()); !error.isEmpty())
        return {false, tr("Could not write %1: %2").arg(shownPath, error)};
    // The counts come from unitsToExport, so with missingOnly both describe only the units it
    // selected.
    return {true, tr("Wrote %1 texts for %2 to %3, %4 of them untranslated")
                      .arg(units.size())
                      .arg(languageShown(*request.target.tag), shownPath)
                      .arg(untranslated)};
}

ExchangeController::Outcome ExchangeController::importFrom(int file, const QString &path, const ImportOptions &options)
{
    // Refuses the source and out-of-range files, the same rule importFile applies before asking
    // for a path.
    if (!m_set->documents() || file <= 0 || file >= m_set->fileCount())
        return {false, tr("Translations are imported into a translation, not into the source")};
    return finishImport(file, readImport(path, *m_set->documents(), m_set->filePaths(), options));
}

ExchangeController::ReadImport ExchangeController::readImport(const QString &path, const std::vector<Document> &documents,
    const QStringList &paths, const ImportOptions &options)
{
    ReadImport read;
    read.returnedName = displayName(path);
    // An unreadable file is refused with the system's error text and no plan is made.
    QFile returnedFile(path);
    if (!returnedFile.open(QIODevice::ReadOnly)) {
        read.refusal = tr("Could not read %1: %2").arg(read.returnedName, returnedFile.errorString());
        return read;
    }
    // The format is chosen from the path's suffix and the bytes, then planned against the
    // documents and their paths.
    read.plan = planImport(readReturned(path, returnedFile.readAll()), read.returnedName, documents, paths, options);
    if (!read.plan.refusal.isEmpty())
        read.refusal = tr("Not imported: %1").arg(read.plan.refusal);
    return read;
}

ExchangeController::Outcome ExchangeController::finishImport(int file, const ReadImport &read)
{
    if (!read.refusal.isEmpty())
        return {false, read.refusal};
    const ImportPlan &plan = read.plan;
    const QStringList names = m_set->fileNameList();
    // The plan names its own target file; when that differs from the file the user chose, nothing
    // is imported and the message names both files.
    if (plan.targetFile != std::size_t(file))
        return {false, tr("Not imported: %1 is for %2, not %3")
                           .arg(read.returnedName, names[qsizetype(plan.targetFile)], names[file])};
    // A plan with no texts pushes nothing on the history but still reports its counts as a
    // success.
    if (!plan.texts.empty()) {
        // The first planned text gives the section and path an undo shows; false shows the unsaved
        // mark at once.
        const StringAddress first = addressOf(plan.texts.front().path, formatOf(*m_set->documents()));
        m_set->history()->push(new ApplyTextsCommand(m_set, {plan}, first.section, first.path,
            tr("imported %1 into %2").arg(read.returnedName, names[file]), false));
    }
    return {true, reportOf(plan, read.returnedName)};
}

QString ExchangeController::reportOf(const ImportPlan &plan, const QString &returnedName) const
{
    QString report = tr("%1 into %2: %3 texts set, %4 left out, %5 without a translation, %6 as they were")
                         .arg(returnedName, m_set->fileNameList()[qsizetype(plan.targetFile)])
                         .arg(plan.texts.size())
                         .arg(plan.leftOut())
                         .arg(plan.untranslated)
                         .arg(plan.unchanged);
    // At most notesShown notes are listed, each with its place and line: with five notes, three
    // lines follow and then "…and 2 more".
    for (std::size_t i = 0; i < plan.notes.size() && i < notesShown; ++i) {
        const ImportNote &note = plan.notes[i];
        // A note with no path is named by its unit key instead.
        const QString where = note.path.empty() ? tr("unit \"%1\"").arg(note.key) : quotedPath(note.path);
        report += QStringLiteral("\n%1 (line %2): %3").arg(where).arg(note.line).arg(describe(note));
    }
    if (plan.notes.size() > notesShown)
        report += tr("\n…and %1 more").arg(plan.notes.size() - notesShown);
    return report;
}

}  // namespace tessaly
