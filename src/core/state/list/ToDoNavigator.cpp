/*
 * Moves the current row to the next or previous string left to translate in the shown files. The
 * files come from the last shownChanged signal. TextChecks builds the LeftToDo for them. Then
 * LeftToDo::find is called again and again from the current row until a place has a row in the
 * list. That row becomes current, and the missing file's column scrolls into view.
 */
#include "state/list/ToDoNavigator.h"

#include "check/TextChecks.h"
#include "document/KeyPath.h"
#include "state/list/GroupListController.h"
#include "state/list/GroupListModel.h"
#include "state/list/ListKeyboard.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"
#include "state/view/GridColumns.h"
#include "state/view/ShownLanguages.h"

#include <optional>

namespace tessaly {

ToDoNavigator::ToDoNavigator(const TranslationSet *set, const ShownLanguages *languages, GroupListController *list,
    ListKeyboard *keyboard, GridColumns *grid, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_list(list)
    , m_keyboard(keyboard)
    , m_grid(grid)
{
    connect(languages, &ShownLanguages::shownChanged, this, [this, languages] { m_shownFiles = languages->shownFiles(); });
}

bool ToDoNavigator::go(bool backwards)
{
    // With no documents there is nothing to search, and no message is shown either.
    if (!m_set->documents())
        return false;
    const SetIndex &index = m_set->index();
    std::vector<std::size_t> shown;
    for (const int file : m_shownFiles)
        shown.push_back(std::size_t(file));
    const LeftToDo toDo = TextChecks(*m_set->documents(), SetLanguages::of(*m_set)).leftToDo(index, shown);

    // Where the search starts: the current row's string, or its group's header.
    std::size_t group = LeftToDo::npos;
    std::size_t position = LeftToDo::npos;
    const GroupListModel *model = m_list->model();
    // On a group header the group is known, but stringRow gives no group index, so the position
    // stays npos. With no current row, both stay npos.
    if (const int row = m_keyboard->currentRow(); row >= 0 && model->groupOfRow(row) >= 0) {
        group = std::size_t(model->groupOfRow(row));
        if (const StringRowContent content = model->stringRow(row); content.groupIndex >= 0)
            position = index.stringPosition(group, pathFromStrings(content.stringPath));
    }

    const Direction direction = backwards ? Direction::Previous : Direction::Next;
    std::optional<ToDoPlace> first;
    // The walk ends when find gives nothing, or when the first place found comes round again. So
    // places that all lack rows end in the message instead of looping.
    for (std::optional<ToDoPlace> place = toDo.find(group, position, direction); place && place != first;
         place = toDo.find(place->group, place->position, direction)) {
        if (!first)
            first = place;
        // A string the "missing" filter passes by has no row to go to; the next one may.
        const int row = m_list->revealRow(int(place->group), pathToStrings(index.stringPath(place->group, place->position)));
        if (row < 0)
            continue;
        m_keyboard->setCurrentRow(row);
        // The column scrolled to is that of the file the place names.
        m_grid->reveal(int(place->file));
        return true;
    }
    // Notices picks this up through messageShown and shows it in the bar.
    emit messageShown(tr("Nothing is left to translate in the languages shown"));
    return false;
}

}  // namespace tessaly
