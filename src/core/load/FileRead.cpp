#include "FileRead.h"

#include "load/JsonReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Load)
};

QString systemReason(int error)
{
    switch (error) {
    case ENOENT:
        return Texts::tr("it does not exist");
    case ENOTDIR:
        return Texts::tr("a part of its path is a file, not a folder");
    case EACCES:
    case EPERM:
        return Texts::tr("permission denied");
    case ELOOP:
        return Texts::tr("its symbolic links lead round in a loop");
    case EISDIR:
        return Texts::tr("it is a folder");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

ReadProblem because(const QString &reason) { return {reason, false}; }
ReadProblem tooLarge() { return {QString(), true}; }

// Whether a file of this kind may be read at all.
ReadProblem kindProblem(mode_t mode, const ReadRules &rules)
{
    if (S_ISREG(mode) || (rules.acceptPipes && S_ISFIFO(mode)))
        return {};
    if (S_ISDIR(mode))
        return because(Texts::tr("it is a folder"));
    return because(Texts::tr("it is not a regular file"));
}

// Waits until the pipe has bytes to read or its writer has gone. A named
// pipe opened without waiting reads as ended while no writer has opened it
// yet; poll() waits for that writer too.
bool waitForPipe(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    for (;;) {
        if (::poll(&watched, 1, -1) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Reads until the end of the file into `out`, at most `limit` bytes; false
// with errno set on a failed read, and with `over` set past the limit. A
// pipe, opened without waiting, is waited on before each read.
bool readToEnd(int fd, std::string &out, std::size_t limit, bool &over, bool pipe = false)
{
    char chunk[64 * 1024];
    for (;;) {
        if (pipe && !waitForPipe(fd))
            return false;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || (pipe && errno == EAGAIN)))
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (out.size() + std::size_t(got) > limit) {
            over = true;
            return false;
        }
        out.append(chunk, std::size_t(got));
    }
}

// Reads up to `wanted` bytes into `buffer`; the count read, or -1 with errno.
ssize_t readFully(int fd, char *buffer, std::size_t wanted)
{
    std::size_t done = 0;
    while (done < wanted) {
        const ssize_t got = ::read(fd, buffer + done, wanted - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    return ssize_t(done);
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::size_t ReadRules::largestReadableFile()
{
    // The parser indexes at most 4 GiB; and a file takes at least twice its
    // size once decoded, which must fit in the memory a load may take.
    return std::min<std::size_t>(0xFFFFFFFFu - 64, MemoryBudget::ofThisMachine() / 2);
}

FileLook lookAt(const PickedFile &file, const ReadRules &rules)
{
    FileLook look;
    struct stat info {};
    if (::stat(file.localPath.constData(), &info) != 0) {
        look.problem = because(systemReason(errno));
        return look;
    }
    look.identity = FileIdentity{info.st_dev, info.st_ino};
    look.problem = kindProblem(info.st_mode, rules);
    if (!look.problem && S_ISREG(info.st_mode)) {
        look.size = std::size_t(info.st_size);
        if (look.size > rules.maxBytes)
            look.problem = tooLarge();
    }
    return look;
}

namespace {

// Reads the file into memory that room(size) gives, which need not keep what
// an earlier call gave; `size` tells how many bytes.
template <typename Room>
ReadProblem readInto(const PickedFile &file, const ReadRules &rules, const Room &room, std::size_t &size,
    FileStamp &stamp)
{
    size = 0;
    // Non-blocking, so that a FIFO or device put in the file's place since it
    // was looked at cannot hold the open; fstat then tells what was opened.
    const Descriptor fd(::open(file.localPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return because(systemReason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return because(systemReason(errno));
    if (const ReadProblem problem = kindProblem(info.st_mode, rules))
        return problem;
    const auto stamped = [&] {
        stamp = stampOf(std::string_view(room(size), size), info);
        return ReadProblem{};
    };

    std::string rest;
    bool over = false;
    if (S_ISFIFO(info.st_mode)) {
        // An accepted pipe is waited on: the writer decides when it ends.
        if (!readToEnd(fd.get(), rest, rules.maxBytes, over, true))
            return over ? tooLarge() : because(systemReason(errno));
    } else {
        const std::size_t expected = std::size_t(info.st_size);
        if (expected > rules.maxBytes)
            return tooLarge();
        const ssize_t got = readFully(fd.get(), room(expected), expected);
        if (got < 0)
            return because(systemReason(errno));
        size = std::size_t(got);
        if (size < expected)
            return stamped();
        // The file grew since it was measured: take the rest too.
        if (!readToEnd(fd.get(), rest, rules.maxBytes - size, over))
            return over ? tooLarge() : because(systemReason(errno));
        if (rest.empty())
            return stamped();
    }
    const std::string head(room(size), size);
    char *input = room(size + rest.size());
    std::memcpy(input, head.data(), head.size());
    std::memcpy(input + size, rest.data(), rest.size());
    size += rest.size();
    return stamped();
}

}  // namespace

ReadProblem readWhole(const PickedFile &file, const ReadRules &rules, JsonReader &reader, std::size_t &size,
    FileStamp &stamp)
{
    return readInto(file, rules, [&reader](std::size_t size) { return reader.inputBuffer(size); }, size, stamp);
}

ReadProblem readWhole(const PickedFile &file, const ReadRules &rules, std::string &bytes, FileStamp &stamp)
{
    std::size_t size = 0;
    const ReadProblem problem = readInto(
        file, rules,
        [&bytes](std::size_t size) {
            bytes.resize(std::max(size, bytes.size()));
            return bytes.data();
        },
        size, stamp);
    bytes.resize(problem ? 0 : size);
    return problem;
}

std::string readAgain(const PickedFile &file)
{
    const Descriptor fd(::open(file.localPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    std::string bytes;
    bool over = false;
    if (!readToEnd(fd.get(), bytes, std::size_t(-1), over))
        return {};
    return bytes;
}

}  // namespace tessaly
