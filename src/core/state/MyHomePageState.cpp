#include "MyHomePageState.h"

#include "edit/StringEdits.h"
#include "load/Diagnostics.h"
#include "load/FileSetLoader.h"
#include "document/Wtf8.h"
#include "save/save_all.h"
#include "state/FilePicker.h"
#include "state/LaunchFiles.h"
#include "state/Palette.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tessaly {

namespace {

// Loads smaller than this finish before a progress line could be read.
constexpr qint64 progressThresholdBytes = 4 * 1024 * 1024;

QStringList pathsOf(const FileSet &files)
{
    QStringList paths;
    for (const PickedFile &file : files)
        paths.append(file.path);
    return paths;
}

// Two paths name the same file when they lead to it, links and ".." included.
bool sameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return a == b || (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath());
}

}  // namespace

// What the last rebuild notified, to tell which fields changed since.
struct MyHomePageState::Notified {
    bool hasUnsavedChanges;
    bool searchMode;
    bool darkMode;
    QString searchText;
    bool filesOpen;
    QStringList filePaths;
    bool hasValueControllers;
    qsizetype valueControllerCount;
    std::optional<QStringList> fileNames;
    bool loading;
    bool saving;
    QString loadProgress;
    bool openEnabled, saveEnabled, resetEnabled, searchEnabled, addLanguageEnabled;
};

MyHomePageState::MyHomePageState(QObject *parent)
    : QObject(parent)
    , m_groupKeyController(new TextController(this))
    , m_stringKeyController(new TextController(this))
    , m_searchController(new TextController(this))
    , m_groupScrollController(new ScrollPosition(this))
{
    m_notified = std::make_unique<Notified>(Notified{m_hasUnsavedChanges, m_searchMode, m_darkMode, m_searchText,
        false, {}, false, 0, std::nullopt, false, false, {}, openEnabled(), saveEnabled(), resetEnabled(),
        searchEnabled(), addLanguageEnabled()});
    connect(m_searchController, &TextController::edited, this, &MyHomePageState::onSearchEdited);

    m_groupList = new GroupListModel(this);
    m_valueRows = new ValueRowsModel(this);
    connect(this, &MyHomePageState::darkModeChanged, this, &MyHomePageState::stripColorChanged);
    connect(this, &MyHomePageState::hasUnsavedChangesChanged, this, &MyHomePageState::stripColorChanged);
    m_gridColumns = new GridColumns(this);
    connect(m_gridColumns, &GridColumns::cellWidthChanged, this, &MyHomePageState::cellWidthChanged);
    connect(this, &MyHomePageState::filesChanged, this, [this] { m_gridColumns->setColumnCount(columnCount()); });
    for (auto signal : {&MyHomePageState::darkModeChanged, &MyHomePageState::searchModeChanged,
             &MyHomePageState::searchTextChanged})
        connect(this, signal, m_groupList, &GroupListModel::rowColorsChanged);
}

MyHomePageState::~MyHomePageState() = default;

QColor MyHomePageState::accentLight() const { return palette::color(palette::accentLight); }
QColor MyHomePageState::accentDark() const { return palette::color(palette::accentDark); }
QColor MyHomePageState::buttonLight() const { return palette::color(palette::buttonLight); }
QColor MyHomePageState::panelLight() const { return palette::color(palette::panelLight); }
QColor MyHomePageState::panelDark() const { return palette::color(palette::panelDark); }
QColor MyHomePageState::unsavedDark() const { return palette::color(palette::unsavedDark); }

QColor MyHomePageState::accent() const { return m_darkMode ? accentDark() : accentLight(); }
QColor MyHomePageState::buttonBackground() const
{
    return m_darkMode ? palette::color(palette::black) : buttonLight();
}
QColor MyHomePageState::panelBackground() const { return m_darkMode ? panelDark() : panelLight(); }

QColor MyHomePageState::withAlpha200(const QColor &colour)
{
    return palette::color(palette::withAlpha200(colour.rgba()));
}

QStringList MyHomePageState::filePaths() const { return m_files ? pathsOf(*m_files) : QStringList{}; }

