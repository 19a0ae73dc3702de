#pragma once

#include "document/KeyPath.h"
#include "document/Section.h"
#include "edit/StringEdits.h"
#include "translate/ReplacePlan.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QUndoCommand;

namespace tessaly {

class DocumentCommand;
class TranslationSet;

// The user's changes to the open set: each one checked first, then pushed
// as one command on the set's history, and the history's undo and redo. A
// refused change pushes nothing and says why. Sections (the top level or a
// group) are given by their place in the grid, strings by their path there.
class SetEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)

public:
    explicit SetEditor(TranslationSet *set, QObject *parent = nullptr);

    bool canUndo() const;
    bool canRedo() const;

    // Removes the string from the group in every document; the mark shows at once.
    Q_INVOKABLE void deleteItem(int groupIndex, const QStringList &path);
    // "Save changes": texts[i] into file i, and the string renamed where
    // `newKey` is not its key (an empty or blank one is refused). Counts as a
    // change even when no text differs; the mark waits for the caller to show it.
    EditResult editString(int groupIndex, const KeyPath &path, const QStringList &texts, const QString &newKey);
    // Adds the string to the section, or the group (with the string when a
    // key is given), in every file. With `copiedFrom`, a duplicate: what
    // travels with that string (an ARB description) goes with the new one.
    EditResult addString(int groupIndex, const KeyPath &path, const QStringList &texts, const KeyPath &copiedFrom = {});
    EditResult addGroup(const QString &groupKey, const QString &stringKey, const QStringList &texts);
    EditResult renameGroup(int groupIndex, const QString &newKey);
    // "Use as source": the file becomes the first column, the one every other
    // is measured against; the others keep their order.
    Q_INVOKABLE void useAsSource(int file);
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
    // A string was deleted: the message says what went, with an undo beside
    // it while the deletion is the last change on the history.
    void undoOffered(const QString &text);
    void undoOfferWithdrawn();
    // An undo or redo changed this string, or this group where the path is empty.
    void changeShown(int groupIndex, const QStringList &path);

private:
    std::optional<Section> sectionAt(int groupIndex) const;
    const std::vector<Document> &documents() const;
    void show(const QString &message, const QUndoCommand *command);

    TranslationSet *m_set;
    // Where the history stood right after the deletion last offered for undo.
    int m_offeredIndex = -1;
};

}  // namespace tessaly
