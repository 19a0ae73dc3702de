#pragma once

#include "fileset/PickedFile.h"
#include "load/FileSetLoader.h"

#include <QString>

namespace tessaly {

struct ExportRequest {
    QString target;  // the target's language tag, as given
    bool missingOnly = false;
    enum class Format { Xliff, Csv } format = Format::Xliff;
};

// Writes the set's texts for the target language to standard output, and
// what it did to standard error; the exit status.
int exportTexts(const FileSet &files, const LoadedFileSet &loaded, const ExportRequest &request);

struct ImportRequest {
    PickedFile returned;  // the file translators sent back
    bool acceptChangedSources = false;
};

// Merges the returned file's texts into its target's document and writes
// that to its .1.json as resave does; each note on standard output where it
// stands in the returned file, the outcome on standard error. Exit 1 when
// it is refused, a unit is left out or the save fails.
int importTexts(const FileSet &files, LoadedFileSet &loaded, const ImportRequest &request);

}  // namespace tessaly
