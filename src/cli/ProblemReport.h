#pragma once

#include "check/SetChecks.h"
#include "fileset/PickedFile.h"

#include <QJsonArray>

#include <cstdio>
#include <vector>

namespace tessaly {

enum class ReportFormat { Lines, Json };

// Prints the problems of loaded sets to `out`, each where it stands in its
// file (as compilers print, so that editors and CI systems link it, or as one
// JSON array for scripts, of every set together), and one summary line per
// file to `summary`.
class ProblemReport {
public:
    ProblemReport(ReportFormat format, std::FILE *out, std::FILE *summary);

    void add(const FileSet &files, const std::vector<Document> &documents, const std::vector<FileLanguage> &languages,
        const std::vector<StringProblem> &problems);
    // Prints the JSON array, once every set is added.
    void finish();

private:
    ReportFormat m_format;
    std::FILE *m_out;
    std::FILE *m_summary;
    QJsonArray m_array;
};

}  // namespace tessaly
