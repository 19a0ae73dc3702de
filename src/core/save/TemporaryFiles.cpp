/*
 * Makes and sweeps the save temporaries. createTemporary picks a random hex id, creates the file
 * exclusively, then takes a non-blocking exclusive flock and checks that the path still names that
 * file. clearLeftTemporaries walks a folder and removes each file whose name fits the same
 * pattern, but only when it can take that lock and the name still leads to the locked file. The
 * lock is what the two share: a held lock marks a save still running, so the sweep skips that
 * file.
 */
#include "TemporaryFiles.h"

#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

namespace {

constexpr std::string_view marker = ".tessaly-";
constexpr std::string_view suffix = ".tmp";
constexpr std::size_t idLength = 16;

// A name matches only with at least one character before the marker, then 16 lowercase hex digits
// and ".tmp", e.g. ".a.tessaly-00000000000000ff.tmp"; ".tessaly-00000000000000ff.tmp" is too short
// and fails.
bool isTemporaryName(std::string_view name)
{
    if (name.size() < 1 + marker.size() + idLength + suffix.size() || name.front() != '.' || !name.ends_with(suffix))
        return false;
    const std::string_view id = name.substr(name.size() - suffix.size() - idLength, idLength);
    const std::string_view before = name.substr(0, name.size() - suffix.size() - idLength);
    return before.ends_with(marker) && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the descriptor's file is the one the path names.
bool stillNamed(int fd, const QByteArray &path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(open, named);
}

}  // namespace

int createTemporary(const QByteArray &folder, const QByteArray &targetName, QByteArray &path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // generate64 in base 16 can give fewer than 16 digits; padding with leading zeros keeps
        // every id at idLength, so isTemporaryName accepts it.
        const QByteArray id = QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(idLength, '0');
        path = folder + "/." + targetName + QByteArray(marker.data(), marker.size()) + id
            + QByteArray(suffix.data(), suffix.size());
        // O_EXCL turns a name clash into EEXIST, which only retries with a new id; any other
        // failure returns -1 with open's errno.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        // A save clearing the folder may have taken this file for left over
        // in the moment before the lock: then it is gone, and another is made.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path))
            return fd;
        ::close(fd);
    }
    // Reached after 100 clashes or lost races.
    errno = EEXIST;
    return -1;
}

void clearLeftTemporaries(const QByteArray &folder)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir.get())) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const QByteArray path = folder + '/' + entry->d_name;
        // O_NONBLOCK keeps a FIFO of that name from hanging the open; the S_ISREG test below then
        // skips it.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat info {};
        // A file held by a running save fails flock, and one replaced under the same name between
        // open and lock fails stillNamed, so neither is unlinked.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && stillNamed(fd, path))
            ::unlink(path.constData());
        ::close(fd);
    }
}

}  // namespace tessaly
