/*
 * Drives the add sheet over the shared fields. Each opening call blanks or fills the fields,
 * records the target group (-1 for a new group), the parent keys and any original, then announces
 * the sheet. add builds the path from the parents and the typed key and hands it to the editor as
 * a string in the recorded group or as a new group, then shows the editor's message.
 */
#include "state/sheets/AddSheetController.h"

#include "document/Wtf8.h"
#include "state/editing/SetEditor.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/SheetFields.h"
#include "state/text/TextController.h"

namespace tessaly {

AddSheetController::AddSheetController(TranslationSet *set, SheetFields *fields, SetEditor *editor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_fields(fields)
    , m_editor(editor)
{
}

void AddSheetController::openForGroup()
{
    m_fields->groupKeyController()->setText(QString());
    openBlank(-1);
}

void AddSheetController::openForString(int groupIndex)
{
    // A place with no group gives an empty key field.
    m_fields->groupKeyController()->setText(m_set->groupKey(groupIndex));
    openBlank(groupIndex);
}

void AddSheetController::openBlank(int groupIndex)
{
    m_fields->startBlank();
    m_groupIndex = groupIndex;
    m_parents.clear();
    m_copiedFrom.clear();
    emit sheetChanged();
    emit sheetRequested();
}

void AddSheetController::openDuplicate(int groupIndex, const QStringList &path)
{
    // Nothing opens without documents, a path and a section at that place.
    if (!m_set->documents() || path.isEmpty() || !m_set->sectionAt(groupIndex))
        return;
    const KeyPath keys = pathFromStrings(path);
    // The original's fields are read before openForString blanks the sheet.
    const std::vector<EditField> fields = m_fields->editFields(groupIndex, keys);
    openForString(groupIndex);
    // The copy stands in the same objects as the original: every key but its last.
    m_parents.assign(keys.begin(), keys.end() - 1);
    m_copiedFrom = keys;
    // Announced again because the parents changed after openForString's announcement.
    emit sheetChanged();
    m_fields->stringKeyController()->setText(path.back() + QStringLiteral(" copy"));
    // A value that cannot be edited (a number, say) is not a text to copy.
    m_fields->fillValueTexts(fields, true);
}

bool AddSheetController::add()
{
    if (!m_set->documents())
        return false;
    const QString stringKey = m_fields->stringKeyController()->text();
    KeyPath path = m_parents;
    // The typed key replaces the last key only, so a duplicate lands beside its original.
    path.push_back(wtf8FromQString(stringKey));
    const EditResult result = forString()
        ? m_editor->addString(m_groupIndex, path, m_fields->valueTexts(), m_copiedFrom)
        : m_editor->addGroup(m_fields->groupKeyController()->text(), stringKey, m_fields->valueTexts());
    emit messageShown(result.message);
    if (result.done) {
        // The next string added is a new one, not another copy.
        m_copiedFrom.clear();
        m_fields->clearTexts();
    }
    return result.done;
}

}  // namespace tessaly
