#pragma once

#include "document/JsonObject.h"
#include "state/GroupListModel.h"
#include "fileset/PickedFile.h"
#include "state/GridColumns.h"
#include "state/ScrollPosition.h"
#include "state/TextController.h"
#include "state/ValueRowsModel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

struct LoadedFileSet;

// Everything the editor knows: the open file set with its documents, the
// per-file lists the screen is drawn from, the screen's flags, the text
// controllers of the fields and the palette. Every operation changes the
// fields first and then calls rebuild() once, which notifies what changed.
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
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY searchModeChanged)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool fileSetOpen READ fileSetOpen NOTIFY filesChanged)
    Q_PROPERTY(QStringList filePaths READ filePaths NOTIFY filesChanged)
    Q_PROPERTY(QList<tessaly::TextController *> valueControllers READ valueControllers NOTIFY valueControllersChanged)
    Q_PROPERTY(QStringList fileNames READ fileNames NOTIFY fileNamesChanged)
    Q_PROPERTY(bool hasFileNames READ hasFileNames NOTIFY fileNamesChanged)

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

    // The main screen's grid and colours.
    Q_PROPERTY(tessaly::GroupListModel *groupList READ groupList CONSTANT)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY filesChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY cellWidthChanged)
    Q_PROPERTY(tessaly::GridColumns *gridColumns READ gridColumns CONSTANT)
    Q_PROPERTY(QColor screenBackground READ screenBackground NOTIFY darkModeChanged)
    Q_PROPERTY(QColor accent200 READ accent200 NOTIFY darkModeChanged)
    Q_PROPERTY(QColor columnBarColor READ columnBarColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor darkModeLabelColor READ darkModeLabelColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor stripColor READ stripColor NOTIFY stripColorChanged)

