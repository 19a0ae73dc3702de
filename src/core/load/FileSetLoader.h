#pragma once

#include "document/GroupMatching.h"
#include "document/JsonObject.h"
#include "fileset/PickedFile.h"
#include "load/FileRead.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

// What a load gives back. Moved, never copied: a set of forty large files
// would take seconds to copy.
struct LoadedFileSet {
    std::vector<Document> documents;  // one per file of `files`, in order, when error is empty
    std::vector<FileStamp> stamps;    // what each file held when it was read, in the same order
    // The files read: those picked, less any saved copy left out (see
    // ReadRules::leaveOutSavedCopies), in their order.
    FileSet files;
    QString error;                    // the message-bar text when the set is refused
    QString notice;                   // what was left out, to show beside an open set
    bool checkRan = false;            // the group check ran (its diagnostic lines are due)
    // Refused only because the groups differ by position: matched by key, the set would open.
    bool groupsDiffer = false;

    LoadedFileSet() = default;
    LoadedFileSet(LoadedFileSet &&) = default;
    LoadedFileSet &operator=(LoadedFileSet &&) = default;
    LoadedFileSet(const LoadedFileSet &) = delete;
    LoadedFileSet &operator=(const LoadedFileSet &) = delete;
};

// Called as the load comes to file `index` of `count`: for file 0 before
// any is read, then for each next file once the files before it are all
// read (several are read at once). On any thread, one call at a time.
using LoadProgress = std::function<void(int index, int count)>;

// The one way files are opened, by the editor (the dialog, the command line,
// dropped files, "+ lang") and by tessaly-cli alike. Before any file is read,
// every one is looked at: it must be a regular file (or a pipe where the
// rules accept one), within the size limit, and picked once (two paths of one
// file count as one file). Then the files are read and decoded, on every
// core, and checked against each other: by position (all hold the first
// file's groups in its order) or by key (any group may be missing). The
// documents and the message of the first file that cannot be opened stand as
// they would when read one after the other, in order. A file that would take
// more memory than the load may have (ReadRules::memoryBudget) is refused
// before it is decoded. Messages name each file by the name that tells it
// from the set's others (displayNames). Touches no shared state, so it may
// run off the GUI thread.
LoadedFileSet loadFileSet(const FileSet &files, const ReadRules &rules = {},
    GroupMatching matching = GroupMatching::ByPosition, const LoadProgress &progress = {});

// The same without the group check, for files that are to join an open set:
// one that is already in it (`openFiles`) is refused too.
LoadedFileSet readFileSet(const FileSet &files, const FileSet &openFiles = {}, const ReadRules &rules = {},
    const LoadProgress &progress = {});

// Checks files that are to join an open set (read by readFileSet) against the
// set's first document as a load checks them: the same rules, the same
// messages. Empty when they may join. Runs where the first document lives,
// since it may change while the added files are read.
QString checkAddedFiles(const Document &first, const QString &firstPath, const std::vector<Document> &added,
    const QStringList &addedPaths, GroupMatching matching = GroupMatching::ByPosition);

}  // namespace tessaly
