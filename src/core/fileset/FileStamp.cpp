/*
 * Takes stamps of files: size, modification time in nanoseconds and a 64-bit XXH3 hash of the
 * bytes. ContentHasher hashes pieces in turn and gives the same value contentHash gives for the
 * whole. stampOfFile hashes a regular file as it reads it, while stampOfFileLook only calls stat
 * and marks its stamp unhashed. Every failure returns none and leaves its cause in errno.
 */
#include "FileStamp.h"

#include <xxhash.h>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace tessaly {

std::uint64_t contentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

ContentHasher::ContentHasher()
    : m_state(XXH3_createState())
{
    // The state must be reset before the first update.
    if (!m_state)
        throw std::bad_alloc();
    XXH3_64bits_reset(static_cast<XXH3_state_t *>(m_state));
}

ContentHasher::~ContentHasher() { XXH3_freeState(static_cast<XXH3_state_t *>(m_state)); }

void ContentHasher::add(std::string_view piece)
{
    XXH3_64bits_update(static_cast<XXH3_state_t *>(m_state), piece.data(), piece.size());
}

std::uint64_t ContentHasher::hash() const { return XXH3_64bits_digest(static_cast<const XXH3_state_t *>(m_state)); }

std::int64_t modificationTimeOf(const struct stat &info)
{
    // For example, 2 s and 5 ns give 2000000005.
    return std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

FileStamp stampOf(std::string_view bytes, const struct stat &info)
{
    return {bytes.size(), modificationTimeOf(info), contentHash(bytes)};
}

std::optional<FileStamp> stampOfFileLook(const QByteArray &localPath)
{
    struct stat info {};
    if (::stat(localPath.constData(), &info) != 0)
        return std::nullopt;
    // A directory gives EISDIR; any other file that isn't regular gives EINVAL.
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    return FileStamp{std::uint64_t(info.st_size), modificationTimeOf(info), 0, false};
}

std::optional<FileStamp> stampOfFile(const QByteArray &localPath)
{
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and fstat then refuses it as
    // not regular.
    const int fd = ::open(localPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISREG(info.st_mode) ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        // close may change errno, so the cause is taken first and put back after.
        errno = error;
        return std::nullopt;
    }
    ContentHasher hasher;
    std::uint64_t size = 0;
    char piece[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        // A read cut short by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 is the end of the file. The size is counted from the bytes read, not from
        // st_size, so it matches the hash.
        if (got <= 0) {
            const int error = errno;
            ::close(fd);
            if (got < 0) {
                errno = error;
                return std::nullopt;
            }
            return FileStamp{size, modificationTimeOf(info), hasher.hash()};
        }
        hasher.add(std::string_view(piece, std::size_t(got)));
        size += std::uint64_t(got);
    }
}

}  // namespace tessaly
