#include "SearchState.h"

#include "state/files/CloseGuard.h"
#include "state/text/TextController.h"

namespace tessaly {

SearchState::SearchState(const CloseGuard *guard, QObject *parent)
    : QObject(parent)
    , m_searchController(new TextController(this))
{
    connect(guard, &CloseGuard::resetStarted, this, &SearchState::reset);
    // Only what the user types sets the needle; the program's own changes
    // to the field (turning search off, a reset) do not.
    connect(m_searchController, &TextController::edited, this, [this](const QString &text) {
        setSearchText(text.isEmpty() ? SEARCH_NONE : text);
    });
}

void SearchState::toggle()
{
    setSearchMode(!m_searchMode);
    // A search turned on wants its needle next: the field takes the keys.
    if (m_searchMode)
        emit focusRequested();
    else
        clear();
}

void SearchState::find()
{
    if (!m_searchMode)
        toggle();
    else
        emit focusRequested();
}

void SearchState::reset()
{
    setSearchMode(false);
    clear();
}

void SearchState::clear()
{
    m_searchController->setText(QString());
    setSearchText(SEARCH_NONE);
}

bool SearchState::matches(const QString &key, const QStringList &texts) const
{
    if (!m_searchMode)
        return false;
    const QString needle = m_searchText.toUpper();
    if (key.toUpper().contains(needle))
        return true;
    for (const QString &text : texts) {
        if (text.toUpper().contains(needle))
            return true;
    }
    return false;
}

void SearchState::setSearchMode(bool on)
{
    if (on == m_searchMode)
        return;
    m_searchMode = on;
    emit searchModeChanged();
}

void SearchState::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

}  // namespace tessaly
