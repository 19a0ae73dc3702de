#pragma once

#include "document/JsonObject.h"
#include "fileset/FileStamp.h"
#include "fileset/PickedFile.h"

#include <QList>
#include <QObject>

#include <optional>
#include <vector>

namespace tessaly {

struct SaveOutcome;

// What the open set's files hold on disk, as the editor last read or wrote
// them, one entry per file in the set's order: the stamp of the source, the
// stamp of its ".1.json" output, and the document the source holds (a copy
// that shares every group no edit has touched since). The translation set
// keeps it in step with the files it opens, joins and drops; the saves and
// the reload move it forward for the files they write or read; the watcher
// marks the files that changed on disk since. It never touches the documents.
class SetOnDisk : public QObject {
    Q_OBJECT

public:
    struct File {
        QByteArray localPath;  // the source's, which tells the file wherever the set moves it
        std::optional<FileStamp> source;
        std::optional<FileStamp> output;  // none while there is no output
        Document saved;
        // The source, or the output, no longer holds the bytes of its stamp.
        bool sourceChanged = false;
        bool outputChanged = false;
    };

    using QObject::QObject;

    std::size_t size() const { return m_files.size(); }
    const File &file(std::size_t index) const { return m_files[index]; }
    // The place of the file in the set now, or -1.
    int indexOf(const PickedFile &file) const;
    // For each of `files`, in their order: what its entry holds (none, or an
    // empty document, for a file that is not in the set).
    std::vector<Document> savedDocumentsOf(const FileSet &files) const;
    std::vector<std::optional<FileStamp>> sourceStampsOf(const FileSet &files) const;
    std::vector<std::optional<FileStamp>> outputStampsOf(const FileSet &files) const;
    // The files whose source changed on disk, in the set's order.
    QList<int> changedSources() const;
    // The outputs' stamps (and those of sources opened without a read) are
    // taken on a worker thread once a set is opened or files join it; until
    // then a save waits.
    bool stampsTaken() const { return m_pendingStamps == 0; }
    // Counts every change of a stamp: a check of the disk that started
    // before one compares with stamps that no longer hold.
    quint64 stampsVersion() const { return m_stampsVersion; }

    // The set's files, as read: `stamps` are theirs when read (none when the
    // documents did not come from the files).
    void opened(const FileSet &files, const std::vector<Document> &documents, const std::vector<FileStamp> &stamps);
    void joined(const FileSet &files, const std::vector<Document> &documents, const std::vector<FileStamp> &stamps);
    void dropped();
    // The files took another order: entry i of `order` is the old place of the file now at place i.
    void reordered(const std::vector<std::size_t> &order);

    // A save of `files` (the set's files when it started, in their order
    // then) into the sources wrote those in outcome.written from `written`.
    void sourcesWritten(const FileSet &files, const SaveOutcome &outcome, const std::vector<Document> &written);
    // A ".1.json" save of `files` wrote every output in outcome.written.
    void outputsWritten(const FileSet &files, const SaveOutcome &outcome);
    // The source was read again: it holds `read` now.
    void reloaded(std::size_t index, Document read, const FileStamp &stamp);

    // What a check of the disk found: the file's source or output holds other
    // bytes than its stamp's (or is gone). Each is marked once.
    void sourceChangedOnDisk(std::size_t index);
    void outputChangedOnDisk(std::size_t index);
    // An output that was not there when the editor looked is there now: the
    // next save asks before it writes over it.
    void outputAppeared(std::size_t index);
    // A check found the same bytes under a new time (a touch): the stamp takes
    // it, so that the next check needs no read.
    void sourceTouched(std::size_t index, std::int64_t modifiedNs);
    void outputTouched(std::size_t index, std::int64_t modifiedNs);

signals:
    void stampsTakenChanged();
    // A stamp changed: the set opened or grew, a save wrote, a file was read again.
    void stampsChanged();
    void changedSourcesChanged();
    // An output the editor last read or wrote holds other bytes now.
    void outputChanged(int index);

private:
    void append(const FileSet &files, const std::vector<Document> &documents, const std::vector<FileStamp> &stamps);
    // The entry of the file, wherever it stands now; null when it left the set.
    File *fileOf(const PickedFile &file);
    const File *fileOf(const PickedFile &file) const;
    void takeStampsInBackground(const FileSet &files, std::size_t first);
    void stampsMoved();

    std::vector<File> m_files;
    int m_pendingStamps = 0;
    quint64 m_generation = 0;  // counts the sets: a stamp taken for one set is not another's
    quint64 m_stampsVersion = 0;
};

}  // namespace tessaly
