/*
 * Reads a picked set of JSON files into decoded documents and refuses the set with one message
 * when any file cannot be opened. lookAtAll vets every file before a byte is read; readFileSet
 * then reads and decodes the files on worker threads, each with its own JsonReader, into slots
 * indexed by file, so the first refusal in file order wins whatever thread failed first.
 * loadFileSet adds the group check to readFileSet, and checkAddedFiles runs the same check for
 * files joining an open set. Every refusal passes through refused(), so all messages share one
 * prefix.
 */
#include "FileSetLoader.h"

#include "background/FileWorkers.h"
#include "document/Wtf8.h"
#include "fileset/PickedFile.h"
#include "load/GroupCheck.h"
#include "load/JsonReader.h"
#include "load/MemoryBudget.h"
#include "load/SavedCopies.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <mutex>
#include <new>

namespace tessaly {

namespace {

// Gives the functions of this file tr() under the translation context "Load".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Load)
};

QString refused(const QString &reason) { return Texts::tr("Not supported: %1").arg(reason); }

QString tooLargeMessage(const QString &name) { return refused(Texts::tr("%1 is too large to open").arg(name)); }

// The place of a decode error, appended to the messages of the kinds that have one.
QString position(const DecodeError &error)
{
    return Texts::tr("(line %1, column %2)").arg(error.line).arg(error.column);
}

// Maps each decode error kind to its message; TooLarge leaves the switch and gets the same text as
// a file over the size limit.
QString describe(const QString &name, const DecodeError &error)
{
    switch (error.kind) {
    case DecodeError::Kind::InvalidUtf8:
        return refused(Texts::tr("%1 is not valid UTF-8 %2").arg(name, position(error)));
    case DecodeError::Kind::InvalidJson:
        return refused(Texts::tr("%1 is not valid JSON %2").arg(name, position(error)));
    case DecodeError::Kind::TooDeep:
        return refused(Texts::tr("%1 nests arrays and objects too deeply %2").arg(name, position(error)));
    case DecodeError::Kind::NotAnObject:
        return refused(Texts::tr("%1 does not hold an object at the top level").arg(name));
    case DecodeError::Kind::DuplicateKey:
        return refused(
            Texts::tr("%1 holds the key \"%2\" twice %3").arg(name, qStringFromWtf8(error.key), position(error)));
    case DecodeError::Kind::Utf16:
        return refused(Texts::tr("%1 is UTF-16, not UTF-8").arg(name));
    case DecodeError::Kind::Utf32:
        return refused(Texts::tr("%1 is UTF-32, not UTF-8").arg(name));
    case DecodeError::Kind::TooLarge:
        break;
    }
    return tooLargeMessage(name);
}

// Byte counts in SI units with one decimal, spelled in the C locale whatever the user's language
// is.
QString amount(std::size_t bytes) { return QLocale::c().formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat); }

// A file that alone needs more than the whole budget, or is the first, is blamed alone; otherwise
// the message names the sum with the files before it. For example, with a total of 8 GB, 6 GB
// taken before and 3 GB needed, it reports about 9 GB together.
QString overBudgetMessage(const QString &name, const MemoryBudget &budget, std::size_t index)
{
    const std::size_t need = budget.neededBy(index);
    if (need > budget.total() || index == 0) {
        return refused(Texts::tr("%1 is too large to open: it needs about %2 of memory, more than the %3 "
                                 "that a set of files may take on this machine")
                           .arg(name, amount(need), amount(budget.total())));
    }
    return refused(Texts::tr("%1 is too large to open with the files before it: together they need about %2 "
                             "of memory, more than the %3 that a set of files may take on this machine")
                       .arg(name, amount(budget.neededBefore(index) + need), amount(budget.total())));
}

QString problemMessage(const QString &name, const ReadProblem &problem)
{
    if (problem.tooLarge)
        return tooLargeMessage(name);
    return refused(Texts::tr("%1 cannot be read (%2)").arg(name, problem.problem));
}

