#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tessaly {

// A write past the file-size limit (ulimit -f) would end the process with
// SIGXFSZ, unsaved edits and all; ignored, the write fails with EFBIG and the
// save reports it. Both programs call this first thing in main.
void ignoreFileSizeSignal();

// Where the document of a picked file is saved: its full path with ".1.json" appended.
QString outputPathFor(const QString &sourcePath);

// Writes every document, in file order, to its output path. Each document is
// encoded just before its own write. Returns at once; done runs on the calling
// thread's event loop with an empty text when every write succeeded, or the
// message naming the first file that could not be written (the save ends there)
// by its path relative to the current folder, or its full path outside it.
// The documents are shared so that a reset while the save runs cannot pull
// them away; an edit meanwhile reaches the files not yet encoded.
using SharedDocuments = std::shared_ptr<std::vector<Document>>;
void saveData(const FileSet &files, SharedDocuments documents, std::function<void(const QString &error)> done);

// The same, blocking; for the command-line tool.
QString saveDataNow(const FileSet &files, const std::vector<Document> &documents);

}  // namespace tessaly
