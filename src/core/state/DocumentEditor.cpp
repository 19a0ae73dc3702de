/*
 * Turns each user edit of the open set into one command on a single undo history. Most methods
 * first check that the group place lies inside the set's index while a set is open, then ask a
 * whyNot check whether the change is allowed, and only then push. A refusal returns the reason and
 * leaves the history untouched. Group keys reach callers as QString and go to the commands as
 * WTF-8.
 */
#include "DocumentEditor.h"

#include "document/Wtf8.h"
#include "state/OpenFileSet.h"
#include "state/commands/AddGroupCommand.h"
#include "state/commands/AddStringCommand.h"
#include "state/commands/DeleteStringCommand.h"
#include "state/commands/EditStringCommand.h"
#include "state/commands/RenameGroupCommand.h"

namespace tessaly {

DocumentEditor::DocumentEditor(EditTarget target)
    : m_target(target)
{
    // Another set, or none: its history means nothing for the next.
    QObject::connect(m_target.set, &OpenFileSet::documentsReplaced, &m_history, &QUndoStack::clear);
}

bool DocumentEditor::isGroup(int groupIndex) const
{
    // Also false while no set is open, which the dereference in documents() depends on.
    return m_target.set->documents() && groupIndex >= 0
        && std::size_t(groupIndex) < m_target.set->index().groupCount();
}

// Precondition: a set is open; callers get here only after isGroup() or the null check in
// addGroup().
std::vector<Document> &DocumentEditor::documents() const { return *m_target.set->documents(); }

QString DocumentEditor::groupKey(int groupIndex) const
{
    return isGroup(groupIndex) ? qStringFromWtf8(m_target.set->index().groupKey(std::size_t(groupIndex)))
                               : QString();
}

void DocumentEditor::deleteString(int groupIndex, const KeyPath &path)
{
    if (isGroup(groupIndex) && !path.empty())
        m_history.push(new DeleteStringCommand(m_target, wtf8FromQString(groupKey(groupIndex)), path));
}

EditResult DocumentEditor::editString(int groupIndex, const KeyPath &path, const QStringList &texts,
    const QString &newKey)
{
    if (!isGroup(groupIndex) || path.empty())
        return {};
    // The rename is judged on the last path element alone. A newKey equal to it in WTF-8 pushes
    // the edit without a rename and skips whyNotRenameString.
    const bool renames = wtf8FromQString(newKey) != path.back();
    if (renames) {
        if (QString why = whyNotRenameString(documents(), groupKey(groupIndex), path, newKey); !why.isEmpty())
            return {false, why};
    }
    // An empty QString tells the command to keep the key; success carries no message.
    m_history.push(new EditStringCommand(
        m_target, wtf8FromQString(groupKey(groupIndex)), path, texts, renames ? newKey : QString()));
    return {true, {}};
}

EditResult DocumentEditor::addString(int groupIndex, const KeyPath &path, const QStringList &texts)
{
    if (!isGroup(groupIndex) || path.empty())
        return {};
    const QString group = groupKey(groupIndex);
    if (QString why = whyNotAddString(documents(), group, path); !why.isEmpty())
        return {false, why};
    m_history.push(new AddStringCommand(m_target, wtf8FromQString(group), path, texts));
    return {true, QStringLiteral("Added the string \"%1\" to \"%2\"").arg(displayPath(path), group)};
}

EditResult DocumentEditor::addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts)
{
    if (!m_target.set->documents())
        return {};
    if (QString why = whyNotAddGroup(documents(), groupKey, stringKey); !why.isEmpty())
        return {false, why};
    m_history.push(new AddGroupCommand(m_target, groupKey, stringKey, texts));
    if (stringKey.isEmpty())
        return {true, QStringLiteral("Added the group \"%1\"").arg(groupKey)};
    return {true, QStringLiteral("Added the group \"%1\" with the string \"%2\"").arg(groupKey, stringKey)};
}

EditResult DocumentEditor::renameGroup(int groupIndex, const QString &newKey)
{
    if (!isGroup(groupIndex))
        return {};
    const QString group = groupKey(groupIndex);
    // An unchanged key is reported as success, but nothing reaches the history.
    if (newKey == group)
        return {true, {}};
    if (QString why = whyNotRenameGroup(documents(), newKey); !why.isEmpty())
        return {false, why};
    m_history.push(new RenameGroupCommand(m_target, wtf8FromQString(group), newKey));
    return {true, QStringLiteral("Renamed the group \"%1\" to \"%2\"").arg(group, newKey)};
}

const DocumentCommand *DocumentEditor::undo()
{
    if (!m_history.canUndo())
        return nullptr;
    // The command about to be undone sits just below index(), so it is read before undo() moves
    // the index. The pointer stays owned by the history, and QUndoStack deletes it when a push
    // discards undone commands or the history is cleared. The cast relies on every pushed command
    // being a DocumentCommand.
    const auto *command = static_cast<const DocumentCommand *>(m_history.command(m_history.index() - 1));
    m_history.undo();
    return command;
}

const DocumentCommand *DocumentEditor::redo()
{
    if (!m_history.canRedo())
        return nullptr;
    // The next command to redo sits at index() itself, one above the last one done.
    const auto *command = static_cast<const DocumentCommand *>(m_history.command(m_history.index()));
    m_history.redo();
    return command;
}

}  // namespace tessaly
