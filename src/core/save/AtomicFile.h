#pragma once

#include "fileset/FileStamp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace tessaly {

// A file written under a temporary name in the folder of the file it is to
// replace (see TemporaryFiles), synced to disk, and renamed over that file
// only when the caller commits it: until then the file there stays whole,
// and a file never committed leaves no temporary file behind. A target that
// is a symbolic link is written where the link leads. A replaced file keeps
// its permission bits, and its owner and group where this user may give
// them; a created file takes the bits of `modeSource` (its source). Neither
// ever takes set-user-ID, set-group-ID or sticky.
//
// Each step returns why it failed, in the system's words, or an empty text;
// after a failure the temporary file is gone and the later steps fail too.
class AtomicFile {
public:
    explicit AtomicFile(QByteArray localPath, QByteArray modeSource = {});
    ~AtomicFile();  // removes the temporary file unless it was committed
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    QString open();
    QString write(const char *data, std::size_t size);
    // Every byte written reaches the disk; the file stays open, and its
    // temporary name locked, until it is committed or dropped.
    QString sync();
    // The file takes the target's place. The file it replaces stays on disk,
    // nameless, until this object is destroyed: freeing a large file's blocks
    // takes milliseconds (ext4 discards them then), which a save of many files
    // spends on every core once all are renamed rather than in each rename.
    QString commit();

    // The file the temporary will replace, links followed, and its folder.
    const QByteArray &target() const { return m_target; }
    const QByteArray &folder() const { return m_folder; }
    // What the file holds once synced.
    const FileStamp &stamp() const { return m_stamp; }

private:
    QString fail(int error);
    void setOwnerAndMode();

    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_modeSource;
    QByteArray m_temporaryPath;
    int m_fd = -1;
    int m_replacedFd = -1;  // holds the replaced file (O_PATH) past the rename
    std::size_t m_written = 0;
    std::optional<ContentHasher> m_hasher;
    FileStamp m_stamp;
    QString m_error;
    bool m_committed = false;
};

// Where a path leads: its target when it is a symbolic link that resolves.
QByteArray linkTarget(const QByteArray &localPath);
// The folder a path names a file in.
QByteArray folderOf(const QByteArray &localPath);

}  // namespace tessaly
