#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace tessaly {

class GridColumns;
class GroupListController;
class ListKeyboard;
class ShownLanguages;
class TranslationSet;

// F8 and Shift+F8: the list's current row moves to the next (or previous)
// string left to translate in the languages shown, in the grid's order,
// its group opened and the column of the first language that lacks it
// scrolled into view (see LeftToDo).
class ToDoNavigator : public QObject {
    Q_OBJECT

public:
    ToDoNavigator(const TranslationSet *set, const ShownLanguages *languages, GroupListController *list,
        ListKeyboard *keyboard, GridColumns *grid, QObject *parent = nullptr);

    // Whether there was a string to go to; a message says so when there is none.
    Q_INVOKABLE bool next() { return go(false); }
    Q_INVOKABLE bool previous() { return go(true); }

signals:
    void messageShown(const QString &message);

private:
    bool go(bool backwards);

    const TranslationSet *m_set;
    GroupListController *m_list;
    ListKeyboard *m_keyboard;
    GridColumns *m_grid;
    QList<int> m_shownFiles;
};

}  // namespace tessaly
