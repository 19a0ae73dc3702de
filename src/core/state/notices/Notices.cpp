/*
 * Keeps the message bar's text and its one action. Every owner's messageShown goes through show,
 * which restarts the four-second timer and clears any action. The editor's undo offer and the
 * loader's open-anyway offer set an action after that, either a suggestion that goes with the
 * timer or an offer that stays. Each state change runs through change, which compares before and
 * after and emits only the signals for what differs.
 */
#include "state/notices/Notices.h"

#include "state/editing/SetEditor.h"
#include "state/exchange/ExchangeController.h"
#include "state/files/LoadController.h"
#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/list/ToDoNavigator.h"
#include "state/replace/ReplaceController.h"
#include "state/sheets/AddSheetController.h"
#include "state/sheets/EditSheetController.h"
#include "state/sheets/RenameSheetController.h"
#include "state/sheets/SourceSaveReview.h"

namespace tessaly {

Notices::Notices(SetEditor *editor, LoadController *loader, const SaveController *saver,
    const SourceSaveReview *sourceSave, const ReloadController *reloader, const EditSheetController *edit,
    const AddSheetController *add, const RenameSheetController *rename, const ToDoNavigator *toDo,
    const ReplaceController *replacer, const ExchangeController *exchange, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_loader(loader)
{
    m_hide.setSingleShot(true);
    m_hide.setInterval(shownForMs);
    // The empty change runs only for its signals: with the timer stopped, showing() may now be
    // false, and showingChanged must say so.
    connect(&m_hide, &QTimer::timeout, this, [this] { change([] {}); });

    // Each owner's message is shown and also passed on, so others can listen to one source.
    const auto report = [this](const QString &text) {
        show(text);
        emit messageShown(text);
    };
    connect(loader, &LoadController::messageShown, this, report);
    connect(saver, &SaveController::messageShown, this, report);
    connect(sourceSave, &SourceSaveReview::messageShown, this, report);
    connect(reloader, &ReloadController::messageShown, this, report);
    connect(edit, &EditSheetController::messageShown, this, report);
    connect(add, &AddSheetController::messageShown, this, report);
    connect(rename, &RenameSheetController::messageShown, this, report);
    connect(editor, &SetEditor::messageShown, this, report);
    connect(toDo, &ToDoNavigator::messageShown, this, report);
    connect(replacer, &ReplaceController::messageShown, this, report);
    connect(exchange, &ExchangeController::messageShown, this, report);

    connect(editor, &SetEditor::undoOffered, this, [this](const QString &text) {
        show(text);
        // show first sets the text and clears the action; Undo then comes back as a suggestion.
        // Because it does not stay, the bar stops showing when the timer ends.
        setAction(Action::Undo, false);
    });
    // Another change came: the undo would no longer take back the deletion.
    connect(editor, &SetEditor::undoOfferWithdrawn, this, [this] {
        // Only a suggestion is withdrawn here; an offer that stays, such as Open anyway, is kept.
        if (!m_actionStays)
            withdrawAction();
    });
    connect(loader, &LoadController::openAnywayOffered, this, [this] {
        // The offer stays, so showing() stays true after the timer until it is run or withdrawn;
        // offered lets the view give the action the keys.
        setAction(Action::OpenAnyway, true);
        emit offered();
    });
    // Another load makes an earlier offer stale.
    connect(loader, &LoadController::loadingChanged, this, [this] {
        // A withdrawal happens only when a load starts, not when it ends.
        if (m_loader->loading())
            withdrawAction();
    });
}

QString Notices::actionTextOf(Action action) const
{
    switch (action) {
    case Action::Undo:
        return tr("Undo");
    case Action::OpenAnyway:
        return tr("Open anyway");
    case Action::None:
        break;
    }
    // Action::None has no button text.
    return {};
}

template <typename Change>
void Notices::change(Change &&apply)
{
    // These values are copied before apply, so the comparisons see what apply changed.
    const QString text = m_text;
    const Action action = m_action;
    const bool stays = m_actionStays;
    apply();
    if (text != m_text)
        emit textChanged();
    if (action != m_action || stays != m_actionStays)
        emit actionChanged();
    // Compared with what was last announced: when the timer ends, it has
    // already stopped, so showing() before the change says false too.
    if (const bool now = showing(); now != m_showingAnnounced) {
        m_showingAnnounced = now;
        emit showingChanged();
    }
}

void Notices::show(const QString &text)
{
    change([&] {
        m_text = text;
        m_action = Action::None;
        m_hide.start();
    });
}

void Notices::setAction(Action action, bool stays)
{
    change([&] {
        m_action = action;
        m_actionStays = stays;
    });
}

void Notices::withdrawAction()
{
    // The stays flag is kept, but with no action showing() now depends on the timer alone.
    setAction(Action::None, m_actionStays);
}

void Notices::runAction()
{
    // The action is read first because the change below clears it; stopping the timer as well
    // hides the bar before the action runs.
    const Action action = m_action;
    change([&] {
        m_hide.stop();
        m_action = Action::None;
    });
    if (action == Action::Undo)
        m_editor->undo();
    else if (action == Action::OpenAnyway)
        m_loader->openAnyway();
}

}  // namespace tessaly
