/*
 * Reloads the sources that changed on disk while the set is open. reload() splits the set's files
 * into the changed ones and the rest, notes the set's serial, and reads them on a worker thread;
 * onRead() then replays the editor's edits on each new text. With no conflict apply() runs at
 * once; otherwise the Reading waits in m_pending until resolve() or dismissConflicts(). Every path
 * ends in end(), which clears the reloading flag, so reload() stays disabled from the start of a
 * read until the reload is applied, refused or dismissed, conflict sheet included.
 */
#include "ReloadController.h"

#include "background/BackgroundTask.h"
#include "edit/ReplayEdits.h"
#include "load/FileSetLoader.h"
#include "save/SaveBatch.h"
#include "state/editing/commands/ReloadCommand.h"
#include "state/files/ConflictRowsModel.h"
#include "state/files/SaveController.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetOnDisk.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

ReloadController::ReloadController(TranslationSet *set, const SaveController *saver, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_saver(saver)
    , m_conflicts(new ConflictRowsModel(this))
{
    // The notice names files through fileNameList, so it is redone when the set's files change as
    // well as when the list of changed sources does.
    connect(m_set->disk(), &SetOnDisk::changedSourcesChanged, this, &ReloadController::noticeChanged);
    connect(m_set, &TranslationSet::filesChanged, this, &ReloadController::noticeChanged);
    // Each input of reloadEnabled() reaches reloadEnabledChanged: changed sources through
    // noticeChanged, the reloading flag, and below the save flag.
    for (auto changed : {&ReloadController::noticeChanged, &ReloadController::reloadingChanged})
        connect(this, changed, this, &ReloadController::reloadEnabledChanged);
    connect(m_saver, &SaveController::savingChanged, this, &ReloadController::reloadEnabledChanged);
}

ReloadController::~ReloadController() = default;

QString ReloadController::notice() const
{
    QStringList names;
    // QList::value gives an empty name for an index the name list lacks, instead of failing.
    for (const int file : m_set->disk()->changedSources())
        names.append(m_set->fileNameList().value(file));
    if (names.isEmpty())
        return {};
    return names.size() == 1
        ? tr("%1 changed on disk since it was read. Reload it to see the change, with your edits kept.").arg(names[0])
        : tr("%1 changed on disk since they were read. Reload them to see the changes, with your edits kept.")
              .arg(listOfNames(names));
}

bool ReloadController::reloadEnabled() const
{
    return !m_reloading && !m_saver->saving() && !m_set->disk()->changedSources().isEmpty();
}

void ReloadController::reload()
{
    if (!reloadEnabled())
        return;
    // Set before the read starts, so a second reload() is refused until end() runs.
    setReloading(true);
    Reading reading;
    FileSet others;
    const QList<int> files = m_set->disk()->changedSources();
    // The changed files are taken in the set's order, each by its place and by the file itself;
    // onRead and apply take reading.read[k] as the new text of reading.files[k]. The unchanged
    // files go to others.
    for (qsizetype i = 0; i < m_set->files()->size(); ++i) {
        if (files.contains(int(i))) {
            reading.files.push_back(std::size_t(i));
            reading.picked.append((*m_set->files())[i]);
        } else {
            others.append((*m_set->files())[i]);
        }
    }
    // Lets onRead tell whether the set was replaced or closed while the files were read.
    reading.serial = m_set->serial();
    // Read beside the others, the files are named in messages as the set names them.
    auto read = [changed = reading.picked, others] { return readFileSet(changed, others); };
    runInBackground(
        this, std::move(read), [this, reading = std::move(reading)](LoadedFileSet loaded) mutable {
            reading.read = std::move(loaded.documents);
            reading.stamps = std::move(loaded.stamps);
            onRead(std::move(reading), loaded.error);
        });
}

void ReloadController::onRead(Reading reading, const QString &error)
{
    // Another set is open now, so the read belongs to none and the reload ends without a message.
    if (reading.serial != m_set->serial())
        return end({});
    if (!inPlace(reading))
        return end(tr("Not reloaded: the files moved while they were read; reload again"));
    if (!error.isEmpty())
        return end(tr("Not reloaded: %1").arg(error));
    // Replayed here, where the documents live: the user may have edited on while the files were read.
    reading.revision = m_set->revision()->current();
    const SetOnDisk *disk = m_set->disk();
    std::vector<std::vector<ReplayConflict>> conflicts;
    bool anyConflict = false;
    for (std::size_t k = 0; k < reading.files.size(); ++k) {
        const std::size_t file = reading.files[k];
        // Only the conflicts are kept here; apply() replays again from the same three documents,
        // this time with the picks.
        conflicts.push_back(
            replayEdits(disk->file(file).saved, (*m_set->documents())[file], reading.read[k]).conflicts);
        anyConflict = anyConflict || !conflicts.back().empty();
    }
    if (!anyConflict)
        return apply(reading);
    // The reloading flag stays set while the sheet is open, until resolve() or dismissConflicts()
    // ends the reload.
    m_conflicts->setConflicts(reading.files, conflicts, m_set->fileNameList());
    m_pending = std::move(reading);
    emit conflictsRequested();
}

void ReloadController::resolve()
{
    if (!m_pending || !m_conflicts->allPicked())
        return;
    // Taken out of m_pending first, so every path below leaves nothing pending.
    const Reading reading = *std::exchange(m_pending, std::nullopt);
    // Only the conflicts shown were picked: a change made meanwhile may have made others.
    if (reading.serial != m_set->serial() || reading.revision != m_set->revision()->current() || !inPlace(reading)) {
        // The picks answer conflicts that may no longer be the ones there are, so they go with the
        // reading.
        m_conflicts->clear();
        return end(tr("Not reloaded: the documents changed while the conflicts were shown; reload again"));
    }
    apply(reading);
}

bool ReloadController::inPlace(const Reading &reading) const
{
    for (std::size_t k = 0; k < reading.files.size(); ++k) {
        if (!(m_set->files()->value(qsizetype(reading.files[k])) == reading.picked[qsizetype(k)]))
            return false;
    }
    return true;
}

void ReloadController::dismissConflicts()
{
    if (!m_pending)
        return;
    // The changed sources are left as they are, so the notice and the Reload button remain.
    m_pending.reset();
    m_conflicts->clear();
    end({});
}

void ReloadController::apply(const Reading &reading)
{
    SetOnDisk *disk = m_set->disk();
    // Every document is proposed, so the group check below sees the whole set as it would stand
    // after the reload.
    std::vector<Document> proposed = m_set->snapshot();
    std::vector<Document> replayed;
    bool asRead = true;  // nothing of the editor's was replayed
    for (std::size_t k = 0; k < reading.files.size(); ++k) {
        const std::size_t file = reading.files[k];
        Document document =
            replayEdits(disk->file(file).saved, proposed[file], reading.read[k], m_conflicts->picksOf(file)).document;
        // asRead stays true only when each replay gave back exactly the text read, that is, no
        // edit of the editor's survived on top.
        asRead = asRead && document == reading.read[k];
        proposed[file] = document;
        replayed.push_back(std::move(document));
    }
    // The picks are spent here; if the group check below refuses, a new reload needs new picks.
    m_conflicts->clear();
    // The groups must still agree, as they must when the set is opened.
    const std::vector<Document> others(proposed.begin() + 1, proposed.end());
    const QStringList paths = m_set->filePaths();
    // The first document is the one the others are checked against; on a mismatch nothing is
    // pushed and the disk side is not touched.
    if (const QString error = checkAddedFiles(proposed.front(), paths.front(), others, paths.mid(1), m_set->matching());
        !error.isEmpty())
        return end(tr("Not reloaded: %1").arg(error));

    DocumentRevision *revision = m_set->revision();
    // Taken before the reload step is pushed, so it describes the documents as they were before
    // the reload.
    const bool sourcesHeldTheDocuments = !revision->sourcesDiffer();
    // One history step holds every reloaded file, so a single undo restores them together.
    m_set->history()->push(new ReloadCommand(m_set, reading.files, std::move(replayed)));
    for (std::size_t k = 0; k < reading.files.size(); ++k)
        disk->reloaded(reading.files[k], reading.read[k], reading.stamps[k]);
    // Example: the documents matched the sources before, and each replay gave back exactly what
    // was read; then the documents match the sources again, and the current revision counts as
    // saved into them. Otherwise the sources are only marked as replaced.
    if (sourcesHeldTheDocuments && asRead)
        revision->savedIntoSources(revision->current());
    else
        revision->sourcesReplaced();
    QStringList names;
    for (const std::size_t file : reading.files)
        names.append(m_set->fileNameList().value(qsizetype(file)));
    end(asRead ? tr("Reloaded %1").arg(listOfNames(names))
               : tr("Reloaded %1, with your edits kept on top").arg(listOfNames(names)));
}

void ReloadController::end(const QString &message)
{
    if (!message.isEmpty())
        emit messageShown(message);
    // Cleared before reloadFinished, so its listeners already see reloading() false.
    setReloading(false);
    emit reloadFinished();
}

void ReloadController::setReloading(bool reloading)
{
    // Emits only on a real change.
    if (reloading == m_reloading)
        return;
    m_reloading = reloading;
    emit reloadingChanged();
}

}  // namespace tessaly
