/*
 * Prepares the review shown before saving into the source files: it compares the saved documents
 * with a snapshot of the set in the background, shows the differences as review rows, and keeps
 * the files, snapshot and revision it reviewed. Confirm hands exactly those to the save
 * controller; dismiss drops them.
 */
#include "SourceSaveReview.h"

#include "background/BackgroundTask.h"
#include "save/SaveBatch.h"
#include "save/SaveReview.h"
#include "state/files/SaveController.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetOnDisk.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/ReviewRowsModel.h"

namespace tessaly {

SourceSaveReview::SourceSaveReview(TranslationSet *set, SaveController *saver, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_saver(saver)
    , m_rows(new ReviewRowsModel(this))
{
}

SourceSaveReview::~SourceSaveReview() = default;

QString SourceSaveReview::summary() const
{
    const int changes = m_rows->changeCount();
    const int files = m_rows->fileCount();
    // Three changes in one file read "3 changes in 1 file".
    return (changes == 1 ? tr("1 change") : tr("%1 changes").arg(changes)) + QLatin1Char(' ')
        + (files == 1 ? tr("in 1 file") : tr("in %1 files").arg(files));
}

void SourceSaveReview::request()
{
    // A second request while one is being prepared does nothing.
    if (m_preparing || !m_saver->saveIntoSourcesEnabled())
        return;
    QStringList changed;
    // Any source changed on disk since it was read stops the save before any review is made.
    for (const int file : m_set->disk()->changedSources())
        changed.append(m_set->fileNameList().value(file));
    if (!changed.isEmpty()) {
        emit messageShown(tr("Not saved: %1 changed on disk since %2 read; reload first, with your edits kept")
                              .arg(listOfNames(changed), changed.size() == 1 ? tr("it was") : tr("they were")));
        return;
    }
    setPreparing(true);
    // The files, snapshot and revision are taken together, so the result can be checked against
    // the set when it comes back.
    Reviewed reviewed{*m_set->files(), m_set->snapshot(), m_set->revision()->current()};
    auto review = [saved = m_set->disk()->savedDocumentsOf(reviewed.files), now = reviewed.now] {
        return reviewChanges(saved, now);
    };
    runInBackground(
        this, std::move(review),
        [this, reviewed = std::move(reviewed), serial = m_set->serial()](std::vector<FileReview> review) mutable {
            setPreparing(false);
            // Another set was opened meanwhile: its result is dropped.
            if (serial != m_set->serial())
                return;
            // An edit made meanwhile is to be reviewed too, and files moved meanwhile are listed where they stand.
            if (reviewed.revision != m_set->revision()->current() || reviewed.files != *m_set->files())
                return request();
            if (review.empty()) {
                emit messageShown(tr("No file has changed since it was read or saved: there is nothing to write"));
                return;
            }
            m_rows->setReview(review, m_set->fileNameList());
            m_reviewed = std::move(reviewed);
            emit reviewChanged();
            emit sheetRequested();
        });
}

void SourceSaveReview::confirm()
{
    if (!m_reviewed)
        return;
    // The review is taken out, so a second confirm does nothing.
    Reviewed reviewed = *std::exchange(m_reviewed, std::nullopt);
    m_saver->saveIntoSources(std::move(reviewed.files), std::move(reviewed.now), reviewed.revision);
}

void SourceSaveReview::dismiss() { m_reviewed.reset(); }

void SourceSaveReview::setPreparing(bool preparing)
{
    m_preparing = preparing;
}

}  // namespace tessaly
