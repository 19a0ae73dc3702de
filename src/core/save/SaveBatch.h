#pragma once

#include "fileset/FileStamp.h"
#include "save/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// One file a save writes.
struct SaveTarget {
    QByteArray localPath;
    QString name;  // as messages name it
    // What the file held when the editor last read or wrote it; none when it
    // never did, and then the file is written over as it stands (or created).
    std::optional<FileStamp> stamp;
    QByteArray modeSource;  // a created file takes this file's permission bits
    // Whether the file is read whole before it is written, for its new text
    // to be made from the old. Else a file whose size and time are still its
    // stamp's is taken as unchanged without a read.
    bool readFirst = false;
};

// How a save ended.
struct SaveOutcome {
    QString error;  // for the message bar; empty when every file was written
    // The files refused because they changed on disk since the editor last
    // read or wrote them (in order): the save then wrote no file at all.
    std::vector<std::size_t> changedOnDisk;
    // The files that hold the new text now: all of them, or none, or, when a
    // rename failed, those renamed before it.
    std::vector<std::size_t> written;
    // Per file: what it holds now when written, else the stamp it came with.
    std::vector<std::optional<FileStamp>> stamps;

    bool succeeded() const { return error.isEmpty(); }
};

// Writes a set of files all or none. Every file goes to a temporary file in
// its own folder and is synced; only when all are, are they renamed into
// place, in order, and each folder is synced once. A file with a stamp that
// changed on disk since is not written over: it stops the save.
//
//     SaveBatch batch(targets);
//     ... batch.stage(i, buffer, write) for each file, on any threads ...
//     SaveOutcome outcome = batch.finish();
class SaveBatch {
public:
    // Clears the temporaries that killed saves left in the files' folders.
    explicit SaveBatch(std::vector<SaveTarget> targets);
    ~SaveBatch();

    std::size_t size() const { return m_targets.size(); }

    // What makes a file's new text: `onDisk` holds what the file held when
    // it was read first (else nothing); returns why it failed, or an empty text.
    using Write = std::function<QString(std::string_view onDisk, AtomicFile &file)>;

    // Checks file `index` against its stamp, reading it into `buffer` where
    // that takes a read, then writes its new text through `write` to a
    // temporary file beside it, which the disk starts on at once. One call
    // per file, on any thread. False when it failed; a file that changed on
    // disk gives true, so that the others are checked too, and stops the
    // save at its end.
    bool stage(std::size_t index, std::string &buffer, const Write &write);
    // Refuses a file before it is written.
    void refuse(std::size_t index, const QString &reason);

    // Syncs every file staged to disk, on every core, then renames every
    // file into place, when every one was staged and synced, and ends the
    // save. The syncs wait here rather than in each stage, so that the disk
    // writes one file while the next is made.
    SaveOutcome finish();

private:
    struct Seen;

    static bool look(const QByteArray &path, Seen &seen);
    bool changedOnDisk(std::size_t index, std::string &buffer);
    QString failureMessage(std::size_t index, const QString &reason) const;
    QString changedMessage(const std::vector<std::size_t> &changed) const;
    void syncAll();
    SaveOutcome renameAll();
    void releaseFiles();

    std::vector<SaveTarget> m_targets;
    std::vector<std::unique_ptr<AtomicFile>> m_files;
    std::vector<QString> m_reasons;  // why a file failed, in the system's words
    std::vector<Seen> m_seen;
    std::vector<char> m_changed;
};

// "a", "a and b", "a, b and c".
QString listOfNames(const QStringList &names);

}  // namespace tessaly
