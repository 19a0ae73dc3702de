#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"

#include <QString>

#include <functional>
#include <vector>

namespace tessaly {

// A write past the file-size limit (ulimit -f) would end the process with
// SIGXFSZ, unsaved edits and all; ignored, the write fails with EFBIG and the
// save reports it. Both programs call this first thing in main.
void ignoreFileSizeSignal();

// Where the document of a picked file is saved: its full path with ".1.json" appended.
QString outputPathFor(const QString &sourcePath);
PickedFile outputFileFor(const PickedFile &source);

// Writes every document, in file order, to its output path; the save ends at
// the first file that cannot be written, named by its path relative to the
// current folder, or its full path outside it. Encoding and writing run on
// worker threads: `documents` is the save's own copy (copies share their
// groups until one is edited, so making one costs little). Returns at once;
// done runs on the calling thread's event loop with an empty text when every
// write succeeded, or the message naming the first file that could not be
// written.
void saveData(const FileSet &files, std::vector<Document> documents, std::function<void(const QString &error)> done);

// The same, blocking: the calling thread and threads it starts, which act
// with its file-system identity, encode and write files of their own.
QString saveDataNow(const FileSet &files, const std::vector<Document> &documents);

}  // namespace tessaly
