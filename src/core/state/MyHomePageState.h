#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"
#include "state/GridColumns.h"
#include "state/GroupListModel.h"
#include "state/ScrollPosition.h"
#include "state/SheetController.h"
#include "state/TextController.h"
#include "state/ValueRowsModel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class ColorScheme;
class DocumentCommand;
class DocumentEditor;
class GroupListController;
class LoadController;
class OpenFileSet;
class ReviewFilter;
class TranslationProgress;
class ListKeyboard;
class SaveController;
class SearchState;

// The one object the screen sees: every field and operation of the editor
// under its own name. It owns no rule of its own beyond which control is
// enabled when; each job lives in a small class behind it (the open set,
// loading, saving, the sheets, the search, the group flags and the
// colours), which it wires together and forwards to. Each operation ends in
// rebuilt(), after the fields it changed have notified.
class MyHomePageState : public QObject {
    Q_OBJECT

    Q_PROPERTY(QColor accentLight READ accentLight CONSTANT)
    Q_PROPERTY(QColor accentDark READ accentDark CONSTANT)
    Q_PROPERTY(QColor buttonLight READ buttonLight CONSTANT)
    Q_PROPERTY(QColor panelLight READ panelLight CONSTANT)
    Q_PROPERTY(QColor panelDark READ panelDark CONSTANT)
    Q_PROPERTY(QColor unsavedDark READ unsavedDark CONSTANT)
    Q_PROPERTY(tessaly::TextController *groupKeyController READ groupKeyController CONSTANT)
    Q_PROPERTY(tessaly::TextController *stringKeyController READ stringKeyController CONSTANT)
    Q_PROPERTY(tessaly::TextController *searchController READ searchController CONSTANT)
    Q_PROPERTY(tessaly::ScrollPosition *groupScrollController READ groupScrollController CONSTANT)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY hasUnsavedChangesChanged)
    Q_PROPERTY(bool modified READ isModified NOTIFY modifiedChanged)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY searchModeChanged)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool fileSetOpen READ fileSetOpen NOTIFY filesChanged)
    Q_PROPERTY(QStringList filePaths READ filePaths NOTIFY filesChanged)
    Q_PROPERTY(QList<tessaly::TextController *> valueControllers READ valueControllers NOTIFY filesChanged)
    Q_PROPERTY(QStringList fileNames READ fileNames NOTIFY filesChanged)
    Q_PROPERTY(bool hasFileNames READ hasFileNames NOTIFY filesChanged)

    Q_PROPERTY(QColor accent READ accent NOTIFY darkModeChanged)
    Q_PROPERTY(QColor buttonBackground READ buttonBackground NOTIFY darkModeChanged)
    Q_PROPERTY(QColor panelBackground READ panelBackground NOTIFY darkModeChanged)

    Q_PROPERTY(bool loading READ loading NOTIFY busyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(QString loadProgress READ loadProgress NOTIFY loadProgressChanged)
    Q_PROPERTY(bool openEnabled READ openEnabled NOTIFY enablingChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY enablingChanged)
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY enablingChanged)
    Q_PROPERTY(bool searchEnabled READ searchEnabled NOTIFY enablingChanged)
    Q_PROPERTY(bool addLanguageEnabled READ addLanguageEnabled NOTIFY enablingChanged)

    // The sheets: what the last opened one is for, and its value rows.
    Q_PROPERTY(tessaly::ValueRowsModel *valueRows READ valueRows CONSTANT)
    Q_PROPERTY(QString sheetGroupKey READ sheetGroupKey NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetStringKey READ sheetStringKey NOTIFY sheetChanged)
    Q_PROPERTY(bool addStringMode READ addStringMode NOTIFY sheetChanged)
    Q_PROPERTY(bool renameGroupMode READ renameGroupMode NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetParentKeys READ sheetParentKeys NOTIFY sheetChanged)

    // What is left to translate: the "missing" toggle and each file's share of the source.
    Q_PROPERTY(QString reviewLabel READ reviewLabel NOTIFY reviewChanged)
    Q_PROPERTY(bool reviewing READ reviewing NOTIFY reviewChanged)
    Q_PROPERTY(int reviewedRowCount READ reviewedRowCount NOTIFY reviewChanged)
    Q_PROPERTY(QStringList fileProgress READ fileProgress NOTIFY fileProgressChanged)

    // The history of changes to the documents.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

    // The main screen's grid and colours.
    Q_PROPERTY(tessaly::GroupListModel *groupList READ groupList CONSTANT)
    Q_PROPERTY(tessaly::GridColumns *gridColumns READ gridColumns CONSTANT)
    Q_PROPERTY(tessaly::ListKeyboard *listKeyboard READ listKeyboard CONSTANT)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY filesChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY cellWidthChanged)
    Q_PROPERTY(QColor screenBackground READ screenBackground NOTIFY darkModeChanged)
    Q_PROPERTY(QColor accent200 READ accent200 NOTIFY darkModeChanged)
    Q_PROPERTY(QColor columnBarColor READ columnBarColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor darkModeLabelColor READ darkModeLabelColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor stripColor READ stripColor NOTIFY stripColorChanged)

