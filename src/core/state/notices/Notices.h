#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace tessaly {

class ExchangeController;
class LoadController;
class ReloadController;
class ReplaceController;
class SaveController;
class SetEditor;
class AddSheetController;
class EditSheetController;
class RenameSheetController;
class SourceSaveReview;
class ToDoNavigator;

// What the message bar says: the last message an owner reported, shown for
// four seconds, and the one action a message may offer beside it ("Undo"
// after a deletion, "Open anyway" after a refused set). An offer stays until
// it is taken, dismissed or withdrawn, or another message comes; a
// suggestion goes with its message.
class Notices : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY actionChanged)
    // An offer stays until answered and takes the keys; a suggestion does neither.
    Q_PROPERTY(bool actionStays READ actionStays NOTIFY actionChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)

public:
    static constexpr int shownForMs = 4000;

    Notices(SetEditor *editor, LoadController *loader, const SaveController *saver, const SourceSaveReview *sourceSave,
        const ReloadController *reloader, const EditSheetController *edit, const AddSheetController *add,
        const RenameSheetController *rename, const ToDoNavigator *toDo, const ReplaceController *replacer, const ExchangeController *exchange, QObject *parent = nullptr);

    QString text() const { return m_text; }
    QString actionText() const { return actionTextOf(m_action); }
    bool actionStays() const { return m_actionStays; }
    bool showing() const { return m_hide.isActive() || (m_action != Action::None && m_actionStays); }

    // A message with no action, for four seconds from now.
    void show(const QString &text);
    Q_INVOKABLE void runAction();
    // The action no longer applies, or was dismissed; the message stays.
    Q_INVOKABLE void withdrawAction();

signals:
    // An owner reported a message.
    void messageShown(const QString &text);
    void textChanged();
    void actionChanged();
    void showingChanged();
    // An offer came: its action takes the keys.
    void offered();

private:
    enum class Action { None, Undo, OpenAnyway };

    QString actionTextOf(Action action) const;
    void setAction(Action action, bool stays);
    // Makes the change, then says what it changed.
    template <typename Change>
    void change(Change &&apply);

    SetEditor *m_editor;
    LoadController *m_loader;
    QTimer m_hide;
    QString m_text;
    Action m_action = Action::None;
    bool m_actionStays = true;
    bool m_showingAnnounced = false;
};

}  // namespace tessaly
