#pragma once

#include <QObject>

#include <functional>

namespace tessaly {

class SaveController;
class TranslationSet;

// Keeps unsaved work from being lost without a word: closing the window, or
// a reset, over unsaved changes asks first, and goes on after "Save" only
// once every file was written. It asks whether any change is unsaved, not
// whether the mark shows, which may follow an edit a moment later.
class CloseGuard : public QObject {
    Q_OBJECT

public:
    enum Answer { Save, Discard, Cancel };
    Q_ENUM(Answer)

    // `reset` drops the set, `openNamespace` opens another namespace of the
    // folder open, once the user allows it.
    CloseGuard(const TranslationSet *set, SaveController *saver, std::function<void()> reset,
        std::function<void(int)> openNamespace, QObject *parent = nullptr);

    // Saving before the window closes or the set is reset.
    bool savingBeforeClose() const { return m_savingBeforeClose; }

    // Whether the window may close now; when not, promptRequested() asks the user.
    Q_INVOKABLE bool mayClose();
    // "reset": at once without unsaved work, else after the user's answer.
    Q_INVOKABLE void requestReset();
    // Another namespace of the folder open: the same.
    Q_INVOKABLE void requestNamespace(int index);
    Q_INVOKABLE void answer(tessaly::CloseGuard::Answer answer);

signals:
    void savingBeforeCloseChanged();
    void promptRequested();
    // The window may close now: it was asked to and the answer allows it.
    void closeApproved();

private:
    // What the user asked for that unsaved work holds back.
    enum class Pending { Nothing, Close, Reset, Namespace };

    void onSaveFinished(const QString &error);
    // Does what was held back.
    void proceed();
    void setSavingBeforeClose(bool saving);

    const TranslationSet *m_set;
    SaveController *m_saver;
    std::function<void()> m_reset;
    std::function<void(int)> m_openNamespace;
    int m_namespace = -1;
    Pending m_pending = Pending::Nothing;
    bool m_approved = false;
    bool m_savingBeforeClose = false;
};

}  // namespace tessaly
