#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tessaly {

class TextController;

// Search mode, the search field and the needle the string rows are
// highlighted with. The needle is never empty: with nothing to look for it
// holds SEARCH_NONE.
class SearchState : public QObject {
    Q_OBJECT

public:
    static inline const QString SEARCH_NONE = QStringLiteral("---**");

    explicit SearchState(QObject *parent = nullptr);

    bool searchMode() const { return m_searchMode; }
    QString searchText() const { return m_searchText; }
    TextController *searchController() const { return m_searchController; }

    // Flips search mode; turning it off empties the field and the needle.
    void toggle();
    // Search off, the field empty.
    void reset();
    // Whether a row with this key and these texts matches: in search mode,
    // when the key or a text holds the needle, ignoring case.
    bool matches(const QString &key, const QStringList &texts) const;

signals:
    void searchModeChanged();
    void searchTextChanged();
    // The user changed the search field.
    void typed();

private:
    void setSearchMode(bool on);
    void setSearchText(const QString &text);
    void clear();

    TextController *m_searchController;
    bool m_searchMode = false;
    QString m_searchText = SEARCH_NONE;
};

}  // namespace tessaly
