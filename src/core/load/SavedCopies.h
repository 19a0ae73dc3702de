#pragma once

#include "fileset/PickedFile.h"

#include <QString>

namespace tessaly {

// Files picked together with their own saved copies: the editor saves
// en.json as en.json.1.json beside it, and a dialog's "select all" after a
// save picks both. The copy is left out, since it would open as one more
// language that is the source once more.
struct SavedCopies {
    FileSet kept;    // the files without the copies, in their order
    QString notice;  // what was left out and why, for the message bar; empty when nothing was
};

// Leaves out each file that is the saved copy of another picked file, or of
// one in `openFiles` (the set it is to join), whatever path leads to it.
SavedCopies leaveOutSavedCopies(const FileSet &files, const FileSet &openFiles = {});

}  // namespace tessaly
