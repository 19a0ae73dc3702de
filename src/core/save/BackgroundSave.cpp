/*
 * Runs the save as a task on the background pool; a self-deleting QFutureWatcher passes its result
 * to `done` in the watcher's context.
 */
#include "BackgroundSave.h"

#include "background/BackgroundWork.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaly {

void saveInBackground(std::function<SaveOutcome()> save, std::function<void(const SaveOutcome &outcome)> done)
{
    auto *watcher = new QFutureWatcher<SaveOutcome>();
    QObject::connect(watcher, &QFutureWatcher<SaveOutcome>::finished, watcher, [watcher, done = std::move(done)] {
        // deleteLater frees the watcher only after this slot returns, so result() stays readable.
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(backgroundPool(), [save = std::move(save)] {
        giveWayToTheWindow();
        return save();
    }));
}

}  // namespace tessaly
