#pragma once

#include "document/KeyPath.h"
#include "edit/StringEdits.h"
#include "state/commands/DocumentCommand.h"

#include <QString>
#include <QStringList>
#include <QUndoStack>

namespace tessaly {

// Every change the user makes to the open documents goes through here, as
// one undoable command per action on the history: the command changes the
// documents, gives them their revision and brings the index, the group flags
// and the group list up to date. Groups are given by their place in the
// grid, strings by their path under the group. A refused change pushes
// nothing and says why.
class DocumentEditor {
public:
    explicit DocumentEditor(EditTarget target);

    QUndoStack *history() { return &m_history; }

    // The key of the group at this place of the grid, or empty.
    QString groupKey(int groupIndex) const;

    // Removes the string from the group in every document; the mark shows at once.
    void deleteString(int groupIndex, const KeyPath &path);
    // "Save changes": texts[i] into file i, and the string renamed where
    // `newKey` is not its key (an empty or blank one is refused). Counts as a change even when no
    // text differs; the mark waits for the caller to show it.
    EditResult editString(int groupIndex, const KeyPath &path, const QStringList &texts, const QString &newKey);
    // Adds the string to the group, or the group (with the string when a key
    // is given), in every file.
    EditResult addString(int groupIndex, const KeyPath &path, const QStringList &texts);
    EditResult addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts);
    EditResult renameGroup(int groupIndex, const QString &newKey);

    // Undoes or redoes the last change; what it was, or null when there is none.
    const DocumentCommand *undo();
    const DocumentCommand *redo();

private:
    bool isGroup(int groupIndex) const;
    std::vector<Document> &documents() const;

    EditTarget m_target;
    QUndoStack m_history;
};

}  // namespace tessaly
