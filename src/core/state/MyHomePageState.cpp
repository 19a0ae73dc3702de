#include "MyHomePageState.h"

#include "document/Wtf8.h"
#include "state/ColorScheme.h"
#include "state/DocumentEditor.h"
#include "state/DocumentRevision.h"
#include "state/GroupListController.h"
#include "state/GroupListModel.h"
#include "state/LaunchFiles.h"
#include "state/LoadController.h"
#include "state/OpenFileSet.h"
#include "check/Placeholders.h"
#include "state/Palette.h"
#include "state/ReviewFilter.h"
#include "state/ListKeyboard.h"
#include "state/TranslationProgress.h"
#include "state/SaveController.h"
#include "state/ScrollPosition.h"
#include "state/SearchState.h"
#include "state/TextController.h"
#include "state/ValueRowsModel.h"

namespace tessaly {

MyHomePageState::MyHomePageState(QObject *parent)
    : QObject(parent)
    , m_set(new OpenFileSet(this))
    , m_colors(new ColorScheme(this))
    , m_search(new SearchState(this))
    , m_review(new ReviewFilter(this))
    , m_list(new GroupListController(
          m_set, m_search, m_review,
          [this](const QString &key, const QStringList &texts) { return getRowColor(key, texts); }, this))
    , m_editor(std::make_unique<DocumentEditor>(EditTarget{m_set, m_list->model(), &m_list->flags()}))
    , m_loader(new LoadController(m_set, this))
    , m_saver(new SaveController(m_set, this))
    , m_sheets(new SheetController(m_set, m_editor.get(), this))
    , m_gridColumns(new GridColumns(this))
    , m_progress(new TranslationProgress(m_set, this))
    , m_keyboard(new ListKeyboard(m_list->model(),
          {[this](int group) { toggleGroup(group); },
              [this](int group, const QStringList &path) { editString(group, path); },
              [this](int group, const QStringList &path) { deleteString(group, path); }},
          this))
{
    connectParts();
}

MyHomePageState::~MyHomePageState() = default;

void MyHomePageState::connectParts()
{
    connect(m_list, &GroupListController::reviewChanged, this, &MyHomePageState::reviewChanged);
    connect(m_progress, &TranslationProgress::labelsChanged, this, &MyHomePageState::fileProgressChanged);
    connect(m_set, &OpenFileSet::filesChanged, m_progress, &TranslationProgress::refresh);
    connect(m_set->revision(), &DocumentRevision::currentChanged, m_progress, &TranslationProgress::refresh);
    connect(m_set, &OpenFileSet::filesChanged, this, &MyHomePageState::filesChanged);
    connect(m_gridColumns, &GridColumns::cellWidthChanged, this, &MyHomePageState::cellWidthChanged);
    connect(m_set, &OpenFileSet::filesChanged, this, [this] { m_gridColumns->setColumnCount(columnCount()); });
    const DocumentRevision *revision = m_set->revision();
    connect(revision, &DocumentRevision::markShownChanged, this, &MyHomePageState::hasUnsavedChangesChanged);
    connect(revision, &DocumentRevision::modifiedChanged, this, &MyHomePageState::modifiedChanged);

    connect(m_colors, &ColorScheme::darkModeChanged, this, &MyHomePageState::darkModeChanged);
    connect(m_search, &SearchState::searchModeChanged, this, &MyHomePageState::searchModeChanged);
    connect(m_search, &SearchState::searchTextChanged, this, &MyHomePageState::searchTextChanged);
    connect(m_search, &SearchState::typed, this, &MyHomePageState::rebuild);
    for (auto signal : {&MyHomePageState::darkModeChanged, &MyHomePageState::searchModeChanged,
             &MyHomePageState::searchTextChanged})
        connect(this, signal, m_list->model(), &GroupListModel::rowColorsChanged);
    for (auto signal : {&MyHomePageState::darkModeChanged, &MyHomePageState::hasUnsavedChangesChanged})
        connect(this, signal, this, &MyHomePageState::stripColorChanged);

    connect(m_loader, &LoadController::loadingChanged, this, &MyHomePageState::busyChanged);
    connect(m_loader, &LoadController::loadProgressChanged, this, &MyHomePageState::loadProgressChanged);
    connect(m_loader, &LoadController::loadProgressChanged, this, &MyHomePageState::rebuild);
    connect(m_saver, &SaveController::savingChanged, this, &MyHomePageState::busyChanged);
    for (auto signal : {&MyHomePageState::busyChanged, &MyHomePageState::filesChanged,
             &MyHomePageState::hasUnsavedChangesChanged})
        connect(this, signal, this, &MyHomePageState::enablingChanged);

    connect(m_loader, &LoadController::loadFinished, this, &MyHomePageState::rebuild);
    connect(m_loader, &LoadController::loadFinished, this, &MyHomePageState::loadFinished);
    connect(m_loader, &LoadController::openAnywayOffered, this, &MyHomePageState::openAnywayOffered);
    connect(m_loader, &LoadController::addLanguageFinished, this, &MyHomePageState::rebuild);
    connect(m_loader, &LoadController::addLanguageFinished, this, &MyHomePageState::addLanguageFinished);
    connect(m_saver, &SaveController::saveFinished, this, &MyHomePageState::rebuild);
    connect(m_saver, &SaveController::saveFinished, this, &MyHomePageState::saveFinished);
    connect(m_sheets, &SheetController::delayedMarkShown, this, &MyHomePageState::rebuild);
    connect(m_sheets, &SheetController::sheetRequested, this, &MyHomePageState::sheetRequested);
    connect(m_sheets, &SheetController::sheetChanged, this, &MyHomePageState::sheetChanged);
    QUndoStack *history = m_editor->history();
    connect(history, &QUndoStack::canUndoChanged, this, &MyHomePageState::historyChanged);
    connect(history, &QUndoStack::canRedoChanged, this, &MyHomePageState::historyChanged);
    for (QObject *part : {static_cast<QObject *>(m_loader), static_cast<QObject *>(m_saver),
             static_cast<QObject *>(m_sheets)})
        connect(part, SIGNAL(messageShown(QString)), this, SIGNAL(messageShown(QString)));
}

GroupListModel *MyHomePageState::groupList() const { return m_list->model(); }
ScrollPosition *MyHomePageState::groupScrollController() const { return m_list->scrollPosition(); }
const std::optional<std::vector<bool>> &MyHomePageState::groupExpanded() const { return m_list->flags().flags(); }
void MyHomePageState::ensureGroupFlag(int groupIndex) { m_list->flags().ensure(groupIndex); }
bool MyHomePageState::isGroupExpanded(int groupIndex) const { return m_list->flags().isExpanded(groupIndex); }
int MyHomePageState::groupFlagCount() const { return int(m_list->flags().count()); }

QColor MyHomePageState::accentLight() const { return palette::color(palette::accentLight); }
QColor MyHomePageState::accentDark() const { return palette::color(palette::accentDark); }
QColor MyHomePageState::buttonLight() const { return palette::color(palette::buttonLight); }
QColor MyHomePageState::panelLight() const { return palette::color(palette::panelLight); }
QColor MyHomePageState::panelDark() const { return palette::color(palette::panelDark); }
QColor MyHomePageState::unsavedDark() const { return palette::color(palette::unsavedDark); }
QColor MyHomePageState::accent() const { return m_colors->accent(); }
QColor MyHomePageState::buttonBackground() const { return m_colors->buttonBackground(); }
QColor MyHomePageState::panelBackground() const { return m_colors->panelBackground(); }
QColor MyHomePageState::screenBackground() const { return m_colors->screenBackground(); }
QColor MyHomePageState::accent200() const { return m_colors->accent200(); }
QColor MyHomePageState::columnBarColor() const { return m_colors->columnBarColor(); }
QColor MyHomePageState::darkModeLabelColor() const { return m_colors->darkModeLabelColor(); }
QColor MyHomePageState::stripColor() const { return m_colors->stripColor(hasUnsavedChanges()); }

QColor MyHomePageState::withAlpha200(const QColor &colour)
{
    return palette::color(palette::withAlpha200(colour.rgba()));
}

QColor MyHomePageState::getRowColor(const QString &stringKey, const QStringList &texts) const
{
    return m_colors->rowColor(m_search->matches(stringKey, texts));
}

TextController *MyHomePageState::groupKeyController() const { return m_sheets->groupKeyController(); }
TextController *MyHomePageState::stringKeyController() const { return m_sheets->stringKeyController(); }
TextController *MyHomePageState::searchController() const { return m_search->searchController(); }

bool MyHomePageState::hasUnsavedChanges() const { return m_set->revision()->markShown(); }
bool MyHomePageState::isModified() const { return m_set->revision()->isModified(); }
bool MyHomePageState::searchMode() const { return m_search->searchMode(); }
bool MyHomePageState::darkMode() const { return m_colors->darkMode(); }
QString MyHomePageState::searchText() const { return m_search->searchText(); }

const std::optional<FileSet> &MyHomePageState::files() const { return m_set->files(); }
bool MyHomePageState::fileSetOpen() const { return m_set->isOpen(); }
QStringList MyHomePageState::filePaths() const { return m_set->filePaths(); }
QList<TextController *> MyHomePageState::valueControllers() const
{
    return m_set->valueControllers().value_or(QList<TextController *>{});
}
bool MyHomePageState::hasValueControllers() const { return m_set->valueControllers().has_value(); }
QStringList MyHomePageState::fileNames() const { return m_set->fileNames().value_or(QStringList{}); }
bool MyHomePageState::hasFileNames() const { return m_set->fileNames().has_value(); }
std::vector<Document> *MyHomePageState::documents() const { return m_set->documents(); }

bool MyHomePageState::loading() const { return m_loader->loading(); }
bool MyHomePageState::saving() const { return m_saver->saving(); }
QString MyHomePageState::loadProgress() const { return m_loader->loadProgress(); }

void MyHomePageState::open()
{
    if (openEnabled())
        m_loader->pickAndOpen();
}

void MyHomePageState::openFiles(const QStringList &paths) { openFileSet(fileSetOf(paths)); }

void MyHomePageState::openFileSet(const FileSet &files)
{
    if (openEnabled())
        m_loader->loadData(files);
}

void MyHomePageState::openAnyway()
{
    if (openEnabled())
        m_loader->openAnyway();
}

void MyHomePageState::openLaunchFiles()
{
    const FileSet files = takeLaunchFiles();
    if (!files.isEmpty())
        openFileSet(files);
}

void MyHomePageState::openUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile()) {
            emit messageShown(QStringLiteral("Not supported: %1 is not a local file").arg(url.toDisplayString()));
            return;
        }
        paths.append(url.toLocalFile());
    }
    openFiles(paths);
}

