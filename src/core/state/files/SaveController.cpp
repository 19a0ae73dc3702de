/*
 * Runs the two saves of the open set and keeps track of what the last one wrote. Both saves wait
 * through whenStampsTaken() for the disk stamps, hand a snapshot to a save routine, and come back
 * through a callback guarded by QPointer. Each ends in finish(), which clears the saving flag and
 * emits saveFinished. The output save keeps its job in m_outputSave across the overwrite prompt,
 * so overwrite() retries the same snapshot. m_written and m_writtenRevision remember where the
 * last success went and at which revision, so a later change on disk to those files makes that
 * revision unsaved again.
 */
#include "SaveController.h"

#include "Logging.h"
#include "save/save_all.h"
#include "save/save_in_place.h"
#include "save/SaveBatch.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetOnDisk.h"
#include "state/set/TranslationSet.h"

#include <QPointer>

namespace tessaly {

SaveController::SaveController(TranslationSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
{
    // Both enabling properties share one notify signal, fired by each of their inputs.
    connect(m_set->revision(), &DocumentRevision::modifiedChanged, this, &SaveController::saveEnabledChanged);
    connect(m_set, &TranslationSet::filesChanged, this, &SaveController::saveEnabledChanged);
    connect(m_set->revision(), &DocumentRevision::sourcesDifferChanged, this, &SaveController::saveEnabledChanged);
    connect(this, &SaveController::savingChanged, this, &SaveController::saveEnabledChanged);
    // A new set of documents leaves the record of the last save pointing at nothing, so a later
    // change on disk cannot unmark a save of documents that are no longer open.
    connect(m_set, &TranslationSet::documentsReplaced, this, [this] { m_written = Written::Nothing; });
    SetOnDisk *disk = m_set->disk();
    // An output changed by someone else: the user is warned at once, and the last save is unmarked
    // if it went to the outputs.
    connect(disk, &SetOnDisk::outputChanged, this, [this](int index) {
        emit messageShown(tr("%1 changed on disk, not by this window; the next save asks before it writes over it")
                              .arg(outputPathFor(m_set->fileNameList().value(index))));
        onWrittenFileChanged(Written::Outputs);
    });
    connect(disk, &SetOnDisk::changedSourcesChanged, this, [this] {
        // An empty list means no source differs, which gives no reason to unmark a save.
        if (!m_set->disk()->changedSources().isEmpty())
            onWrittenFileChanged(Written::Sources);
    });
}

SaveController::~SaveController() = default;

// Unsaved work can be saved at once, even while its mark waits to show.
bool SaveController::saveEnabled() const { return m_set->revision()->isModified() && !m_saving; }

bool SaveController::saveIntoSourcesEnabled() const
{
    return m_set->isOpen() && m_set->revision()->sourcesDiffer() && !m_saving;
}

void SaveController::whenStampsTaken(std::function<void()> start)
{
    // With the stamps already taken, the save starts before this call returns.
    if (m_set->disk()->stampsTaken())
        return start();
    // Qt drops a single-shot connection after its first emission; the call inside checks again and
    // reconnects if the stamps are still not taken.
    connect(m_set->disk(), &SetOnDisk::stampsTakenChanged, this,
        [this, start = std::move(start)] { whenStampsTaken(start); }, Qt::SingleShotConnection);
}

void SaveController::save()
{
    if (m_saving || !m_set->isModified())
        return;
    setSaving(true);
    // The snapshot fixes files, documents, revision and serial now, so edits made while the stamps
    // are awaited or the files are written are not part of this save; stamps and refusal are
    // filled in later.
    m_outputSave = OutputSave{*m_set->files(), m_set->snapshot(), {}, m_set->revision()->current(), m_set->serial(), {}};
    whenStampsTaken([this] {
        // A set dropped meanwhile leaves no stamps to go by: its files are written as they stand.
        if (m_outputSave->serial == m_set->serial())
            m_outputSave->stamps = m_set->disk()->outputStampsOf(m_outputSave->files);
        writeOutputs();
    });
}

void SaveController::writeOutputs()
{
    const OutputSave &job = *m_outputSave;
    // The controller may be destroyed before the write ends; the guard then drops the outcome.
    QPointer<SaveController> self(this);
    saveOutputs(job.files, job.documents, job.stamps, [self](const SaveOutcome &outcome) {
        if (self)
            self->outputsWritten(outcome);
    });
}

void SaveController::outputsWritten(const SaveOutcome &outcome)
{
    const OutputSave &job = *m_outputSave;
    const bool sameSet = job.serial == m_set->serial();
    // Only the set the snapshot came from is asked about; for a dropped set the save falls through
    // and ends with the outcome's error.
    if (!outcome.changedOnDisk.empty() && sameSet) {
        QStringList names;
        for (const std::size_t i : outcome.changedOnDisk)
            names.append(outputPathFor(nameOf(job.files[qsizetype(i)])));
        qCDebug(lcSave) << "outputs changed on disk:" << names;
        setOverwriteQuestion(tr("%1 changed on disk, not by this window. Write over %2 with the texts of the editor?")
                                 .arg(listOfNames(names), names.size() == 1 ? tr("it") : tr("them")));
        // Answered, the stamps of those outputs go: the next try writes over them.
        for (const std::size_t i : outcome.changedOnDisk)
            m_outputSave->stamps[i].reset();
        m_outputSave->refusal = outcome.error;
        // m_outputSave and the saving flag stay as they are until overwrite() or cancelOverwrite()
        // answers.
        emit overwriteRequested();
        return;
    }
    if (outcome.succeeded()) {
        qCDebug(lcSave) << "saved revision" << job.revision << "to the outputs";
        // A set replaced meanwhile gets no revision marked saved, since the job's revision belongs
        // to the old set; the message still reports the written files.
        if (sameSet) {
            m_set->disk()->outputsWritten(job.files, outcome);
            m_set->revision()->saved(job.revision);
            m_written = Written::Outputs;
            m_writtenRevision = job.revision;
        }
        const qsizetype count = job.files.size();
        // With one file the message names it and its output path; with more it gives only the
        // count.
        emit messageShown(count == 1 ? tr("Saved %1 as %2").arg(nameOf(job.files[0]), outputPathFor(nameOf(job.files[0])))
                                     : tr("Saved %1 files as \u2026.1.json").arg(count));
    }
    m_outputSave.reset();
    finish(outcome.error);
}

void SaveController::overwrite()
{
    // An empty question means no prompt is pending, so an answer arriving without one does
    // nothing.
    if (!m_outputSave || m_overwriteQuestion.isEmpty())
        return;
    setOverwriteQuestion({});
    // Retries the same snapshot; the stamps of the outputs named were reset, while the other
    // stamps stay as they were.
    writeOutputs();
}

void SaveController::cancelOverwrite()
{
    if (!m_outputSave || m_overwriteQuestion.isEmpty())
        return;
    setOverwriteQuestion({});
    // Copied before the job is dropped: the last try's refusal becomes the error that finish()
    // reports.
    const QString refusal = m_outputSave->refusal;
    m_outputSave.reset();
    finish(refusal);
}

void SaveController::saveIntoSources(FileSet files, std::vector<Document> now, quint64 revision)
{
    if (m_saving || !m_set->isOpen())
        return;
    setSaving(true);
    // The serial is captured at the call, so a set replaced while the stamps are awaited is
    // recognised.
    whenStampsTaken([this, files = std::move(files), now = std::move(now), revision, serial = m_set->serial()]() mutable {
        if (serial != m_set->serial())
            return finish(tr("Not saved: the set was closed before its files could be written"));
        const SetOnDisk *disk = m_set->disk();
        std::vector<FileStamp> stamps;
        for (const std::optional<FileStamp> &stamp : disk->sourceStampsOf(files)) {
            if (!stamp) {
                // stamps.size() is the index of the file whose stamp is missing: with stamps for
                // files 0 and 1 collected, an empty third stamp names files[2].
                return finish(tr("Could not save %1: what it holds could not be read; no file was changed")
                                  .arg(nameOf(files[qsizetype(stamps.size())])));
            }
            stamps.push_back(*stamp);
        }
        QPointer<SaveController> self(this);
        // written is a copy because now is moved into the save call, while the callback still
        // needs the documents it wrote.
        std::vector<Document> saved = disk->savedDocumentsOf(files);
        std::vector<Document> written = now;
        tessaly::saveIntoSources(files, std::move(stamps), std::move(saved), std::move(now),
            [self, files, written = std::move(written), revision, serial](const SaveOutcome &outcome) {
                if (self)
                    self->sourcesWritten(files, outcome, written, revision, serial);
            });
    });
}

void SaveController::sourcesWritten(const FileSet &files, const SaveOutcome &outcome, const std::vector<Document> &now,
    quint64 revision, quint64 serial)
{
    if (serial == m_set->serial()) {
        SetOnDisk *disk = m_set->disk();
        disk->sourcesWritten(files, outcome, now);
        for (const std::size_t i : outcome.changedOnDisk) {
            // Each file is found by the file itself rather than by its place in the snapshot, and
            // a file refused as changed on disk is marked so for the reload to offer.
            if (const int index = disk->indexOf(files[qsizetype(i)]); index >= 0)
                disk->sourceChangedOnDisk(std::size_t(index));
        }
        if (outcome.succeeded()) {
            qCDebug(lcSave) << "saved revision" << revision << "into the sources";
            m_set->revision()->savedIntoSources(revision);
            m_written = Written::Sources;
            m_writtenRevision = revision;
        }
    }
    if (outcome.succeeded()) {
        QStringList names;
        for (const std::size_t i : outcome.written)
            names.append(nameOf(files[qsizetype(i)]));
        // outcome.written holds only the files actually rewritten; when it is empty, the save
        // succeeded without writing anything.
        emit messageShown(names.isEmpty() ? tr("No file has changed: nothing was written")
                                          : tr("Saved into %1").arg(listOfNames(names)));
    }
    finish(outcome.error);
}

QString SaveController::nameOf(const PickedFile &file) const
{
    const int index = m_set->disk()->indexOf(file);
    // A file no longer in the set is named by its path.
    return index >= 0 ? m_set->fileNameList().value(index) : file.path;
}

void SaveController::finish(const QString &error)
{
    // Cleared before the signals, so the enabling properties have already updated for listeners of
    // saveFinished.
    setSaving(false);
    if (!error.isEmpty()) {
        qCWarning(lcSave) << "save failed:" << error;
        emit messageShown(error);
    }
    emit saveFinished(error);
}

void SaveController::onWrittenFileChanged(Written where)
{
    // Example: revision 7 was saved to the outputs and is still the saved revision; an output
    // changes on disk, so revision 7 becomes unsaved again. Had a later save gone into the
    // sources, m_written would be Sources and the output change would leave the saved mark alone.
    if (m_written == where && m_set->revision()->savedRevision() == m_writtenRevision) {
        qCDebug(lcSave) << "what was saved changed on disk: revision" << m_writtenRevision << "is unsaved again";
        m_set->revision()->forgetSaved();
    }
}

void SaveController::setSaving(bool saving)
{
    // Emits only on a real change.
    if (saving == m_saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void SaveController::setOverwriteQuestion(const QString &question)
{
    // Emits only on a real change; an empty question is what the answer methods take as no prompt
    // pending.
    if (question == m_overwriteQuestion)
        return;
    m_overwriteQuestion = question;
    emit overwriteQuestionChanged();
}

}  // namespace tessaly