public:
    static inline const QString SEARCH_NONE = QStringLiteral("---**");

    enum SheetKind { EditString, AddGroup, AddString, Download };
    Q_ENUM(SheetKind)

    // How long after "Save changes" the set is marked as changed.
    static constexpr int saveMarkDelayMs = 500;

    explicit MyHomePageState(QObject *parent = nullptr);
    ~MyHomePageState() override;

    QColor accentLight() const;
    QColor accentDark() const;
    QColor buttonLight() const;
    QColor panelLight() const;
    QColor panelDark() const;
    QColor unsavedDark() const;

    TextController *groupKeyController() const { return m_groupKeyController; }
    TextController *stringKeyController() const { return m_stringKeyController; }
    TextController *searchController() const { return m_searchController; }
    ScrollPosition *groupScrollController() const { return m_groupScrollController; }

    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    bool searchMode() const { return m_searchMode; }
    bool darkMode() const { return m_darkMode; }
    QString searchText() const { return m_searchText; }

    const std::optional<FileSet> &files() const { return m_files; }
    bool fileSetOpen() const { return m_files.has_value(); }
    QStringList filePaths() const;
    QList<TextController *> valueControllers() const { return m_valueControllers.value_or(QList<TextController *>{}); }
    bool hasValueControllers() const { return m_valueControllers.has_value(); }
    QStringList fileNames() const { return m_fileNames.value_or(QStringList{}); }
    bool hasFileNames() const { return m_fileNames.has_value(); }
    // The decoded files, or null while nothing is open.
    std::vector<Document> *documents() const { return m_documents.get(); }
    const std::optional<std::vector<bool>> &groupExpanded() const { return m_groupExpanded; }

    QColor accent() const;
    QColor buttonBackground() const;
    QColor panelBackground() const;
    Q_INVOKABLE static QColor withAlpha200(const QColor &colour);

    bool loading() const { return m_loading; }
    bool saving() const { return m_saving; }
    QString loadProgress() const { return m_loadProgress; }
    bool openEnabled() const { return !m_files.has_value() && !m_loading; }
    bool saveEnabled() const { return m_hasUnsavedChanges && !m_saving; }
    bool resetEnabled() const { return m_files.has_value(); }
    bool searchEnabled() const { return m_files.has_value(); }
    bool addLanguageEnabled() const { return m_files.has_value() && !m_loading && !m_saving; }

    // Toolbar handlers.
    Q_INVOKABLE void open();
    // Opens the given files through the same load path as files picked in
    // the dialog: from the command line or dropped onto the window.
    Q_INVOKABLE void openFiles(const QStringList &paths);
    // Opens the files the editor was started with, if any.
    Q_INVOKABLE void openLaunchFiles();
    // Opens files dropped onto the window; only local files can be read.
    Q_INVOKABLE void openUrls(const QList<QUrl> &urls);
    // Ctrl+F: turns search on, or focuses the search field when it is on.
    Q_INVOKABLE void findShortcut();
    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void toggleDarkMode();
    // "+ lang": files picked in the open dialog join the set as new columns
    // when each passes the load's check against file 0; else nothing changes.
    Q_INVOKABLE void addLanguage();

    // Reads, decodes and checks `files`, then opens the set or drops it with a message.
    void loadData();

    // The group list creates a group's flag when it first builds its entry.
    // Asks for no rebuild.
    Q_INVOKABLE void ensureGroupFlag(int groupIndex);
    Q_INVOKABLE bool isGroupExpanded(int groupIndex) const;
    // How many groups have their flag: those the group list has built so far.
    Q_INVOKABLE int groupFlagCount() const { return m_groupExpanded ? int(m_groupExpanded->size()) : 0; }

    // The main screen.
    GroupListModel *groupList() const { return m_groupList; }
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    // The key column and one column per file; none while nothing is open.
    int columnCount() const;
    // The width of every grid column, so the strip heads the rows' cells.
    double cellWidth() const;
    GridColumns *gridColumns() const { return m_gridColumns; }
    QColor screenBackground() const;
    QColor accent200() const;
    // The bars that open the file columns of the strip and the rows.
    QColor columnBarColor() const;
    QColor darkModeLabelColor() const;
    QColor stripColor() const;
    // A string row's background: red when the search is on and the key or
    // one of the texts the row shows holds the search text, ignoring case.
    Q_INVOKABLE QColor getRowColor(const QString &stringKey, const QStringList &texts) const;
    Q_INVOKABLE QString groupKey(int groupIndex) const;
    // The group's header or strip was tapped: its flag flips.
    Q_INVOKABLE void toggleGroup(int groupIndex);
    // Removes the string from the group in every document and marks the set
    // as changed. The group list notifies the removed row itself; it is not
    // laid out afresh, as documentsChanged() would have it.
    Q_INVOKABLE void deleteItem(const QString &groupKey, const QString &stringKey);

    // The floating "+": an empty group key, then the add sheet for a group.
    Q_INVOKABLE void openAddGroupSheet();
    // "+ String" of a group: its key in the group key field, then the add
    // sheet for a string in it. Asks for no rebuild.
    Q_INVOKABLE void openAddStringSheet(int groupIndex);
    // The sheet openers: each returns at once, the screen shows the sheet.
    Q_INVOKABLE void rowAddNewGroupOrString(int groupIndex);  // -1: a new group
    Q_INVOKABLE void editItemDialog(int groupIndex, const QString &stringKey);
    Q_INVOKABLE void downloadDialog();

    ValueRowsModel *valueRows() const { return m_valueRows; }
    QString sheetGroupKey() const { return m_sheet.groupKey; }
    QString sheetStringKey() const { return m_sheet.stringKey; }
    bool addStringMode() const { return m_sheet.kind == AddString; }
    // Empties the string key field and every value field; the group key field stays.
    Q_INVOKABLE void clearEditTexts();
    // "Save changes" of the edit sheet: the value fields' texts go into the
    // documents at once; saveMarkDelayMs later the set is marked as changed,
    // provided the same set is still open.
    Q_INVOKABLE void saveChanges();
    // "Add" of the add sheet: adds the group or the string in every document,
    // or says why not and changes nothing.
    Q_INVOKABLE void addGroupOrString();
    // Counts the file sets opened and dropped: a continuation started for one
    // set can tell whether that set is still open.
    quint64 fileSetSerial() const { return m_fileSetSerial; }

    // For tests and tools: opens documents made in code as if read from the
    // given paths (one document per path), without reading anything.
    void openDocuments(const QStringList &paths, std::vector<Document> documents);

