/*
 * Keeps the start-up files in a function-local static until taken; taking them leaves it empty.
 */
#include "LaunchFiles.h"

namespace tessaly {

namespace {

FileSet &pendingFiles()
{
    static FileSet files;
    return files;
}

}  // namespace

void setLaunchFiles(const FileSet &files) { pendingFiles() = files; }

FileSet takeLaunchFiles() { return std::exchange(pendingFiles(), {}); }

}  // namespace tessaly
