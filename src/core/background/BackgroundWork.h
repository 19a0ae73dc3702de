#pragma once

class QThreadPool;

namespace tessaly {

// The threads of the editor's work behind its window: reading a set,
// saving it, counting what is translated. On a machine of two cores such
// work would otherwise take the CPU from the GUI and render threads, and
// the window would stall for as long as a save runs.
QThreadPool *backgroundPool();

// Called first by each task of that pool: the calling thread, and every
// thread it starts from then on, gives way to the window's threads (a nice
// value of 10 on Linux). It keeps that priority: an unprivileged process
// cannot raise it again, and the pool's threads serve only such work. The
// application's thread, which runs a task it waits for before the task has
// started, keeps its priority.
void giveWayToTheWindow();

}  // namespace tessaly
