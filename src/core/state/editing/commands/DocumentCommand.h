#pragma once

#include "document/KeyPath.h"
#include "document/Section.h"

#include <QCoreApplication>
#include <QString>
#include <QUndoCommand>

#include <string>

namespace tessaly {

class TranslationSet;

// One undoable change to the open documents, made through the translation
// set. The first redo() makes it and gives the documents a new revision;
// undo() restores exactly what was there and returns to the revision
// before, redo() to the one after. Each command names the string or group
// it changed, so that an undo can show it.
class DocumentCommand : public QUndoCommand {
    Q_DECLARE_TR_FUNCTIONS(DocumentCommand)

public:
    // The first redo shows the unsaved mark at once unless `markDelayed`.
    // The command's text, set by its class, says what it did ("deleted ...").
    DocumentCommand(TranslationSet *set, Section section, KeyPath path = {}, bool markDelayed = false);

    void redo() final;
    void undo() final;

    // Where the change was: a section, and the string's path in it (empty for a group itself).
    const Section &section() const { return m_section; }
    const KeyPath &path() const { return m_path; }
    // The revision the first redo gave the documents.
    quint64 revision() const { return m_after; }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;

    TranslationSet *m_set;
    Section m_section;
    KeyPath m_path;

private:
    bool m_markDelayed;
    quint64 m_before = 0;
    quint64 m_after = 0;
};

}  // namespace tessaly
