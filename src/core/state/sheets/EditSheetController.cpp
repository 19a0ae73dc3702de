/*
 * Opens the edit sheet for one string and saves it back. open fills the shared fields from the
 * string's per-file fields, tries the plural view first and otherwise picks a row for the cursor,
 * then records the shown string in the fields; the read-only properties all follow that shown
 * string. save hands a plain string to the editor with the typed key, and a plural to one
 * ApplyTextsCommand on the history, refusing any change to its key.
 */
#include "state/sheets/EditSheetController.h"

#include "document/Metadata.h"
#include "state/editing/commands/ApplyTextsCommand.h"
#include "state/editing/SetEditor.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/PluralFields.h"
#include "state/sheets/SheetFields.h"
#include "state/sheets/ValueRowsModel.h"
#include "state/text/TextController.h"

namespace tessaly {

EditSheetController::EditSheetController(TranslationSet *set, SheetFields *fields, SetEditor *editor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_fields(fields)
    , m_editor(editor)
{
    // Another sheet taking the fields leaves this one showing no string.
    connect(m_fields, &SheetFields::shownStringChanged, this, &EditSheetController::sheetChanged);
}

void EditSheetController::open(int groupIndex, const QStringList &path)
{
    // Nothing opens without documents, a path and a section at that place.
    if (!m_set->documents() || path.isEmpty() || !m_set->sectionAt(groupIndex))
        return;
    const KeyPath keys = pathFromStrings(path);
    const std::vector<EditField> fields = m_fields->editFields(groupIndex, keys);
    ValueRowsModel *rows = m_fields->valueRows();
    m_fields->fillValueTexts(fields, false);
    // The source row is never editable on this sheet.
    m_fields->setSourceEditable(false);
    rows->setFields(fields, false);
    m_fields->stringKeyController()->setText(path.back());
    // -1 leaves the cursor unplaced until a missing form or a row to do is found.
    m_focusRow = -1;
    const bool plural = openPluralFields(groupIndex, keys);
    if (!plural) {
        // The cursor starts in the first language shown that lacks the text,
        // else in the first whose placeholders differ from the source's: the
        // strings F8 goes to are either.
        const auto firstShown = [&](const auto &leftToDo) {
            for (const int file : m_fields->shownFiles()) {
                // File 0 is the source and never takes the cursor; files outside the fields or not
                // editable are passed over, in the order shown rather than file order.
                if (file > 0 && std::size_t(file) < fields.size() && fields[std::size_t(file)].editable
                    && leftToDo(fields[std::size_t(file)]))
                    return rows->rowOfFile(file);
            }
            return -1;
        };
        m_focusRow = firstShown([](const EditField &field) { return field.text.isEmpty(); });
        // Placeholders are compared, each against the first file's text, only when no shown file
        // lacks its text.
        if (m_focusRow < 0 && !fields.empty()) {
            m_focusRow = firstShown([&](const EditField &field) {
                return !m_fields->placeholderNote(fields.front().text, field.text).isEmpty();
            });
        }
    }
    m_groupKey = m_set->groupKey(groupIndex);
    m_fields->showString(groupIndex, keys);
    emit sheetChanged();
    emit sheetRequested();
    m_fields->offerSuggestions();
}

bool EditSheetController::openPluralFields(int groupIndex, const KeyPath &path)
{
    PluralFields *plural = m_fields->pluralFields();
    // Gives false, with no plural shown, when the path is not a plural; the section exists because
    // open checked it first.
    if (!plural->open(*m_set->documents(), SetLanguages::of(*m_set), *m_set->sectionAt(groupIndex), path))
        return false;
    m_fields->showPluralFields();
    // The key field shows the plural's name instead of the form's own key.
    m_fields->stringKeyController()->setText(plural->name());
    for (const int file : m_fields->shownFiles()) {
        const auto &fields = plural->fields();
        // The first missing form, in shown file order then form order, takes the cursor; the
        // source file is skipped.
        for (std::size_t form = 0; file > 0 && std::size_t(file) < fields.size() && form < fields[std::size_t(file)].size();
             ++form) {
            if (fields[std::size_t(file)][form].missing && m_focusRow < 0)
                m_focusRow = m_fields->valueRows()->rowOfForm(file, int(form));
        }
    }
    return true;
}

QString EditSheetController::stringKey() const
{
    const auto &shown = m_fields->shownString();
    return shown ? displayPath(shown->path) : QString();
}

QString EditSheetController::parentKeys() const
{
    const auto &shown = m_fields->shownString();
    // A top-level path has no parents, so the text is empty.
    if (!shown || shown->path.size() < 2)
        return {};
    return displayPath(KeyPath(shown->path.begin(), shown->path.end() - 1));
}

QString EditSheetController::context() const
{
    const auto &shown = m_fields->shownString();
    const std::optional<Section> section = shown ? m_set->sectionAt(shown->groupIndex) : std::nullopt;
    // The description comes from the first file's document only.
    if (!section || !m_set->documents() || m_set->documents()->empty())
        return {};
    return descriptionOf(m_set->documents()->front(), *section, shown->path);
}

bool EditSheetController::pluralMode() const
{
    // An open plural view counts only while a string is shown.
    return m_fields->shownString() && m_fields->pluralFields()->isOpen();
}

bool EditSheetController::save()
{
    const auto &shown = m_fields->shownString();
    if (!shown || !m_set->documents())
        return false;
    if (pluralMode())
        return savePlural();
    const QString key = m_fields->stringKeyController()->text();
    const EditResult result = m_editor->editString(shown->groupIndex, shown->path, m_fields->valueTexts(), key);
    // A refusal with no message stays silent.
    if (!result.done) {
        if (!result.message.isEmpty())
            emit messageShown(result.message);
        return false;
    }
    // The shown string follows the rename so the sheet keeps pointing at it; an empty key field
    // renames nothing.
    if (!key.isEmpty())
        m_fields->renameShownString(key);
    return true;
}

bool EditSheetController::savePlural()
{
    const auto &shown = m_fields->shownString();
    const QString name = m_fields->pluralFields()->name();
    const Section section = *m_set->sectionAt(shown->groupIndex);
    // Any change to the key field is refused, since each form has a key of its own.
    if (m_fields->stringKeyController()->text() != name) {
        emit messageShown(tr("The forms of the plural \"%1\" keep their keys: rename them in the grid, one by one")
                              .arg(name));
        return false;
    }
    const QString done = tr("edited the plural \"%1\" in %2").arg(name, section.shown());
    // All forms go into one command, so one undo takes back the whole plural edit.
    m_set->history()->push(
        new ApplyTextsCommand(m_set, m_fields->pluralFields()->texts(), section, shown->path, done, true));
    return true;
}

}  // namespace tessaly
