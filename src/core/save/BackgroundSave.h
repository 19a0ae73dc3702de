#pragma once

#include "save/SaveBatch.h"

#include <functional>

namespace tessaly {

// Runs a save on the threads behind the window (see BackgroundWork) and
// hands its outcome to `done` on the calling thread's event loop. Returns at
// once. The save works on copies of its own: documents copied for it share
// their groups until one is edited, so the user edits on meanwhile.
void saveInBackground(std::function<SaveOutcome()> save, std::function<void(const SaveOutcome &outcome)> done);

}  // namespace tessaly