void MyHomePageState::rebuild()
{
    Notified &last = *m_notified;
    const auto update = [this](auto &stored, const auto &current, void (MyHomePageState::*signal)()) {
        if (stored == current)
            return;
        stored = current;
        emit(this->*signal)();
    };
    update(last.hasUnsavedChanges, m_hasUnsavedChanges, &MyHomePageState::hasUnsavedChangesChanged);
    update(last.searchMode, m_searchMode, &MyHomePageState::searchModeChanged);
    update(last.darkMode, m_darkMode, &MyHomePageState::darkModeChanged);
    update(last.searchText, m_searchText, &MyHomePageState::searchTextChanged);
    const QStringList paths = filePaths();
    if (last.filesOpen != m_files.has_value() || last.filePaths != paths) {
        last.filesOpen = m_files.has_value();
        last.filePaths = paths;
        emit filesChanged();
    }
    const qsizetype controllerCount = m_valueControllers ? m_valueControllers->size() : 0;
    if (last.hasValueControllers != m_valueControllers.has_value() || last.valueControllerCount != controllerCount) {
        last.hasValueControllers = m_valueControllers.has_value();
        last.valueControllerCount = controllerCount;
        emit valueControllersChanged();
    }
    update(last.fileNames, m_fileNames, &MyHomePageState::fileNamesChanged);
    const bool groupListStale = m_documentsDirty || m_groupExpandedDirty;
    if (m_documentsDirty) {
        m_documentsDirty = false;
        emit documentsChanged();
    }
    if (m_groupExpandedDirty) {
        m_groupExpandedDirty = false;
        emit groupExpandedChanged();
    }
    if (groupListStale)
        reloadGroupList();
    if (last.loading != m_loading || last.saving != m_saving) {
        last.loading = m_loading;
        last.saving = m_saving;
        emit busyChanged();
    }
    update(last.loadProgress, m_loadProgress, &MyHomePageState::loadProgressChanged);
    const bool enablingDiffers = last.openEnabled != openEnabled() || last.saveEnabled != saveEnabled()
        || last.resetEnabled != resetEnabled() || last.searchEnabled != searchEnabled()
        || last.addLanguageEnabled != addLanguageEnabled();
    if (enablingDiffers) {
        last.openEnabled = openEnabled();
        last.saveEnabled = saveEnabled();
        last.resetEnabled = resetEnabled();
        last.searchEnabled = searchEnabled();
        last.addLanguageEnabled = addLanguageEnabled();
        emit enablingChanged();
    }
    emit rebuilt();
}

void MyHomePageState::markDocumentsChanged()
{
    ++m_documentRevision;
    m_documentsDirty = true;
}

void MyHomePageState::markGroupExpandedChanged() { m_groupExpandedDirty = true; }

void MyHomePageState::showMessage(const QString &text) { emit messageShown(text); }

void MyHomePageState::reset()
{
    m_hasUnsavedChanges = false;
    m_searchMode = false;
    m_searchController->setText(QString());
    m_searchText = SEARCH_NONE;
    dropFileSet();
    rebuild();
}

void MyHomePageState::toggleSearch()
{
    m_searchMode = !m_searchMode;
    if (!m_searchMode) {
        m_searchController->setText(QString());
        m_searchText = SEARCH_NONE;
    }
    // The list is laid out afresh only when a flag changes.
    const bool flagsChange = m_groupExpanded
        && std::find(m_groupExpanded->begin(), m_groupExpanded->end(), !m_searchMode) != m_groupExpanded->end();
    if (flagsChange) {
        std::fill(m_groupExpanded->begin(), m_groupExpanded->end(), m_searchMode);
        markGroupExpandedChanged();
    }
    rebuild();
}

void MyHomePageState::onSearchEdited(const QString &text)
{
    m_searchText = text.isEmpty() ? SEARCH_NONE : text;
    rebuild();
}

void MyHomePageState::toggleDarkMode()
{
    m_darkMode = !m_darkMode;
    rebuild();
}

void MyHomePageState::ensureGroupFlag(int groupIndex)
{
    if (!m_groupExpanded || groupIndex < 0)
        return;
    if (m_groupExpanded->size() < static_cast<std::size_t>(groupIndex) + 1)
        m_groupExpanded->resize(static_cast<std::size_t>(groupIndex) + 1, false);
}

