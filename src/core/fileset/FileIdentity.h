#pragma once

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace tessaly {

// Which file a path leads to: two paths name the same file when they lead
// to the same device and inode, whatever links, ".." or hard links lie
// between them.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The file the path leads to, links followed; none when it leads nowhere.
std::optional<FileIdentity> identityOf(const QByteArray &localPath);

}  // namespace tessaly
