#pragma once

#include "state/MyHomePageState.h"

#include <QObject>
#include <QPointer>

namespace tessaly {

// Keeps unsaved work from being lost without a word: closing the window, or
// a reset, over unsaved changes asks first, and goes on after "Save" only
// once every file was written. It asks whether any change is unsaved, not
// whether the mark shows, which may follow an edit a moment later.
class CloseGuard : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::MyHomePageState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool savingBeforeClose READ savingBeforeClose NOTIFY savingBeforeCloseChanged)

public:
    enum Answer { Save, Discard, Cancel };
    Q_ENUM(Answer)

    explicit CloseGuard(QObject *parent = nullptr);

    MyHomePageState *state() const { return m_state; }
    void setState(MyHomePageState *state);
    // Saving before the window closes or the set is reset.
    bool savingBeforeClose() const { return m_savingBeforeClose; }

    // Whether the window may close now; when not, promptRequested() asks the user.
    Q_INVOKABLE bool mayClose();
    // "reset": at once without unsaved work, else after the user's answer.
    Q_INVOKABLE void requestReset();
    Q_INVOKABLE void answer(tessaly::CloseGuard::Answer answer);

signals:
    void stateChanged();
    void savingBeforeCloseChanged();
    void promptRequested();
    // The window may close now: it was asked to and the answer allows it.
    void closeApproved();

private:
    // What the user asked for that unsaved work holds back.
    enum class Pending { Nothing, Close, Reset };

    void onSaveFinished(const QString &error);
    // Does what was held back.
    void proceed();
    void setSavingBeforeClose(bool saving);

    QPointer<MyHomePageState> m_state;
    Pending m_pending = Pending::Nothing;
    bool m_approved = false;
    bool m_savingBeforeClose = false;
};

}  // namespace tessaly