void MyHomePageState::addLanguage()
{
    if (addLanguageEnabled())
        m_loader->pickAndAdd();
}

void MyHomePageState::save()
{
    // Whatever is unsaved, even an edit whose mark has not shown yet.
    if (isModified())
        m_saver->save();
}

void MyHomePageState::reset()
{
    m_search->reset();
    m_set->drop();
    rebuild();
}

void MyHomePageState::toggleSearch()
{
    m_search->toggle();
    m_list->searchToggled(m_search->searchMode());
    rebuild();
}

void MyHomePageState::findShortcut()
{
    if (!searchEnabled())
        return;
    if (!searchMode())
        toggleSearch();
    emit searchFocusRequested();
}

void MyHomePageState::toggleDarkMode()
{
    m_colors->toggleDarkMode();
    rebuild();
}

void MyHomePageState::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit windowWidthChanged();
    m_gridColumns->setViewportWidth(width);
}

int MyHomePageState::columnCount() const { return m_set->isOpen() ? int(m_set->files()->size()) + 1 : 0; }

double MyHomePageState::cellWidth() const { return m_gridColumns->cellWidth(); }

QString MyHomePageState::groupKey(int groupIndex) const { return m_editor->groupKey(groupIndex); }

void MyHomePageState::toggleGroup(int groupIndex)
{
    if (m_list->toggleGroup(groupIndex))
        rebuild();
}

