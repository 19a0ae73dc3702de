#pragma once

#include "document/KeyPath.h"
#include "edit/StringEdits.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaly {

class DocumentEditor;
class OpenFileSet;
class TextController;
class ValueRowsModel;

// The sheets over the screen: which one was opened last and for which group
// or string, the key fields and value rows they show, and what their buttons
// do: "Save changes" of the edit sheet and "Add" of the add sheet.
class SheetController : public QObject {
    Q_OBJECT

public:
    enum SheetKind { EditString, AddGroup, AddString, Download, RenameGroup };
    Q_ENUM(SheetKind)

    // How long after "Save changes" the set is marked as changed.
    static constexpr int saveMarkDelayMs = 500;

    SheetController(OpenFileSet *set, DocumentEditor *editor, QObject *parent = nullptr);

    TextController *groupKeyController() const { return m_groupKeyController; }
    TextController *stringKeyController() const { return m_stringKeyController; }
    ValueRowsModel *valueRows() const { return m_valueRows; }
    SheetKind kind() const { return m_kind; }
    QString groupKey() const { return m_groupKey; }
    // The edited string's keys as the screen shows them.
    QString stringKey() const { return displayPath(m_path); }
    // The keys of the objects the edited (or added) string stands in, as
    // the screen shows them before its own key field; empty for none.
    QString parentKeys() const;

    // The floating "+": an empty group key, then the add sheet for a group.
    void openAddGroupSheet();
    // "+ String" of a group: its key in the group key field, then the add sheet for a string in it.
    void openAddStringSheet(int groupIndex);
    // The add sheet with empty fields; a group index for a string in that group, -1 for a new group.
    void rowAddNewGroupOrString(int groupIndex);
    // The edit sheet, each value field holding its file's stored text and
    // the string key field its own key.
    void editItemDialog(int groupIndex, const KeyPath &path);
    // The add sheet for a string beside this one, filled in with its texts
    // and its key with " copy" appended.
    void duplicateString(int groupIndex, const KeyPath &path);
    // The add sheet's group key field, to give the group another key.
    void openRenameGroupSheet(int groupIndex);
    void downloadDialog();
    // Empties the string key field and every value field; the group key field stays.
    void clearEditTexts();
    // "Save changes" of the edit sheet: the value fields' texts go into the
    // documents at once, with the string renamed where another key was typed;
    // saveMarkDelayMs later the mark shows, if the same set is still open.
    // Of the rename sheet: the group takes the typed key. False, with the
    // reason shown, when refused: the sheet stays open.
    bool saveChanges();
    // "Add": adds the group or the string in every document, or says why not.
    void addGroupOrString();

signals:
    // A sheet is to open over the screen.
    void sheetRequested(tessaly::SheetController::SheetKind kind, int groupIndex, const QString &stringKey);
    void sheetChanged();
    void messageShown(const QString &text);
    // The mark of a "Save changes" is due: the screen shows it now.
    void delayedMarkShown();

private:
    void request(SheetKind kind, int groupIndex, const QString &groupKey, const KeyPath &path);
    QStringList valueTexts() const;
    // One text field for each file of the open set, none without one.
    QList<TextController *> valueControllers() const;
    // The fields' texts into the value fields, in file order; with
    // editableOnly, only those of values that can be edited.
    void fillValueTexts(const std::vector<EditField> &fields, bool editableOnly);
    // Files joined the set: an open edit sheet shows their values too, so
    // "Save changes" never stores an empty field over a text.
    void onFilesJoined(int count);

    OpenFileSet *m_set;
    DocumentEditor *m_editor;
    TextController *m_groupKeyController;
    TextController *m_stringKeyController;
    ValueRowsModel *m_valueRows;
    SheetKind m_kind = Download;
    int m_groupIndex = -1;
    QString m_groupKey;
    KeyPath m_path;
};

}  // namespace tessaly
