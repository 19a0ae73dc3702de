/*
 * Puts a group's key into the shared group key field for the rename sheet, and hands the typed key
 * to the editor on save.
 */
#include "state/sheets/RenameSheetController.h"

#include "state/editing/SetEditor.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/SheetFields.h"
#include "state/text/TextController.h"

namespace tessaly {

RenameSheetController::RenameSheetController(
    TranslationSet *set, SheetFields *fields, SetEditor *editor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_fields(fields)
    , m_editor(editor)
{
}

void RenameSheetController::open(int groupIndex)
{
    const QString group = m_set->groupKey(groupIndex);
    // An index with no group key opens nothing and keeps the index of the previous open.
    if (group.isEmpty())
        return;
    m_fields->groupKeyController()->setText(group);
    m_fields->forgetString();
    m_groupIndex = groupIndex;
    emit sheetRequested();
}

bool RenameSheetController::rename()
{
    const EditResult result = m_editor->renameGroup(m_groupIndex, m_fields->groupKeyController()->text());
    // Only a non-empty message is shown; done alone decides whether the sheet may close.
    if (!result.message.isEmpty())
        emit messageShown(result.message);
    return result.done;
}

}  // namespace tessaly
