#pragma once

#include "background/BackgroundWork.h"
#include "state/set/TranslationSet.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>
#include <vector>

namespace tessaly {

// Runs `work(documents, index)` on the threads behind the window, over a
// copy of the set's documents and of its index taken now, so that edits
// made meanwhile reach neither. The future holds what `work` returns.
template <typename Work>
auto runOnSnapshot(const TranslationSet &set, Work work)
{
    return QtConcurrent::run(backgroundPool(),
        [documents = set.snapshot(), index = set.index(), work = std::move(work)]() mutable {
            giveWayToTheWindow();
            index.readFrom(&documents);
            return work(std::as_const(documents), std::as_const(index));
        });
}

}  // namespace tessaly
