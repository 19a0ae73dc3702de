#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"

#include <QString>

#include <functional>
#include <vector>

namespace tessaly {

// Where the document of a picked file is saved: its full path with ".1.json" appended.
QString outputPathFor(const QString &sourcePath);
PickedFile outputFileFor(const PickedFile &source);

// Writes every document, in file order, to its output path; the save ends at
// the first file that cannot be written. Encoding and writing run on a
// worker thread: `documents` is the save's own copy (copies share their
// groups until one is edited, so making one costs little). Returns at once;
// done runs on the calling thread's event loop with an empty text when every
// write succeeded, or the message naming the first file that could not be
// written.
void saveData(const FileSet &files, std::vector<Document> documents, std::function<void(const QString &error)> done);

// The same, blocking, on the calling thread.
QString saveDataNow(const FileSet &files, const std::vector<Document> &documents);

}  // namespace tessaly
