#pragma once

#include <QObject>

namespace tessaly {

// Counts the changes made to the open documents. Unsaved work is derived,
// not remembered: there is some while the revision differs from the one
// last written whole. The unsaved mark on the screen follows the same count
// but may lag behind it: the edit sheet's "Save changes" shows it only a
// moment later. What asks whether work would be lost (closing the window)
// asks isModified(), never the mark.
class DocumentRevision : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    quint64 current() const { return m_current; }
    bool isModified() const { return m_current != m_saved; }
    // The mark shows a change that is not saved yet.
    bool markShown() const { return m_marked > m_saved; }

    // A document changed. With `showMark` false the mark waits for show().
    quint64 bump(bool showMark = true);
    // Shows the mark for the change made at `revision`, unless it was saved since.
    void show(quint64 revision);
    // Every change up to `revision` is written.
    void saved(quint64 revision);
    // Another set (or none) is open: nothing of it is unsaved.
    void restart();

signals:
    void modifiedChanged();
    void markShownChanged();

private:
    // Emits what changed between the values before and now.
    void notify(bool wasModified, bool wasShown);

    quint64 m_current = 0;
    quint64 m_saved = 0;
    quint64 m_marked = 0;
};

}  // namespace tessaly
