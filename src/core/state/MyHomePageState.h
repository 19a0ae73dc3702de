/*
 * Declares the screen's root state object, which exposes each owner of the editor's jobs as a
 * constant pointer property for the screen to read. The header names the owner types only by
 * forward declaration, so including it does not pull in every owner's header. The constructor
 * builds the owners in member order and parents them to this object. DiskWatcher,
 * ColumnWidthMemory and StringReveal are held without a property or getter.
 */
#pragma once

#include <QObject>

namespace tessaly {

// Forward declarations are enough here because the class only stores and returns pointers; the
// .cpp includes the full headers it needs to construct the owners.
class CloseGuard;
class ColumnWidthMemory;
class DiskWatcher;
class ExchangeController;
class ColorScheme;
class GridColumns;
class GroupListController;
class ListKeyboard;
class LoadController;
class Notices;
class ReplaceController;
class ReloadController;
class ReviewFilter;
class SaveController;
class SearchMatches;
class SearchState;
class SetEditor;
class AddSheetController;
class EditSheetController;
class RenameSheetController;
class SheetFields;
class SheetRouter;
class SourceSaveReview;
class ShownLanguages;
class StringReveal;
class ToDoNavigator;
class TranslationProgress;
class TranslationSet;

// moc needs the complete types named in the Q_PROPERTY lines to register them as pointer types;
// Q_MOC_INCLUDE gives moc those headers without making every includer of this header read them. A
// new property's type needs its header listed here as well as a forward declaration above. Types
// held without a property are not listed.
Q_MOC_INCLUDE("state/editing/SetEditor.h")
Q_MOC_INCLUDE("state/exchange/ExchangeController.h")
Q_MOC_INCLUDE("state/files/CloseGuard.h")
Q_MOC_INCLUDE("state/files/LoadController.h")
Q_MOC_INCLUDE("state/files/ReloadController.h")
Q_MOC_INCLUDE("state/files/SaveController.h")
Q_MOC_INCLUDE("state/list/GroupListController.h")
Q_MOC_INCLUDE("state/list/ListKeyboard.h")
Q_MOC_INCLUDE("state/list/ReviewFilter.h")
Q_MOC_INCLUDE("state/list/SearchMatches.h")
Q_MOC_INCLUDE("state/list/SearchState.h")
Q_MOC_INCLUDE("state/list/ToDoNavigator.h")
Q_MOC_INCLUDE("state/notices/Notices.h")
Q_MOC_INCLUDE("state/replace/ReplaceController.h")
Q_MOC_INCLUDE("state/set/TranslationProgress.h")
Q_MOC_INCLUDE("state/set/TranslationSet.h")
Q_MOC_INCLUDE("state/sheets/AddSheetController.h")
Q_MOC_INCLUDE("state/sheets/EditSheetController.h")
Q_MOC_INCLUDE("state/sheets/RenameSheetController.h")
Q_MOC_INCLUDE("state/sheets/SheetFields.h")
Q_MOC_INCLUDE("state/sheets/SheetRouter.h")
Q_MOC_INCLUDE("state/sheets/SourceSaveReview.h")
Q_MOC_INCLUDE("state/view/ColorScheme.h")
Q_MOC_INCLUDE("state/view/GridColumns.h")
Q_MOC_INCLUDE("state/view/ShownLanguages.h")

// The one object the screen sees: the owners of the editor's jobs, each with
// its own typed, notifying properties. It only builds them: each is given
// the owners it follows and connects to them itself. Each part of the
// window receives the owner it needs.
class MyHomePageState : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::TranslationSet *set READ set CONSTANT)
    Q_PROPERTY(tessaly::SetEditor *editor READ editor CONSTANT)
    Q_PROPERTY(tessaly::LoadController *loader READ loader CONSTANT)
    Q_PROPERTY(tessaly::SaveController *saver READ saver CONSTANT)
    Q_PROPERTY(tessaly::CloseGuard *closeGuard READ closeGuard CONSTANT)
    Q_PROPERTY(tessaly::SourceSaveReview *sourceSave READ sourceSave CONSTANT)
    Q_PROPERTY(tessaly::ReloadController *reloader READ reloader CONSTANT)
    Q_PROPERTY(tessaly::SearchState *search READ search CONSTANT)
    Q_PROPERTY(tessaly::ReviewFilter *review READ review CONSTANT)
    Q_PROPERTY(tessaly::TranslationProgress *progress READ progress CONSTANT)
    Q_PROPERTY(tessaly::SheetFields *sheetFields READ sheetFields CONSTANT)
    Q_PROPERTY(tessaly::EditSheetController *editController READ editController CONSTANT)
    Q_PROPERTY(tessaly::AddSheetController *addController READ addController CONSTANT)
    Q_PROPERTY(tessaly::RenameSheetController *renameController READ renameController CONSTANT)
    Q_PROPERTY(tessaly::SheetRouter *sheetRouter READ sheetRouter CONSTANT)
    Q_PROPERTY(tessaly::GroupListController *list READ list CONSTANT)
    Q_PROPERTY(tessaly::ListKeyboard *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(tessaly::ToDoNavigator *toDo READ toDo CONSTANT)
    Q_PROPERTY(tessaly::ReplaceController *replacer READ replacer CONSTANT)
    Q_PROPERTY(tessaly::ShownLanguages *languages READ languages CONSTANT)
    Q_PROPERTY(tessaly::GridColumns *grid READ grid CONSTANT)
    Q_PROPERTY(tessaly::ColorScheme *theme READ theme CONSTANT)
    Q_PROPERTY(tessaly::SearchMatches *matches READ matches CONSTANT)
    Q_PROPERTY(tessaly::ExchangeController *exchange READ exchange CONSTANT)
    Q_PROPERTY(tessaly::Notices *notices READ notices CONSTANT)

public:
    // Builds every owner before the screen can read any of them, which is why each property can be
    // CONSTANT and carry no notify signal.
    explicit MyHomePageState(QObject *parent = nullptr);
    // Defined out of line; the owners, as Qt children, are deleted by the QObject base after it
    // runs.
    ~MyHomePageState() override;

    // Each getter returns the pointer built in the constructor; the object stays owned by this
    // one, so a caller must not delete it or keep it past this object's life.
    TranslationSet *set() const { return m_set; }
    SetEditor *editor() const { return m_editor; }
    LoadController *loader() const { return m_loader; }
    SaveController *saver() const { return m_saver; }
    CloseGuard *closeGuard() const { return m_closeGuard; }
    SourceSaveReview *sourceSave() const { return m_sourceSave; }
    ReloadController *reloader() const { return m_reloader; }
    SearchState *search() const { return m_search; }
    ReviewFilter *review() const { return m_review; }
    TranslationProgress *progress() const { return m_progress; }
    SheetFields *sheetFields() const { return m_sheetFields; }
    EditSheetController *editController() const { return m_editController; }
    AddSheetController *addController() const { return m_addController; }
    RenameSheetController *renameController() const { return m_renameController; }
    SheetRouter *sheetRouter() const { return m_sheetRouter; }
    GroupListController *list() const { return m_list; }
    ListKeyboard *keyboard() const { return m_keyboard; }
    ToDoNavigator *toDo() const { return m_toDo; }
    ReplaceController *replacer() const { return m_replacer; }
    ShownLanguages *languages() const { return m_languages; }
    GridColumns *grid() const { return m_grid; }
    ColorScheme *theme() const { return m_theme; }
    SearchMatches *matches() const { return m_matches; }
    ExchangeController *exchange() const { return m_exchange; }
    Notices *notices() const { return m_notices; }

private:
    // In the order they are built: an owner follows those built before it.
    TranslationSet *m_set;
    ShownLanguages *m_languages;
    GridColumns *m_grid;
    SetEditor *m_editor;
    // Must precede the loader, close guard, source-save review, disk watcher and reloader, each of
    // which is given it.
    SaveController *m_saver;
    LoadController *m_loader;
    CloseGuard *m_closeGuard;
    SourceSaveReview *m_sourceSave;
    // Given to no other owner and read by no getter; it works only through the connections it
    // makes itself.
    DiskWatcher *m_watcher;
    ReloadController *m_reloader;
    ColorScheme *m_theme;
    SearchState *m_search;
    SheetFields *m_sheetFields;
    EditSheetController *m_editController;
    AddSheetController *m_addController;
    RenameSheetController *m_renameController;
    ReviewFilter *m_review;
    TranslationProgress *m_progress;
    // Must precede the keyboard, the to-do navigator, the search matches and the string reveal;
    // the matches are built from m_list->model(), a call that would read an unbuilt member if the
    // list were declared after them.
    GroupListController *m_list;
    ListKeyboard *m_keyboard;
    ToDoNavigator *m_toDo;
    ReplaceController *m_replacer;
    SearchMatches *m_matches;
    // Built with ColumnWidthMemory::defaultSettingsPath() and held without a getter.
    ColumnWidthMemory *m_widthMemory;
    ExchangeController *m_exchange;
    StringReveal *m_reveal;
    // Follows the seven owners it routes between, from the edit controller to the saver, so it
    // stays near the end.
    SheetRouter *m_sheetRouter;
    // Last, because it follows eleven owners declared above it.
    Notices *m_notices;
};

}  // namespace tessaly
