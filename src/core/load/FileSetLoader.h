#pragma once

#include "document/JsonObject.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

struct LoadedFileSet {
    std::vector<Document> documents;  // one per path, in order, when error is empty
    QString error;                    // the message-bar text when the set is refused
    bool checkRan = false;            // the group check ran (its diagnostic lines are due)
};

// Called before file `index` of `count` is read; may run on the worker thread.
using LoadProgress = std::function<void(int index, int count)>;

// Reads, decodes and checks the files one after the other, in the given order.
// Touches no shared state, so it may run off the GUI thread.
LoadedFileSet loadFileSet(const QStringList &paths, const LoadProgress &progress = {});

// The reading and decoding of loadFileSet without its group check: the first
// file that cannot be read or decoded ends it with the same message.
LoadedFileSet readFileSet(const QStringList &paths, const LoadProgress &progress = {});

// Checks files that are to join an open set (read by readFileSet) against the
// set's first document as a load checks them: the same rules, the same
// messages. Empty when they may join. Runs where the first document lives,
// since it may change while the added files are read.
QString checkAddedFiles(const Document &first, const QString &firstPath, const std::vector<Document> &added,
    const QStringList &addedPaths);

}  // namespace tessaly
