#pragma once

#include "check/SetChecks.h"
#include "fileset/PickedFile.h"

#include <cstdio>
#include <vector>

namespace tessaly {

enum class ReportFormat { Lines, Json };

// Prints the problems of a loaded set to `out`, each where it stands in its
// file (as compilers print, so that editors and CI systems link it, or as one
// JSON array for scripts), and one summary line per file to `summary`.
void reportProblems(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages, const std::vector<StringProblem> &problems, ReportFormat format,
    std::FILE *out, std::FILE *summary);

}  // namespace tessaly
