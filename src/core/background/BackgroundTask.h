#pragma once

#include "background/BackgroundWork.h"

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tessaly {

// Runs `work` on the threads behind the window (see BackgroundWork) and
// hands its result to `done` on the thread of `context`, unless `context`
// is gone by then. Returns at once. `work` must touch no state of the
// window: it gets what it needs by value.
template <typename Work, typename Done>
void runInBackground(QObject *context, Work work, Done done)
{
    using Result = decltype(work());
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, context, [watcher, done = std::move(done)]() mutable {
        watcher->deleteLater();
        done(watcher->future().takeResult());
    });
    watcher->setFuture(QtConcurrent::run(backgroundPool(), [work = std::move(work)]() mutable {
        giveWayToTheWindow();
        return work();
    }));
}

}  // namespace tessaly