public:
    static inline const QString SEARCH_NONE = QStringLiteral("---**");
    using SheetKind = SheetController::SheetKind;
    static constexpr int saveMarkDelayMs = SheetController::saveMarkDelayMs;

    explicit MyHomePageState(QObject *parent = nullptr);
    ~MyHomePageState() override;

    QColor accentLight() const;
    QColor accentDark() const;
    QColor buttonLight() const;
    QColor panelLight() const;
    QColor panelDark() const;
    QColor unsavedDark() const;

    TextController *groupKeyController() const;
    TextController *stringKeyController() const;
    TextController *searchController() const;
    ScrollPosition *groupScrollController() const;

    // The mark the screen shows; it may follow an edit a moment later.
    bool hasUnsavedChanges() const;
    // Whether any change is not saved yet: what closing the window asks.
    bool isModified() const;
    bool searchMode() const;
    bool darkMode() const;
    QString searchText() const;

    const std::optional<FileSet> &files() const;
    bool fileSetOpen() const;
    QStringList filePaths() const;
    QList<TextController *> valueControllers() const;
    bool hasValueControllers() const;
    QStringList fileNames() const;
    bool hasFileNames() const;
    // The decoded files, or null while nothing is open.
    std::vector<Document> *documents() const;
    const std::optional<std::vector<bool>> &groupExpanded() const;

    QColor accent() const;
    QColor buttonBackground() const;
    QColor panelBackground() const;
    Q_INVOKABLE static QColor withAlpha200(const QColor &colour);

    bool loading() const;
    bool saving() const;
    QString loadProgress() const;
    bool openEnabled() const { return !fileSetOpen() && !loading(); }
    bool saveEnabled() const { return hasUnsavedChanges() && !saving(); }
    bool resetEnabled() const { return fileSetOpen(); }
    bool searchEnabled() const { return fileSetOpen(); }
    bool addLanguageEnabled() const { return fileSetOpen() && !loading() && !saving(); }

    // Toolbar handlers.
    Q_INVOKABLE void open();
    // Opens the given files through the same load path as files picked in
    // the dialog: from the command line or dropped onto the window.
    Q_INVOKABLE void openFiles(const QStringList &paths);
    void openFileSet(const FileSet &files);
    // After a set was refused because its groups differ by position: opens
    // it again with its groups matched by key.
    Q_INVOKABLE void openAnyway();
    // Opens the files the editor was started with, if any.
    Q_INVOKABLE void openLaunchFiles();
    // Opens files dropped onto the window; only local files can be read.
    Q_INVOKABLE void openUrls(const QList<QUrl> &urls);
    // Ctrl+F: turns search on if it is off; either way the search field takes the keyboard.
    Q_INVOKABLE void findShortcut();
    // Saves every document when any change is unsaved.
    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void toggleDarkMode();
    // "+ lang": files picked in the open dialog join the set as new columns
    // when each passes the load's check against file 0; else nothing changes.
    Q_INVOKABLE void addLanguage();

    // The group list creates a group's flag when it first builds one of its
    // rows. Asks for no rebuild.
    Q_INVOKABLE void ensureGroupFlag(int groupIndex);
    Q_INVOKABLE bool isGroupExpanded(int groupIndex) const;
    // How many groups have their flag: those the group list has built so far.
    Q_INVOKABLE int groupFlagCount() const;

    // The main screen.
    GroupListModel *groupList() const;
    GridColumns *gridColumns() const { return m_gridColumns; }
    ListKeyboard *listKeyboard() const { return m_keyboard; }
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    // The key column and one column per file; none while nothing is open.
    int columnCount() const;
    // The width of every grid column, so the strip heads the rows' cells.
    double cellWidth() const;
    QColor screenBackground() const;
    QColor accent200() const;
    QColor columnBarColor() const;
    QColor darkModeLabelColor() const;
    QColor stripColor() const;
    // A string row's background: red when the search is on and the key or
    // one of the texts the row shows holds the search text, ignoring case.
    Q_INVOKABLE QColor getRowColor(const QString &stringKey, const QStringList &texts) const;
    Q_INVOKABLE QString groupKey(int groupIndex) const;
    // The group's header or strip was tapped: its flag flips.
    Q_INVOKABLE void toggleGroup(int groupIndex);
    // Removes the string from the group in every document and marks the set as changed.
    Q_INVOKABLE void deleteItem(const QString &groupKey, const QString &stringKey);
    // The same for a string given by its keys under the group, nested ones too.
    Q_INVOKABLE void deleteString(int groupIndex, const QStringList &path);

    // The sheets; see SheetController.
    Q_INVOKABLE void openAddGroupSheet();
    Q_INVOKABLE void openAddStringSheet(int groupIndex);  // asks for no rebuild
    Q_INVOKABLE void rowAddNewGroupOrString(int groupIndex);  // -1: a new group
    Q_INVOKABLE void editItemDialog(int groupIndex, const QString &stringKey);
    Q_INVOKABLE void editString(int groupIndex, const QStringList &path);
    Q_INVOKABLE void downloadDialog();
    ValueRowsModel *valueRows() const;
    QString sheetGroupKey() const;
    QString sheetStringKey() const;
    bool addStringMode() const;
    bool renameGroupMode() const;
    QString sheetParentKeys() const;
    // A string row's "Duplicate": the add sheet filled in with its texts.
    Q_INVOKABLE void duplicateString(int groupIndex, const QStringList &path);
    // A group header's rename: the group key field, to type another key.
    Q_INVOKABLE void openRenameGroupSheet(int groupIndex);
    Q_INVOKABLE void clearEditTexts();
    // False when refused (the reason is shown): the sheet stays open.
    Q_INVOKABLE bool saveChanges();
    Q_INVOKABLE void addGroupOrString();

    // "missing": off, then only the strings left to translate, then those
    // and the ones whose placeholders differ, then off again. Combines with
    // a typed search: a row shows when it passes both.
    Q_INVOKABLE void toggleMissing();
    QString reviewLabel() const;
    bool reviewing() const;
    int reviewedRowCount() const;
    QStringList fileProgress() const;
    // How a text's placeholders differ from its source's, for the edit sheet; empty when they agree.
    Q_INVOKABLE QString placeholderNote(const QString &source, const QString &text) const;

    // Undo and redo: each shows what it did and brings the row it changed into view.
    bool canUndo() const;
    bool canRedo() const;
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // For tests and tools: opens documents made in code as if read from the
    // given paths (one document per path), without reading anything.
    void openDocuments(const QStringList &paths, std::vector<Document> documents);

