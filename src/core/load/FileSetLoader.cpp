#include "FileSetLoader.h"

namespace tessaly {

// Placeholder until the JSON reader lands.
LoadedFileSet loadFileSet(const QStringList &paths, const LoadProgress &progress)
{
    LoadedFileSet result;
    for (int i = 0; i < paths.size(); ++i) {
        if (progress)
            progress(i, int(paths.size()));
        result.documents.emplace_back();
    }
    result.checkRan = true;
    return result;
}

}  // namespace tessaly
