/*
 * Holds back a window close or a reset while the state has unsaved changes. mayClose and
 * requestReset record the pending action and emit promptRequested; answer() proceeds, cancels or
 * starts a save; onSaveFinished proceeds only after a save that ended without error and left
 * nothing modified. m_savingBeforeClose ties a finished save to the prompt, so saves started
 * elsewhere are ignored.
 */
#include "CloseGuard.h"

#include "state/MyHomePageState.h"

namespace tessaly {

CloseGuard::CloseGuard(QObject *parent)
    : QObject(parent)
{
}

void CloseGuard::setState(MyHomePageState *state)
{
    if (state == m_state)
        return;
    // Dropping every connection from the old state keeps its saveFinished from reaching this
    // guard.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &MyHomePageState::saveFinished, this, &CloseGuard::onSaveFinished);
    emit stateChanged();
}

bool CloseGuard::mayClose()
{
    // Once approved, later calls pass, so the close that closeApproved sets off is let through.
    if (m_approved || !m_state || !m_state->isModified())
        return true;
    // While saving for a close, another close attempt is refused without a second prompt.
    if (!m_savingBeforeClose) {
        m_pending = Pending::Close;
        emit promptRequested();
    }
    return false;
}

void CloseGuard::requestReset()
{
    // A reset during a save-before-close is ignored, so it cannot replace the pending close.
    if (!m_state || m_savingBeforeClose)
        return;
    m_pending = Pending::Reset;
    if (!m_state->isModified())
        return proceed();
    emit promptRequested();
}

void CloseGuard::answer(Answer answer)
{
    switch (answer) {
    case Save:
        if (!m_state || !m_state->isModified())
            return proceed();
        setSavingBeforeClose(true);
        // A save already running ends in onSaveFinished, which saves again if needed.
        if (!m_state->saving())
            m_state->save();
        return;
    case Discard:
        return proceed();
    case Cancel:
        m_pending = Pending::Nothing;
        return;
    }
}

void CloseGuard::onSaveFinished(const QString &error)
{
    // Saves not started from the prompt leave the guard alone.
    if (!m_savingBeforeClose)
        return;
    if (!error.isEmpty()) {
        // The state shows the message; the window stays open with the work in it.
        m_pending = Pending::Nothing;
        setSavingBeforeClose(false);
        return;
    }
    if (m_state && m_state->isModified()) {
        // Something changed while the save ran: save that too before closing.
        m_state->save();
        return;
    }
    setSavingBeforeClose(false);
    proceed();
}

void CloseGuard::proceed()
{
    // m_pending is cleared before acting, so a handler of reset or closeApproved that calls back
    // in finds nothing pending.
    const Pending pending = std::exchange(m_pending, Pending::Nothing);
    if (pending == Pending::Reset && m_state) {
        m_state->reset();
    } else if (pending == Pending::Close) {
        m_approved = true;
        emit closeApproved();
    }
}

void CloseGuard::setSavingBeforeClose(bool saving)
{
    if (saving == m_savingBeforeClose)
        return;
    m_savingBeforeClose = saving;
    emit savingBeforeCloseChanged();
}

}  // namespace tessaly
