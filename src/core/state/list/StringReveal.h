#pragma once

#include <QObject>
#include <QStringList>

namespace tessaly {

class GridColumns;
class GroupListController;
class ListKeyboard;
class SearchMatches;
class SetEditor;

// Brings a string the editor went to into view as the list's current row:
// the one an undo or redo changed, and the match the search reached, whose
// column scrolls into view too.
class StringReveal : public QObject {
    Q_OBJECT

public:
    StringReveal(const SetEditor *editor, const SearchMatches *matches, GroupListController *list,
        ListKeyboard *keyboard, GridColumns *grid, QObject *parent = nullptr);

private:
    void reveal(int groupIndex, const QStringList &path);

    GroupListController *m_list;
    ListKeyboard *m_keyboard;
};

}  // namespace tessaly
