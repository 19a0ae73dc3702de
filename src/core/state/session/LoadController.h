#pragma once

#include "document/GroupMatching.h"
#include "fileset/PickedFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace tessaly {

struct LoadedFileSet;
class SaveController;
class TranslationSet;

// Opens file sets and adds files to the open one ("+ lang"): shows the open
// dialog, reads the files on a worker thread with a progress line for large
// ones, and hands the result to the open set on this thread. One load at a
// time: from the dialog to the end of the load, loading() holds.
class LoadController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString loadProgress READ loadProgress NOTIFY loadProgressChanged)
    // "open": while nothing is open and no load runs.
    Q_PROPERTY(bool openEnabled READ openEnabled NOTIFY enablingChanged)
    // "+ lang": while a set is open and neither a load nor a save runs.
    Q_PROPERTY(bool addLanguageEnabled READ addLanguageEnabled NOTIFY enablingChanged)

public:
    LoadController(TranslationSet *set, const SaveController *saver, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString loadProgress() const { return m_loadProgress; }
    bool openEnabled() const;
    bool addLanguageEnabled() const;

    // "open": the open dialog, then loadData() with the picked files.
    Q_INVOKABLE void open();
    // Opens the given files through the same load path as files picked in
    // the dialog: from the command line or dropped onto the window.
    Q_INVOKABLE void openFiles(const QStringList &paths);
    void openFileSet(const FileSet &files);
    // Opens files dropped onto the window; only local files can be read.
    Q_INVOKABLE void openUrls(const QList<QUrl> &urls);
    // "+ lang": the open dialog, then addFiles() with the picked files; the
    // files join the set as new columns when each passes the load's check
    // against file 0, else nothing changes.
    Q_INVOKABLE void addLanguage();
    // Reads, decodes and checks the files, then opens them as the new set or
    // drops the set with the message that says why.
    void loadData(const FileSet &files, GroupMatching matching = GroupMatching::ByPosition);
    // The last load was refused only because its groups differ by position:
    // opens the same files with their groups matched by key. Until the next
    // load starts.
    bool openAnywayAvailable() const { return !m_refusedByPosition.isEmpty(); }
    Q_INVOKABLE void openAnyway();
    // Reads the files and adds them to the open set when each passes the
    // check against its first file; else the set stays as it was.
    void addFiles(const FileSet &files);

signals:
    void loadingChanged();
    void enablingChanged();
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

    TranslationSet *m_set;
    const SaveController *m_saver;
    FileSet m_refusedByPosition;
    bool m_loading = false;
    QString m_loadProgress;
};

}  // namespace tessaly