bool MyHomePageState::isGroupExpanded(int groupIndex) const
{
    return m_groupExpanded && groupIndex >= 0 && static_cast<std::size_t>(groupIndex) < m_groupExpanded->size()
        && (*m_groupExpanded)[static_cast<std::size_t>(groupIndex)];
}

void MyHomePageState::open()
{
    if (openEnabled())
        pickFiles(&MyHomePageState::startLoad);
}

void MyHomePageState::pickFiles(void (MyHomePageState::*picked)(const QStringList &paths))
{
    FilePicker *picker = FilePicker::provider();
    if (!picker) {
        showMessage(tr("Not supported: no file dialog is available"));
        return;
    }
    // "open" and "+ lang" stay disabled from the dialog to the end of the
    // load, so two loads never interleave.
    m_loading = true;
    rebuild();
    QPointer<MyHomePageState> self(this);
    picker->pickJsonFiles([self, picked](const QStringList &paths) {
        if (self)
            (self->*picked)(paths);
    });
}

void MyHomePageState::openFiles(const QStringList &paths)
{
    if (!openEnabled())
        return;
    startLoad(paths);
}

void MyHomePageState::openLaunchFiles()
{
    const QStringList paths = takeLaunchFiles();
    if (!paths.isEmpty())
        openFiles(paths);
}

void MyHomePageState::openUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile()) {
            showMessage(QStringLiteral("Not supported: %1 is not a local file").arg(url.toDisplayString()));
            return;
        }
        paths.append(url.toLocalFile());
    }
    openFiles(paths);
}

void MyHomePageState::findShortcut()
{
    if (!searchEnabled())
        return;
    if (!m_searchMode)
        toggleSearch();
    emit searchFocusRequested();
}

void MyHomePageState::startLoad(const QStringList &paths)
{
    FileSet picked;
    for (const QString &path : paths)
        picked.append(PickedFile{path});
    m_files = picked;
    loadData();
}

void MyHomePageState::loadData()
{
    if (!m_files || m_files->isEmpty()) {
        showMessage(QStringLiteral("Not supported: you have to select at least one json file"));
        m_files.reset();
        m_loading = false;
        rebuild();
        emit loadFinished();
        return;
    }

    // The set enters the state only when every file is read, so a rebuild
    // meanwhile still shows the state from before the open: `files` too is
    // held back, or reset and search would be offered for a set not there yet.
    const FileSet picked = *m_files;
    m_files.reset();
    readInBackground(pathsOf(picked), &loadFileSet, [this, picked](LoadedFileSet loaded) {
        m_files = picked;
        applyLoaded(std::move(loaded));
    });
}

void MyHomePageState::readInBackground(const QStringList &paths, FileReader read,
    std::function<void(LoadedFileSet)> done)
{
    qint64 totalBytes = 0;
    for (const QString &path : paths)
        totalBytes += QFileInfo(path).size();
    const bool showProgress = totalBytes > progressThresholdBytes;

    m_loading = true;
    rebuild();
    auto *watcher = new QFutureWatcher<LoadedFileSet>(this);
    connect(watcher, &QFutureWatcher<LoadedFileSet>::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    if (showProgress) {
        connect(watcher, &QFutureWatcher<LoadedFileSet>::progressValueChanged, this,
            [this, count = int(paths.size())](int index) { setLoadProgress(index, count); });
    }
    watcher->setFuture(QtConcurrent::run([paths, read](QPromise<LoadedFileSet> &promise) {
        promise.setProgressRange(0, int(paths.size()));
        promise.addResult(read(paths, [&promise](int index, int) { promise.setProgressValue(index); }));
    }));
}

void MyHomePageState::setLoadProgress(int index, int count)
{
    if (!m_loading)
        return;
    m_loadProgress = tr("Loading file %1 of %2").arg(index + 1).arg(count);
    rebuild();
}

void MyHomePageState::applyLoaded(LoadedFileSet loaded)
{
    m_loading = false;
    m_loadProgress.clear();
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkingLine);
    if (!loaded.error.isEmpty()) {
        showMessage(loaded.error);
        dropFileSet();
    } else {
        const qsizetype count = m_files->size();
        QList<TextController *> controllers;
        for (qsizetype i = 0; i < count; ++i)
            controllers.append(new TextController(this));
        const QStringList names = displayNames(pathsOf(*m_files));
        releaseValueControllers();
        m_valueControllers = controllers;
        m_fileNames = names;
        m_documents = std::make_shared<std::vector<Document>>(std::move(loaded.documents));
        m_groupExpanded = std::vector<bool>{};
        ++m_fileSetSerial;
        m_valueRows->setFiles(names, controllers);
        markDocumentsChanged();
        markGroupExpandedChanged();
    }
    rebuild();
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkedLine);
    emit loadFinished();
}

