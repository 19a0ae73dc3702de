#pragma once

#include <QObject>

namespace tessaly {

// Names the state of the open documents: every change gets a revision of
// its own, and undoing or redoing one returns to the revision it came from
// or went to. Unsaved work is derived, not remembered: there is some while
// the current revision differs from the one last written whole. The unsaved
// mark on the screen follows the same rule, but the edit sheet's "Save
// changes" shows it only a moment later. What asks whether work would be
// lost (closing the window, a reset) asks isModified(), never the mark.
//
// The revision the sources hold is named apart: saving into the sources
// writes the documents there, a ".1.json" save does not. Both saves count
// as saved work.
class DocumentRevision : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // How long after a change made with its mark delayed the mark shows.
    static constexpr int markDelayMs = 500;

    quint64 current() const { return m_current; }
    bool isModified() const { return m_current != m_saved; }
    // The mark shows a change that is not saved yet, unless its showing is delayed.
    bool markShown() const { return isModified() && m_delayed != m_current; }
    // Whether saving into the sources would change a file: the documents
    // differ from what the sources held when last read or written.
    bool sourcesDiffer() const { return m_current != m_inSources; }
    quint64 savedRevision() const { return m_saved; }

    // A document changed: a new revision. With `showMark` false the mark
    // shows markDelayMs later, unless another set (or none) is open by then.
    quint64 bump(bool showMark = true);
    // An undo or redo returned the documents to this revision.
    void moveTo(quint64 revision);
    // The delay of the mark for this revision is over.
    void show(quint64 revision);
    // The documents as they were at `revision` are written.
    void saved(quint64 revision);
    // The documents as they were at `revision` are written into the sources
    // (or were just read from them): saved work, too.
    void savedIntoSources(quint64 revision);
    // The sources hold what no revision of the documents holds: a file was
    // read again and the editor's edits replayed on it.
    void sourcesReplaced();
    // The files the saved revision was written to changed on disk: it is not
    // saved work any more.
    void forgetSaved();
    // Another set (or none) is open: nothing of it is unsaved.
    void restart();

signals:
    // The documents changed, by an edit, an undo or a redo.
    void currentChanged();
    void modifiedChanged();
    void markShownChanged();
    void sourcesDifferChanged();

private:
    // Makes the change, then emits what it changed.
    template <typename Change>
    void change(Change &&apply);

    quint64 m_current = 0;
    quint64 m_saved = 0;
    quint64 m_inSources = 0;
    static constexpr quint64 none = ~quint64(0);
    quint64 m_delayed = none;  // the revision whose mark waits
    quint64 m_last = 0;     // the newest revision handed out
    quint64 m_restarts = 0; // a delayed mark belongs to the set it was made in
};

}  // namespace tessaly
