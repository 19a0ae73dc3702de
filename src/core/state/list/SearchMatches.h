#pragma once

#include "document/KeyPath.h"
#include "document/Section.h"
#include "state/list/StringRowContent.h"
#include "translate/MatchTally.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <tuple>

namespace tessaly {

class GroupListModel;
class SearchState;
class ShownLanguages;
class TranslationSet;

// What a typed search finds in the grid (see MatchTally for what it looks
// in and in which order): how many occurrences, which one is current, and
// the way to the next or previous one, round the ends. The count follows the
// needle, the languages shown, the documents and the "missing" filter (only
// the rows the list shows count). A set of many texts is counted on a worker
// thread from a snapshot, the last request winning, so that no key stroke
// waits for it; a step asked for while one runs is taken once it is in.
//
// It also gives the list what the search adds to its rows: the marks a row
// highlights, and how many of a collapsed group's strings hold the needle.
class SearchMatches : public QObject {
    Q_OBJECT
    // What the search field shows beside it: "3 of 12", "12 matches", "no match",
    // a step that went round an end saying so; empty while nothing is searched.
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY changed)
    // Whether there is a match to go to.
    Q_PROPERTY(bool canStep READ canStep NOTIFY changed)

public:
    // Up to this many cells (strings, times the files shown and the key), a
    // count runs at once on the GUI thread: 57 languages of 600 strings take
    // about 6 ms, so this many some 10 ms at most.
    static constexpr std::size_t defaultSynchronousCells = 50'000;

    SearchMatches(const TranslationSet *set, const SearchState *search, const ShownLanguages *languages,
        GroupListModel *list, QObject *parent = nullptr);
    ~SearchMatches() override;

    int matchCount() const;
    // The current match's number among them, from 1; 0 while there is none.
    int currentNumber() const { return m_current ? int(m_current->number) : 0; }
    // A count is under way: the figures above are not those of the search yet.
    bool counting() const { return m_counting; }
    QString countLabel() const;
    bool canStep() const { return matchCount() > 0 || m_counting; }
    // The current match, if any.
    std::optional<MatchPlace> current() const;

    // Enter, Shift+Enter, F3, Shift+F3: the next or previous match becomes current.
    Q_INVOKABLE void next() { step(Direction::Next); }
    Q_INVOKABLE void previous() { step(Direction::Previous); }
    // A key pressed in the search field: Enter goes to the next match, with
    // Shift to the previous. Whether the key was used.
    Q_INVOKABLE bool keyPressed(int key, int modifiers);

    // How many of the group's strings hold the needle in what the grid shows.
    int matchingRows(int groupIndex) const;
    // What the row highlights: every occurrence of the needle in its key and
    // texts, and the current match where it is this row's.
    RowMarks marksOf(const StringRowContent &content) const;

    void setSynchronousCells(std::size_t cells) { m_synchronousCells = cells; }
    // A change waiting to be counted is counted, and a count under way is waited for.
    void settle();

signals:
    void changed();
    // The match became current: its string's row and its cell (RowMarks::keyCell for the key) are due to show.
    void matchReached(int groupIndex, const QStringList &path, int cell);

private:
    struct Current {
        Section section;
        KeyPath path;
        MatchPlace place;
        std::uint64_t number = 0;
    };

    SearchQuery query() const;
    // The needle or the files to look in changed: counted at once, and no match is current.
    void onQueryChanged();
    void recountSoon() { m_recount.start(); }
    void recount();
    // No count stands: the headers lose theirs.
    void dropTally();
    void apply(MatchTally tally);
    void step(Direction direction);
    // The current match, or none, and the rows that show the change.
    void setCurrent(std::optional<Current> current);
    void publish();

    const TranslationSet *m_set;
    const SearchState *m_search;
    const ShownLanguages *m_languages;
    GroupListModel *m_list;
    std::size_t m_synchronousCells = defaultSynchronousCells;

    std::optional<MatchTally> m_tally;
    std::optional<Current> m_current;
    std::optional<Direction> m_wrapped;  // the last step went round the end it went towards
    int m_stepsAsked = 0;  // while counting: the steps to take once counted, forwards less backwards
    bool m_counting = false;
    QTimer m_recount;
    quint64 m_requests = 0;
    QFuture<std::optional<MatchTally>> m_future;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::tuple<int, int, bool, QString> m_published;
};

}  // namespace tessaly
