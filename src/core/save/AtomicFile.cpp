#include "AtomicFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaly {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opens a new file beside the target under a name nobody else uses.
int createTemporary(const QByteArray &localPath, QByteArray &temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = localPath + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

}  // namespace

AtomicFile::AtomicFile(QByteArray localPath)
    : m_localPath(std::move(localPath))
{
}

AtomicFile::~AtomicFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temporaryPath.isEmpty())
        ::unlink(m_temporaryPath.constData());
}

QString AtomicFile::fail(int error)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporaryPath.isEmpty())
        ::unlink(m_temporaryPath.constData());
    m_temporaryPath.clear();
    m_error = systemReason(error);
    return m_error;
}

QString AtomicFile::open()
{
    struct stat existing {};
    const bool exists = ::stat(m_localPath.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    if (exists && ::faccessat(AT_FDCWD, m_localPath.constData(), W_OK, AT_EACCESS) != 0)
        return fail(errno);
    m_fd = createTemporary(m_localPath, m_temporaryPath);
    if (m_fd < 0) {
        const int error = errno;
        m_temporaryPath.clear();  // a name tried but never created
        return fail(error);
    }
    if (exists && ::fchmod(m_fd, existing.st_mode & 07777) != 0)
        return fail(errno);
    return {};
}

QString AtomicFile::write(const char *data, std::size_t size)
{
    if (!m_error.isEmpty())
        return m_error;
    if (!writeAll(m_fd, data, size))
        return fail(errno);
#if defined(__linux__)
    // The disk starts on these bytes while the caller makes the next ones;
    // sync() still waits until every byte is there.
    ::sync_file_range(m_fd, off_t(m_written), off_t(size), SYNC_FILE_RANGE_WRITE);
#endif
    m_written += size;
    return {};
}

QString AtomicFile::sync()
{
    if (!m_error.isEmpty())
        return m_error;
    if (::fdatasync(m_fd) != 0)
        return fail(errno);
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return fail(errno);
    return {};
}

QString AtomicFile::commit()
{
    if (!m_error.isEmpty())
        return m_error;
    if (::rename(m_temporaryPath.constData(), m_localPath.constData()) != 0)
        return fail(errno);
    m_committed = true;
    return {};
}

}  // namespace tessaly
