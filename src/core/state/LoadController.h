#pragma once

#include "document/GroupMatching.h"
#include "fileset/PickedFile.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tessaly {

struct LoadedFileSet;
class OpenFileSet;

// Opens file sets and adds files to the open one ("+ lang"): shows the open
// dialog, reads the files on a worker thread with a progress line for large
// ones, and hands the result to the open set on this thread. One load at a
// time: from the dialog to the end of the load, loading() holds.
class LoadController : public QObject {
    Q_OBJECT

public:
    explicit LoadController(OpenFileSet *set, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString loadProgress() const { return m_loadProgress; }

    // The open dialog, then loadData() with the picked files.
    void pickAndOpen();
    // The open dialog, then addFiles() with the picked files.
    void pickAndAdd();
    // Reads, decodes and checks the files, then opens them as the new set or
    // drops the set with the message that says why.
    void loadData(const FileSet &files, GroupMatching matching = GroupMatching::ByPosition);
    // The last load was refused only because its groups differ by position:
    // opens the same files with their groups matched by key. Until the next
    // load starts.
    bool openAnywayAvailable() const { return !m_refusedByPosition.isEmpty(); }
    void openAnyway();
    // Reads the files and adds them to the open set when each passes the
    // check against its first file; else the set stays as it was.
    void addFiles(const FileSet &files);

signals:
    void loadingChanged();
    void loadProgressChanged();
    void messageShown(const QString &text);
    // The load of an open ended: the set is open, or nothing is.
    void loadFinished();
    // The message just shown refused a set whose groups differ by position;
    // openAnyway() opens it with its groups matched by key.
    void openAnywayOffered();
    // A "+ lang" ended: the files joined, or the set stayed as it was.
    void addLanguageFinished();

private:
    using Read = std::function<LoadedFileSet(const std::function<void(int, int)> &progress)>;

    // Shows the open dialog; `picked` gets the files, or none when cancelled.
    void pick(void (*picked)(LoadController *self, const FileSet &files));
    // Runs `read` on a worker thread, then `done` on this one with its result.
    void readInBackground(const FileSet &files, Read read, std::function<void(LoadedFileSet)> done);
    void applyLoaded(FileSet files, GroupMatching matching, LoadedFileSet loaded);
    void joinFiles(const FileSet &files, LoadedFileSet read, quint64 serial);
    // Shows the message, if any, and ends the "+ lang"; writes the check's
    // closing line after when the check ran.
    void endAddLanguage(const QString &message, bool checkRan = false);
    void setLoading(bool loading);
    void setLoadProgress(const QString &progress);

    OpenFileSet *m_set;
    FileSet m_refusedByPosition;
    bool m_loading = false;
    QString m_loadProgress;
};

}  // namespace tessaly
