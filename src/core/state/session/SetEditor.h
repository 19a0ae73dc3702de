#pragma once

#include "document/KeyPath.h"
#include "edit/StringEdits.h"
#include "translate/ReplacePlan.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tessaly {

class DocumentCommand;
class TranslationSet;

// The user's changes to the open set: each one checked first, then pushed
// as one command on the set's history, and the history's undo and redo. A
// refused change pushes nothing and says why. Groups are given by their
// key, strings by their path under the group.
class SetEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

public:
    explicit SetEditor(TranslationSet *set, QObject *parent = nullptr);

    bool canUndo() const;
    bool canRedo() const;

    // Removes the string from the group in every document; the mark shows at once.
    Q_INVOKABLE void deleteItem(const QString &groupKey, const QStringList &path);
    // "Save changes": texts[i] into file i, and the string renamed where
    // `newKey` is not its key (an empty or blank one is refused). Counts as a
    // change even when no text differs; the mark waits for the caller to show it.
    EditResult editString(const QString &groupKey, const KeyPath &path, const QStringList &texts, const QString &newKey);
    // Adds the string to the group, or the group (with the string when a key
    // is given), in every file.
    EditResult addString(const QString &groupKey, const KeyPath &path, const QStringList &texts);
    EditResult addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts);
    EditResult renameGroup(const QString &groupKey, const QString &newKey);
    // A confirmed find and replace (see planReplace), as one step; refused
    // with the reason when whyNotReplace gives one, as for a plan made
    // before the texts it changes were edited again.
    EditResult replaceTexts(const ReplacePlan &plan);

    // Undo and redo: each says what it did and names the string or group it changed.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

signals:
    void historyChanged();
    void messageShown(const QString &text);
    // An undo or redo changed this string, or this group where the path is empty.
    void changeShown(const QString &groupKey, const QStringList &path);

private:
    bool hasGroup(const QString &groupKey) const;
    const std::vector<Document> &documents() const;
    void show(const QString &verb, const DocumentCommand *command);

    TranslationSet *m_set;
};

}  // namespace tessaly
