#pragma once

#include "document/GroupMatching.h"
#include "fileset/PickedFile.h"
#include "project/Project.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace tessaly {

struct LoadedFileSet;
class SaveController;
class TranslationSet;

// Opens file sets and locale folders, and adds files to the open set ("+
// lang"): shows the open dialogs, reads the files on a worker thread with a
// progress line for a load that takes a while, and hands the result to the
// open set on this thread. A folder opens as a project: its files found by
// their names, one set per namespace, the namespace shown chosen by the
// user. One load at a time: from the dialog to the end of the load,
// loading() holds.
class LoadController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString loadProgress READ loadProgress NOTIFY loadProgressChanged)
    // "open": while nothing is open and no load runs.
    Q_PROPERTY(bool openEnabled READ openEnabled NOTIFY enablingChanged)
    // "+ lang": while a set is open and neither a load nor a save runs.
    Q_PROPERTY(bool addLanguageEnabled READ addLanguageEnabled NOTIFY enablingChanged)
    // The namespaces of the folder open, by name; empty for files opened by name.
    Q_PROPERTY(QStringList namespaces READ namespaces NOTIFY projectChanged)
    Q_PROPERTY(int currentNamespace READ currentNamespace NOTIFY projectChanged)

public:
    LoadController(TranslationSet *set, const SaveController *saver, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString loadProgress() const { return m_loadProgress; }
    bool openEnabled() const;
    bool addLanguageEnabled() const;
    QStringList namespaces() const;
    int currentNamespace() const { return m_namespace; }

    // "open": the open dialog, then loadData() with the picked files.
    Q_INVOKABLE void open();
    // "open folder": the folder dialog, then openProject() with the folder.
    Q_INVOKABLE void openFolder();
    // Opens the given files through the same load path as files picked in
    // the dialog, or the one folder given as a project: from the command
    // line or dropped onto the window.
    void openFiles(const QStringList &paths);
    // Finds the folder's translation files, then opens its first namespace.
    void openProject(const PickedFile &folder);
    // Opens another namespace of the folder open; the close guard asks first over unsaved work.
    void openNamespace(int index);
    // The language the sets opened from now on are measured against (tessaly
    // --source de); empty for each folder's English file, or the first file.
    void setSourceLanguage(const QString &tag) { m_sourceLanguage = tag; }
    // How long a load runs before its progress shows (half a second).
    void setProgressDelay(int ms) { m_progressDelay.setInterval(ms); }
    // The same for files as the system spells their names.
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
    void openAnyway();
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
    void projectChanged();
    // The message just shown refused a set whose groups differ by position;
    // openAnyway() opens it with its groups matched by key.
    void openAnywayOffered();
    // A "+ lang" ended: the files joined, or the set stayed as it was.
    void addLanguageFinished();

private:
    using Read = std::function<LoadedFileSet(const std::function<void(int, int)> &progress)>;

    // Shows the open dialog, or the folder dialog; `picked` gets the files,
    // or none when cancelled.
    void pick(void (*picked)(LoadController *self, const FileSet &files), bool folder = false);
    void loadProject(Project project, int index);
    // Opens a namespace's files read, with what the folder left out, if anything, said beside them.
    void showLoaded(const ProjectNamespace &space, LoadedFileSet loaded, const QString &leftOut);
    // "Loading file 3 of 40", once the count of files is known.
    void showProgress();
    void showProgressSoon(int count);
    // Runs `read` on a worker thread, then `done` on this one with its result.
    void readInBackground(int count, Read read, std::function<void(LoadedFileSet)> done);
    void applyLoaded(FileSet files, GroupMatching matching, LoadedFileSet loaded,
        const std::vector<ProjectFile> &knownLanguages = {});
    void joinFiles(const FileSet &files, LoadedFileSet read, quint64 serial);
    // Shows the message, if any, and ends the "+ lang"; writes the check's
    // closing line after when the check ran.
    void endAddLanguage(const QString &message, bool checkRan = false);
    void setLoading(bool loading);
    void setLoadProgress(const QString &progress);
    void setProject(std::optional<Project> project, int index);

    TranslationSet *m_set;
    const SaveController *m_saver;
    std::optional<Project> m_project;
    int m_namespace = -1;
    QString m_sourceLanguage;
    // A load shows its progress once it has taken this long.
    QTimer m_progressDelay;
    int m_progressIndex = 0;
    int m_progressCount = 0;
    FileSet m_refusedByPosition;
    bool m_loading = false;
    QString m_loadProgress;
};

}  // namespace tessaly
