/*
 * Keeps one entry per open file with its source and output stamps and the document last read or
 * written, looked up by local path so entries follow reorders. Opening, joining and dropping reset
 * or extend the list; missing stamps are taken on a worker thread and applied only while the
 * generation still matches. Every stamp change goes through stampsMoved(), and each watcher
 * callback flags a file once.
 */
#include "SetOnDisk.h"

#include "background/BackgroundTask.h"
#include "save/save_all.h"
#include "save/SaveBatch.h"

#include <algorithm>

namespace tessaly {

namespace {

// What a worker run returns: the outputs' stamps, and a source stamp only where the entry had none
// (nullopt elsewhere).
struct TakenStamps {
    std::vector<std::optional<FileStamp>> outputs;
    std::vector<std::optional<FileStamp>> sources;  // only of the sources given without one
};

}  // namespace

// Matches by local path rather than position, so a lookup still finds the file after a reorder;
// the first match wins.
int SetOnDisk::indexOf(const PickedFile &file) const
{
    const auto found = std::find_if(m_files.begin(), m_files.end(),
        [&file](const File &entry) { return entry.localPath == file.localPath; });
    return found == m_files.end() ? -1 : int(found - m_files.begin());
}

const SetOnDisk::File *SetOnDisk::fileOf(const PickedFile &file) const
{
    const int index = indexOf(file);
    return index < 0 ? nullptr : &m_files[std::size_t(index)];
}

SetOnDisk::File *SetOnDisk::fileOf(const PickedFile &file)
{
    const int index = indexOf(file);
    return index < 0 ? nullptr : &m_files[std::size_t(index)];
}

// A file missing from the set yields an empty document, so the result keeps the length and order
// of `files`.
std::vector<Document> SetOnDisk::savedDocumentsOf(const FileSet &files) const
{
    std::vector<Document> documents;
    documents.reserve(std::size_t(files.size()));
    for (const PickedFile &picked : files) {
        const File *file = fileOf(picked);
        documents.push_back(file ? file->saved : Document());
    }
    return documents;
}

std::vector<std::optional<FileStamp>> SetOnDisk::sourceStampsOf(const FileSet &files) const
{
    std::vector<std::optional<FileStamp>> stamps;
    for (const PickedFile &picked : files) {
        const File *file = fileOf(picked);
        stamps.push_back(file ? file->source : std::nullopt);
    }
    return stamps;
}

std::vector<std::optional<FileStamp>> SetOnDisk::outputStampsOf(const FileSet &files) const
{
    std::vector<std::optional<FileStamp>> stamps;
    for (const PickedFile &picked : files) {
        const File *file = fileOf(picked);
        stamps.push_back(file ? file->output : std::nullopt);
    }
    return stamps;
}

QList<int> SetOnDisk::changedSources() const
{
    QList<int> changed;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (m_files[i].sourceChanged)
            changed.append(int(i));
    }
    return changed;
}

void SetOnDisk::opened(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<FileStamp> &stamps)
{
    // Read before clearing, because the old set's flags vanish with it; the signal fires only if
    // some were set.
    const bool hadChanges = !changedSources().isEmpty();
    // Bumping the generation makes any worker still stamping the previous set discard its result.
    ++m_generation;
    m_files.clear();
    // The count restarts at zero because workers of the old set return early without decrementing
    // it.
    m_pendingStamps = 0;
    append(files, documents, stamps);
    if (hadChanges)
        emit changedSourcesChanged();
}

void SetOnDisk::joined(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<FileStamp> &stamps)
{
    append(files, documents, stamps);
}

void SetOnDisk::append(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<FileStamp> &stamps)
{
    const std::size_t first = m_files.size();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        File file;
        file.localPath = files[qsizetype(i)].localPath;
        // A shorter `stamps` (empty when the documents were not read from files) leaves the source
        // unset, to be stamped in the background.
        if (i < stamps.size())
            file.source = stamps[i];
        file.saved = documents[i];
        m_files.push_back(std::move(file));
    }
    takeStampsInBackground(files, first);
    stampsMoved();
}

void SetOnDisk::dropped()
{
    const bool hadChanges = !changedSources().isEmpty();
    ++m_generation;
    m_files.clear();
    const bool wasTaking = !stampsTaken();
    m_pendingStamps = 0;
    stampsMoved();
    if (wasTaking)
        emit stampsTakenChanged();
    if (hadChanges)
        emit changedSourcesChanged();
}

void SetOnDisk::reordered(const std::vector<std::size_t> &order)
{
    // Out-of-range indices are skipped: with three entries, order {2, 0, 1} puts old entry 2
    // first, and an index of 5 adds nothing.
    std::vector<File> files;
    for (const std::size_t from : order) {
        if (from < m_files.size())
            files.push_back(std::move(m_files[from]));
    }
    m_files = std::move(files);
    stampsMoved();
    if (!changedSources().isEmpty())
        emit changedSourcesChanged();
}

