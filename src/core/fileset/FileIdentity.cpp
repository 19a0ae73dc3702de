/*
 * Gives the device and inode that stat reports for a path, links followed; none when stat fails.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

namespace tessaly {

std::optional<FileIdentity> identityOf(const QByteArray &localPath)
{
    struct stat info {};
    if (::stat(localPath.constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

}  // namespace tessaly
