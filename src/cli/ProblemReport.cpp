#include "ProblemReport.h"

#include "check/KeyPositions.h"
#include "document/Wtf8.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace tessaly {

namespace {

void print(std::FILE *out, const QString &text) { std::fputs(text.toUtf8().constData(), out); }

// "menu" › "link" › "create"
QString quotedKeys(const StringProblem &problem)
{
    KeyPath path{problem.groupKey};
    path.insert(path.end(), problem.path.begin(), problem.path.end());
    return quotedPath(path);
}

QString kindName(const StringProblem &problem)
{
    switch (problem.kind) {
    case Translation::Missing:
        return QStringLiteral("missing");
    case Translation::PluralFormsDiffer:
        return QStringLiteral("plurals");
    default:
        return QStringLiteral("placeholders");
    }
}

QString summaryOf(const QString &name, const Completeness &counts, bool source)
{
    if (source)
        return QStringLiteral("%1: the source, %2 strings\n").arg(name).arg(counts.total);
    const QString problems = counts.placeholderProblems == 1
        ? QStringLiteral("1 placeholder problem")
        : QStringLiteral("%1 placeholder problems").arg(counts.placeholderProblems);
    return QStringLiteral("%1: %2 of %3 (%4%), %5\n")
        .arg(name)
        .arg(counts.translated)
        .arg(counts.total)
        .arg(counts.percent())
        .arg(problems);
}

}  // namespace

void reportProblems(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages, const std::vector<StringProblem> &problems, ReportFormat format,
    std::FILE *out, std::FILE *summary)
{
    // Positions only for the files with problems; a pipe can be read only once, and reports none.
    std::vector<std::unique_ptr<KeyPositions>> positions(documents.size());
    const auto positionOf = [&](const StringProblem &problem) {
        std::unique_ptr<KeyPositions> &found = positions[problem.file];
        if (!found) {
            QFile file(QFile::decodeName(files[qsizetype(problem.file)].localPath));
            const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            found = std::make_unique<KeyPositions>(std::string_view(text.constData(), std::size_t(text.size())));
        }
        return found->of(problem.groupKey, problem.located.empty() ? problem.path : problem.located);
    };

    QJsonArray array;
    for (const StringProblem &problem : problems) {
        const TextPosition at = positionOf(problem);
        const QString file = files[qsizetype(problem.file)].path;
        const QString detail = problem.kind == Translation::Missing ? QStringLiteral("missing") : problem.detail;
        if (format == ReportFormat::Lines) {
            print(out, QStringLiteral("%1:%2:%3: %4: %5\n")
                           .arg(file)
                           .arg(at.line)
                           .arg(at.column)
                           .arg(quotedKeys(problem), detail));
            continue;
        }
        array.append(QJsonObject{
            {"file", file},
            {"line", qint64(at.line)},
            {"column", qint64(at.column)},
            {"group", qStringFromWtf8(problem.groupKey)},
            {"key", displayPath(problem.path)},
            {"kind", kindName(problem)},
            {"detail", problem.kind == Translation::Missing ? QString() : problem.detail},
        });
    }
    if (format == ReportFormat::Json)
        print(out, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));

    const std::vector<Completeness> counts = completenessOf(documents, languages);
    for (std::size_t file = 0; file < counts.size(); ++file)
        print(summary, summaryOf(displayName(files[qsizetype(file)].path), counts[file], file == 0));
}

}  // namespace tessaly
