/*
 * Lists a folder's entries through the POSIX directory calls, keeping each name's own bytes beside
 * its joined paths, and trims the separators off the end of a picked folder's paths.
 */
#include "FolderListing.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace tessaly {

namespace {

PickedFile joined(const PickedFile &folder, const QByteArray &name)
{
    return {folder.path + QLatin1Char('/') + QFile::decodeName(name), folder.localPath + '/' + name};
}

}  // namespace

PickedFile withoutTrailingSeparators(const PickedFile &folder)
{
    PickedFile trimmed = folder;
    // Chopping stops at one character, so "/" stays the root.
    while (trimmed.localPath.size() > 1 && trimmed.localPath.endsWith('/'))
        trimmed.localPath.chop(1);
    while (trimmed.path.size() > 1 && (trimmed.path.endsWith(QLatin1Char('/')) || trimmed.path.endsWith(QLatin1Char('\\'))))
        trimmed.path.chop(1);
    return trimmed;
}

std::vector<FolderEntry> listFolder(const PickedFile &folder)
{
    std::vector<FolderEntry> entries;
    DIR *dir = ::opendir(folder.localPath.constData());
    if (!dir)
        return entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // One test skips ".", ".." and every hidden name.
        if (name.startsWith('.'))
            continue;
        FolderEntry found{joined(folder, name), name, false};
        struct stat info {};
        // stat follows links, so a link to a folder lists as a folder and a link that leads
        // nowhere is skipped; sockets, pipes and devices are skipped below.
        if (::stat(found.file.localPath.constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            found.folder = true;
        else if (!S_ISREG(info.st_mode))
            continue;
        entries.push_back(std::move(found));
    }
    ::closedir(dir);
    // Sorted by the names' bytes, not by any locale.
    std::sort(entries.begin(), entries.end(),
        [](const FolderEntry &a, const FolderEntry &b) { return a.name < b.name; });
    return entries;
}

}  // namespace tessaly
