#pragma once

#include "state/MyHomePageState.h"

#include <QObject>
#include <QPointer>

namespace tessaly {

// Keeps the window from closing over unsaved work: it asks first, and closes
// after "Save" only once every file was written. It asks whether any change
// is unsaved, not whether the mark shows, which may follow an edit a moment later.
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
    bool savingBeforeClose() const { return m_savingBeforeClose; }

    // Whether the window may close now; when not, promptRequested() asks the user.
    Q_INVOKABLE bool mayClose();
    Q_INVOKABLE void answer(tessaly::CloseGuard::Answer answer);

signals:
    void stateChanged();
    void savingBeforeCloseChanged();
    void promptRequested();
    // The window may close now: it was asked to and the answer allows it.
    void closeApproved();

private:
    void onSaveFinished(const QString &error);
    void approve();
    void setSavingBeforeClose(bool saving);

    QPointer<MyHomePageState> m_state;
    bool m_approved = false;
    bool m_savingBeforeClose = false;
};

}  // namespace tessaly
