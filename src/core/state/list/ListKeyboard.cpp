/*
 * Keeps the group list's current row and turns key presses into moves of that row or into actions
 * on it. keyPressed first screens the modifiers, then asks moveTarget whether the key moves the
 * row, and moveTo clamps the target into the list. Other keys read the current row's kind, group
 * and path through rowAt and hand them to the list controller, the edit sheet or the editor. The
 * row index is held only here, so the model's insert, remove and reset signals are followed to
 * keep it on the same row as rows shift around it.
 */
#include "state/list/ListKeyboard.h"

#include "state/editing/SetEditor.h"
#include "state/list/GroupListController.h"
#include "state/list/GroupListModel.h"
#include "state/sheets/EditSheetController.h"

#include <algorithm>
#include <optional>

namespace tessaly {

ListKeyboard::ListKeyboard(GroupListController *list, EditSheetController *edit, SetEditor *editor, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_edit(edit)
    , m_editor(editor)
    , m_rows(list->model())
{
    // The parent index is dropped: only the inserted or removed range matters for the shift.
    connect(m_rows, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { followInserted(first, last); });
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &, int first, int last) { followRemoved(first, last); });
    connect(m_rows, &QAbstractItemModel::modelReset, this, &ListKeyboard::followReset);
}

void ListKeyboard::setCurrentRow(int row)
{
    // An equal row emits nothing, so bindings on currentRow do not fire for a move that goes
    // nowhere.
    if (row == m_row)
        return;
    m_row = row;
    emit currentRowChanged();
}

int ListKeyboard::rowCount() const { return m_rows->rowCount(); }

void ListKeyboard::moveTo(int row)
{
    const int count = rowCount();
    // An empty list leaves no row at all. Otherwise the row is held within 0 to count - 1: Page
    // Down from row 8 of 10 with a page of 20 asks for 28 and lands on 9.
    setCurrentRow(count == 0 ? -1 : std::clamp(row, 0, count - 1));
}

ListKeyboard::Row ListKeyboard::rowAt(int row) const
{
    const QModelIndex index = m_rows->index(row);
    // Out of range, -1 included, gives the default Row, whose groupIndex of -1 the callers read as
    // no group.
    if (!index.isValid())
        return {};
    return {index.data(GroupListModel::KindRole).toInt(), index.data(GroupListModel::GroupIndexRole).toInt(),
        index.data(GroupListModel::ExpandedRole).toBool(), index.data(GroupListModel::StringPathRole).toStringList()};
}

void ListKeyboard::followInserted(int first, int last)
{
    // Rows inserted at or before the current one push it down by their number: current 5, rows 3
    // to 4 inserted, it becomes 7. With no current row, -1 is below any first, so nothing moves.
    if (m_row >= first)
        setCurrentRow(m_row + last - first + 1);
}

void ListKeyboard::followRemoved(int first, int last)
{
    if (m_row < first)
        return;
    // Every removed row lay before it, so it moves up by their number: 7 with rows 2 to 4 removed
    // becomes 4.
    if (m_row > last)
        setCurrentRow(m_row - (last - first + 1));
    else
        moveTo(first);
}

void ListKeyboard::followReset()
{
    // After a reset the same index is kept, clamped into the new list; no current row stays none.
    if (m_row >= 0)
        moveTo(m_row);
}

bool ListKeyboard::setGroupOpen(bool open)
{
    const Row current = rowAt(m_row);
    // A row without a group leaves the key unused.
    if (current.groupIndex < 0)
        return false;
    // The group's header stays current while its string rows come and go.
    setCurrentRow(m_rows->headerRow(current.groupIndex));
    // Only a change of state toggles, so Left on a collapsed group still moves to its header and
    // counts as used.
    if (current.expanded != open)
        m_list->toggleGroup(current.groupIndex);
    return true;
}

std::optional<int> ListKeyboard::moveTarget(int key, int pageRows) const
{
    // A page moves at least one row even when the view reports no rows on screen.
    const int page = std::max(1, pageRows);
    const int last = rowCount() - 1;
    // The first move finds no current row: it makes one at the end it heads from.
    if (m_row < 0 && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown))
        return 0;
    switch (key) {
    case Qt::Key_Up:
        // Targets may fall outside the list; moveTo clamps them, so Up at row 0 stays at 0.
        return m_row - 1;
    case Qt::Key_Down:
        return m_row + 1;
    case Qt::Key_PageUp:
        return m_row - page;
    case Qt::Key_PageDown:
        return m_row + page;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
}

bool ListKeyboard::keyPressed(int key, int modifiers, int pageRows)
{
    // An empty list uses no key, leaving it to others.
    if (rowCount() == 0)
        return false;
    // The keypad modifier is ignored, so the keypad's arrows and Enter act as the main ones do.
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Shift+F10 reads as the Menu key; any other modified key is left unused.
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
        key = Qt::Key_Menu;
    else if (!plain)
        return false;
    if (const std::optional<int> target = moveTarget(key, pageRows)) {
        moveTo(*target);
        return true;
    }
    // Without a current row only the moves above make one.
    if (m_row < 0)
        return false;
    const Row current = rowAt(m_row);
    const bool isString = current.kind == GroupListModel::String;
    switch (key) {
    case Qt::Key_Left:
        return setGroupOpen(false);
    case Qt::Key_Right:
        return setGroupOpen(true);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A string opens its edit sheet, a header or strip toggles its group; a row with no group
        // does nothing but the key still counts as used.
        if (isString)
            m_edit->open(current.groupIndex, current.path);
        else if (current.groupIndex >= 0)
            m_list->toggleGroup(current.groupIndex);
        return true;
    case Qt::Key_Delete:
        // Delete only acts on strings; on headers and strips the key is left to others.
        if (!isString)
            return false;
        m_editor->deleteItem(current.groupIndex, current.path);
        return true;
    case Qt::Key_Menu:
        emit contextMenuRequested(m_row);
        return true;
    default:
        return false;
    }
}

}  // namespace tessaly
