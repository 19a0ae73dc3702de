#include "LaunchFiles.h"

namespace tessaly {

namespace {

QStringList &pendingFiles()
{
    static QStringList files;
    return files;
}

}  // namespace

void setLaunchFiles(const QStringList &paths) { pendingFiles() = paths; }

QStringList takeLaunchFiles() { return std::exchange(pendingFiles(), {}); }

}  // namespace tessaly
