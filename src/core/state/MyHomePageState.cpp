#include "MyHomePageState.h"

#include "state/exchange/ExchangeController.h"
#include "state/list/GroupListController.h"
#include "state/list/ListKeyboard.h"
#include "state/list/ReviewFilter.h"
#include "state/list/SearchMatches.h"
#include "state/list/SearchState.h"
#include "state/list/ToDoNavigator.h"
#include "state/replace/ReplaceController.h"
#include "state/files/CloseGuard.h"
#include "state/files/DiskWatcher.h"
#include "state/files/LoadController.h"
#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/editing/SetEditor.h"
#include "state/set/TranslationProgress.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/SheetController.h"
#include "state/sheets/SourceSaveReview.h"
#include "state/view/ColorScheme.h"
#include "state/view/ColumnWidthMemory.h"
#include "state/view/GridColumns.h"
#include "state/view/ShownLanguages.h"

namespace tessaly {

MyHomePageState::MyHomePageState(QObject *parent)
    : QObject(parent)
    , m_set(new TranslationSet(this))
    , m_editor(new SetEditor(m_set, this))
    , m_saver(new SaveController(m_set, this))
    , m_loader(new LoadController(m_set, m_saver, this))
    , m_closeGuard(new CloseGuard(
          m_set, m_saver, [this] { reset(); }, [this](int index) { m_loader->openNamespace(index); }, this))
    , m_sourceSave(new SourceSaveReview(m_set, m_saver, this))
    , m_watcher(new DiskWatcher(m_set, m_saver, this))
    , m_reloader(new ReloadController(m_set, m_saver, this))
    , m_theme(new ColorScheme(this))
    , m_search(new SearchState(this))
    , m_review(new ReviewFilter(this))
    , m_progress(new TranslationProgress(m_set, this))
    , m_sheets(new SheetController(m_set, m_editor, this))
    , m_list(new GroupListController(m_set, m_search, m_review, m_theme, this))
    , m_keyboard(new ListKeyboard(m_list->model(),
          {[this](int group) { m_list->toggleGroup(group); },
              [this](int group, const QStringList &path) { m_sheets->editItemDialog(group, path); },
              [this](int group, const QStringList &path) { m_editor->deleteItem(group, path); }},
          this))
    , m_languages(new ShownLanguages(m_set, this))
    , m_grid(new GridColumns(this))
    , m_toDo(new ToDoNavigator(m_set, m_list, m_keyboard, m_grid, this))
    , m_replacer(new ReplaceController(m_set, m_editor, this))
    , m_matches(new SearchMatches(m_set, m_search, m_languages, m_list->model(), this))
    , m_widthMemory(new ColumnWidthMemory(m_set, m_grid, ColumnWidthMemory::defaultSettingsPath(), this))
    , m_exchange(new ExchangeController(m_set, this))
{
    connectParts();
}

MyHomePageState::~MyHomePageState() = default;

void MyHomePageState::connectParts()
{
    // The rows read the texts of the columns in view alone; while searching, every text, as their colour
    // follows them all; and all while no view gives the grid its width.
    const auto readInView = [this] {
        const QList<int> shown = m_grid->shownFiles();
        m_list->model()->setContentFiles(m_search->searchMode() || shown.isEmpty() || m_grid->viewportWidth() <= 0
                ? std::nullopt
                : std::optional(QList<int>{shown.constFirst()} + m_grid->visibleFiles()));
    };
    connect(m_grid, &GridColumns::visibleFilesChanged, this, readInView);
    connect(m_grid, &GridColumns::layoutChanged, this, readInView);
    connect(m_search, &SearchState::searchModeChanged, this, readInView);
    // The grid and the sheets show the same languages.
    connect(m_languages, &ShownLanguages::shownChanged, this, [this] {
        m_grid->setShownFiles(m_languages->shownFiles());
        m_sheets->setShownFiles(m_languages->shownFiles());
        m_review->setShownFiles(m_languages->shownFiles());
        m_toDo->setShownFiles(m_languages->shownFiles());
        m_replacer->setShownFiles(m_languages->shownFiles());
    });
    // The widths a user gave the columns go with their files.
    connect(m_set, &TranslationSet::filesReordered, this, [this](const std::vector<std::size_t> &order) {
        const QHash<int, double> before = m_grid->widths();
        QHash<int, double> after;
        for (std::size_t to = 0; to < order.size(); ++to) {
            if (const auto width = before.constFind(int(order[to])); width != before.constEnd())
                after.insert(int(to), *width);
        }
        if (before.contains(GridColumns::keyColumn))
            after.insert(GridColumns::keyColumn, before.value(GridColumns::keyColumn));
        m_grid->setWidths(after);
    });
    connect(m_set, &TranslationSet::hasUnsavedChangesChanged, this,
        [this] { m_theme->setUnsavedShown(m_set->hasUnsavedChanges()); });
    // An undo or redo brings the string it changed into view, as the list's current row.
    connect(m_editor, &SetEditor::changeShown, this, [this](int groupIndex, const QStringList &path) {
        if (const int row = m_list->revealRow(groupIndex, path); row >= 0)
            m_keyboard->setCurrentRow(row);
    });
    // A match the search goes to is the list's current row, and its column shows.
    connect(m_matches, &SearchMatches::matchReached, this, [this](int groupIndex, const QStringList &path, int cell) {
        if (const int row = m_list->revealRow(groupIndex, path); row >= 0)
            m_keyboard->setCurrentRow(row);
        m_grid->reveal(cell);
    });
    connect(m_loader, &LoadController::messageShown, this, &MyHomePageState::messageShown);
    connect(m_saver, &SaveController::messageShown, this, &MyHomePageState::messageShown);
    connect(m_sourceSave, &SourceSaveReview::messageShown, this, &MyHomePageState::messageShown);
    connect(m_reloader, &ReloadController::messageShown, this, &MyHomePageState::messageShown);
    connect(m_sheets, &SheetController::messageShown, this, &MyHomePageState::messageShown);
    connect(m_editor, &SetEditor::messageShown, this, &MyHomePageState::messageShown);
    connect(m_toDo, &ToDoNavigator::messageShown, this, &MyHomePageState::messageShown);
    connect(m_replacer, &ReplaceController::messageShown, this, &MyHomePageState::messageShown);
    connect(m_exchange, &ExchangeController::messageShown, this, &MyHomePageState::messageShown);
}

const std::optional<FileSet> &MyHomePageState::files() const { return m_set->files(); }
const std::vector<Document> *MyHomePageState::documents() const { return m_set->documents(); }
bool MyHomePageState::hasUnsavedChanges() const { return m_set->hasUnsavedChanges(); }
bool MyHomePageState::searchMode() const { return m_search->searchMode(); }
bool MyHomePageState::darkMode() const { return m_theme->darkMode(); }

void MyHomePageState::reset()
{
    m_search->reset();
    m_set->drop();
}

void MyHomePageState::deleteItem(int groupIndex, const QStringList &path) { m_editor->deleteItem(groupIndex, path); }

void MyHomePageState::editItemDialog(int groupIndex, const QStringList &path)
{
    m_sheets->editItemDialog(groupIndex, path);
}

}  // namespace tessaly
