#include "AtomicFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString writeAtomically(const QByteArray &localPath, const QByteArray &bytes)
{
    struct stat existing {};
    const bool exists = ::stat(localPath.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return systemReason(EISDIR);
    if (exists && ::faccessat(AT_FDCWD, localPath.constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);

    QByteArray temporaryPath;
    const int fd = createTemporary(localPath, temporaryPath);
    if (fd < 0)
        return systemReason(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporaryPath.constData());
        return systemReason(error);
    };
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno);
    if (!writeAll(fd, bytes.constData(), std::size_t(bytes.size())))
        return fail(errno);
    if (::fdatasync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.constData());
        return systemReason(error);
    }
    if (::rename(temporaryPath.constData(), localPath.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.constData());
        return systemReason(error);
    }
    return {};
}

}  // namespace tessaly
