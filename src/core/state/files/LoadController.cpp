#include "LoadController.h"

#include "background/BackgroundWork.h"
#include "load/Diagnostics.h"
#include "load/FileSetLoader.h"
#include "project/SourceLanguage.h"
#include "state/platform/FilePicker.h"
#include "Logging.h"
#include "state/files/SaveController.h"
#include "state/set/TranslationSet.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaly {

namespace {

// A load quicker than this is over before its progress could be read.
constexpr int progressDelayMs = 500;

// What a message names the files left out of a folder by.
QString leftOutMessage(const QStringList &leftOut)
{
    if (leftOut.isEmpty())
        return {};
    constexpr qsizetype named = 5;
    QString names = leftOut.mid(0, named).join(QStringLiteral(", "));
    if (leftOut.size() > named)
        names = QObject::tr("%1 and %2 more").arg(names).arg(leftOut.size() - named);
    return QObject::tr("Left out what is no translation file: %1").arg(names);
}

}  // namespace

LoadController::LoadController(TranslationSet *set, const SaveController *saver, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_saver(saver)
{
    connect(this, &LoadController::loadingChanged, this, &LoadController::enablingChanged);
    connect(m_set, &TranslationSet::filesChanged, this, &LoadController::enablingChanged);
    connect(m_saver, &SaveController::savingChanged, this, &LoadController::enablingChanged);
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(progressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        if (m_loading)
            showProgress();
    });
}

QStringList LoadController::namespaces() const
{
    QStringList names;
    if (m_project) {
        for (const ProjectNamespace &space : m_project->namespaces)
            names.append(space.name.isEmpty() ? m_project->folder.path : space.name);
    }
    return names;
}

void LoadController::setProject(std::optional<Project> project, int index)
{
    m_project = std::move(project);
    m_namespace = m_project ? index : -1;
    emit projectChanged();
}

bool LoadController::openEnabled() const { return !m_set->isOpen() && !m_loading; }

bool LoadController::addLanguageEnabled() const { return m_set->isOpen() && !m_loading && !m_saver->saving(); }

void LoadController::open()
{
    if (openEnabled())
        pick([](LoadController *self, const FileSet &files) { self->loadData(files); });
}

void LoadController::openFolder()
{
    if (openEnabled())
        pick([](LoadController *self, const FileSet &folder) {
            if (!folder.isEmpty()) {
                self->openProject(folder.constFirst());
                return;
            }
            // Cancelled: nothing to say, and nothing opens.
            self->setLoading(false);
            emit self->loadFinished();
        }, true);
}

void LoadController::openFiles(const QStringList &paths) { openFileSet(fileSetOf(paths)); }

void LoadController::openProject(const PickedFile &folder)
{
    // Another folder may still be known from before a reset.
    setProject(std::nullopt, -1);
    m_refusedByPosition.clear();
    // The folder is listed and its first namespace read off the GUI thread
    // in one task: a large tree takes a while, and a folder given at launch
    // is then read while the window is still being built.
    auto found = std::make_shared<Project>();
    readInBackground(0,
        [folder, found, source = m_sourceLanguage](const auto &progress) {
            *found = findProject(folder);
            if (found->error.isEmpty() && !source.isEmpty())
                found->error = chooseSource(*found, source);
            // A folder without a namespace says so in its error; it opens nothing.
            if (!found->error.isEmpty()) {
                LoadedFileSet refused;
                refused.error = found->error;
                return refused;
            }
            return loadNamespace(found->namespaces.front(), ReadRules{}, progress);
        },
        [this, found](LoadedFileSet loaded) {
            if (!found->error.isEmpty())
                return applyLoaded({}, projectMatching, std::move(loaded));
            const QString leftOut = leftOutMessage(found->leftOut);
            const ProjectNamespace space = found->namespaces.front();
            setProject(std::move(*found), 0);
            showLoaded(space, std::move(loaded), leftOut);
        });
}

void LoadController::openNamespace(int index)
{
    if (!m_project || index < 0 || std::size_t(index) >= m_project->namespaces.size() || index == m_namespace
        || m_loading)
        return;
    Project project = *m_project;
    m_set->drop();
    loadProject(std::move(project), index);
}

void LoadController::loadProject(Project project, int index)
{
    const ProjectNamespace space = project.namespaces[std::size_t(index)];
    setProject(std::move(project), index);
    m_refusedByPosition.clear();
    readInBackground(int(space.files.size()),
        [space](const auto &progress) { return loadNamespace(space, ReadRules{}, progress); },
        [this, space](LoadedFileSet loaded) { showLoaded(space, std::move(loaded), QString()); });
}

void LoadController::showLoaded(const ProjectNamespace &space, LoadedFileSet loaded, const QString &leftOut)
{
    applyLoaded(space.fileSet(), projectMatching, std::move(loaded), space.files);
    if (!leftOut.isEmpty() && m_set->isOpen())
        emit messageShown(leftOut);
}

void LoadController::openFileSet(const FileSet &files)
{
    if (!openEnabled())
        return;
    if (files.size() == 1 && isFolder(files.constFirst()))
        openProject(files.constFirst());
    else
        loadData(files);
}

void LoadController::openUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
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

void LoadController::pick(void (*picked)(LoadController *self, const FileSet &files), bool folder)
{
    FilePicker *picker = FilePicker::provider();
    if (!picker) {
        emit messageShown(tr("Not supported: no file dialog is available"));
        return;
    }
    // "open" and "+ lang" stay disabled from the dialog to the end of the
    // load, so two loads never interleave.
    setLoading(true);
    QPointer<LoadController> self(this);
    const auto done = [self, picked](const QStringList &paths) {
        if (self)
            picked(self, fileSetOf(paths));
    };
    if (folder)
        picker->pickFolder(done);
    else
        picker->pickJsonFiles(done);
}

