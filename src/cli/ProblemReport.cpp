/*
 * Writes the checker's problems either as one compiler-style line each, printed as they are added,
 * or as a JSON array collected across calls. The array is printed only by finish, so finish must
 * follow the last add for JSON output. Each problem is placed at a line and column by re-reading
 * its file and scanning its key positions. Every add also prints a completeness summary for each
 * file to the summary stream.
 */
#include "ProblemReport.h"

#include "KeyPositions.h"
#include "check/TextChecks.h"
#include "document/Wtf8.h"
#include "load/FileRead.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

void print(std::FILE *out, const QString &text) { std::fputs(text.toUtf8().constData(), out); }

// "menu" › "link" › "create"; "title" for a string with no group.
QString quotedKeys(const StringProblem &problem)
{
    // A grouped string gets its group key in front of its own path; a top-level string uses its
    // path alone.
    KeyPath path;
    if (!problem.section.isTopLevel())
        path.push_back(problem.section.groupKey());
    path.insert(path.end(), problem.path.begin(), problem.path.end());
    return quotedPath(path);
}

// The source file, index 0, gets only its string count. Other files get translated out of total,
// the percent and the placeholder problem count. For example, 8 of 10 translated with 1
// placeholder problem gives a line beginning "de.json: 8 of 10".
QString summaryOf(const QString &name, const Completeness &counts, bool source)
{
    if (source)
        return (counts.total == 1 ? Texts::tr("%1: the source, 1 string").arg(name)
                                  : Texts::tr("%1: the source, %2 strings").arg(name).arg(counts.total))
            + u'\n';
    const QString problems = counts.placeholderProblems == 1
        ? Texts::tr("1 placeholder problem")
        : Texts::tr("%1 placeholder problems").arg(counts.placeholderProblems);
    return Texts::tr("%1: %2 of %3 (%4%), %5")
               .arg(name)
               .arg(counts.translated)
               .arg(counts.total)
               .arg(counts.percent())
               .arg(problems)
        + u'\n';
}

}  // namespace

ProblemReport::ProblemReport(ReportFormat format, std::FILE *out, std::FILE *summary)
    : m_format(format)
    , m_out(out)
    , m_summary(summary)
{
}

void ProblemReport::add(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages, const std::vector<StringProblem> &problems)
{
    // Positions only for the files with problems; a pipe can be read only once, and reports none.
    std::vector<std::unique_ptr<KeyPositions>> positions(documents.size());
    // Each file is scanned at most once: its KeyPositions is built on the first problem in that
    // file and then reused.
    const auto positionOf = [&](const StringProblem &problem) {
        std::unique_ptr<KeyPositions> &found = positions[problem.file];
        if (!found)
            found = std::make_unique<KeyPositions>(readAgain(files[qsizetype(problem.file)]));
        // When the located path is set, it is used for the position instead of the problem's own
        // path.
        return found->of(problem.section, problem.located.empty() ? problem.path : problem.located);
    };

    for (const StringProblem &problem : problems) {
        const TextPosition at = positionOf(problem);
        const QString file = files[qsizetype(problem.file)].path;
        // A missing string shows the translated word "missing" in line output and an empty detail
        // in JSON.
        const QString detail = problem.kind == Translation::Missing ? Texts::tr("missing") : problem.detail;
        if (m_format == ReportFormat::Lines) {
            print(m_out, QStringLiteral("%1:%2:%3: %4: %5\n")
                           .arg(file)
                           .arg(at.line)
                           .arg(at.column)
                           .arg(quotedKeys(problem), detail));
            continue;
        }
        m_array.append(QJsonObject{
            {"file", file},
            {"line", qint64(at.line)},
            {"column", qint64(at.column)},
            {"group", qStringFromWtf8(problem.section.groupKey())},
            {"key", displayPath(problem.path)},
            {"kind", kindName(problem.kind)},
            {"detail", problem.kind == Translation::Missing ? QString() : problem.detail},
        });
    }
    const std::vector<Completeness> counts = TextChecks(documents, languages).completeness();
    const QStringList names = displayNames(pathsOf(files));
    for (std::size_t file = 0; file < counts.size(); ++file)
        print(m_summary, summaryOf(names[qsizetype(file)], counts[file], file == 0));
}

void ProblemReport::finish()
{
    if (m_format == ReportFormat::Json)
        print(m_out, QString::fromUtf8(QJsonDocument(m_array).toJson(QJsonDocument::Indented)));
}

}  // namespace tessaly