signals:
    void hasUnsavedChangesChanged();
    void searchModeChanged();
    void darkModeChanged();
    void searchTextChanged();
    void filesChanged();
    void valueControllersChanged();
    void fileNamesChanged();
    void documentsChanged();
    void groupExpandedChanged();
    void busyChanged();
    void loadProgressChanged();
    void enablingChanged();
    // One per rebuild, after the notifications of the fields that changed.
    void rebuilt();
    // A transient message for the message bar.
    void messageShown(const QString &text);
    // The search field should take the keyboard focus.
    void searchFocusRequested();
    // The load of an open ended: the set is open, or nothing is.
    void loadFinished();
    // A "+ lang" ended: the files joined, or the set stayed as it was.
    void addLanguageFinished();
    // A save ended; error is empty when every file was written.
    void saveFinished(const QString &error);
    void windowWidthChanged();
    void cellWidthChanged();
    void stripColorChanged();
    // A sheet is to open over the screen; groupIndex and stringKey say for
    // which string or group, where the kind needs them.
    void sheetRequested(tessaly::MyHomePageState::SheetKind kind, int groupIndex, const QString &stringKey);
    void sheetChanged();

protected:
    // Notifies the fields changed since the last rebuild, then rebuilt().
    void rebuild();
    void markDocumentsChanged();
    void markGroupExpandedChanged();
    void showMessage(const QString &text);

private:
    struct Notified;
    // What the last opened sheet is for.
    struct SheetTarget {
        SheetKind kind = Download;
        int groupIndex = -1;
        QString groupKey;
        QString stringKey;
    };
    using FileReader = LoadedFileSet (*)(const QStringList &, const std::function<void(int, int)> &);

    void onSearchEdited(const QString &text);
    void startLoad(const QStringList &paths);
    // Shows the open dialog, with "open" and "+ lang" disabled until `picked` ends the load.
    void pickFiles(void (MyHomePageState::*picked)(const QStringList &paths));
    // Runs `read` on a worker thread, showing progress for large files, then
    // `done` on this thread.
    void readInBackground(const QStringList &paths, FileReader read, std::function<void(LoadedFileSet)> done);
    void startAddLanguage(const QStringList &paths);
    void joinLanguages(const QStringList &paths, LoadedFileSet read, quint64 serial);
    // Shows the message, if any, and ends the "+ lang" load; writes the
    // check's closing line after the rebuild when the check ran.
    void endAddLanguage(const QString &message, bool checkRan = false);
    void setSheet(SheetTarget target);
    QStringList valueTexts() const;
    void applyLoaded(LoadedFileSet loaded);
    void dropFileSet();
    void releaseValueControllers();
    void setLoadProgress(int index, int count);

    TextController *m_groupKeyController;
    TextController *m_stringKeyController;
    TextController *m_searchController;
    ScrollPosition *m_groupScrollController;
    bool m_hasUnsavedChanges = false;
    bool m_searchMode = false;
    bool m_darkMode = true;
    QString m_searchText = SEARCH_NONE;
    std::optional<FileSet> m_files;
    std::optional<QList<TextController *>> m_valueControllers;
    std::optional<QStringList> m_fileNames;
    std::shared_ptr<std::vector<Document>> m_documents;
    std::optional<std::vector<bool>> m_groupExpanded;

    bool m_loading = false;
    bool m_saving = false;
    QString m_loadProgress;
    // Counts document changes, so a save clears the mark only when nothing
    // changed while it ran.
    quint64 m_documentRevision = 0;
    bool m_documentsDirty = false;
    bool m_groupExpandedDirty = false;
    std::unique_ptr<Notified> m_notified;
    SheetTarget m_sheet;
    quint64 m_fileSetSerial = 0;
    ValueRowsModel *m_valueRows;

    void reloadGroupList();

    GroupListModel *m_groupList;
    GridColumns *m_gridColumns;
    double m_windowWidth = 0;
};

}  // namespace tessaly