// The name of a file that is also in the set under another path (`twin`):
// the one that tells it from the set's other files.
QString nameBesideItsTwin(const FileSet &files, const FileSet &openFiles, qsizetype file, const FileIdentity &twin)
{
    // Collects the paths of every file, open or picked, that is not the twin, then appends this
    // one last, so displayNames shortens it only as far as those others need and back() is its
    // name.
    QStringList paths;
    for (const PickedFile &other : openFiles + files) {
        if (identityOf(other.localPath) != twin)
            paths.append(other.path);
    }
    paths.append(files[file].path);
    return displayNames(paths).back();
}

// Looks at every file before any is read: each must be readable, within
// the limit and there once. Returns the message for the first that is not.
QString lookAtAll(const FileSet &files, const QStringList &names, const FileSet &openFiles, const ReadRules &rules)
{
    // Open files whose identity cannot be had are left out, so they never match a picked file.
    std::vector<FileIdentity> open;
    for (const PickedFile &file : openFiles) {
        if (const auto identity = identityOf(file.localPath))
            open.push_back(*identity);
    }
    std::vector<FileIdentity> seen;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileLook look = lookAt(files[i], rules);
        if (look.problem)
            return problemMessage(names[i], look.problem);
        // A file without an identity cannot be compared, so it is never called open or picked
        // twice.
        if (!look.identity)
            continue;
        // Checked before the picked ones, so a file that is both open and picked twice is reported
        // as already open.
        if (std::find(open.begin(), open.end(), *look.identity) != open.end())
            return refused(Texts::tr("%1 is already open").arg(nameBesideItsTwin(files, openFiles, i, *look.identity)));
        if (std::find(seen.begin(), seen.end(), *look.identity) != seen.end())
            return refused(Texts::tr("%1 is picked twice").arg(nameBesideItsTwin(files, openFiles, i, *look.identity)));
        seen.push_back(*look.identity);
    }
    return {};
}

// The second line of a mismatch: which file differs from which, in which group.
QString describe(const GroupDifference &difference, const QStringList &paths)
{
    // Names are derived over all paths so each file reads as it does elsewhere; difference.file is
    // never 0, so file - 1 is the document it was compared with.
    const QStringList names = displayNames(paths);
    const QString &name = names[qsizetype(difference.file)];
    // Groups are counted from 1 in the message, from 0 in GroupDifference.
    const QString group = QString::number(difference.position + 1);
    if (difference.missing)
        return Texts::tr("%1 lacks the group \"%2\" (group %3)").arg(name, qStringFromWtf8(difference.expected), group);
    return Texts::tr("%1 has \"%2\" where %3 has \"%4\" (group %5)")
        .arg(name, qStringFromWtf8(difference.key), names[qsizetype(difference.file - 1)],
            qStringFromWtf8(difference.expected), group);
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
    const DocumentFormat format = formatOf(documents);
    // Only by position is the order compared; a difference returns at once, marked groupsDiffer,
    // before any non-object member is looked for.
    if (matching == GroupMatching::ByPosition) {
        if (const auto difference = findGroupDifference(documents, format)) {
            return {refused(Texts::tr("the files dont match")) + QLatin1Char('\n') + describe(*difference, paths),
                true};
        }
    }
    if (const auto problem = findNonObjectGroup(documents, format, matching)) {
        return {refused(Texts::tr("in %1 the group \"%2\" is not an object")
                            .arg(displayNames(paths)[qsizetype(problem->file)], qStringFromWtf8(problem->key)))};
    }
    return {};
}

}  // namespace

