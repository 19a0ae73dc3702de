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

}  // namespace tessaly