void MyHomePageState::releaseValueControllers()
{
    for (TextController *controller : m_valueControllers.value_or(QList<TextController *>{}))
        controller->deleteLater();
}

void MyHomePageState::dropFileSet()
{
    releaseValueControllers();
    m_files.reset();
    m_fileNames.reset();
    m_documents.reset();
    m_valueControllers.reset();
    m_groupExpanded.reset();
    ++m_fileSetSerial;
    m_valueRows->setFiles({}, {});
    markDocumentsChanged();
    markGroupExpandedChanged();
}

void MyHomePageState::save()
{
    if (!saveEnabled() || !m_files || !m_documents)
        return;
    m_saving = true;
    rebuild();
    const quint64 revisionAtStart = m_documentRevision;
    const std::shared_ptr<std::vector<Document>> documents = m_documents;
    QPointer<MyHomePageState> self(this);
    saveData(*m_files, documents, [self, revisionAtStart, documents](const QString &error) {
        if (!self)
            return;
        self->m_saving = false;
        if (!error.isEmpty()) {
            self->showMessage(error);
        } else if (self->m_documents == documents && self->m_documentRevision == revisionAtStart) {
            // An edit made while the save ran is not in every file: the mark stays.
            self->m_hasUnsavedChanges = false;
        }
        self->rebuild();
        emit self->saveFinished(error);
    });
}

void MyHomePageState::reloadGroupList()
{
    // A view laid out afresh starts at its top: the list keeps its offset.
    const double offset = m_groupScrollController->offset();
    m_groupList->reload();
    m_groupScrollController->setOffset(offset);
}

void MyHomePageState::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit windowWidthChanged();
    m_gridColumns->setViewportWidth(width);
}

int MyHomePageState::columnCount() const { return m_files ? int(m_files->size()) + 1 : 0; }

double MyHomePageState::cellWidth() const { return m_gridColumns->cellWidth(); }

QColor MyHomePageState::screenBackground() const
{
    return palette::color(m_darkMode ? palette::black87 : palette::white);
}

QColor MyHomePageState::accent200() const { return withAlpha200(accent()); }

QColor MyHomePageState::columnBarColor() const
{
    return palette::color(m_darkMode ? palette::black : palette::white);
}

QColor MyHomePageState::darkModeLabelColor() const
{
    return palette::color(m_darkMode ? palette::white : palette::black);
}

QColor MyHomePageState::stripColor() const
{
    if (!m_hasUnsavedChanges)
        return accent();
    return m_darkMode ? unsavedDark() : palette::color(palette::red);
}

QColor MyHomePageState::getRowColor(const QString &stringKey, const QStringList &texts) const
{
    if (m_searchMode) {
        const QString needle = m_searchText.toUpper();
        if (stringKey.toUpper().contains(needle))
            return palette::color(palette::red);
        for (const QString &text : texts) {
            if (text.toUpper().contains(needle))
                return palette::color(palette::red);
        }
    }
    return palette::color(m_darkMode ? palette::grey500 : palette::grey400);
}

QString MyHomePageState::groupKey(int groupIndex) const
{
    if (!m_documents || m_documents->empty() || groupIndex < 0
        || std::size_t(groupIndex) >= m_documents->front().size())
        return {};
    return qStringFromWtf8(m_documents->front().at(std::size_t(groupIndex)).key);
}