void MyHomePageState::deleteItem(const QString &groupKey, const QString &stringKey)
{
    const std::size_t group = m_set->index().groupOf(wtf8FromQString(groupKey));
    if (group != SetIndex::npos)
        deleteString(int(group), {stringKey});
}

void MyHomePageState::toggleMissing()
{
    if (!fileSetOpen())
        return;
    m_review->cycle();
    rebuild();
}

QString MyHomePageState::reviewLabel() const { return m_review->label(); }
bool MyHomePageState::reviewing() const { return m_review->active(); }
int MyHomePageState::reviewedRowCount() const { return m_review->active() ? groupList()->shownStringCount() : 0; }
QStringList MyHomePageState::fileProgress() const { return m_progress->labels(); }

QString MyHomePageState::placeholderNote(const QString &source, const QString &text) const
{
    if (source.isEmpty() || text.isEmpty())
        return {};
    return describe(comparePlaceholders(wtf8FromQString(source), wtf8FromQString(text)));
}

bool MyHomePageState::canUndo() const { return m_editor->history()->canUndo(); }
bool MyHomePageState::canRedo() const { return m_editor->history()->canRedo(); }

void MyHomePageState::undo() { showUndone(QStringLiteral("Undid: "), m_editor->undo()); }
void MyHomePageState::redo() { showUndone(QStringLiteral("Redid: "), m_editor->redo()); }

