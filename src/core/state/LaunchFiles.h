#pragma once

#include "fileset/PickedFile.h"

namespace tessaly {

// Files the editor was started with (a file manager's "Open with" passes
// them on the command line). The screen opens them once, when first shown.
void setLaunchFiles(const FileSet &files);
FileSet takeLaunchFiles();

}  // namespace tessaly
