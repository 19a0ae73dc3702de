/*
 * Writes a set of files so that either every one takes its new text or none does. The constructor
 * sweeps leftover temporaries from each folder once. Then stage, one call per file and on any
 * thread, checks a file against its stamp and writes its new text to an AtomicFile beside it,
 * recording in that file's own slots why it failed or that it changed on disk. finish syncs every
 * staged file and refuses the whole save on any change or failure. It then checks each path once
 * more against what stage saw, and only then commits the files in order and syncs their folders.
 */
#include "SaveBatch.h"

#include "background/FileWorkers.h"
#include "load/FileRead.h"
#include "save/TemporaryFiles.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

namespace {

// Gives tr() the translation context Save, the same context SaveReview.cpp's texts use.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Save)
};

}  // namespace

// Which file a path named when it was checked, and how it stood: a file put
// in its place, written or touched since tells by one of them.
struct SaveBatch::Seen {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    // Defaulted, so two Seens match only when existence, device, inode, size and modification time
    // all match; a file put in place by a rename has another inode even with the same size and
    // time.
    friend bool operator==(const Seen &, const Seen &) = default;
};

namespace {

// strerror's text is in the locale's 8-bit encoding, hence fromLocal8Bit.
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Keeps each folder once, in the order first met, so a folder shared by several files is cleared
// or synced only once.
std::vector<QByteArray> distinctFolders(const std::vector<QByteArray> &paths)
{
    std::vector<QByteArray> folders;
    for (const QByteArray &path : paths) {
        const QByteArray folder = folderOf(path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

}  // namespace

QString listOfNames(const QStringList &names)
{
    // An empty list gives an empty text, since value(0) falls back to a default QString; for "a",
    // "b", "c" the head "a, b" is joined to the last, giving "a, b and c".
    if (names.size() <= 1)
        return names.value(0);
    return Texts::tr("%1 and %2").arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// Every per-file vector is sized here and never grows, so concurrent stage calls for different
// indices touch only their own elements; m_changed holds char rather than bool because
// vector<bool> packs its elements into shared bytes.
SaveBatch::SaveBatch(std::vector<SaveTarget> targets)
    : m_targets(std::move(targets))
    , m_files(m_targets.size())
    , m_reasons(m_targets.size())
    , m_seen(m_targets.size())
    , m_changed(m_targets.size(), 0)
{
    std::vector<QByteArray> paths;
    for (const SaveTarget &target : m_targets)
        paths.push_back(linkTarget(target.localPath));
    for (const QByteArray &folder : distinctFolders(paths))
        clearLeftTemporaries(folder);
}

SaveBatch::~SaveBatch() = default;

// Whether the file no longer holds what its stamp says; records why when it
// cannot be told.
bool SaveBatch::changedOnDisk(std::size_t index, std::string &buffer)
{
    const SaveTarget &target = m_targets[index];
    // Emptied first, so a write handed this buffer sees old text only when the file was read here.
    buffer.clear();
    // look records in m_seen what finish later compares against; a stat failure other than a
    // missing file becomes the file's reason, and the false return makes stage stop on that
    // reason.
    if (!look(target.localPath, m_seen[index])) {
        m_reasons[index] = systemReason(errno);
        return false;
    }
    // With no stamp and no read wanted there is nothing to compare, and the file is written over
    // as it stands.
    if (!target.stamp && !target.readFirst)
        return false;
    if (target.stamp && !m_seen[index].exists)
        return true;  // gone since
    // A matching size and time count as unchanged without touching the content; otherwise the
    // content decides, through stampOfFile.
    if (!target.readFirst && std::uint64_t(m_seen[index].size) == target.stamp->size
        && m_seen[index].modifiedNs == target.stamp->modifiedNs)
        return false;
    FileStamp now;
    if (!target.readFirst) {
        const std::optional<FileStamp> stamp = stampOfFile(target.localPath);
        if (!stamp)
            m_reasons[index] = systemReason(errno);
        // A stamp that cannot be taken records its reason and counts as unchanged, so stage
        // returns false on the reason instead of reporting a change.
        return stamp && !target.stamp->sameContent(*stamp);
    }
    // With readFirst the file is read into buffer even without a stamp, because the write needs
    // the old text; the same read yields the stamp to compare.
    if (const ReadProblem problem = readWhole(PickedFile{target.name, target.localPath}, {}, buffer, now)) {
        m_reasons[index] = problem.tooLarge ? systemReason(EFBIG) : problem.problem;
        return false;
    }
    return target.stamp && !target.stamp->sameContent(now);
}

bool SaveBatch::stage(std::size_t index, std::string &buffer, const Write &write)
{
    QString reason;
    try {
        // A changed file sets its flag and returns true without writing, so the other files are
        // still checked and finish can name them all.
        if (changedOnDisk(index, buffer)) {
            m_changed[index] = 1;
            return true;
        }
        if (!m_reasons[index].isEmpty())
            return false;
        const SaveTarget &target = m_targets[index];
        auto file = std::make_unique<AtomicFile>(target.localPath, target.modeSource);
        reason = file->open();
        if (reason.isEmpty())
            reason = write(buffer, *file);
        // The file is kept only when both open and write succeeded; otherwise it is dropped here
        // and its reason stands.
        if (reason.isEmpty())
            m_files[index] = std::move(file);
    } catch (const std::bad_alloc &) {
        // Running out of memory anywhere in the check or the write becomes ENOMEM's text instead
        // of escaping to the calling thread.
        reason = systemReason(ENOMEM);
    }
    if (!reason.isEmpty())
        m_reasons[index] = reason;
    return reason.isEmpty();
}

void SaveBatch::refuse(std::size_t index, const QString &reason) { m_reasons[index] = reason; }

QString SaveBatch::failureMessage(std::size_t index, const QString &reason) const
{
    return Texts::tr("Could not save %1: %2; no file was changed").arg(m_targets[index].name, reason);
}

QString SaveBatch::changedMessage(const std::vector<std::size_t> &changed) const
{
    QStringList names;
    for (const std::size_t i : changed)
        names.append(m_targets[i].name);
    return changed.size() == 1
        ? Texts::tr("Not saved: %1 changed on disk since it was last read or saved; no file was changed")
              .arg(listOfNames(names))
        : Texts::tr("Not saved: %1 changed on disk since they were last read or saved; no file was changed")
              .arg(listOfNames(names));
}

// How the path stands now; false, with errno set, when that cannot be told.
bool SaveBatch::look(const QByteArray &path, Seen &seen)
{
    struct stat info {};
    // Cleared first, so a missing file leaves exists false and every other field zero.
    seen = {};
    if (::stat(path.constData(), &info) == 0) {
        seen = {true, info.st_dev, info.st_ino, info.st_size, modificationTimeOf(info)};
        return true;
    }
    // A missing file is a state that can be told; any other stat failure leaves errno for the
    // caller.
    return errno == ENOENT;
}

void SaveBatch::syncAll()
{
    forEachFileInOrder(
        m_files.size(), [] { return 0; },
        [&](int, std::size_t i) {
            if (!m_files[i])
                return true;
            // A failed sync records its reason and drops that file, so finish refuses the save.
            if (const QString reason = m_files[i]->sync(); !reason.isEmpty()) {
                m_reasons[i] = reason;
                m_files[i].reset();
            }
            return true;
        });
}

SaveOutcome SaveBatch::finish()
{
    SaveOutcome outcome;
    // Until a rename happens, each file's stamp is the one it came with.
    for (const SaveTarget &target : m_targets)
        outcome.stamps.push_back(target.stamp);
    const auto refused = [&](QString error, std::vector<std::size_t> changed = {}) {
        // Clearing m_files drops every staged temporary, so none of them is renamed later.
        m_files.clear();
        outcome.error = std::move(error);
        outcome.changedOnDisk = std::move(changed);
        return outcome;
    };
    std::vector<std::size_t> changedBefore;
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_changed[i])
            changedBefore.push_back(i);
    }
    // Changes on disk are reported before any sync, so a refused save does not wait on the disk.
    if (!changedBefore.empty())
        return refused(changedMessage(changedBefore), changedBefore);
    syncAll();
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (!m_reasons[i].isEmpty())
            return refused(failureMessage(i, m_reasons[i]));
    }
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        // A file with neither a recorded reason nor an AtomicFile was never staged.
        if (!m_files[i])
            return refused(failureMessage(i, Texts::tr("it was not written")));
    }
    // A file written, replaced or removed between the check and the renames
    // is not written over either.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        Seen now;
        if (!look(m_targets[i].localPath, now))
            return refused(failureMessage(i, systemReason(errno)));
        // Compares against the Seen taken during stage: a file that was absent then (exists false,
        // all zeros) but is present now differs, as does one replaced under the same name.
        if (!(now == m_seen[i]))
            changed.push_back(i);
    }
    if (!changed.empty())
        return refused(changedMessage(changed), changed);
    return renameAll();
}

