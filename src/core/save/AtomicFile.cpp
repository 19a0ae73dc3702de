/*
 * Carries out AtomicFile's steps in order (open, write, sync, commit), each returning the stored
 * reason at once if an earlier step failed. fail() is the one exit for errors: it unlinks any
 * temporary file, closes the descriptor and records the system's text in m_error, which later
 * steps check first. The hasher and byte count follow the data from write to sync, where they
 * become the stamp.
 */
#include "AtomicFile.h"

#include "save/TemporaryFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaly {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Read, write and execute for owner, group and others: never set-user-ID,
// set-group-ID or sticky.
constexpr mode_t permissionBits = 0777;

// A write may take fewer bytes than asked, so this loops until all are out and retries on EINTR; a
// zero return sets EIO so the caller's errno still names a reason.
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

QByteArray linkTarget(const QByteArray &localPath)
{
    struct stat info {};
    if (::lstat(localPath.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return localPath;
    char resolved[PATH_MAX];
    // A link that does not resolve is written at its own path.
    return ::realpath(localPath.constData(), resolved) ? QByteArray(resolved) : localPath;
}

QByteArray folderOf(const QByteArray &localPath)
{
    const qsizetype slash = localPath.lastIndexOf('/');
    // For example "a.json" gives ".", "/a.json" gives "/" and "x/y/a.json" gives "x/y".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : localPath.left(slash);
}

AtomicFile::AtomicFile(QByteArray localPath, QByteArray modeSource)
    : m_target(linkTarget(localPath))
    , m_folder(folderOf(m_target))
    , m_modeSource(std::move(modeSource))
{
}

AtomicFile::~AtomicFile()
{
    if (!m_committed && !m_temporaryPath.isEmpty())
        ::unlink(m_temporaryPath.constData());
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_replacedFd >= 0)
        ::close(m_replacedFd);
}

QString AtomicFile::fail(int error)
{
    if (!m_temporaryPath.isEmpty())
        ::unlink(m_temporaryPath.constData());
    m_temporaryPath.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_error = systemReason(error);
    return m_error;
}

QString AtomicFile::open()
{
    struct stat existing {};
    const bool exists = ::stat(m_target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    // AT_EACCESS checks with the effective user and group, so a target this process may not write
    // fails before any temporary file exists.
    if (exists && ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(errno);
    const qsizetype slash = m_target.lastIndexOf('/');
    m_fd = createTemporary(m_folder, slash < 0 ? m_target : m_target.mid(slash + 1), m_temporaryPath);
    if (m_fd < 0) {
        const int error = errno;
        m_temporaryPath.clear();  // a name tried but never created
        return fail(error);
    }
    m_hasher.emplace();
    // setOwnerAndMode may call fail(), so open returns m_error rather than an empty text.
    setOwnerAndMode();
    return m_error;
}

void AtomicFile::setOwnerAndMode()
{
    struct stat existing {};
    // 0644 applies only when neither the target nor modeSource can be stat'ed.
    mode_t mode = 0644;
    if (::stat(m_target.constData(), &existing) == 0) {
        // Giving a file away takes privileges; its group, only membership.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
            && ::fchown(m_fd, existing.st_uid, existing.st_gid) != 0)
            (void)::fchown(m_fd, uid_t(-1), existing.st_gid);
        mode = existing.st_mode;
    } else if (struct stat source {}; !m_modeSource.isEmpty() && ::stat(m_modeSource.constData(), &source) == 0) {
        mode = source.st_mode;
    }
    // A failed fchmod fails the whole file, and later steps return its reason.
    if (::fchmod(m_fd, mode & permissionBits) != 0)
        fail(errno);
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
    m_hasher->add(std::string_view(data, size));
    // m_written is both the offset of the next range to flush and the size the stamp records.
    m_written += size;
    return {};
}

QString AtomicFile::sync()
{
    if (!m_error.isEmpty())
        return m_error;
    struct stat info {};
    // The stat follows the sync so the stamp's modification time is that of the bytes on disk.
    if (::fdatasync(m_fd) != 0 || ::fstat(m_fd, &info) != 0)
        return fail(errno);
    m_stamp = {m_written, modificationTimeOf(info), m_hasher->hash()};
    return {};
}

QString AtomicFile::commit()
{
    if (!m_error.isEmpty())
        return m_error;
    // Stays -1 when no file is there; a failed open does not stop the rename.
    m_replacedFd = ::open(m_target.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (::rename(m_temporaryPath.constData(), m_target.constData()) != 0)
        return fail(errno);
    // After the rename m_temporaryPath names the target, so this flag keeps the destructor from
    // unlinking the saved file.
    m_committed = true;
    return {};
}

}  // namespace tessaly
