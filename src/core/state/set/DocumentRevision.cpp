/*
 * Every mutation of the revision counters runs through change(), which reads the derived states
 * before and after and emits only the signals whose values moved.
 */
#include "DocumentRevision.h"

#include <QTimer>

namespace tessaly {

template <typename Change>
void DocumentRevision::change(Change &&apply)
{
    const bool wasModified = isModified();
    const bool wasShown = markShown();
    const bool sourcesDifferedBefore = sourcesDiffer();
    const quint64 was = m_current;
    apply();
    if (was != m_current)
        emit currentChanged();
    if (sourcesDifferedBefore != sourcesDiffer())
        emit sourcesDifferChanged();
    if (wasModified != isModified())
        emit modifiedChanged();
    if (wasShown != markShown())
        emit markShownChanged();
}

quint64 DocumentRevision::bump(bool showMark)
{
    change([&] {
        // m_last only grows, so a revision number is never handed out twice: with m_last at 3, an
        // undo to 2 followed by a new edit gives 4, not 3.
        m_current = ++m_last;
        m_delayed = showMark ? none : m_current;
    });
    if (!showMark) {
        // The timer captures the restart count, so a mark still pending from a set that restart()
        // left behind is dropped; show() also ignores it once another change has taken the delayed
        // slot.
        QTimer::singleShot(markDelayMs, this, [this, revision = m_current, restarts = m_restarts] {
            if (restarts == m_restarts)
                show(revision);
        });
    }
    return m_current;
}

void DocumentRevision::moveTo(quint64 revision)
{
    change([&] { m_current = revision; });
}

void DocumentRevision::show(quint64 revision)
{
    change([&] {
        if (m_delayed == revision)
            m_delayed = none;
    });
}

void DocumentRevision::saved(quint64 revision)
{
    change([&] { m_saved = revision; });
}

void DocumentRevision::savedIntoSources(quint64 revision)
{
    change([&] { m_saved = m_inSources = revision; });
}

void DocumentRevision::sourcesReplaced()
{
    change([&] { m_inSources = none; });
}

void DocumentRevision::forgetSaved()
{
    change([&] { m_saved = none; });
}

void DocumentRevision::restart()
{
    change([&] {
        m_current = m_saved = m_inSources = m_last = 0;
        m_delayed = none;
        ++m_restarts;
    });
}

}  // namespace tessaly
