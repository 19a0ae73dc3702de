#include "DiskWatcher.h"

#include "background/BackgroundTask.h"
#include "save/save_all.h"
#include "state/files/SaveController.h"
#include "state/set/SetOnDisk.h"
#include "state/set/TranslationSet.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>

namespace tessaly {

namespace {

// How a file stands against its stamp.
enum class Found { Same, Touched, Changed, Appeared };

struct Look {
    Found found = Found::Same;
    std::int64_t modifiedNs = 0;
};

// The size and time tell an untouched file without a read; only a file
// that differs in them is hashed.
Look lookAt(const QByteArray &localPath, const std::optional<FileStamp> &stamp)
{
    struct stat info {};
    if (::stat(localPath.constData(), &info) != 0)
        return {errno == ENOENT && stamp ? Found::Changed : Found::Same};
    if (!stamp)
        return {Found::Appeared};
    const std::int64_t modified = modificationTimeOf(info);
    if (std::uint64_t(info.st_size) == stamp->size && modified == stamp->modifiedNs)
        return {Found::Same};
    const std::optional<FileStamp> now = stampOfFile(localPath);
    if (!now)
        return {Found::Same};  // unreadable for now: the next look tells
    return {now->sameContent(*stamp) ? Found::Touched : Found::Changed, now->modifiedNs};
}

struct Target {
    QByteArray source;
    QByteArray output;
    std::optional<FileStamp> sourceStamp;
    std::optional<FileStamp> outputStamp;
    bool lookAtSource;  // not marked as changed already
    bool lookAtOutput;
};

struct Looks {
    std::vector<Look> sources;
    std::vector<Look> outputs;
};

}  // namespace

DiskWatcher::DiskWatcher(TranslationSet *set, const SaveController *saver, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_saver(saver)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatcher::check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DiskWatcher::checkSoon);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatcher::checkSoon);
    connect(m_set, &TranslationSet::filesChanged, this, &DiskWatcher::watchFiles);
    // Stamps that moved (taken at the open, written by a save, read by a
    // reload) are what a change is told by from then on: a change made
    // while they moved shows against them.
    connect(m_set->disk(), &SetOnDisk::stampsChanged, this, &DiskWatcher::checkSoon);
    connect(m_set->disk(), &SetOnDisk::stampsTakenChanged, this, &DiskWatcher::checkSoon);
    // A save wrote files: the outputs it created are watched from now on,
    // and what changed while it ran is looked at against its stamps.
    connect(m_saver, &SaveController::savingChanged, this, [this] {
        if (!m_saver->saving()) {
            watchFiles();
            checkSoon();
        }
    });
}

void DiskWatcher::checkSoon()
{
    if (m_set->isOpen())
        m_settle.start();
}

void DiskWatcher::watchFiles()
{
    if (!m_set->isOpen()) {
        if (!m_watcher.files().isEmpty())
            m_watcher.removePaths(m_watcher.files());
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        return;
    }
    QSet<QString> wanted;
    for (const PickedFile &file : *m_set->files()) {
        for (const QString &path : {file.path, outputPathFor(file.path), QFileInfo(file.path).absolutePath()}) {
            if (QFileInfo::exists(path))
                wanted.insert(path);
        }
    }
    QStringList gone;
    for (const QString &path : m_watcher.files() + m_watcher.directories()) {
        if (!wanted.remove(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    if (!wanted.isEmpty())
        m_watcher.addPaths(wanted.values());
}

void DiskWatcher::check()
{
    if (!m_set->isOpen())
        return;
    // The editor's own save moves the stamps when it ends, and the stamps
    // taken at the open are yet to come: it looks then.
    if (m_saver->saving() || !m_set->disk()->stampsTaken())
        return;
    if (m_checking) {
        m_checkAgain = true;
        return;
    }
    const SetOnDisk *disk = m_set->disk();
    std::vector<Target> targets;
    for (std::size_t i = 0; i < disk->size(); ++i) {
        const PickedFile &source = (*m_set->files())[qsizetype(i)];
        const SetOnDisk::File &file = disk->file(i);
        targets.push_back({source.localPath, outputFileFor(source).localPath, file.source, file.output,
            !file.sourceChanged, !file.outputChanged});
    }
    m_checking = true;
    runInBackground(
        this,
        [targets] {
            Looks looks;
            for (const Target &target : targets) {
                looks.sources.push_back(target.lookAtSource ? lookAt(target.source, target.sourceStamp) : Look());
                looks.outputs.push_back(target.lookAtOutput ? lookAt(target.output, target.outputStamp) : Look());
            }
            return looks;
        },
        [this, serial = m_set->serial(), version = disk->stampsVersion()](Looks looks) {
            m_checking = false;
            SetOnDisk *disk = m_set->disk();
            // Stamps that moved meanwhile (a save, a reload) are looked at afresh.
            if (serial != m_set->serial() || version != disk->stampsVersion() || m_saver->saving()
                || std::exchange(m_checkAgain, false)) {
                checkSoon();
                return;
            }
            for (std::size_t i = 0; i < looks.sources.size() && i < disk->size(); ++i) {
                const Look &source = looks.sources[i];
                if (source.found == Found::Changed || source.found == Found::Appeared)
                    disk->sourceChangedOnDisk(i);
                else if (source.found == Found::Touched)
                    disk->sourceTouched(i, source.modifiedNs);
                const Look &output = looks.outputs[i];
                if (output.found == Found::Changed)
                    disk->outputChangedOnDisk(i);
                else if (output.found == Found::Appeared)
                    disk->outputAppeared(i);
                else if (output.found == Found::Touched)
                    disk->outputTouched(i, output.modifiedNs);
            }
            // A file put in place by a rename is a new file to watch.
            watchFiles();
        });
}

}  // namespace tessaly