void SetOnDisk::takeStampsInBackground(const FileSet &files, std::size_t first)
{
    // One flag per new entry, in the order of `files`, marking the sources that still have no
    // stamp.
    std::vector<char> unstamped;
    for (std::size_t i = first; i < m_files.size(); ++i)
        unstamped.push_back(!m_files[i].source);
    // Only the first outstanding run flips stampsTaken() to false; further runs just raise the
    // count.
    if (m_pendingStamps++ == 0)
        emit stampsTakenChanged();
    runInBackground(
        this,
        [files, unstamped] {
            // Runs on a worker thread and reads only the captured copies, never m_files.
            TakenStamps taken{stampOutputs(files), {}};
            for (qsizetype i = 0; i < files.size(); ++i)
                taken.sources.push_back(unstamped[std::size_t(i)] ? stampOfFile(files[i].localPath) : std::nullopt);
            return taken;
        },
        [this, files, generation = m_generation](TakenStamps taken) {
            // A set was opened or dropped after this worker started, so these stamps belong to
            // another set.
            if (generation != m_generation)
                return;
            for (std::size_t k = 0; k < taken.outputs.size(); ++k) {
                // Looked up by path again, since files may have been reordered or removed while
                // the worker ran.
                if (File *file = fileOf(files[qsizetype(k)])) {
                    file->output = taken.outputs[k];
                    // A source stamp set meanwhile, for example by a save into the sources, is
                    // newer than the one taken here and is kept.
                    if (!file->source)
                        file->source = taken.sources[k];
                }
            }
            stampsMoved();
            if (--m_pendingStamps == 0)
                emit stampsTakenChanged();
        });
}

void SetOnDisk::sourcesWritten(const FileSet &files, const SaveOutcome &outcome, const std::vector<Document> &written)
{
    for (const std::size_t i : outcome.written) {
        // Both vectors are bounds-checked before indexing; an index past either one, or a file
        // that has left the set, is skipped.
        File *file = i < written.size() && i < outcome.stamps.size() ? fileOf(files[qsizetype(i)]) : nullptr;
        if (!file)
            continue;
        file->saved = written[i];
        file->source = outcome.stamps[i];
    }
    if (!outcome.written.empty())
        stampsMoved();
}

void SetOnDisk::outputsWritten(const FileSet &files, const SaveOutcome &outcome)
{
    for (const std::size_t i : outcome.written) {
        File *file = i < outcome.stamps.size() ? fileOf(files[qsizetype(i)]) : nullptr;
        if (!file)
            continue;
        file->output = outcome.stamps[i];
        // The output now holds the bytes of its new stamp, so its changed mark clears.
        file->outputChanged = false;
    }
    if (!outcome.written.empty())
        stampsMoved();
}

void SetOnDisk::reloaded(std::size_t index, Document read, const FileStamp &stamp)
{
    if (index >= m_files.size())
        return;
    File &file = m_files[index];
    file.saved = std::move(read);
    file.source = stamp;
    // std::exchange clears the mark and reports whether it was set, so the signal fires only when
    // a mark actually went away.
    const bool wasChanged = std::exchange(file.sourceChanged, false);
    stampsMoved();
    if (wasChanged)
        emit changedSourcesChanged();
}

void SetOnDisk::sourceChangedOnDisk(std::size_t index)
{
    if (index < m_files.size() && !std::exchange(m_files[index].sourceChanged, true))
        emit changedSourcesChanged();
}

void SetOnDisk::outputChangedOnDisk(std::size_t index)
{
    if (index < m_files.size() && !std::exchange(m_files[index].outputChanged, true))
        emit outputChanged(int(index));
}

void SetOnDisk::outputAppeared(std::size_t index)
{
    // An existing output stamp means the output was already known; only a missing one turns into
    // the empty stamp.
    if (index >= m_files.size() || m_files[index].output)
        return;
    // No file's bytes hash to nothing at size nothing (not even an empty
    // file's): a save finds the output changed.
    m_files[index].output = FileStamp{};
    stampsMoved();
    outputChangedOnDisk(index);
}

void SetOnDisk::sourceTouched(std::size_t index, std::int64_t modifiedNs)
{
    // Only an existing stamp takes the new time; a file not yet stamped keeps waiting for its full
    // stamp.
    if (index < m_files.size() && m_files[index].source) {
        m_files[index].source->modifiedNs = modifiedNs;
        stampsMoved();
    }
}

void SetOnDisk::outputTouched(std::size_t index, std::int64_t modifiedNs)
{
    if (index < m_files.size() && m_files[index].output) {
        m_files[index].output->modifiedNs = modifiedNs;
        stampsMoved();
    }
}

void SetOnDisk::stampsMoved()
{
    ++m_stampsVersion;
    emit stampsChanged();
}

}  // namespace tessaly
