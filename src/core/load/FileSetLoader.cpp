#include "FileSetLoader.h"

#include "document/Wtf8.h"
#include "load/GroupCheck.h"
#include "load/JsonReader.h"
#include "fileset/PickedFile.h"

#include <algorithm>
#include <new>

namespace tessaly {

namespace {

QString refused(const QString &reason) { return QStringLiteral("Not supported: ") + reason; }

QString tooLargeMessage(const QString &name) { return refused(QStringLiteral("%1 is too large to open").arg(name)); }

QString position(const DecodeError &error)
{
    return QStringLiteral("(line %1, column %2)").arg(error.line).arg(error.column);
}

QString describe(const QString &name, const DecodeError &error)
{
    switch (error.kind) {
    case DecodeError::Kind::InvalidUtf8:
        return refused(QStringLiteral("%1 is not valid UTF-8 %2").arg(name, position(error)));
    case DecodeError::Kind::InvalidJson:
        return refused(QStringLiteral("%1 is not valid JSON %2").arg(name, position(error)));
    case DecodeError::Kind::TooDeep:
        return refused(QStringLiteral("%1 nests arrays and objects too deeply %2").arg(name, position(error)));
    case DecodeError::Kind::NotAnObject:
        return refused(QStringLiteral("%1 does not hold an object at the top level").arg(name));
    case DecodeError::Kind::TooLarge:
        break;
    }
    return tooLargeMessage(name);
}

QString problemMessage(const QString &name, const ReadProblem &problem)
{
    if (problem.tooLarge)
        return tooLargeMessage(name);
    return refused(QStringLiteral("%1 cannot be read (%2)").arg(name, problem.problem));
}

// Looks at every file before any is read: each must be readable, within
// the limit and there once. Returns the message for the first that is not.
QString lookAtAll(const FileSet &files, const FileSet &openFiles, const ReadRules &rules)
{
    std::vector<FileIdentity> open;
    for (const PickedFile &file : openFiles) {
        if (const auto identity = identityOf(file.localPath))
            open.push_back(*identity);
    }
    std::vector<FileIdentity> seen;
    for (const PickedFile &file : files) {
        const QString name = displayName(file.path);
        const FileLook look = lookAt(file, rules);
        if (look.problem)
            return problemMessage(name, look.problem);
        if (!look.identity)
            continue;
        if (std::find(open.begin(), open.end(), *look.identity) != open.end())
            return refused(QStringLiteral("%1 is already open").arg(name));
        if (std::find(seen.begin(), seen.end(), *look.identity) != seen.end())
            return refused(QStringLiteral("%1 is picked twice").arg(name));
        seen.push_back(*look.identity);
    }
    return {};
}

// The group check of a load: every document against the first, as
// groupsMatch and findNonObjectGroup decide. paths[i] belongs to documents[i].
QString checkGroups(const std::vector<const Document *> &documents, const QStringList &paths)
{
    if (!groupsMatch(documents))
        return refused(QStringLiteral("the files dont match"));
    if (const auto problem = findNonObjectGroup(documents)) {
        const QString group = qStringFromWtf8(documents[problem->file]->at(problem->position).key);
        return refused(QStringLiteral("in %1 the group \"%2\" is not an object")
                           .arg(displayName(paths[qsizetype(problem->file)]), group));
    }
    return {};
}

}  // namespace

LoadedFileSet readFileSet(const FileSet &files, const FileSet &openFiles, const ReadRules &rules,
    const LoadProgress &progress)
{
    LoadedFileSet result;
    const auto refuse = [&result](QString message) {
        result.documents.clear();
        result.error = std::move(message);
        return std::move(result);
    };
    if (files.isEmpty())
        return refuse(refused(QStringLiteral("you have to select at least one json file")));
    if (QString message = lookAtAll(files, openFiles, rules); !message.isEmpty())
        return refuse(std::move(message));

    JsonReader reader;
    result.documents.reserve(static_cast<std::size_t>(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (progress)
            progress(int(i), int(files.size()));
        const QString name = displayName(files[i].path);
        try {
            std::size_t size = 0;
            if (const ReadProblem problem = readWhole(files[i], rules, reader, size))
                return refuse(problemMessage(name, problem));
            DecodedDocument decoded = reader.decodeInput(size);
            if (decoded.error)
                return refuse(describe(name, *decoded.error));
            result.documents.push_back(std::move(decoded.document));
        } catch (const std::bad_alloc &) {
            return refuse(tooLargeMessage(name));
        }
    }
    return result;
}

LoadedFileSet loadFileSet(const FileSet &files, const ReadRules &rules, const LoadProgress &progress)
{
    LoadedFileSet result = readFileSet(files, {}, rules, progress);
    if (!result.error.isEmpty())
        return result;
    result.checkRan = true;
    std::vector<const Document *> documents;
    for (const Document &document : result.documents)
        documents.push_back(&document);
    result.error = checkGroups(documents, pathsOf(files));
    if (!result.error.isEmpty())
        result.documents.clear();
    return result;
}

QString checkAddedFiles(const Document &first, const QString &firstPath, const std::vector<Document> &added,
    const QStringList &addedPaths)
{
    std::vector<const Document *> documents{&first};
    for (const Document &document : added)
        documents.push_back(&document);
    return checkGroups(documents, QStringList{firstPath} + addedPaths);
}

}  // namespace tessaly
