/*
 * Turns each change to the open set into a fresh count of its labels. A file list change or a new
 * current revision restarts a 100 ms single-shot timer, so a burst of changes counts once. Its
 * timeout runs count, which copies the documents and languages and counts them on the background
 * pool. Each count takes a new request number, and only the latest one's result reaches setLabels,
 * and only while a set is still open; setLabels announces only a real change.
 */
#include "TranslationProgress.h"

#include "background/BackgroundWork.h"
#include "check/TextChecks.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaly {

namespace {

// The first file always gets the source's label and every other file its completeness as a
// percentage, e.g. a percent of 42 gives "42%"; no counts give no labels.
QStringList labelsOf(const std::vector<Completeness> &counts)
{
    QStringList labels;
    for (std::size_t file = 0; file < counts.size(); ++file)
        labels.append(file == 0 ? TranslationProgress::tr("source") : QStringLiteral("%1%").arg(counts[file].percent()));
    return labels;
}

}  // namespace

TranslationProgress::TranslationProgress(const TranslationSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(100);
    connect(&m_delay, &QTimer::timeout, this, &TranslationProgress::count);
    connect(m_set, &TranslationSet::filesChanged, this, &TranslationProgress::refresh);
    connect(m_set->revision(), &DocumentRevision::currentChanged, this, &TranslationProgress::refresh);
}

void TranslationProgress::count()
{
    // With nothing open the labels empty at once and no work starts; a count still running then
    // finds the set closed and leaves them empty.
    if (!m_set->isOpen()) {
        setLabels({});
        return;
    }
    // Numbering each count lets its finished handler tell a stale result from the latest one.
    const quint64 request = ++m_requests;
    // Parented to this object; it deletes itself once its result has been read.
    auto *watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        // A later count, started for a later change, has the last word.
        if (request == m_requests && m_set->isOpen())
            setLabels(watcher->result());
    });
    // A plural counts once, translated where every form its file's language needs has a text.
    watcher->setFuture(QtConcurrent::run(backgroundPool(),
        [documents = m_set->snapshot(), languages = SetLanguages::of(*m_set)] {
            giveWayToTheWindow();
            return labelsOf(TextChecks(documents, languages).completeness());
        }));
}

void TranslationProgress::setLabels(const QStringList &labels)
{
    // Equal labels emit nothing, so a count after an edit that moves no percentage leaves the
    // strip alone.
    if (labels == m_labels)
        return;
    m_labels = labels;
    emit labelsChanged();
}

}  // namespace tessaly
