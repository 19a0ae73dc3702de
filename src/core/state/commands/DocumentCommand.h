#pragma once

#include "document/KeyPath.h"
#include "index/SetIndex.h"

#include <QString>
#include <QUndoCommand>

#include <string>

namespace tessaly {

class GroupFlags;
class GroupListModel;
class OpenFileSet;

// What a change to the documents brings up to date besides them.
struct EditTarget {
    OpenFileSet *set;
    GroupListModel *rows;
    GroupFlags *flags;
};

// One undoable change to the open documents. The first redo() makes it and
// gives the documents a new revision; undo() restores exactly what was
// there and returns to the revision before, redo() to the one after. Each
// command names the string or group it changed, so that an undo can show it.
class DocumentCommand : public QUndoCommand {
public:
    // The first redo shows the unsaved mark at once unless `markDelayed`.
    // The command's text, set by its class, says what it did ("deleted ...").
    DocumentCommand(EditTarget target, std::string groupKey, KeyPath path = {}, bool markDelayed = false);

    void redo() final;
    void undo() final;

    // Where the change was: a group's key, and the string's path in it (empty for the group itself).
    const std::string &groupKey() const { return m_groupKey; }
    const KeyPath &path() const { return m_path; }
    // The revision the first redo gave the documents.
    quint64 revision() const { return m_after; }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;

    std::vector<Document> &documents() const;
    // The group's place in the grid, or -1.
    int groupIndex() const;
    // The index and the rows after the group's strings changed: `removed`
    // strings went from `position` and `inserted` came there; at npos, the
    // strings changed in some other way.
    void stringsReplaced(std::size_t position, int removed, int inserted) const;
    // The same for an index brought up to date already.
    void rowsReplaced(std::size_t position, int removed, int inserted) const;
    // The index and the rows after the group's strings changed in any other way.
    void stringsChanged() const { stringsReplaced(SetIndex::npos, 0, 0); }
    // The group's entry of the index, read afresh from the documents.
    void refreshIndex() const;
    // The position of the command's string among its group's, or npos.
    std::size_t stringPosition() const;

    EditTarget m_target;
    std::string m_groupKey;
    KeyPath m_path;

private:
    bool m_markDelayed;
    quint64 m_before = 0;
    quint64 m_after = 0;
};

}  // namespace tessaly
