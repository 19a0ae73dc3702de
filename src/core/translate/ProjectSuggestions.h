#pragma once

#include "translate/SuggestionIndex.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace tessaly {

// The suggestions of the open set for the edit sheet: the index of its
// source, built on a worker thread from a snapshot a moment after a change,
// so that the window never waits for it; until the first is built there
// are no suggestions. One build runs at a time, and a change during it
// starts another when it ends; a snapshot whose source has not changed
// keeps the index there is.
class ProjectSuggestions : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY indexChanged)

public:
    // `snapshot` gives the set's documents as they are now (TranslationSet::snapshot).
    using Snapshot = std::function<std::vector<Document>()>;
    explicit ProjectSuggestions(Snapshot snapshot, QObject *parent = nullptr);

    // Whether an index is there to ask.
    bool ready() const { return m_index != nullptr; }
    std::shared_ptr<const SuggestionIndex> index() const { return m_index; }

    // The documents changed, or another set opened: a new index a moment from now.
    void refresh();
    // Nothing is open: no index, and a build under way is forgotten.
    void clear();

    // See SuggestionIndex::suggestionsFor; none before the first index is built.
    std::vector<Suggestion> suggestionsFor(const std::vector<Document> &documents, const Section &section,
        const KeyPath &path, std::size_t file, std::size_t count = 5) const;

signals:
    // Another index is in use: the suggestions shown may be asked for again.
    void indexChanged();

private:
    void build();

    Snapshot m_snapshot;
    QTimer m_delay;
    std::shared_ptr<const SuggestionIndex> m_index;
    bool m_building = false;
    bool m_changedWhileBuilding = false;
    quint64 m_generation = 0;
};

}  // namespace tessaly