signals:
    void hasUnsavedChangesChanged();
    void modifiedChanged();
    void searchModeChanged();
    void darkModeChanged();
    void searchTextChanged();
    void filesChanged();
    void busyChanged();
    void loadProgressChanged();
    void enablingChanged();
    // One per operation, after the notifications of the fields that changed.
    void rebuilt();
    // A transient message for the message bar.
    void messageShown(const QString &text);
    // The search field should take the keyboard focus.
    void searchFocusRequested();
    // The load of an open ended: the set is open, or nothing is.
    void loadFinished();
    // The message just shown refused a set that openAnyway() can open.
    void openAnywayOffered();
    // A "+ lang" ended: the files joined, or the set stayed as it was.
    void addLanguageFinished();
    // A save ended; error is empty when every file was written.
    void saveFinished(const QString &error);
    void windowWidthChanged();
    void cellWidthChanged();
    void stripColorChanged();
    // A sheet is to open over the screen; groupIndex and stringKey say for
    // which string or group, where the kind needs them.
    void sheetRequested(tessaly::SheetController::SheetKind kind, int groupIndex, const QString &stringKey);
    void sheetChanged();
    void historyChanged();
    void reviewChanged();
    void fileProgressChanged();
    // The list should show this row: an undo or redo changed it.
    void rowRevealRequested(int row);

private:
    void rebuild() { emit rebuilt(); }
    void showUndone(const QString &verb, const DocumentCommand *command);
    void connectParts();

    OpenFileSet *m_set;
    ColorScheme *m_colors;
    SearchState *m_search;
    ReviewFilter *m_review;
    GroupListController *m_list;
    std::unique_ptr<DocumentEditor> m_editor;
    LoadController *m_loader;
    SaveController *m_saver;
    SheetController *m_sheets;
    GridColumns *m_gridColumns;
    TranslationProgress *m_progress;
    ListKeyboard *m_keyboard;
    double m_windowWidth = 0;
};

}  // namespace tessaly