SaveOutcome SaveBatch::renameAll()
{
    SaveOutcome outcome;
    for (const SaveTarget &target : m_targets)
        outcome.stamps.push_back(target.stamp);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        // Commits go in target order, so a failure at index i leaves files 0 to i-1 renamed and i
        // onward untouched.
        if (const QString reason = m_files[i]->commit(); !reason.isEmpty()) {
            // A failure on the first rename means no file changed, so the plain failure message is
            // enough.
            if (i == 0) {
                outcome.error = failureMessage(i, reason);
            } else {
                QStringList newer, older;
                for (std::size_t k = 0; k < m_targets.size(); ++k)
                    (k < i ? newer : older).append(m_targets[k].name);
                const QString newerHold = newer.size() == 1
                    ? Texts::tr("%1 now holds the new text").arg(listOfNames(newer))
                    : Texts::tr("%1 now hold the new text").arg(listOfNames(newer));
                const QString olderHold = older.size() == 1
                    ? Texts::tr("%1 still holds the old").arg(listOfNames(older))
                    : Texts::tr("%1 still hold the old").arg(listOfNames(older));
                outcome.error = Texts::tr("Could not save %1: %2; %3, %4")
                                    .arg(m_targets[i].name, reason, newerHold, olderHold);
            }
            m_files.clear();
            return outcome;
        }
        outcome.written.push_back(i);
        // A committed file's stamp becomes what it holds now, so that the next save checks against
        // that stamp.
        outcome.stamps[i] = m_files[i]->stamp();
    }
    // The renames last through a power failure once their folders are synced.
    std::vector<QByteArray> targets;
    for (const auto &file : m_files)
        targets.push_back(file->target());
    for (const QByteArray &folder : distinctFolders(targets)) {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened or synced leaves the files renamed, with written listing
        // all of them, yet sets error, so succeeded() is false; when several folders fail, the
        // last one's message stands.
        if (fd < 0 || ::fsync(fd) != 0) {
            outcome.error = Texts::tr("The files are saved, but the folder %1 could not be synced to disk: %2")
                                .arg(QString::fromLocal8Bit(folder), systemReason(errno));
        }
        if (fd >= 0)
            ::close(fd);
    }
    releaseFiles();
    return outcome;
}

// The files replaced are freed here, every core taking some (see AtomicFile::commit).
void SaveBatch::releaseFiles()
{
    // Resets each file through forEachFileInOrder, then empties the vector; renameAll calls this
    // only after every commit succeeded.
    forEachFileInOrder(
        m_files.size(), [] { return 0; },
        [&](int, std::size_t i) {
            m_files[i].reset();
            return true;
        });
    m_files.clear();
}

}  // namespace tessaly
