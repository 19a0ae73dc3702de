/*
 * Closing, resetting and opening another namespace all go through m_pending: with no unsaved
 * changes the request proceeds at once, otherwise promptRequested() asks and answer() decides. On
 * Save, m_savingBeforeClose is set and a save runs. onSaveFinished then gives up on an error,
 * saves again if edits came in meanwhile, or proceeds. While that flag is set, reset and namespace
 * requests are ignored and a close asks nothing, so the request already held is the one carried
 * out.
 */
#include "CloseGuard.h"

#include "state/files/LoadController.h"
#include "state/files/SaveController.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

CloseGuard::CloseGuard(TranslationSet *set, SaveController *saver, LoadController *loader, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_saver(saver)
    , m_loader(loader)
{
    connect(m_saver, &SaveController::saveFinished, this, &CloseGuard::onSaveFinished);
}

bool CloseGuard::mayClose()
{
    // m_approved is never cleared, so once closeApproved was emitted the window's next close
    // attempt passes at once.
    if (m_approved || !m_set->isModified())
        return true;
    // A close tried while the save before closing runs is refused without a second prompt; the
    // pending request stays and proceeds when the save ends.
    if (!m_savingBeforeClose) {
        m_pending = Pending::Close;
        emit promptRequested();
    }
    return false;
}

void CloseGuard::requestReset()
{
    if (m_savingBeforeClose)
        return;
    m_pending = Pending::Reset;
    if (!m_set->isModified())
        return proceed();
    emit promptRequested();
}

void CloseGuard::requestNamespace(int index)
{
    if (m_savingBeforeClose)
        return;
    m_pending = Pending::Namespace;
    m_namespace = index;
    if (!m_set->isModified())
        return proceed();
    emit promptRequested();
}

void CloseGuard::answer(Answer answer)
{
    switch (answer) {
    case Save:
        // Changes may have been saved between the prompt and the answer; then there is nothing to
        // wait for.
        if (!m_set->isModified())
            return proceed();
        setSavingBeforeClose(true);
        // A save already running ends in onSaveFinished, which saves again if needed.
        if (!m_saver->saving())
            m_saver->save();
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
    if (!m_savingBeforeClose)
        return;
    // An error drops the pending request, so a later successful save does not close or reset
    // unasked.
    if (!error.isEmpty()) {
        // The state shows the message; the window stays open with the work in it.
        m_pending = Pending::Nothing;
        setSavingBeforeClose(false);
        return;
    }
    if (m_set->isModified()) {
        // Something changed while the save ran: save that too before closing.
        m_saver->save();
        return;
    }
    setSavingBeforeClose(false);
    proceed();
}

void CloseGuard::proceed()
{
    // The request is cleared before it is acted on, so a second proceed(), or a request made while
    // acting, never repeats it.
    const Pending pending = std::exchange(m_pending, Pending::Nothing);
    if (pending == Pending::Namespace) {
        m_loader->openNamespace(m_namespace);
    } else if (pending == Pending::Reset) {
        reset();
    } else if (pending == Pending::Close) {
        m_approved = true;
        emit closeApproved();
    }
}

void CloseGuard::setSavingBeforeClose(bool saving)
{
    m_savingBeforeClose = saving;
}

void CloseGuard::reset()
{
    emit resetStarted();
    m_set->drop();
}

}  // namespace tessaly
