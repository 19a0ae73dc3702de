#pragma once

#include "document/KeyPath.h"
#include "edit/StringEdits.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaly {

class GroupFlags;
class GroupListModel;
class OpenFileSet;

// Every change the user makes to the open documents goes through here: it
// changes the documents, counts the change in the set's revision and brings
// the index, the group flags and the group list up to date. Groups are
// given by their place in the grid, strings by their path under the group.
class DocumentEditor {
public:
    DocumentEditor(OpenFileSet *set, GroupListModel *rows, GroupFlags *flags);

    // The key of the group at this place of the grid, or empty.
    QString groupKey(int groupIndex) const;

    // Removes the string from the group in every document; the mark shows at once.
    void deleteString(int groupIndex, const KeyPath &path);
    // Stores the edit sheet's texts, texts[i] into file i. Counts as a change
    // even when no text differs, but leaves the mark to the caller: the
    // revision to show it for. None when nothing is open.
    std::optional<quint64> storeTexts(int groupIndex, const KeyPath &path, const QStringList &texts);
    // Adds the string to the group, or the group (with the string when a key
    // is given), in every file; or says why not and changes nothing.
    AddResult addString(int groupIndex, const QString &stringKey, const QStringList &texts);
    AddResult addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts);

private:
    bool isGroup(int groupIndex) const;
    // Brings the index and the rows up to date after the group's strings changed.
    void refreshStrings(int groupIndex, std::size_t position, int removed, int inserted);

    OpenFileSet *m_set;
    GroupListModel *m_rows;
    GroupFlags *m_flags;
};

}  // namespace tessaly