void MyHomePageState::showUndone(const QString &verb, const DocumentCommand *command)
{
    if (!command)
        return;
    emit messageShown(verb + command->text());
    if (const int row = m_list->revealRow(command->groupKey(), command->path()); row >= 0) {
        m_keyboard->setCurrentRow(row);
        emit rowRevealRequested(row);
    }
    rebuild();
}

void MyHomePageState::deleteString(int groupIndex, const QStringList &path)
{
    m_editor->deleteString(groupIndex, pathFromStrings(path));
    rebuild();
}

void MyHomePageState::openAddGroupSheet()
{
    m_sheets->openAddGroupSheet();
    rebuild();
}

void MyHomePageState::openAddStringSheet(int groupIndex) { m_sheets->openAddStringSheet(groupIndex); }
void MyHomePageState::rowAddNewGroupOrString(int groupIndex) { m_sheets->rowAddNewGroupOrString(groupIndex); }
void MyHomePageState::editItemDialog(int groupIndex, const QString &stringKey)
{
    editString(groupIndex, {stringKey});
}
void MyHomePageState::editString(int groupIndex, const QStringList &path)
{
    m_sheets->editItemDialog(groupIndex, pathFromStrings(path));
}
void MyHomePageState::downloadDialog() { m_sheets->downloadDialog(); }
void MyHomePageState::duplicateString(int groupIndex, const QStringList &path)
{
    m_sheets->duplicateString(groupIndex, pathFromStrings(path));
}
void MyHomePageState::openRenameGroupSheet(int groupIndex) { m_sheets->openRenameGroupSheet(groupIndex); }
QString MyHomePageState::sheetParentKeys() const { return m_sheets->parentKeys(); }
bool MyHomePageState::renameGroupMode() const { return m_sheets->kind() == SheetController::RenameGroup; }
ValueRowsModel *MyHomePageState::valueRows() const { return m_sheets->valueRows(); }
QString MyHomePageState::sheetGroupKey() const { return m_sheets->groupKey(); }
QString MyHomePageState::sheetStringKey() const { return m_sheets->stringKey(); }
bool MyHomePageState::addStringMode() const { return m_sheets->kind() == SheetController::AddString; }
void MyHomePageState::clearEditTexts() { m_sheets->clearEditTexts(); }
bool MyHomePageState::saveChanges()
{
    const bool saved = m_sheets->saveChanges();
    if (saved)
        rebuild();
    return saved;
}

void MyHomePageState::addGroupOrString()
{
    const quint64 before = m_set->revision()->current();
    m_sheets->addGroupOrString();
    if (m_set->revision()->current() != before)
        rebuild();
}

void MyHomePageState::openDocuments(const QStringList &paths, std::vector<Document> documents)
{
    m_set->open(fileSetOf(paths), std::move(documents));
    rebuild();
}

}  // namespace tessaly
