/*
 * Loads sets and adds languages to them. "open" and "+ lang" go through the installed FilePicker,
 * while dropped or given files go straight to loading. readInBackground reads on the background
 * pool, with per-file progress for loads over 4 MiB, and hands the result back on the GUI thread.
 * There applyLoaded opens or drops the set, and joinFiles adds files only to a set whose serial
 * has not changed. m_loading stays true until a load or add ends, and files refused because their
 * groups differ are kept for openAnyway() to load matched by key.
 */
#include "LoadController.h"

#include "fileset/BackgroundWork.h"
#include "load/Diagnostics.h"
#include "load/FileSetLoader.h"
#include "state/platform/FilePicker.h"
#include "Logging.h"
#include "state/session/SaveController.h"
#include "state/session/TranslationSet.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaly {

namespace {

// Loads smaller than this finish before a progress line could be read.
constexpr qint64 progressThresholdBytes = 4 * 1024 * 1024;

qint64 totalSize(const FileSet &files)
{
    // Sums the size lookAt reports for each file under default rules; the total only decides
    // whether progress is shown.
    qint64 total = 0;
    for (const PickedFile &file : files)
        total += qint64(lookAt(file, ReadRules{}).size);
    return total;
}

}  // namespace

LoadController::LoadController(TranslationSet *set, const SaveController *saver, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_saver(saver)
{
    // enablingChanged follows each thing the two enabled states read: loading, the set's files and
    // saving.
    connect(this, &LoadController::loadingChanged, this, &LoadController::enablingChanged);
    connect(m_set, &TranslationSet::filesChanged, this, &LoadController::enablingChanged);
    connect(m_saver, &SaveController::savingChanged, this, &LoadController::enablingChanged);
}

bool LoadController::openEnabled() const { return !m_set->isOpen() && !m_loading; }

bool LoadController::addLanguageEnabled() const { return m_set->isOpen() && !m_loading && !m_saver->saving(); }

void LoadController::open()
{
    if (openEnabled())
        pick([](LoadController *self, const FileSet &files) { self->loadData(files); });
}

void LoadController::openFiles(const QStringList &paths) { openFileSet(fileSetOf(paths)); }

void LoadController::openFileSet(const FileSet &files)
{
    if (openEnabled())
        loadData(files);
}

void LoadController::openUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        // A single non-local URL refuses the whole drop, and none of the files is opened.
        if (!url.isLocalFile()) {
            emit messageShown(tr("Not supported: %1 is not a local file").arg(url.toDisplayString()));
            return;
        }
        paths.append(url.toLocalFile());
    }
    openFiles(paths);
}

void LoadController::addLanguage()
{
    if (addLanguageEnabled())
        pick([](LoadController *self, const FileSet &files) { self->addFiles(files); });
}

void LoadController::pick(void (*picked)(LoadController *self, const FileSet &files))
{
    // picked is a plain function pointer and captures nothing; done holds only a QPointer, so a
    // controller destroyed before the dialog answers is left alone.
    FilePicker *picker = FilePicker::provider();
    if (!picker) {
        emit messageShown(tr("Not supported: no file dialog is available"));
        return;
    }
    // "open" and "+ lang" stay disabled from the dialog to the end of the
    // load, so two loads never interleave.
    setLoading(true);
    QPointer<LoadController> self(this);
    picker->pickJsonFiles([self, picked](const QStringList &paths) {
        if (self)
            picked(self, fileSetOf(paths));
    });
}

void LoadController::loadData(const FileSet &files, GroupMatching matching)
{
    // A new load forgets files refused earlier, so openAnyway() cannot load an older set.
    m_refusedByPosition.clear();
    // An empty set, as from a cancelled dialog, is loaded at once on the GUI thread, and
    // applyLoaded still ends the loading begun in pick().
    if (files.isEmpty()) {
        applyLoaded(files, matching, loadFileSet(files));
        return;
    }
    // The set enters the state only when every file is read, so the screen
    // meanwhile still shows the state from before the open.
    readInBackground(files,
        [files, matching](const auto &progress) { return loadFileSet(files, ReadRules{}, matching, progress); },
        [this, files, matching](LoadedFileSet loaded) { applyLoaded(files, matching, std::move(loaded)); });
}

void LoadController::openAnyway()
{
    // std::exchange hands over the refused files and empties the kept ones before the load runs.
    if (openAnywayAvailable() && openEnabled())
        loadData(std::exchange(m_refusedByPosition, {}), GroupMatching::ByKey);
}

