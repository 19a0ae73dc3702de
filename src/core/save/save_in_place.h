#pragma once

#include "document/JsonObject.h"
#include "fileset/FileStamp.h"
#include "fileset/PickedFile.h"
#include "save/SaveBatch.h"

#include <functional>
#include <vector>

namespace tessaly {

// Saves into the sources: writes each document that changed back into its
// own file, keeping the file's layout (see writeKeepingLayout), all or none
// (see SaveBatch). Only the files whose document differs from the one as
// last read or written (`saved`) are written; with none, nothing is.
//
// `stamps` are what the files held when the editor last read or wrote them
// (a load's stamps, then the outcome's after each save). Each file to be
// written is read again first: one that no longer holds its stamp's bytes
// changed on disk and is not written over, and the save refuses with the
// file in the outcome's changedOnDisk. What is read is what the layout is
// kept from. Messages name files by their display names in the set.
//
// Blocking, for tessaly-cli and for a worker thread of the window; one entry
// per file in each list, in the set's order. The outcome's stamps are every
// file's, the new ones for the files written.
SaveOutcome saveIntoSourcesNow(const FileSet &files, const std::vector<FileStamp> &stamps,
    const std::vector<Document> &saved, const std::vector<Document> &now);

// The same behind the window, on the save's own copies; returns at once and
// calls done on the calling thread's event loop.
void saveIntoSources(const FileSet &files, std::vector<FileStamp> stamps, std::vector<Document> saved,
    std::vector<Document> now, std::function<void(const SaveOutcome &outcome)> done);

}  // namespace tessaly
