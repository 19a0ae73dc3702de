#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace tessaly {

class SaveController;
class TranslationSet;

// Watches the files of the open set, the sources and their ".1.json"
// outputs, with the folders they lie in, for changes made on disk by others
// (a git pull, another editor, a second tessaly). A change is told by the
// files' stamps, not by the watch alone: a file touched with the same bytes
// is no change, and the editor's own saves move the stamps first. What it
// finds it marks on the set's files on disk (see SetOnDisk). A file
// replaced by a rename leaves the watch; the watch of its folder brings it
// back.
class DiskWatcher : public QObject {
    Q_OBJECT

public:
    // How long the watcher waits after a change before it looks: a program
    // that writes a file in several steps is done by then.
    static constexpr int settleMs = 150;

    DiskWatcher(TranslationSet *set, const SaveController *saver, QObject *parent = nullptr);

private:
    // Looks at every file a moment later (on a worker thread).
    void checkSoon();
    void watchFiles();
    void check();

    TranslationSet *m_set;
    const SaveController *m_saver;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    bool m_checking = false;
    bool m_checkAgain = false;
};

}  // namespace tessaly
