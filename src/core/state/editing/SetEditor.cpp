/*
 * Turns editing requests from the screen into undo commands pushed onto the set's history. Each
 * request is first checked by a whyNot... function, whose reason is returned in the EditResult
 * when it refuses. Undo and redo go through this class, so each shows a message and brings the
 * changed string into view. Deletion offers an undo that is withdrawn once the history index moves
 * away from it.
 */
#include "SetEditor.h"

#include "document/Wtf8.h"
#include "state/editing/commands/AddGroupCommand.h"
#include "state/editing/commands/AddStringCommand.h"
#include "state/editing/commands/DeleteStringCommand.h"
#include "state/editing/commands/EditStringCommand.h"
#include "state/editing/commands/RenameGroupCommand.h"
#include "state/editing/commands/ReorderFilesCommand.h"
#include "state/set/TranslationSet.h"

#include "project/SourceLanguage.h"
#include "state/editing/commands/ReplaceTextsCommand.h"

namespace tessaly {

SetEditor::SetEditor(TranslationSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
{
    QUndoStack *history = m_set->history();
    connect(history, &QUndoStack::canUndoChanged, this, &SetEditor::historyChanged);
    connect(history, &QUndoStack::canRedoChanged, this, &SetEditor::historyChanged);
    // m_offeredIndex is the history index right after a delete. Any other index withdraws the
    // offer. For example, a delete leaves index 5, and then an undo to 4 or a new edit to 6
    // withdraws it.
    connect(history, &QUndoStack::indexChanged, this, [this](int index) {
        if (m_offeredIndex >= 0 && index != m_offeredIndex) {
            m_offeredIndex = -1;
            emit undoOfferWithdrawn();
        }
    });
}

bool SetEditor::canUndo() const { return m_set->history()->canUndo(); }
bool SetEditor::canRedo() const { return m_set->history()->canRedo(); }

std::optional<Section> SetEditor::sectionAt(int groupIndex) const
{
    // Without documents no section is looked up.
    return m_set->documents() ? m_set->sectionAt(groupIndex) : std::nullopt;
}

const std::vector<Document> &SetEditor::documents() const { return *m_set->documents(); }

void SetEditor::deleteItem(int groupIndex, const QStringList &path)
{
    const std::optional<Section> section = sectionAt(groupIndex);
    if (!section || path.isEmpty())
        return;
    const KeyPath keys = pathFromStrings(path);
    // Counts the documents holding the string before it goes, for the message. For example, 2 of 3
    // files holding it gives "from 2 files".
    int holders = 0;
    for (const Document &document : documents()) {
        const JsonObject *object = section->objectIn(document);
        holders += object && valueAt(*object, section->textPath(keys)) ? 1 : 0;
    }
    m_set->history()->push(new DeleteStringCommand(m_set, *section, keys));
    m_offeredIndex = m_set->history()->index();
    const QString shown = displayPath(keys);
    emit undoOffered(holders == 1 ? tr("Deleted \"%1\" from 1 file").arg(shown)
                                  : tr("Deleted \"%1\" from %2 files").arg(shown).arg(holders));
}

EditResult SetEditor::editString(int groupIndex, const KeyPath &path, const QStringList &texts, const QString &newKey)
{
    const std::optional<Section> section = sectionAt(groupIndex);
    if (!section || path.empty())
        return {};
    // A key equal to the last one is not a rename, and an empty new key tells the command not to
    // rename.
    const bool renames = wtf8FromQString(newKey) != path.back();
    if (renames) {
        if (QString why = whyNotRenameString(documents(), *section, path, newKey); !why.isEmpty())
            return {false, why};
    }
    m_set->history()->push(new EditStringCommand(m_set, *section, path, texts, renames ? newKey : QString()));
    return {true, {}};
}

EditResult SetEditor::addString(int groupIndex, const KeyPath &path, const QStringList &texts, const KeyPath &copiedFrom)
{
    const std::optional<Section> section = sectionAt(groupIndex);
    if (!section || path.empty())
        return {};
    if (QString why = whyNotAddString(documents(), *section, path); !why.isEmpty())
        return {false, why};
    m_set->history()->push(new AddStringCommand(m_set, *section, path, texts, copiedFrom));
    return {true, tr("Added the string \"%1\" to %2").arg(displayPath(path), section->shown())};
}

EditResult SetEditor::addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts)
{
    // Without documents a default EditResult is returned.
    if (!m_set->documents())
        return {};
    if (QString why = whyNotAddGroup(documents(), groupKey, stringKey); !why.isEmpty())
        return {false, why};
    m_set->history()->push(new AddGroupCommand(m_set, groupKey, stringKey, texts));
    if (stringKey.isEmpty())
        return {true, tr("Added the group \"%1\"").arg(groupKey)};
    return {true, tr("Added the group \"%1\" with the string \"%2\"").arg(groupKey, stringKey)};
}

EditResult SetEditor::renameGroup(int groupIndex, const QString &newKey)
{
    const std::optional<Section> section = sectionAt(groupIndex);
    // A top-level section cannot be renamed and gets a default EditResult.
    if (!section || section->isTopLevel())
        return {};
    const QString groupKey = qStringFromWtf8(section->groupKey());
    // The same key counts as done without pushing a command.
    if (newKey == groupKey)
        return {true, {}};
    if (QString why = whyNotRenameGroup(documents(), newKey); !why.isEmpty())
        return {false, why};
    m_set->history()->push(new RenameGroupCommand(m_set, wtf8FromQString(groupKey), newKey));
    return {true, tr("Renamed the group \"%1\" to \"%2\"").arg(groupKey, newKey)};
}

void SetEditor::useAsSource(int file)
{
    // File 0 is already the source, and any index out of range is ignored.
    if (!m_set->isOpen() || file <= 0 || file >= m_set->fileCount())
        return;
    const QString name = m_set->fileNameList().value(file);
    m_set->history()->push(new ReorderFilesCommand(m_set,
        orderWithSourceFirst(std::size_t(m_set->fileCount()), std::size_t(file)),
        tr("used %1 as the source").arg(name)));
    emit messageShown(tr("%1 is the source now: every file is measured against it").arg(name));
}

EditResult SetEditor::replaceTexts(const ReplacePlan &plan)
{
    if (!m_set->documents())
        return {};
    if (plan.empty())
        return {false, tr("Nothing to replace: \"%1\" is not found").arg(plan.query.needle)};
    if (QString why = whyNotReplace(documents(), m_set->index(), plan); !why.isEmpty())
        return {false, why};
    auto *command = new ReplaceTextsCommand(m_set, plan);
    // The text is read before push, which runs the command's first redo and hands it to the stack.
    // Its first letter is then upper-cased, so "replaced ..." becomes "Replaced ...".
    const QString done = command->text();
    m_set->history()->push(command);
    return {true, done.left(1).toUpper() + done.mid(1)};
}

void SetEditor::undo()
{
    QUndoStack *history = m_set->history();
    if (!history->canUndo())
        return;
    // The command to undo is the one just below the current index, looked up before the index
    // moves.
    const QUndoCommand *command = history->command(history->index() - 1);
    history->undo();
    show(tr("Undid: %1"), command);
}

void SetEditor::redo()
{
    QUndoStack *history = m_set->history();
    if (!history->canRedo())
        return;
    // The command to redo is the one at the current index.
    const QUndoCommand *command = history->command(history->index());
    history->redo();
    show(tr("Redid: %1"), command);
}

void SetEditor::show(const QString &message, const QUndoCommand *undone)
{
    emit messageShown(message.arg(undone->text()));
    // A change to a string or group brings it into view.
    const auto *command = dynamic_cast<const DocumentCommand *>(undone);
    if (!command)
        return;
    const std::size_t group = m_set->index().sectionOf(command->section());
    // The group is -1 when its section is no longer in the index.
    emit changeShown(group == SetIndex::npos ? -1 : int(group), pathToStrings(command->path()));
}

}  // namespace tessaly
