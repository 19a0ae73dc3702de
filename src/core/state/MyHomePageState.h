#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaly {

class CloseGuard;
class ColumnWidthMemory;
class DiskWatcher;
class ExchangeController;
class ColorScheme;
class GridColumns;
class GroupListController;
class ListKeyboard;
class LoadController;
class ReplaceController;
class ReloadController;
class ReviewFilter;
class SaveController;
class SearchMatches;
class SearchState;
class SetEditor;
class SheetController;
class SourceSaveReview;
class ShownLanguages;
class ToDoNavigator;
class TranslationProgress;
class TranslationSet;

Q_MOC_INCLUDE("state/exchange/ExchangeController.h")
Q_MOC_INCLUDE("state/list/GroupListController.h")
Q_MOC_INCLUDE("state/list/ListKeyboard.h")
Q_MOC_INCLUDE("state/list/ReviewFilter.h")
Q_MOC_INCLUDE("state/replace/ReplaceController.h")
Q_MOC_INCLUDE("state/list/SearchMatches.h")
Q_MOC_INCLUDE("state/list/SearchState.h")
Q_MOC_INCLUDE("state/list/ToDoNavigator.h")
Q_MOC_INCLUDE("state/files/CloseGuard.h")
Q_MOC_INCLUDE("state/files/LoadController.h")
Q_MOC_INCLUDE("state/files/ReloadController.h")
Q_MOC_INCLUDE("state/files/SaveController.h")
Q_MOC_INCLUDE("state/editing/SetEditor.h")
Q_MOC_INCLUDE("state/set/TranslationProgress.h")
Q_MOC_INCLUDE("state/set/TranslationSet.h")
Q_MOC_INCLUDE("state/sheets/SheetController.h")
Q_MOC_INCLUDE("state/sheets/SourceSaveReview.h")
Q_MOC_INCLUDE("state/view/ColorScheme.h")
Q_MOC_INCLUDE("state/view/GridColumns.h")
Q_MOC_INCLUDE("state/view/ShownLanguages.h")

// The one object the screen sees: the owners of the editor's jobs, each with
// its own typed, notifying properties, which it builds and wires together.
// It holds no rule of its own; each part of the window receives the owner
// it needs. The names the editor's fields and operations go by are reached
// on their owners (set.files, search.searchMode, theme.darkMode ...); the
// few the whole editor is known by are forwarded here.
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
    Q_PROPERTY(tessaly::SheetController *sheets READ sheets CONSTANT)
    Q_PROPERTY(tessaly::GroupListController *list READ list CONSTANT)
    Q_PROPERTY(tessaly::ListKeyboard *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(tessaly::ToDoNavigator *toDo READ toDo CONSTANT)
    Q_PROPERTY(tessaly::ReplaceController *replacer READ replacer CONSTANT)
    Q_PROPERTY(tessaly::ShownLanguages *languages READ languages CONSTANT)
    Q_PROPERTY(tessaly::GridColumns *grid READ grid CONSTANT)
    Q_PROPERTY(tessaly::ColorScheme *theme READ theme CONSTANT)
    Q_PROPERTY(tessaly::SearchMatches *matches READ matches CONSTANT)
    Q_PROPERTY(tessaly::ExchangeController *exchange READ exchange CONSTANT)

public:
    explicit MyHomePageState(QObject *parent = nullptr);
    ~MyHomePageState() override;

    TranslationSet *set() const { return m_set; }
    SetEditor *editor() const { return m_editor; }
    LoadController *loader() const { return m_loader; }
    SaveController *saver() const { return m_saver; }
    CloseGuard *closeGuard() const { return m_closeGuard; }
    SourceSaveReview *sourceSave() const { return m_sourceSave; }
    DiskWatcher *watcher() const { return m_watcher; }
    ReloadController *reloader() const { return m_reloader; }
    SearchState *search() const { return m_search; }
    ReviewFilter *review() const { return m_review; }
    TranslationProgress *progress() const { return m_progress; }
    SheetController *sheets() const { return m_sheets; }
    GroupListController *list() const { return m_list; }
    ListKeyboard *keyboard() const { return m_keyboard; }
    ToDoNavigator *toDo() const { return m_toDo; }
    ReplaceController *replacer() const { return m_replacer; }
    ShownLanguages *languages() const { return m_languages; }
    GridColumns *grid() const { return m_grid; }
    ColorScheme *theme() const { return m_theme; }
    SearchMatches *matches() const { return m_matches; }
    ExchangeController *exchange() const { return m_exchange; }

    const std::optional<FileSet> &files() const;
    // The decoded files, or null while nothing is open.
    const std::vector<Document> *documents() const;
    bool hasUnsavedChanges() const;
    bool searchMode() const;
    bool darkMode() const;

    // "reset": nothing open afterwards and search off; nothing is written.
    // The close guard asks first when there is unsaved work.
    Q_INVOKABLE void reset();
    // A string is given by its section's place in the grid and its path there.
    Q_INVOKABLE void deleteItem(int groupIndex, const QStringList &path);
    Q_INVOKABLE void editItemDialog(int groupIndex, const QStringList &path);

signals:
    // A transient message for the message bar, from whichever owner has one.
    void messageShown(const QString &text);

private:
    void connectParts();

    TranslationSet *m_set;
    SetEditor *m_editor;
    SaveController *m_saver;
    LoadController *m_loader;
    CloseGuard *m_closeGuard;
    SourceSaveReview *m_sourceSave;
    DiskWatcher *m_watcher;
    ReloadController *m_reloader;
    ColorScheme *m_theme;
    SearchState *m_search;
    ReviewFilter *m_review;
    TranslationProgress *m_progress;
    SheetController *m_sheets;
    GroupListController *m_list;
    ListKeyboard *m_keyboard;
    ShownLanguages *m_languages;
    GridColumns *m_grid;
    ToDoNavigator *m_toDo;
    ReplaceController *m_replacer;
    SearchMatches *m_matches;
    ColumnWidthMemory *m_widthMemory;
    ExchangeController *m_exchange;
};

}  // namespace tessaly
