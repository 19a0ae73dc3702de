/*
 * Keeps a suggestion index in step with the open set. Each refresh starts a 100 ms single-shot
 * timer, and its timeout runs build. build takes a snapshot and builds the index on the background
 * pool, and a watcher brings the result back to this object's thread. clear raises a generation
 * number, so a build it forgot lands nowhere. A refresh during a build only sets a flag, and the
 * build's end restarts the timer.
 */
#include "ProjectSuggestions.h"

#include "background/BackgroundWork.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaly {

using IndexPointer = std::shared_ptr<const SuggestionIndex>;

ProjectSuggestions::ProjectSuggestions(Snapshot snapshot, QObject *parent)
    : QObject(parent)
    , m_snapshot(std::move(snapshot))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(100);
    connect(&m_delay, &QTimer::timeout, this, &ProjectSuggestions::build);
}

void ProjectSuggestions::refresh()
{
    if (m_building)
        m_changedWhileBuilding = true;
    else
        m_delay.start();
}

void ProjectSuggestions::clear()
{
    ++m_generation;
    m_delay.stop();
    m_building = false;
    m_changedWhileBuilding = false;
    if (m_index) {
        m_index.reset();
        emit indexChanged();
    }
}

void ProjectSuggestions::build()
{
    std::vector<Document> documents = m_snapshot();
    // No documents means nothing is open, so this acts as clear does, which also raises the
    // generation.
    if (documents.empty()) {
        clear();
        return;
    }
    m_building = true;
    const quint64 generation = m_generation;
    auto *watcher = new QFutureWatcher<IndexPointer>(this);
    connect(watcher, &QFutureWatcher<IndexPointer>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // A build started before the last clear is stale: its result is dropped, and m_building
        // stays as clear left it.
        if (generation != m_generation)
            return;
        m_building = false;
        // A build that kept the previous index returns the same pointer, so nothing is emitted and
        // the suggestions shown are not asked for again.
        if (IndexPointer built = watcher->result(); built != m_index) {
            m_index = std::move(built);
            emit indexChanged();
        }
        if (std::exchange(m_changedWhileBuilding, false))
            m_delay.start();
    });
    // The worker compares against the index there was when the build began, captured here.
    watcher->setFuture(QtConcurrent::run(backgroundPool(), [documents = std::move(documents), previous = m_index] {
        giveWayToTheWindow();
        if (previous && previous->source() == documents.front())
            return previous;
        return IndexPointer(std::make_shared<const SuggestionIndex>(documents));
    }));
}

std::vector<Suggestion> ProjectSuggestions::suggestionsFor(const std::vector<Document> &documents,
    const Section &section, const KeyPath &path, std::size_t file, std::size_t count) const
{
    return m_index ? m_index->suggestionsFor(documents, section, path, file, count) : std::vector<Suggestion>();
}

}  // namespace tessaly
