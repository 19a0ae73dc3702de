/*
 * Keeps three counters: current, saved and marked. Each step records the derived flags before it
 * changes them, and notify() emits only the flags that flipped.
 */
#include "DocumentRevision.h"

#include <algorithm>

namespace tessaly {

quint64 DocumentRevision::bump(bool showMark)
{
    const bool wasModified = isModified();
    const bool wasShown = markShown();
    ++m_current;
    if (showMark)
        m_marked = m_current;
    notify(wasModified, wasShown);
    return m_current;
}

void DocumentRevision::show(quint64 revision)
{
    const bool wasShown = markShown();
    // Clamped both ways: the mark never goes back and never passes current. Once saved has reached
    // the revision, the mark stays hidden.
    m_marked = std::max(m_marked, std::min(revision, m_current));
    // The modified flag cannot change here.
    notify(isModified(), wasShown);
}

void DocumentRevision::saved(quint64 revision)
{
    const bool wasModified = isModified();
    const bool wasShown = markShown();
    m_saved = std::max(m_saved, std::min(revision, m_current));
    notify(wasModified, wasShown);
}

void DocumentRevision::restart()
{
    const bool wasModified = isModified();
    const bool wasShown = markShown();
    m_current = m_saved = m_marked = 0;
    notify(wasModified, wasShown);
}

void DocumentRevision::notify(bool wasModified, bool wasShown)
{
    if (wasModified != isModified())
        emit modifiedChanged();
    if (wasShown != markShown())
        emit markShownChanged();
}

}  // namespace tessaly
