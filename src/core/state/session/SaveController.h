#pragma once

#include <QObject>
#include <QString>

namespace tessaly {

class TranslationSet;

// Saves the open set: every document to its ".1.json" file, encoded and
// written on a worker thread from a snapshot taken when the save starts, so
// the user can edit on meanwhile. When every file is written, the revision
// the snapshot was taken at counts as saved; a change made meanwhile stays
// unsaved.
class SaveController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // The toolbar's "save": while the mark shows and no save runs.
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY saveEnabledChanged)

public:
    explicit SaveController(TranslationSet *set, QObject *parent = nullptr);

    bool saving() const { return m_saving; }
    bool saveEnabled() const;
    // Saves whatever is unsaved, even an edit whose mark has not shown yet,
    // unless a save runs already.
    Q_INVOKABLE void save();

signals:
    void savingChanged();
    void saveEnabledChanged();
    void messageShown(const QString &text);
    // A save ended; error is empty when every file was written.
    void saveFinished(const QString &error);

private:
    void setSaving(bool saving);

    TranslationSet *m_set;
    bool m_saving = false;
};

}  // namespace tessaly
