#pragma once

#include "document/JsonObject.h"
#include "fileset/FileStamp.h"
#include "fileset/OutputPaths.h"
#include "fileset/PickedFile.h"
#include "save/SaveBatch.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

// A write past the file-size limit (ulimit -f) would end the process with
// SIGXFSZ, unsaved edits and all; ignored, the write fails with EFBIG and the
// save reports it. Both programs call this first thing in main.
void ignoreFileSizeSignal();

// What each file's output holds now, or none where there is none yet: taken
// when a set is opened (tessaly-cli takes it as it reads the set), so that a
// save can tell an output written since by another program or tessaly.
std::vector<std::optional<FileStamp>> stampOutputs(const FileSet &files);
// The same from each output's size and time alone (see stampOfFileLook),
// without reading it: for a save that follows at once, as tessaly-cli's does.
// An output only touched since then stops that save too.
std::vector<std::optional<FileStamp>> stampOutputsBySizeAndTime(const FileSet &files);

// Writes every document to its output path in the fixed layout (see
// JsonWriter), all or none (see SaveBatch). An output with a stamp (one per
// file, or none at all) that changed on disk since is not written over: the
// save refuses. Messages name an output by its path relative to the current
// folder, or its full path outside it, so that en/messages.json and
// de/messages.json are told apart. Encoding and writing run on every core,
// which act with the calling thread's file-system identity; the outcome's
// stamps are the outputs' own.
SaveOutcome saveOutputsNow(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<std::optional<FileStamp>> &outputStamps = {});
// The same behind the window: `documents` is the save's own copy (copies
// share their groups until one is edited, so making one costs little).
// Returns at once; done runs on the calling thread's event loop.
void saveOutputs(const FileSet &files, std::vector<Document> documents,
    std::vector<std::optional<FileStamp>> outputStamps, std::function<void(const SaveOutcome &outcome)> done);

// The same without stamps: done gets an empty text when every file was
// written, else the message.
void saveData(const FileSet &files, std::vector<Document> documents, std::function<void(const QString &error)> done);
QString saveDataNow(const FileSet &files, const std::vector<Document> &documents);

}  // namespace tessaly
