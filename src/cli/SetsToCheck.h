#pragma once

#include "document/GroupMatching.h"
#include "fileset/PickedFile.h"

#include <QString>

#include <vector>

namespace tessaly {

// The file sets one run of tessaly-cli loads: the files given, or, for one
// folder given, each namespace of the project it holds, matched by key.
struct SetsToCheck {
    std::vector<FileSet> sets;
    GroupMatching matching = GroupMatching::ByPosition;
    QString error;  // the folder holds no project, or no file is in the source asked for
};

// `source`, when not empty, is the language tag of the file to measure the
// others against; by default a folder's source is its English file, and of
// files given by name the first.
SetsToCheck setsToCheck(const FileSet &given, GroupMatching matching, const QString &source);

}  // namespace tessaly
