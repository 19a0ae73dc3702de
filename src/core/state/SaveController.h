#pragma once

#include <QObject>
#include <QString>

namespace tessaly {

class OpenFileSet;

// Saves the open set: every document to its ".1.json" file, encoded and
// written on a worker thread from a snapshot taken when the save starts, so
// the user can edit on meanwhile. When every file is written, the revision
// the snapshot was taken at counts as saved; a change made meanwhile stays
// unsaved.
class SaveController : public QObject {
    Q_OBJECT

public:
    explicit SaveController(OpenFileSet *set, QObject *parent = nullptr);

    bool saving() const { return m_saving; }
    // Starts a save unless one runs or nothing is open.
    void save();

signals:
    void savingChanged();
    void messageShown(const QString &text);
    // A save ended; error is empty when every file was written.
    void saveFinished(const QString &error);

private:
    void setSaving(bool saving);

    OpenFileSet *m_set;
    bool m_saving = false;
};

}  // namespace tessaly
