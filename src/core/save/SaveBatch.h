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
// place, in order, and each folder is synced once. Before any of that, each
// file with a stamp is read and compared with it; one that changed on disk
// stops the save.
//
//     SaveBatch batch(targets);
//     if (batch.checkTargets(keepBytes))
//         ... batch.stage(i, write) for each file, on any threads ...
//     SaveOutcome outcome = batch.finish();
class SaveBatch {
public:
    explicit SaveBatch(std::vector<SaveTarget> targets);
    ~SaveBatch();

    std::size_t size() const { return m_targets.size(); }

    // Clears the temporaries that killed saves left in the files' folders,
    // then reads each file that has a stamp (on every core) and compares.
    // Keeps what each holds, for bytesOnDisk(), when asked to. False when a
    // file changed or could not be read.
    bool checkTargets(bool keepBytes);
    const std::string &bytesOnDisk(std::size_t index) const { return m_bytes[index]; }

    // Writes file `index` to its temporary file through `write`, which
    // returns why it failed or an empty text, and syncs it. One call per
    // file, on any thread; false when it failed.
    bool stage(std::size_t index, const std::function<QString(AtomicFile &file)> &write);
    // Refuses a file before it is written.
    void refuse(std::size_t index, const QString &reason);

    // Renames every file into place, when every one was staged, and ends the save.
    SaveOutcome finish();

private:
    struct Seen;

    QString failureMessage(std::size_t index, const QString &reason) const;
    QString changedMessage(const std::vector<std::size_t> &changed) const;
    static bool look(const QByteArray &path, Seen &seen);
    SaveOutcome renameAll();

    std::vector<SaveTarget> m_targets;
    std::vector<std::unique_ptr<AtomicFile>> m_files;
    std::vector<QString> m_reasons;  // why a file failed, in the system's words
    std::vector<std::string> m_bytes;
    std::vector<Seen> m_seen;
    std::vector<std::size_t> m_changed;
    bool m_checked = false;
};

// "a", "a and b", "a, b and c".
QString listOfNames(const QStringList &names);

}  // namespace tessaly
