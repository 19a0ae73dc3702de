#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tessaly {

class CloseGuard;
class TextController;

Q_MOC_INCLUDE("state/text/TextController.h")

// Search mode, the search field and the needle the string rows are
// highlighted with. The needle is never empty: with nothing to look for it
// holds SEARCH_NONE.
class SearchState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY searchModeChanged)
    Q_PROPERTY(tessaly::TextController *searchController READ searchController CONSTANT)

public:
    static inline const QString SEARCH_NONE = QStringLiteral("---**");

    // A reset of the guard turns search off.
    explicit SearchState(const CloseGuard *guard, QObject *parent = nullptr);

    bool searchMode() const { return m_searchMode; }
    QString searchText() const { return m_searchText; }
    TextController *searchController() const { return m_searchController; }

    // The toolbar's "search": flips search mode; turning it off empties the
    // field and the needle.
    Q_INVOKABLE void toggle();
    // Ctrl+F: turns search on if it is off; either way the field takes the keyboard.
    Q_INVOKABLE void find();
    // Search off, the field empty.
    void reset();
    // Whether a row with this key and these texts matches: in search mode,
    // when the key or a text holds the needle, ignoring case.
    bool matches(const QString &key, const QStringList &texts) const;
    // Whether a needle is typed: search on and the field not empty.
    bool searching() const { return m_searchMode && m_searchText != SEARCH_NONE; }

signals:
    void searchModeChanged();
    void searchTextChanged();
    // The search field should take the keyboard focus.
    void focusRequested();

private:
    void setSearchMode(bool on);
    void setSearchText(const QString &text);
    void clear();

    TextController *m_searchController;
    bool m_searchMode = false;
    QString m_searchText = SEARCH_NONE;
};

}  // namespace tessaly
