#pragma once

#include "fileset/PickedFile.h"

#include <QByteArray>

#include <vector>

namespace tessaly {

// What a folder holds, as the system names it: names keep their own bytes,
// so that a file whose name is not valid in the local encoding still opens.
struct FolderEntry {
    PickedFile file;   // the folder's path joined with the name
    QByteArray name;   // the name's own bytes
    bool folder = false;
};

// The regular files and folders in the folder, links followed, sorted by
// name; hidden ones (".git", ".DS_Store") and anything else left out. Empty
// when the folder cannot be read.
std::vector<FolderEntry> listFolder(const PickedFile &folder);

// The folder as given, without the separators at its end.
PickedFile withoutTrailingSeparators(const PickedFile &folder);

}  // namespace tessaly