LoadedFileSet readFileSet(const FileSet &picked, const FileSet &openFiles, const ReadRules &rules,
    const LoadProgress &progress)
{
    LoadedFileSet result;
    // Keeps `files` and `notice` while dropping any documents and stamps, so a refused set still
    // tells which files it tried.
    const auto refuse = [&result](QString message) {
        result.documents.clear();
        result.stamps.clear();
        result.error = std::move(message);
        return std::move(result);
    };
    if (picked.isEmpty())
        return refuse(refused(Texts::tr("you have to select at least one json file")));
    if (rules.leaveOutSavedCopies) {
        SavedCopies copies = leaveOutSavedCopies(picked, openFiles);
        result.files = std::move(copies.kept);
        result.notice = std::move(copies.notice);
    } else {
        result.files = picked;
    }
    const FileSet &files = result.files;
    // Named as they will be among the open set's files.
    const QStringList names = displayNames(pathsOf(files + openFiles)).mid(0, files.size());
    if (QString message = lookAtAll(files, names, openFiles, rules); !message.isEmpty())
        return refuse(std::move(message));

    // Every core reads and decodes files of its own; the documents and the
    // first refusal stand in file order all the same.
    const std::size_t count = std::size_t(files.size());
    // One slot per file: each worker writes only slot i, so the vectors need no lock.
    std::vector<Document> documents(count);
    std::vector<FileStamp> stamps(count);
    std::vector<QString> refusals(count);
    MemoryBudget budget(rules.memoryBudget, count);
    const auto readOne = [&](JsonReader &reader, std::size_t i) {
        const QString &name = names[qsizetype(i)];
        // Every file takes its turn at the budget, read or not, so that the files after it get theirs.
        bool budgeted = false;
        const auto takeBudget = [&](std::string_view bytes) {
            budgeted = true;
            return budget.take(i, bytes);
        };
        try {
            std::size_t size = 0;
            // A file that cannot be read still takes its turn at the budget, with no bytes.
            if (const ReadProblem problem = readWhole(files[qsizetype(i)], rules, reader, size, stamps[i])) {
                takeBudget({});
                refusals[i] = problemMessage(name, problem);
                return false;
            }
            // The budget is judged on the raw bytes, before decoding spends the memory.
            if (!takeBudget({reader.inputBuffer(size), size})) {
                refusals[i] = overBudgetMessage(name, budget, i);
                return false;
            }
            DecodedDocument decoded = reader.decodeInput(size);
            if (decoded.error) {
                refusals[i] = describe(name, *decoded.error);
                return false;
            }
            documents[i] = std::move(decoded.document);
        } catch (const std::bad_alloc &) {
            if (!budgeted)
                takeBudget({});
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
    // Reported once before any file is read, so the count is known from the start.
    if (progress)
        progress(0, int(count));
    const auto readAndReport = [&](JsonReader &reader, std::size_t i) {
        const bool read = readOne(reader, i);
        const std::lock_guard lock(progressMutex);
        done[i] = 1;
        // Advances over every finished file in a row. With three files, if file 1 ends first
        // nothing is reported; when file 0 ends, reached goes to 1 and then to 2, reporting (1, 3)
        // and (2, 3). No call is made with index == count.
        while (reached < count && done[reached]) {
            if (++reached < count && progress)
                progress(int(reached), int(count));
        }
        return read;
    };
    // Each worker gets a reader of its own from the factory, so a reader's buffers are reused only
    // by one thread.
    forEachFileInOrder(count, [&] { return JsonReader(rules.keepKeyIndex); }, readAndReport);
    // Scanned in file order, so the refusal shown is the first file's, not the first to fail in
    // time.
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
    // No open files: a fresh load is checked only against itself.
    LoadedFileSet result = readFileSet(files, {}, rules, progress);
    if (!result.error.isEmpty())
        return result;
    // Set only once every file is read, so the group check's lines are due only then.
    result.checkRan = true;
    std::vector<const Document *> documents;
    for (const Document &document : result.documents)
        documents.push_back(&document);
    const GroupCheckOutcome outcome = checkGroups(documents, pathsOf(result.files), matching);
    result.error = outcome.error;
    result.groupsDiffer = outcome.groupsDiffer;
    // A mismatch drops the documents but keeps `files`, `notice` and `groupsDiffer`, which tell
    // what the set was and how it might open.
    if (!result.error.isEmpty()) {
        result.documents.clear();
        result.stamps.clear();
    }
    return result;
}

QString checkAddedFiles(const Document &first, const QString &firstPath, const std::vector<Document> &added,
    const QStringList &addedPaths, GroupMatching matching)
{
    // The open set's first document stands at index 0, the one every added file is compared
    // against and the one messages name as the reference.
    std::vector<const Document *> documents{&first};
    for (const Document &document : added)
        documents.push_back(&document);
    return checkGroups(documents, QStringList{firstPath} + addedPaths, matching).error;
}

}  // namespace tessaly
