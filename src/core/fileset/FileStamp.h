#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace tessaly {

// What a file held when the editor last read or wrote it: its size, its
// modification time and a hash of its bytes. A save compares a file with its
// stamp before it replaces the file, so that a change made on disk meanwhile
// (a git pull, another editor, a second tessaly) is never written over unseen.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds since the epoch
    std::uint64_t hash = 0;       // XXH3 of the bytes
    // False for a stamp taken from the file's size and time alone (see
    // stampOfFileLook): its bytes are then never taken to be the same as any.
    bool hashed = true;

    // Whether the file holds the same bytes: what a save checks. The time alone
    // may change without them, as a touch or a checkout of the same text does.
    bool sameContent(const FileStamp &other) const
    {
        return hashed && other.hashed && size == other.size && hash == other.hash;
    }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

std::uint64_t contentHash(std::string_view bytes);

// The same hash of bytes that come a piece at a time, as a save writes them.
class ContentHasher {
public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher &) = delete;
    ContentHasher &operator=(const ContentHasher &) = delete;

    void add(std::string_view piece);
    std::uint64_t hash() const;

private:
    void *m_state;
};
std::int64_t modificationTimeOf(const struct stat &info);
// The stamp of bytes just read from, or written to, the file that `info` describes.
FileStamp stampOf(std::string_view bytes, const struct stat &info);

// The stamp of what a regular file holds now, read a piece at a time (a
// check that needs no copy of the bytes); none, with errno set, when the
// file cannot be read (ENOENT when there is none).
std::optional<FileStamp> stampOfFile(const QByteArray &localPath);
// The same from the file's size and modification time, without a read: for a
// check soon after, where any change to either counts as a change, even one
// that leaves the bytes as they were.
std::optional<FileStamp> stampOfFileLook(const QByteArray &localPath);

}  // namespace tessaly
