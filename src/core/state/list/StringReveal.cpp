/*
 * Moves the list's current row to a string the editor or the search points at. Both the editor's
 * changeShown and the search's matchReached end in reveal; a reached match also has the grid
 * scroll its cell into view.
 */
#include "state/list/StringReveal.h"

#include "state/editing/SetEditor.h"
#include "state/list/GroupListController.h"
#include "state/list/ListKeyboard.h"
#include "state/list/SearchMatches.h"
#include "state/view/GridColumns.h"

namespace tessaly {

StringReveal::StringReveal(const SetEditor *editor, const SearchMatches *matches, GroupListController *list,
    ListKeyboard *keyboard, GridColumns *grid, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_keyboard(keyboard)
{
    connect(editor, &SetEditor::changeShown, this, &StringReveal::reveal);
    connect(matches, &SearchMatches::matchReached, this, [this, grid](int groupIndex, const QStringList &path, int cell) {
        reveal(groupIndex, path);
        grid->reveal(cell);
    });
}

void StringReveal::reveal(int groupIndex, const QStringList &path)
{
    // A negative row means the string has no row to show, and the current row is then left as it
    // was.
    if (const int row = m_list->revealRow(groupIndex, path); row >= 0)
        m_keyboard->setCurrentRow(row);
}

}  // namespace tessaly
