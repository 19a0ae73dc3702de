#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace tessaly {

class GroupListController;
class GroupListModel;
class SetEditor;
class EditSheetController;

// The group list's current row and what the keys do with it. Up and Down
// move it a row, Page Up and Page Down a screenful, Home and End to the
// ends; Left collapses the current row's group (the row moves to its
// header), Right expands it; Enter toggles a group at its header or strip
// and opens a string's edit sheet; Delete deletes the current string, the
// Menu key asks for the row's context menu. The row follows the list: rows
// inserted or removed before it keep it on the same row, and a removed
// current row hands over to the row that takes its place.
class ListKeyboard : public QObject {
    Q_OBJECT
    // -1 while the list has none (no set open, or no key pressed yet).
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged)

public:
    // The list's groups open and close, the edit sheet edits, the editor deletes.
    ListKeyboard(GroupListController *list, EditSheetController *edit, SetEditor *editor, QObject *parent = nullptr);

    int currentRow() const { return m_row; }
    void setCurrentRow(int row);

    // A key pressed while the list has the focus, and how many rows a screen
    // holds. Whether the key was used.
    Q_INVOKABLE bool keyPressed(int key, int modifiers, int pageRows);

signals:
    void currentRowChanged();
    // The Menu key (or Shift+F10) on a row: its context menu is due.
    void contextMenuRequested(int row);

private:
    struct Row {
        int kind = -1;
        int groupIndex = -1;
        bool expanded = false;
        QStringList path;
    };

    Row rowAt(int row) const;
    int rowCount() const;
    // Where a key that moves the current row takes it; none for other keys.
    std::optional<int> moveTarget(int key, int pageRows) const;
    // Moves to row, kept within the list.
    void moveTo(int row);
    void followInserted(int first, int last);
    void followRemoved(int first, int last);
    void followReset();
    // Left or Right: the current row's group collapses or expands.
    bool setGroupOpen(bool open);

    GroupListController *m_list;
    EditSheetController *m_edit;
    SetEditor *m_editor;
    const GroupListModel *m_rows;
    int m_row = -1;
};

}  // namespace tessaly
