#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace tessaly {

// A file written under a new name beside `localPath`, synced to disk and
// only then renamed over `localPath`: a failure at any point leaves an older
// file there whole and no temporary file behind. An existing file keeps its
// permissions; one that is not writable is not replaced. Each step returns
// why it failed, in the system's words, or an empty text; after a failure
// the temporary file is gone and the later steps fail too.
class AtomicFile {
public:
    explicit AtomicFile(QByteArray localPath);
    ~AtomicFile();  // removes the temporary file unless it was committed
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    QString open();
    QString write(const char *data, std::size_t size);
    // Every byte written reaches the disk, and the file is closed.
    QString sync();
    // The file takes the target's place.
    QString commit();

private:
    QString fail(int error);

    QByteArray m_localPath;
    QByteArray m_temporaryPath;
    int m_fd = -1;
    std::size_t m_written = 0;
    QString m_error;
    bool m_committed = false;
};

}  // namespace tessaly
