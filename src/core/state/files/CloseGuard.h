#pragma once

#include <QObject>

namespace tessaly {

class LoadController;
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

    // A reset drops the set, another namespace of the folder open is the
    // loader's, once the user allows it.
    CloseGuard(TranslationSet *set, SaveController *saver, LoadController *loader, QObject *parent = nullptr);

    // Saving before the window closes or the set is reset.

    // Whether the window may close now; when not, promptRequested() asks the user.
    Q_INVOKABLE bool mayClose();
    // "reset": at once without unsaved work, else after the user's answer.
    Q_INVOKABLE void requestReset();
    // "reset" allowed: nothing open afterwards and search off; nothing is written.
    void reset();
    // Another namespace of the folder open: the same.
    Q_INVOKABLE void requestNamespace(int index);
    Q_INVOKABLE void answer(tessaly::CloseGuard::Answer answer);

signals:
    void promptRequested();
    // The window may close now: it was asked to and the answer allows it.
    void closeApproved();
    // A reset is dropping the set: the search goes with it.
    void resetStarted();

private:
    // What the user asked for that unsaved work holds back.
    enum class Pending { Nothing, Close, Reset, Namespace };

    void onSaveFinished(const QString &error);
    // Does what was held back.
    void proceed();
    void setSavingBeforeClose(bool saving);

    TranslationSet *m_set;
    SaveController *m_saver;
    LoadController *m_loader;
    int m_namespace = -1;
    Pending m_pending = Pending::Nothing;
    bool m_approved = false;
    bool m_savingBeforeClose = false;
};

}  // namespace tessaly
