#pragma once

#include "edit/StringEdits.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaly {

class GroupListModel;
class OpenFileSet;

// Every change the user makes to the open documents goes through here: it
// changes the documents, counts the change in the set's revision and tells
// the group list which rows changed.
class DocumentEditor {
public:
    DocumentEditor(OpenFileSet *set, GroupListModel *rows);

    // The key of the group at this index of the first document, or empty.
    QString groupKey(int groupIndex) const;

    // Removes the string from the group in every document; the mark shows at once.
    void deleteString(const QString &groupKey, const QString &stringKey);
    // Stores the edit sheet's texts, texts[i] into file i. Counts as a change
    // even when no text differs, but leaves the mark to the caller: the
    // revision to show it for. None when nothing is open.
    std::optional<quint64> storeTexts(int groupIndex, const QString &groupKey, const QString &stringKey,
        const QStringList &texts);
    // Adds the string to the group, or the group (with the string when a key
    // is given), in every file; or says why not and changes nothing.
    AddResult addString(int groupIndex, const QString &groupKey, const QString &stringKey, const QStringList &texts);
    AddResult addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts);

private:
    OpenFileSet *m_set;
    GroupListModel *m_rows;
};

}  // namespace tessaly