void MyHomePageState::toggleGroup(int groupIndex)
{
    if (!m_groupExpanded || groupIndex < 0 || groupIndex >= m_groupList->groupCount())
        return;
    ensureGroupFlag(groupIndex);
    const bool expanded = !(*m_groupExpanded)[std::size_t(groupIndex)];
    (*m_groupExpanded)[std::size_t(groupIndex)] = expanded;
    m_groupList->setGroupExpanded(groupIndex, expanded);
    rebuild();
}

void MyHomePageState::deleteItem(const QString &groupKey, const QString &stringKey)
{
    if (!m_documents || m_documents->empty())
        return;
    const std::string group = wtf8FromQString(groupKey);
    const std::string key = wtf8FromQString(stringKey);
    const Document &first = m_documents->front();
    const std::size_t groupIndex = first.indexOf(group);
    const JsonValue *firstGroup = groupIndex == Document::npos ? nullptr : &first.at(groupIndex).value;
    const std::size_t position =
        firstGroup && firstGroup->isObject() ? firstGroup->asObject().indexOf(key) : Document::npos;

    m_hasUnsavedChanges = true;
    m_groupList->beginRemoveString(groupIndex == Document::npos ? -1 : int(groupIndex), position);
    for (Document &document : *m_documents) {
        if (JsonValue *value = document.find(group); value && value->isObject())
            value->asObject().remove(key);
    }
    m_groupList->endRemoveString();
    ++m_documentRevision;
    rebuild();
}

void MyHomePageState::openAddGroupSheet()
{
    m_groupKeyController->setText(QString());
    rowAddNewGroupOrString(-1);
    rebuild();
}

void MyHomePageState::openAddStringSheet(int groupIndex)
{
    m_groupKeyController->setText(groupKey(groupIndex));
    rowAddNewGroupOrString(groupIndex);
}

void MyHomePageState::setSheet(SheetTarget target)
{
    m_sheet = std::move(target);
    emit sheetChanged();
    emit sheetRequested(m_sheet.kind, m_sheet.groupIndex, m_sheet.stringKey);
}

void MyHomePageState::rowAddNewGroupOrString(int groupIndex)
{
    clearEditTexts();
    m_valueRows->setFields({});
    const bool forString = groupIndex >= 0;
    setSheet({forString ? AddString : AddGroup, groupIndex, forString ? groupKey(groupIndex) : QString(), {}});
}

void MyHomePageState::editItemDialog(int groupIndex, const QString &stringKey)
{
    if (!m_documents)
        return;
    const QString group = groupKey(groupIndex);
    const std::vector<EditField> fields = editFieldsFor(*m_documents, group, stringKey);
    const QList<TextController *> controllers = valueControllers();
    for (qsizetype i = 0; i < controllers.size() && std::size_t(i) < fields.size(); ++i)
        controllers[i]->setText(fields[std::size_t(i)].text);
    m_valueRows->setFields(fields);
    setSheet({EditString, groupIndex, group, stringKey});
}

void MyHomePageState::downloadDialog() { setSheet({Download, -1, {}, {}}); }

void MyHomePageState::clearEditTexts()
{
    m_stringKeyController->setText(QString());
    for (TextController *controller : valueControllers())
        controller->setText(QString());
}

QStringList MyHomePageState::valueTexts() const
{
    QStringList texts;
    for (const TextController *controller : valueControllers())
        texts.append(controller->text());
    return texts;
}

void MyHomePageState::saveChanges()
{
    if (!m_documents || m_documents->empty() || m_sheet.kind != EditString)
        return;
    storeEditedTexts(*m_documents, m_sheet.groupKey, m_sheet.stringKey, valueTexts());
    ++m_documentRevision;
    if (const JsonValue *group = m_documents->front().find(wtf8FromQString(m_sheet.groupKey));
        group && group->isObject()) {
        const std::size_t position = group->asObject().indexOf(wtf8FromQString(m_sheet.stringKey));
        if (position != Document::npos)
            m_groupList->stringChanged(m_sheet.groupIndex, position);
    }
    // The mark belongs to the set the texts went into: a reset or another
    // set opened meanwhile leaves nothing to mark.
    QTimer::singleShot(saveMarkDelayMs, this, [this, serial = m_fileSetSerial] {
        if (serial != m_fileSetSerial || !m_files)
            return;
        m_hasUnsavedChanges = true;
        rebuild();
    });
}

