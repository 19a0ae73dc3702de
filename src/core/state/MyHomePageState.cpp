/*
 * Builds every owner of the screen's state in one constructor, each handed the owners it follows
 * and this object as its Qt parent, so all of them live and die with this object.
 */
#include "MyHomePageState.h"

#include "state/editing/SetEditor.h"
#include "state/exchange/ExchangeController.h"
#include "state/files/CloseGuard.h"
#include "state/files/DiskWatcher.h"
#include "state/files/LoadController.h"
#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/list/GroupListController.h"
#include "state/list/ListKeyboard.h"
#include "state/list/ReviewFilter.h"
#include "state/list/SearchMatches.h"
#include "state/list/SearchState.h"
#include "state/list/StringReveal.h"
#include "state/list/ToDoNavigator.h"
#include "state/notices/Notices.h"
#include "state/replace/ReplaceController.h"
#include "state/set/TranslationProgress.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/AddSheetController.h"
#include "state/sheets/EditSheetController.h"
#include "state/sheets/RenameSheetController.h"
#include "state/sheets/SheetFields.h"
#include "state/sheets/SheetRouter.h"
#include "state/sheets/SourceSaveReview.h"
#include "state/view/ColorScheme.h"
#include "state/view/ColumnWidthMemory.h"
#include "state/view/GridColumns.h"
#include "state/view/ShownLanguages.h"

namespace tessaly {

// The owners are built in the initializer list in member order, which is also their order of
// dependence: the set first, then views of it, then the controllers that use those, with Notices
// last because it follows eleven others. m_matches is given m_list->model(), so m_list must
// already be built. The body stays empty because each owner makes its own connections.
MyHomePageState::MyHomePageState(QObject *parent)
    : QObject(parent)
    , m_set(new TranslationSet(this))
    , m_languages(new ShownLanguages(m_set, this))
    , m_grid(new GridColumns(m_languages, this))
    , m_editor(new SetEditor(m_set, this))
    , m_saver(new SaveController(m_set, this))
    , m_loader(new LoadController(m_set, m_saver, this))
    , m_closeGuard(new CloseGuard(m_set, m_saver, m_loader, this))
    , m_sourceSave(new SourceSaveReview(m_set, m_saver, this))
    , m_watcher(new DiskWatcher(m_set, m_saver, this))
    , m_reloader(new ReloadController(m_set, m_saver, this))
    , m_theme(new ColorScheme(m_set, this))
    , m_search(new SearchState(m_closeGuard, this))
    , m_sheetFields(new SheetFields(m_set, m_languages, this))
    , m_editController(new EditSheetController(m_set, m_sheetFields, m_editor, this))
    , m_addController(new AddSheetController(m_set, m_sheetFields, m_editor, this))
    , m_renameController(new RenameSheetController(m_set, m_sheetFields, m_editor, this))
    , m_review(new ReviewFilter(m_languages, this))
    , m_progress(new TranslationProgress(m_set, this))
    , m_list(new GroupListController(m_set, m_search, m_review, m_theme, m_grid, this))
    , m_keyboard(new ListKeyboard(m_list, m_editController, m_editor, this))
    , m_toDo(new ToDoNavigator(m_set, m_languages, m_list, m_keyboard, m_grid, this))
    , m_replacer(new ReplaceController(m_set, m_languages, m_editor, this))
    , m_matches(new SearchMatches(m_set, m_search, m_languages, m_list->model(), this))
    , m_widthMemory(new ColumnWidthMemory(m_set, m_grid, ColumnWidthMemory::defaultSettingsPath(), this))
    , m_exchange(new ExchangeController(m_set, this))
    , m_reveal(new StringReveal(m_editor, m_matches, m_list, m_keyboard, m_grid, this))
    , m_sheetRouter(new SheetRouter(m_editController, m_addController, m_renameController, m_replacer, m_sourceSave, m_reloader, m_saver, this))
    , m_notices(new Notices(m_editor, m_loader, m_saver, m_sourceSave, m_reloader, m_editController,
          m_addController, m_renameController, m_toDo, m_replacer, m_exchange, this))
{
}

// Defaulted here, where every owner's type is complete; the owners, parented to this object, are
// deleted by the QObject base destructor, which runs after this one.
MyHomePageState::~MyHomePageState() = default;

}  // namespace tessaly