void LoadController::readInBackground(const FileSet &files, Read read, std::function<void(LoadedFileSet)> done)
{
    // Set here as well, since files opened without a dialog have not set it.
    setLoading(true);
    auto *watcher = new QFutureWatcher<LoadedFileSet>(this);
    // The result reaches done on the GUI thread, after which the watcher deletes itself.
    connect(watcher, &QFutureWatcher<LoadedFileSet>::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->future().takeResult());
    });
    if (totalSize(files) > progressThresholdBytes) {
        connect(watcher, &QFutureWatcher<LoadedFileSet>::progressValueChanged, this,
            [this, count = files.size()](int index) {
                // A progress signal that arrives after loading ended does not bring a progress
                // line back.
                if (m_loading)
                    setLoadProgress(tr("Loading file %1 of %2").arg(index + 1).arg(count));
            });
    }
    // The progress range runs from 0 to the file count, and each index the read reports is shown
    // as index + 1: index 2 of five files reads "Loading file 3 of 5".
    watcher->setFuture(QtConcurrent::run(backgroundPool(), [count = files.size(), read = std::move(read)](QPromise<LoadedFileSet> &promise) {
        giveWayToTheWindow();
        promise.setProgressRange(0, int(count));
        promise.addResult(read([&promise](int index, int) { promise.setProgressValue(index); }));
    }));
}

void LoadController::applyLoaded(FileSet files, GroupMatching matching, LoadedFileSet loaded)
{
    // The checking and checked lines are written around the set's opening and loadFinished, and
    // only when the loader ran its check.
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkingLine);
    if (!loaded.error.isEmpty()) {
        qCDebug(lcLoad) << "refused:" << loaded.error;
        emit messageShown(loaded.error);
        // A refused load leaves no set open.
        m_set->drop();
        // Only a refusal because the groups differ keeps the files and offers to open them matched
        // by key.
        if (loaded.groupsDiffer) {
            m_refusedByPosition = std::move(files);
            emit openAnywayOffered();
        }
    } else {
        qCDebug(lcLoad) << "opened" << files.size() << "files";
        m_set->open(std::move(files), std::move(loaded.documents), matching, loaded.stamps);
    }
    // Progress is cleared before loading ends, so no progress line outlives the load.
    setLoadProgress(QString());
    setLoading(false);
    emit loadFinished();
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkedLine);
}

void LoadController::addFiles(const FileSet &files)
{
    // A cancelled dialog adds nothing; a set dropped while it was open leaves nothing to add to.
    if (files.isEmpty() || !m_set->isOpen())
        return endAddLanguage({});
    // Copied for the worker, which reads the new files against the open ones.
    const FileSet open = *m_set->files();
    readInBackground(files,
        [files, open](const auto &progress) { return readFileSet(files, open, ReadRules{}, progress); },
        [this, files, serial = m_set->serial()](LoadedFileSet read) { joinFiles(files, std::move(read), serial); });
}

void LoadController::joinFiles(const FileSet &files, LoadedFileSet read, quint64 serial)
{
    // The set was reset or replaced while the files were read: they have nothing to join.
    if (serial != m_set->serial() || !m_set->documents() || m_set->documents()->empty())
        return endAddLanguage({});
    // A read error ends the add without the check, so no checked line is written.
    if (!read.error.isEmpty())
        return endAddLanguage(read.error);
    diagnostics::writeLine(diagnostics::checkingLine);
    // Checked here, where the first document lives: it may have changed while the files were read.
    const QString error = checkAddedFiles(m_set->documents()->front(), m_set->files()->front().path, read.documents,
        pathsOf(files), m_set->matching());
    // The files join only when the check finds nothing; either way checkRan is true, so the
    // checked line follows the checking one.
    if (error.isEmpty())
        m_set->join(files, std::move(read.documents), read.stamps);
    endAddLanguage(error, true);
}

void LoadController::endAddLanguage(const QString &message, bool checkRan)
{
    // Every way out of addFiles and joinFiles ends here, cancelled ones included, so the loading
    // begun in pick() is ended.
    if (!message.isEmpty())
        emit messageShown(message);
    setLoadProgress(QString());
    setLoading(false);
    emit addLanguageFinished();
    if (checkRan)
        diagnostics::writeLine(diagnostics::checkedLine);
}

void LoadController::setLoading(bool loading)
{
    // An unchanged value sends nothing, so enablingChanged fires only on a real change.
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void LoadController::setLoadProgress(const QString &progress)
{
    if (progress == m_loadProgress)
        return;
    m_loadProgress = progress;
    emit loadProgressChanged();
}

}  // namespace tessaly