void MyHomePageState::addGroupOrString()
{
    if (!m_documents || (m_sheet.kind != AddGroup && m_sheet.kind != AddString))
        return;
    const QString stringKey = m_stringKeyController->text();
    const QStringList texts = valueTexts();
    AddResult result;
    if (m_sheet.kind == AddString) {
        result = addString(*m_documents, m_sheet.groupKey, stringKey, texts);
        if (result.added)
            m_groupList->appendString(m_sheet.groupIndex);
    } else {
        result = addGroup(*m_documents, m_groupKeyController->text(), stringKey, texts);
        if (result.added)
            m_groupList->appendGroup();
    }
    showMessage(result.message);
    if (!result.added)
        return;
    ++m_documentRevision;
    m_hasUnsavedChanges = true;
    clearEditTexts();
    rebuild();
}

void MyHomePageState::addLanguage()
{
    if (addLanguageEnabled())
        pickFiles(&MyHomePageState::startAddLanguage);
}

void MyHomePageState::startAddLanguage(const QStringList &paths)
{
    // A cancelled dialog adds nothing; a set dropped while it was open leaves nothing to add to.
    if (paths.isEmpty() || !m_files)
        return endAddLanguage({});
    const QStringList open = filePaths();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const auto same = [&](const QString &other) { return sameFile(paths[i], other); };
        if (std::any_of(open.begin(), open.end(), same) || std::any_of(paths.begin(), paths.begin() + i, same))
            return endAddLanguage(QStringLiteral("Not supported: %1 is already open").arg(displayName(paths[i])));
    }
    readInBackground(paths, &readFileSet, [this, paths, serial = m_fileSetSerial](LoadedFileSet read) {
        joinLanguages(paths, std::move(read), serial);
    });
}

void MyHomePageState::joinLanguages(const QStringList &paths, LoadedFileSet read, quint64 serial)
{
    // The set was reset or replaced while the files were read: they have nothing to join.
    if (serial != m_fileSetSerial || !m_documents || m_documents->empty())
        return endAddLanguage({});
    if (!read.error.isEmpty())
        return endAddLanguage(read.error);
    diagnostics::writeLine(diagnostics::checkingLine);
    const QString error = checkAddedFiles(m_documents->front(), m_files->front().path, read.documents, paths);
    if (error.isEmpty()) {
        // An edit sheet opened for a string shows the new files' values too,
        // so that "Save changes" never stores an empty field over a text.
        const std::vector<EditField> fields = m_sheet.kind == EditString
            ? editFieldsFor(read.documents, m_sheet.groupKey, m_sheet.stringKey)
            : std::vector<EditField>(read.documents.size());
        QList<TextController *> controllers;
        QStringList names;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            auto *controller = new TextController(this);
            controller->setText(fields[std::size_t(i)].text);
            controllers.append(controller);
            names.append(displayName(paths[i]));
            m_files->append(PickedFile{paths[i]});
        }
        m_valueControllers->append(controllers);
        m_fileNames = displayNames(filePaths());
        for (Document &document : read.documents)
            m_documents->push_back(std::move(document));
        m_valueRows->appendFiles(names, controllers, fields);
        m_valueRows->setFileNames(*m_fileNames);
        m_groupList->cellsChanged();
    }
    endAddLanguage(error, true);
}

void MyHomePageState::endAddLanguage(const QString &message, bool checkRan)
{
    if (!message.isEmpty())
        showMessage(message);
    m_loading = false;
    m_loadProgress.clear();
    rebuild();
    if (checkRan)
        diagnostics::writeLine(diagnostics::checkedLine);
    emit addLanguageFinished();
}

void MyHomePageState::openDocuments(const QStringList &paths, std::vector<Document> documents)
{
    Q_ASSERT(std::size_t(paths.size()) == documents.size());
    FileSet files;
    for (const QString &path : paths)
        files.append(PickedFile{path});
    m_files = files;
    LoadedFileSet loaded;
    loaded.documents = std::move(documents);
    applyLoaded(std::move(loaded));
}

}  // namespace tessaly