void LoadController::loadData(const FileSet &picked, GroupMatching matching)
{
    m_refusedByPosition.clear();
    setProject(std::nullopt, -1);
    if (picked.isEmpty()) {
        applyLoaded(picked, matching, loadFileSet(picked));
        return;
    }
    FileSet files = picked;
    if (!m_sourceLanguage.isEmpty()) {
        if (const QString error = chooseSource(files, m_sourceLanguage); !error.isEmpty()) {
            emit messageShown(error);
            return;
        }
    }
    // A source picked with its own saved copy opens alone, and says so.
    ReadRules rules;
    rules.leaveOutSavedCopies = true;
    // The set enters the state only when every file is read, so the screen
    // meanwhile still shows the state from before the open.
    readInBackground(int(files.size()),
        [files, matching, rules](const auto &progress) { return loadFileSet(files, rules, matching, progress); },
        [this, files, matching](LoadedFileSet loaded) { applyLoaded(files, matching, std::move(loaded)); });
}

void LoadController::openAnyway()
{
    if (openAnywayAvailable() && openEnabled())
        loadData(std::exchange(m_refusedByPosition, {}), GroupMatching::ByKey);
}

void LoadController::showProgress()
{
    if (m_progressCount > 0)
        setLoadProgress(tr("Loading file %1 of %2").arg(m_progressIndex + 1).arg(m_progressCount));
}

void LoadController::showProgressSoon(int count)
{
    m_progressIndex = 0;
    m_progressCount = count;
    m_progressDelay.start();
}

void LoadController::readInBackground(int count, Read read, std::function<void(LoadedFileSet)> done)
{
    setLoading(true);
    auto *watcher = new QFutureWatcher<LoadedFileSet>(this);
    connect(watcher, &QFutureWatcher<LoadedFileSet>::finished, this, [this, watcher, done = std::move(done)] {
        watcher->deleteLater();
        m_progressDelay.stop();
        done(watcher->future().takeResult());
    });
    // The progress shows once the load has taken a while, then follows it.
    showProgressSoon(count);
    // A folder's count of files is known once it is listed; the watcher
    // also tells the range the task had when it was watched, still empty.
    connect(watcher, &QFutureWatcher<LoadedFileSet>::progressRangeChanged, this, [this](int, int maximum) {
        if (maximum <= 0)
            return;
        m_progressCount = maximum;
        if (m_loading && !m_progressDelay.isActive())
            showProgress();
    });
    connect(watcher, &QFutureWatcher<LoadedFileSet>::progressValueChanged, this, [this](int index) {
        m_progressIndex = index;
        if (m_loading && !m_progressDelay.isActive())
            showProgress();
    });
    watcher->setFuture(QtConcurrent::run(backgroundPool(), [count, read = std::move(read)](QPromise<LoadedFileSet> &promise) {
        giveWayToTheWindow();
        promise.setProgressRange(0, int(count));
        // A task that could not count its files before it ran counts them as it reads.
        int range = count;
        promise.addResult(read([&promise, &range, count](int index, int total) {
            if (count == 0 && total != range) {
                range = total;
                promise.setProgressRange(0, total);
            }
            promise.setProgressValue(index);
        }));
    }));
}

void LoadController::applyLoaded(FileSet files, GroupMatching matching, LoadedFileSet loaded,
    const std::vector<ProjectFile> &knownLanguages)
{
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkingLine);
    if (!loaded.error.isEmpty()) {
        qCDebug(lcLoad) << "refused:" << loaded.error;
        emit messageShown(loaded.error);
        m_set->drop();
        if (loaded.groupsDiffer) {
            m_refusedByPosition = std::move(files);
            emit openAnywayOffered();
        }
    } else {
        // The files read: those picked, less a saved copy left out.
        if (!loaded.files.isEmpty())
            files = std::move(loaded.files);
        qCDebug(lcLoad) << "opened" << files.size() << "files";
        // A folder's layout tells each file's language, where its name may not.
        TranslationSet::Languages languages;
        for (const PickedFile &file : std::as_const(files)) {
            const auto known = std::find_if(knownLanguages.begin(), knownLanguages.end(),
                [&file](const ProjectFile &projectFile) { return projectFile.file == file; });
            languages.push_back(known != knownLanguages.end() ? std::optional(known->language) : std::nullopt);
        }
        m_set->open(std::move(files), std::move(loaded.documents), matching,
            knownLanguages.empty() ? TranslationSet::Languages{} : std::move(languages), loaded.stamps);
        if (!loaded.notice.isEmpty())
            emit messageShown(loaded.notice);
    }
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
    const FileSet open = *m_set->files();
    readInBackground(int(files.size()),
        [files, open](const auto &progress) { return readFileSet(files, open, ReadRules{}, progress); },
        [this, files, serial = m_set->serial()](LoadedFileSet read) { joinFiles(files, std::move(read), serial); });
}

void LoadController::joinFiles(const FileSet &files, LoadedFileSet read, quint64 serial)
{
    // The set was reset or replaced while the files were read: they have nothing to join.
    if (serial != m_set->serial() || !m_set->documents() || m_set->documents()->empty())
        return endAddLanguage({});
    if (!read.error.isEmpty())
        return endAddLanguage(read.error);
    diagnostics::writeLine(diagnostics::checkingLine);
    // Checked here, where the first document lives: it may have changed while the files were read.
    const QString error = checkAddedFiles(m_set->documents()->front(), m_set->files()->front().path, read.documents,
        pathsOf(files), m_set->matching());
    if (error.isEmpty())
        m_set->join(files, std::move(read.documents), read.stamps);
    endAddLanguage(error, true);
}

void LoadController::endAddLanguage(const QString &message, bool checkRan)
{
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
