#pragma once

#include "document/JsonObject.h"
#include "load/FileSetLoader.h"

#include <vector>

namespace tessaly {

// Writes the documents of a loaded set that differ from what was loaded
// (`now`, one per file: a command that edits passes its edited copies) back
// into their own files, as the editor's "save into the sources" does; with
// `dryRun`, prints the review of what that would change and writes nothing.
// Says on standard error when nothing changed, and why a save failed. The
// exit status: 0, or 1 when the save failed.
int saveIntoSourcesFromCli(const FileSet &files, const LoadedFileSet &loaded, const std::vector<Document> &now,
    bool dryRun);

}  // namespace tessaly
