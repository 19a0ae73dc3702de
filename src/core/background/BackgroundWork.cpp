#include "background/BackgroundWork.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tessaly {

namespace {

constexpr int backgroundNice = 10;

}  // namespace

QThreadPool *backgroundPool()
{
    // Waits at exit for the work it holds, as the global pool would.
    static QThreadPool pool;
    return &pool;
}

void giveWayToTheWindow()
{
    // A task may run on the thread that waits for it, when it has not
    // started yet: the window's own thread never gives way.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        return;
#ifdef Q_OS_LINUX
    // On Linux the nice value belongs to the thread, and threads started
    // later inherit it.
    const id_t thread = id_t(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && nice < backgroundNice)
        setpriority(PRIO_PROCESS, thread, backgroundNice);
#endif
}

}  // namespace tessaly
