#pragma once

#include "document/JsonObject.h"
#include "fileset/FileStamp.h"
#include "fileset/PickedFile.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

class ConflictRowsModel;
class SaveController;
class TranslationSet;

Q_MOC_INCLUDE("state/files/ConflictRowsModel.h")

// The sources that changed on disk while the set is open, and their reload:
// it reads their new text on a worker thread and replays the user's unsaved
// edits on it, key by key (see replayEdits). Where the same string was
// changed on disk and in the editor, the conflict sheet shows both texts and
// the reload waits for a pick for each. The reload is one step on the
// history: undone, the documents are as before it. Afterwards the files
// count as read: the sources hold what was read, and the documents count as
// saved only when nothing of the editor's had to be replayed.
class ReloadController : public QObject {
    Q_OBJECT
    // What the window says while sources changed on disk; empty while none did.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    // "Reload": while a source changed, and neither a reload nor a save runs.
    Q_PROPERTY(bool reloadEnabled READ reloadEnabled NOTIFY reloadEnabledChanged)
    Q_PROPERTY(tessaly::ConflictRowsModel *conflicts READ conflicts CONSTANT)

public:
    ReloadController(TranslationSet *set, const SaveController *saver, QObject *parent = nullptr);
    ~ReloadController() override;

    QString notice() const;
    bool reloadEnabled() const;
    bool reloading() const { return m_reloading; }
    ConflictRowsModel *conflicts() const { return m_conflicts; }

    // Reads every source that changed on disk again and replays the edits on
    // it; with conflicts, asks for the picks first (conflictsRequested).
    Q_INVOKABLE void reload();
    // The conflict sheet's "Reload": once every conflict has its pick.
    Q_INVOKABLE void resolve();
    // The conflict sheet went without "Reload": nothing is reloaded, and the
    // files still count as changed on disk.
    Q_INVOKABLE void dismissConflicts();

signals:
    void noticeChanged();
    void reloadEnabledChanged();
    void reloadingChanged();
    // The conflict sheet is to open, over the conflicts model.
    void conflictsRequested();
    void messageShown(const QString &text);
    // A reload ended: applied, refused or dismissed.
    void reloadFinished();

private:
    // Files read again, waiting for the picks of their conflicts.
    struct Reading {
        std::vector<std::size_t> files;  // their places in the set
        FileSet picked;                  // the files at those places
        std::vector<Document> read;
        std::vector<FileStamp> stamps;
        quint64 revision = 0;
        quint64 serial = 0;
    };

    void onRead(Reading reading, const QString &error);
    // Whether the files read still stand where they stood: "Use as source" may have moved them.
    bool inPlace(const Reading &reading) const;
    // Replays the edits with the conflicts' picks and makes it one step.
    void apply(const Reading &reading);
    void end(const QString &message);
    void setReloading(bool reloading);

    TranslationSet *m_set;
    const SaveController *m_saver;
    ConflictRowsModel *m_conflicts;
    std::optional<Reading> m_pending;
    bool m_reloading = false;
};

}  // namespace tessaly
