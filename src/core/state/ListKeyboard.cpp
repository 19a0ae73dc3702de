/*
 * Keeps one current row of the group list and turns plain key presses into moves or actions on it.
 * Every move goes through moveTo, which clamps the row into the model's count. Left, Right, Return
 * and Delete read the current row's kind, group, open state and string path through the model's
 * roles, then hand the work to the callbacks in m_actions. The current row follows the model's
 * inserts, removals and resets, so it stays on the same row while the list changes beneath it.
 */
#include "state/ListKeyboard.h"

#include "state/GroupListModel.h"

#include <algorithm>

namespace tessaly {

ListKeyboard::ListKeyboard(const GroupListModel *rows, Actions actions, QObject *parent)
    : QObject(parent)
    , m_rows(rows)
    , m_actions(std::move(actions))
{
    connect(rows, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { followInserted(first, last); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex &, int first, int last) { followRemoved(first, last); });
    connect(rows, &QAbstractItemModel::modelReset, this, &ListKeyboard::followReset);
}

void ListKeyboard::setCurrentRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    emit currentRowChanged();
}

int ListKeyboard::rowCount() const { return m_rows->rowCount(); }

void ListKeyboard::moveTo(int row)
{
    const int count = rowCount();
    // An empty list has no current row, so it gets -1; otherwise the row is clamped: with 20 rows,
    // moveTo(-3) gives 0 and moveTo(25) gives 19.
    setCurrentRow(count == 0 ? -1 : std::clamp(row, 0, count - 1));
}

ListKeyboard::Row ListKeyboard::rowAt(int row) const
{
    const QModelIndex index = m_rows->index(row);
    if (!index.isValid())
        return {};
    return {index.data(GroupListModel::KindRole).toInt(), index.data(GroupListModel::GroupIndexRole).toInt(),
        index.data(GroupListModel::ExpandedRole).toBool(), index.data(GroupListModel::StringPathRole).toStringList()};
}

void ListKeyboard::followInserted(int first, int last)
{
    // An insert at or above the current row pushes it down by the inserted count: current row 10,
    // rows 3 to 5 inserted, becomes 13.
    if (m_row >= first)
        setCurrentRow(m_row + last - first + 1);
}

void ListKeyboard::followRemoved(int first, int last)
{
    if (m_row < first)
        return;
    // A current row inside the removed range goes to the row that now takes the first place:
    // current row 7 with rows 5 to 9 removed becomes 5, or the new last row if the removal reached
    // the end.
    if (m_row > last)
        setCurrentRow(m_row - (last - first + 1));
    else
        moveTo(first);
}

void ListKeyboard::followReset()
{
    if (m_row >= 0)
        moveTo(m_row);
}

bool ListKeyboard::setGroupOpen(bool open)
{
    const Row current = rowAt(m_row);
    if (current.groupIndex < 0)
        return false;
    // The group's header stays current while its string rows come and go.
    setCurrentRow(m_rows->headerRow(current.groupIndex));
    // Toggling only when the state differs lets Left on a closed group just move to its header.
    if (current.expanded != open)
        m_actions.toggleGroup(current.groupIndex);
    return true;
}

bool ListKeyboard::keyPressed(int key, int modifiers, int pageRows)
{
    if (rowCount() == 0)
        return false;
    // The keypad flag is masked out so keypad arrows and Enter count as plain keys; any other
    // modifier leaves the key unhandled.
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Shift+F10 carries a modifier, so it is turned into Menu before the plain check would refuse
    // it.
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
        key = Qt::Key_Menu;
    else if (!plain)
        return false;
    // The first key finds no current row: it makes the first row current.
    if (m_row < 0) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
            moveTo(0);
            return true;
        case Qt::Key_End:
            moveTo(rowCount() - 1);
            return true;
        default:
            return false;
        }
    }
    // A page is never less than one row, so PageUp and PageDown still move when the view reports
    // no visible rows.
    const int page = std::max(1, pageRows);
    switch (key) {
    case Qt::Key_Up:
        moveTo(m_row - 1);
        return true;
    case Qt::Key_Down:
        moveTo(m_row + 1);
        return true;
    case Qt::Key_PageUp:
        moveTo(m_row - page);
        return true;
    case Qt::Key_PageDown:
        moveTo(m_row + page);
        return true;
    case Qt::Key_Home:
        moveTo(0);
        return true;
    case Qt::Key_End:
        moveTo(rowCount() - 1);
        return true;
    case Qt::Key_Left:
        return setGroupOpen(false);
    case Qt::Key_Right:
        return setGroupOpen(true);
    default:
        break;
    }
    const Row current = rowAt(m_row);
    const bool isString = current.kind == GroupListModel::String;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isString)
            m_actions.editString(current.groupIndex, current.path);
        else if (current.groupIndex >= 0)
            m_actions.toggleGroup(current.groupIndex);
        return true;
    case Qt::Key_Delete:
        // Delete on a header or strip row returns false, so the key is left for others to handle.
        if (!isString)
            return false;
        m_actions.deleteString(current.groupIndex, current.path);
        return true;
    case Qt::Key_Menu:
        emit contextMenuRequested(m_row);
        return true;
    default:
        return false;
    }
}

}  // namespace tessaly
