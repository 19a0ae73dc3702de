#include "FileSetLoader.h"

#include "document/Wtf8.h"
#include "load/GroupCheck.h"
#include "load/JsonReader.h"
#include "fileset/FileWorkers.h"
#include "fileset/PickedFile.h"

#include <algorithm>
#include <mutex>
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
    case DecodeError::Kind::DuplicateKey:
        return refused(
            QStringLiteral("%1 holds the key \"%2\" twice %3").arg(name, qStringFromWtf8(error.key), position(error)));
    case DecodeError::Kind::Utf16:
        return refused(QStringLiteral("%1 is UTF-16, not UTF-8").arg(name));
    case DecodeError::Kind::Utf32:
        return refused(QStringLiteral("%1 is UTF-32, not UTF-8").arg(name));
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

// The second line of a mismatch: which file differs from which, in which group.
QString describe(const GroupDifference &difference, const std::vector<const Document *> &documents,
    const QStringList &paths)
{
    const auto keyAt = [&](std::size_t file) {
        return qStringFromWtf8(documents[file]->at(difference.position).key);
    };
    const QString name = displayName(paths[qsizetype(difference.file)]);
    const QString group = QString::number(difference.position + 1);
    if (difference.missing)
        return QStringLiteral("%1 lacks the group \"%2\" (group %3)").arg(name, keyAt(0), group);
    return QStringLiteral("%1 has \"%2\" where %3 has \"%4\" (group %5)")
        .arg(name, keyAt(difference.file), displayName(paths[qsizetype(difference.file - 1)]),
            keyAt(difference.file - 1), group);
}

// The group check of a load: every document against the first, as
// findGroupDifference and findNonObjectGroup decide. paths[i] belongs to documents[i].
struct GroupCheckOutcome {
    QString error;
    bool groupsDiffer = false;
};

GroupCheckOutcome checkGroups(const std::vector<const Document *> &documents, const QStringList &paths,
    GroupMatching matching)
{
    if (matching == GroupMatching::ByPosition) {
        if (const auto difference = findGroupDifference(documents)) {
            return {refused(QStringLiteral("the files dont match")) + QLatin1Char('\n')
                    + describe(*difference, documents, paths),
                true};
        }
    }
    if (const auto problem = findNonObjectGroup(documents, matching)) {
        const QString group = qStringFromWtf8(documents[problem->file]->at(problem->position).key);
        return {refused(QStringLiteral("in %1 the group \"%2\" is not an object")
                            .arg(displayName(paths[qsizetype(problem->file)]), group))};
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
        result.stamps.clear();
        result.error = std::move(message);
        return std::move(result);
    };
    if (files.isEmpty())
        return refuse(refused(QStringLiteral("you have to select at least one json file")));
    if (QString message = lookAtAll(files, openFiles, rules); !message.isEmpty())
        return refuse(std::move(message));

    // Every core reads and decodes files of its own; the documents and the
    // first refusal stand in file order all the same.
    const std::size_t count = std::size_t(files.size());
    std::vector<Document> documents(count);
    std::vector<FileStamp> stamps(count);
    std::vector<QString> refusals(count);
    const auto readOne = [&](JsonReader &reader, std::size_t i) {
        const QString name = displayName(files[qsizetype(i)].path);
        try {
            std::size_t size = 0;
            if (const ReadProblem problem = readWhole(files[qsizetype(i)], rules, reader, size, stamps[i])) {
                refusals[i] = problemMessage(name, problem);
                return false;
            }
            DecodedDocument decoded = reader.decodeInput(size);
            if (decoded.error) {
                refusals[i] = describe(name, *decoded.error);
                return false;
            }
            documents[i] = std::move(decoded.document);
        } catch (const std::bad_alloc &) {
            refusals[i] = tooLargeMessage(name);
            return false;
        }
        return true;
    };
    // The progress line tells how far the files are read in their order:
    // file i is reached when every file before it is done.
    std::mutex progressMutex;
    std::vector<char> done(count, 0);
    std::size_t reached = 0;
    if (progress)
        progress(0, int(count));
    const auto readAndReport = [&](JsonReader &reader, std::size_t i) {
        const bool read = readOne(reader, i);
        const std::lock_guard lock(progressMutex);
        done[i] = 1;
        while (reached < count && done[reached]) {
            if (++reached < count && progress)
                progress(int(reached), int(count));
        }
        return read;
    };
    forEachFileInOrder(count, [&] { return JsonReader(rules.keepKeyIndex); }, readAndReport);
    for (QString &refusal : refusals) {
        if (!refusal.isEmpty())
            return refuse(std::move(refusal));
    }
    result.documents = std::move(documents);
    result.stamps = std::move(stamps);
    return result;
}

LoadedFileSet loadFileSet(const FileSet &files, const ReadRules &rules, GroupMatching matching,
    const LoadProgress &progress)
{
    LoadedFileSet result = readFileSet(files, {}, rules, progress);
    if (!result.error.isEmpty())
        return result;
    result.checkRan = true;
    std::vector<const Document *> documents;
    for (const Document &document : result.documents)
        documents.push_back(&document);
    const GroupCheckOutcome outcome = checkGroups(documents, pathsOf(files), matching);
    result.error = outcome.error;
    result.groupsDiffer = outcome.groupsDiffer;
    if (!result.error.isEmpty()) {
        result.documents.clear();
        result.stamps.clear();
    }
    return result;
}

QString checkAddedFiles(const Document &first, const QString &firstPath, const std::vector<Document> &added,
    const QStringList &addedPaths, GroupMatching matching)
{
    std::vector<const Document *> documents{&first};
    for (const Document &document : added)
        documents.push_back(&document);
    return checkGroups(documents, QStringList{firstPath} + addedPaths, matching).error;
}

}  // namespace tessaly
