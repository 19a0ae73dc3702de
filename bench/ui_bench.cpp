// Frame times of the main screen with sets our users open: 40 files with
// one group of 100,000 strings, 40 files with 2,000 groups of 50, 60
// languages in 15 scripts with groups of 200, wider than the window, and an
// app's locale folder of 57 languages and 600 strings opened as a project. The
// real window is driven with clicks, scrolling and keys; every figure is the
// time from the input to the next frame on screen, split into the GUI
// thread's work (events, bindings, building rows) and the scene graph's
// (sync and render). Peak and resident memory are read from /proc.
//
//   tessaly-bench-ui [big|groups|wide|project [FILES]]   (all four sets when none is named)
//   tessaly-bench-ui write-languages DIR [FILES]  (writes a small languages set, 60 files, prints its paths)
//
// Run it in a real window, e.g. xvfb-run -a -s "-screen 0 2560x1600x24".

#include "row/CellTextCache.h"
#include "AppFolderGenerator.h"
#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "state/list/GroupListModel.h"
#include "state/view/GridColumns.h"
#include "AppIdentity.h"
#include "WindowLook.h"
#include "state/files/LoadController.h"
#include "state/files/SaveController.h"
#include "state/list/GroupListController.h"
#include "state/list/SearchMatches.h"
#include "state/list/ToDoNavigator.h"
#include "state/MyHomePageState.h"
#include "state/replace/ReplaceController.h"
#include "state/set/TranslationSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

Q_IMPORT_QML_PLUGIN(TessalyPlugin)

using namespace tessaly;

namespace {

int fileCount = 40;

double procStatusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

struct Frame {
    double gui = 0;     // input to the start of the scene graph sync
    double render = 0;  // sync and render
    double total = 0;   // input to the swapped frame
    // The GUI thread's own work: handling the input, then the frame's
    // polish up to the sync, without the wait for the window's update timer.
    double work = 0;
    // The processor time the GUI thread spent on that work: unlike the
    // clock, it does not grow while other processes hold the cores.
    double workCpu = 0;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Notes when the window's update request arrives: the frame's work starts there.
class UpdateRequestClock : public QObject {
public:
    UpdateRequestClock(QObject *window, const QElapsedTimer &clock)
        : m_clock(clock)
    {
        window->installEventFilter(this);
    }

    double arrivedAt = -1;
    double arrivedAtCpu = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && arrivedAt < 0) {
            arrivedAt = m_clock.nsecsElapsed() / 1e6;
            arrivedAtCpu = threadCpuMs();
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

class Driver {
public:
    explicit Driver(QQuickWindow *window)
        : m_window(window)
    {
    }

    // Runs the input, then waits for the frame that shows it.
    Frame measure(const std::function<void()> &input)
    {
        Frame frame;
        bool swapped = false;
        QElapsedTimer clock;
        double syncAt = -1, renderedAt = -1, syncAtCpu = -1;
        const auto sync = QObject::connect(m_window, &QQuickWindow::beforeSynchronizing, m_window,
            [&] {
                if (syncAt < 0) {
                    syncAt = clock.nsecsElapsed() / 1e6;
                    syncAtCpu = threadCpuMs();
                }
            },
            Qt::DirectConnection);
        const auto rendered = QObject::connect(m_window, &QQuickWindow::afterRendering, m_window,
            [&] { renderedAt = clock.nsecsElapsed() / 1e6; }, Qt::DirectConnection);
        // An event loop, as the editor's: it also runs the deferred deletes of the rows let go.
        QEventLoop loop;
        const auto swap = QObject::connect(m_window, &QQuickWindow::frameSwapped, m_window,
            [&] { swapped = true; loop.quit(); }, Qt::DirectConnection);
        UpdateRequestClock updateRequest(m_window, clock);
        const double startCpu = threadCpuMs();
        clock.start();
        input();
        const double inputDone = clock.nsecsElapsed() / 1e6;
        const double inputDoneCpu = threadCpuMs();
        m_window->update();
        if (!swapped)
            loop.exec();
        frame.total = clock.nsecsElapsed() / 1e6;
        frame.gui = syncAt;
        frame.render = renderedAt - syncAt;
        const bool requestAfterInput = updateRequest.arrivedAt >= 0 && updateRequest.arrivedAt >= inputDone;
        frame.work = inputDone + (requestAfterInput ? syncAt - updateRequest.arrivedAt : syncAt - inputDone);
        frame.workCpu = inputDoneCpu - startCpu
            + (requestAfterInput ? syncAtCpu - updateRequest.arrivedAtCpu : syncAtCpu - inputDoneCpu);
        QObject::disconnect(sync);
        QObject::disconnect(rendered);
        QObject::disconnect(swap);
        return frame;
    }

    QQuickItem *item(const char *objectName) const
    {
        return m_window->findChild<QQuickItem *>(QLatin1String(objectName));
    }

    QQuickItem *row(int index) const
    {
        QQuickItem *delegate = nullptr;
        QMetaObject::invokeMethod(item("groupList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate),
            Q_ARG(int, index));
        return delegate;
    }

    void click(QQuickItem *target, QPointF at = {-1, -1})
    {
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, target->mapToScene(at).toPoint());
    }

    QQuickWindow *window() const { return m_window; }

private:
    QQuickWindow *m_window;
};

struct Series {
    const char *name;
    std::vector<Frame> frames;
};

void printFrame(const char *name, const Frame &frame)
{
    std::printf("  %-44s %8.2f ms  (gui %7.2f, render %6.2f; gui work %7.2f, cpu %7.2f)\n", name, frame.total,
        frame.gui, frame.render, frame.work, frame.workCpu);
}

// The GUI thread's work (or its processor time) in a share of the frames: at 0.99 the p99, at 1 the worst.
double workAt(const std::vector<Frame> &frames, double share, double Frame::*figure = &Frame::work)
{
    std::vector<double> works;
    for (const Frame &frame : frames)
        works.push_back(frame.*figure);
    if (works.empty())
        return -1;
    std::sort(works.begin(), works.end());
    return works[std::min(works.size() - 1, std::size_t(share * double(works.size())))];
}

// The worst of each kind of frame the goals name, as the last line prints them.
struct Worst {
    double expand = -1, scrollFrame = -1, jump = -1, searchOn = -1, searchKey = -1;

    static void raise(double &worst, double value) { worst = std::max(worst, value); }
    void print(const char *what) const
    {
        std::printf("%s: expand %.2f, scroll-frame(p99) %.2f, jump %.2f, search-on %.2f, search-key %.2f\n", what,
            expand, scrollFrame, jump, searchOn, searchKey);
    }
};

void printSeries(const Series &series)
{
    std::vector<double> totals, guis, works, cpus;
    for (const Frame &frame : series.frames) {
        totals.push_back(frame.total);
        guis.push_back(frame.gui);
        works.push_back(frame.work);
        cpus.push_back(frame.workCpu);
    }
    for (auto *values : {&totals, &guis, &works, &cpus})
        std::sort(values->begin(), values->end());
    const auto at = [](const std::vector<double> &sorted, double q) {
        return sorted[std::min(sorted.size() - 1, std::size_t(q * double(sorted.size())))];
    };
    const auto mean = [](const std::vector<double> &values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    };
    const auto over = std::count_if(totals.begin(), totals.end(), [](double t) { return t > 16.0; });
    std::printf("  %-44s %5zu frames: mean %6.2f, p99 %6.2f, max %6.2f ms; gui mean %5.2f, p99 %6.2f, max %6.2f;"
                " gui work mean %5.2f, p99 %6.2f, max %6.2f (cpu mean %5.2f, p99 %6.2f, max %6.2f); over 16 ms: %td\n",
        series.name, totals.size(), mean(totals), at(totals, 0.99), totals.back(), mean(guis), at(guis, 0.99),
        guis.back(), mean(works), at(works, 0.99), works.back(), mean(cpus), at(cpus, 0.99), cpus.back(), over);
}

void printMemory(const char *when)
{
    std::printf("  %-44s resident %8.1f MB, peak %8.1f MB\n", when, procStatusMegabytes("VmRSS:"),
        procStatusMegabytes("VmHWM:"));
}

// The longest the GUI thread went without turning to its events while the
// work started by `start` ran, up to `finished`; frames the scene graph drew
// meanwhile (on this thread, with the basic render loop) are not counted.
double longestStall(QQuickWindow *window, const std::function<void()> &start, QSignalSpy &finished)
{
    QElapsedTimer clock;
    double last = 0, longest = 0, drawing = 0, drawStart = 0;
    const auto sync = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
        [&] { drawStart = clock.nsecsElapsed() / 1e6; }, Qt::DirectConnection);
    const auto rendered = QObject::connect(window, &QQuickWindow::afterRendering, window,
        [&] { drawing += clock.nsecsElapsed() / 1e6 - drawStart; }, Qt::DirectConnection);
    const auto gap = [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        longest = std::max(longest, now - last - drawing);
        last = now;
        drawing = 0;
    };
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, gap);
    tick.start();
    clock.start();
    start();
    while (finished.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gap();
    QObject::disconnect(sync);
    QObject::disconnect(rendered);
    return longest;
}

// Under perf, with TESSALY_PERF_CTL naming its control fifo: records only
// the phases named in TESSALY_PERF_PHASES (comma-separated; all when unset).
class PerfControl {
public:
    PerfControl()
        : m_fifo(qEnvironmentVariable("TESSALY_PERF_CTL"))
        , m_phases(qEnvironmentVariable("TESSALY_PERF_PHASES").split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        if (!m_fifo.fileName().isEmpty())
            m_fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    template <typename Work>
    auto record(const char *phase, Work work)
    {
        const bool on = m_fifo.isOpen() && (m_phases.isEmpty() || m_phases.contains(QLatin1String(phase)));
        if (on)
            m_fifo.write("enable\n");
        struct Off {
            QFile *fifo;
            ~Off() { if (fifo) fifo->write("disable\n"); }
        } off{on ? &m_fifo : nullptr};
        return work();
    }

private:
    QFile m_fifo;
    QStringList m_phases;
};

void settle(Driver &driver, int frames = 5)
{
    for (int i = 0; i < frames; ++i)
        driver.measure([] {});
}

// Scrolls by `step` each frame, `count` times, from where the list stands.
Series scrollFrames(Driver &driver, const char *name, double step, int count)
{
    QQuickItem *list = driver.item("groupList");
    Series series{name, {}};
    for (int i = 0; i < count; ++i) {
        series.frames.push_back(driver.measure([&] {
            const double y = list->property("contentY").toDouble();
            list->setProperty("contentY", y + step);
        }));
    }
    return series;
}

// Jumps as a drag of the scroll bar does, to spread positions over the list.
Series jumpFrames(Driver &driver, const char *name, int count)
{
    QQuickItem *list = driver.item("groupList");
    Series series{name, {}};
    std::uint32_t seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double fraction = (seed >> 8) / double(1 << 24);
        series.frames.push_back(driver.measure([&] {
            const double originY = list->property("originY").toDouble();
            const double range = list->property("contentHeight").toDouble() - list->height();
            list->setProperty("contentY", originY + fraction * range);
        }));
    }
    return series;
}

// The frames after an input in which rows draw the texts its frame had no time for, up to the one that shows them all.
std::vector<Frame> framesUntilDrawn(Driver &driver)
{
    const CellTextCache *cache = CellTextCache::of(driver.window());
    std::vector<Frame> frames;
    while (cache->drawingLeft() && frames.size() < 200)
        frames.push_back(driver.measure([] {}));
    return frames;
}

// What finishing the texts cost after an input whose frame showed only part of them.
void printUntilDrawn(const char *name, const Frame &first, const std::vector<Frame> &after)
{
    double total = first.total;
    for (const Frame &frame : after)
        total += frame.total;
    std::printf("  %-44s %5zu frames after it, gui work worst %6.2f ms; every text shows %7.2f ms after the input\n",
        name, after.size(), after.empty() ? 0.0 : workAt(after, 1), total);
}

// Jumps as jumpFrames does, each followed by the frames until every text shows.
void jumpsUntilDrawn(Driver &driver, const char *name, int count)
{
    QQuickItem *list = driver.item("groupList");
    std::vector<Frame> after;
    std::vector<double> complete;
    std::size_t mostFrames = 0;
    std::uint32_t seed = 54321;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double fraction = (seed >> 8) / double(1 << 24);
        const Frame jump = driver.measure([&] {
            const double originY = list->property("originY").toDouble();
            const double range = list->property("contentHeight").toDouble() - list->height();
            list->setProperty("contentY", originY + fraction * range);
        });
        const std::vector<Frame> rest = framesUntilDrawn(driver);
        double total = jump.total;
        for (const Frame &frame : rest)
            total += frame.total;
        complete.push_back(total);
        mostFrames = std::max(mostFrames, rest.size());
        after.insert(after.end(), rest.begin(), rest.end());
    }
    std::sort(complete.begin(), complete.end());
    std::printf("  %-44s %5d jumps: frames after each up to %zu, their gui work worst %6.2f ms;"
                " every text shows %6.2f ms after the input (median), %6.2f (worst)\n",
        name, count, mostFrames, after.empty() ? 0.0 : workAt(after, 1), complete[complete.size() / 2],
        complete.back());
}

std::vector<Frame> typeNeedle(Driver &driver, const char *needle)
{
    driver.click(driver.item("searchField"));
    std::vector<Frame> frames;
    for (const char *c = needle; *c; ++c)
        frames.push_back(driver.measure([&] { QTest::keyClick(driver.window(), *c); }));
    return frames;
}

void printTyping(const char *needle, const std::vector<Frame> &frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string name = std::string("typing '") + std::string(needle, i + 1) + "'";
        printFrame(name.c_str(), frames[i]);
    }
}

// Scrolls the file columns sideways by `step` each frame, `count` times.
Series sidewaysFrames(Driver &driver, GridColumns *grid, const char *name, double step, int count)
{
    Series series{name, {}};
    for (int i = 0; i < count; ++i) {
        series.frames.push_back(driver.measure([&] {
            if (grid->offset() + step > grid->maxOffset() || grid->offset() + step < 0)
                step = -step;
            grid->scrollBy(step);
        }));
    }
    return series;
}

// The editor's window at 1280x800, shown and settled, its state and a driver.
struct Editor {
    MyHomePageState editorState;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    MyHomePageState *state = &editorState;
    std::optional<Driver> driver;

    bool start()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties({{QStringLiteral("state"), QVariant::fromValue(state)}});
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tessaly/MyApp.qml")));
        if (engine.rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        window->resize(1280, 800);
        window->show();
        driver.emplace(window);
        settle(*driver);
        return true;
    }
};

// Opens the set through the real load path, as if picked in the dialog,
// and waits as long as a user takes to aim at a header: the group list
// loads every file's fonts in that while, which is no tap's cost.
bool openThroughLoadPath(MyHomePageState *state, const bench::GeneratedSet &set)
{
    QStringList paths;
    for (const std::string &path : set.paths)
        paths.append(QString::fromStdString(path));
    QSignalSpy loaded(state->loader(), &LoadController::loadFinished);
    state->loader()->openFiles(paths);
    if (loaded.isEmpty() && !loaded.wait(600000))
        return false;
    QTest::qWait(300);
    return true;
}

// 60 languages, groups of 200 strings: the first expansion of a group and
// scrolling the columns sideways, as a user of a real locale folder does.
int runWide()
{
    Editor editor;
    if (!editor.start())
        return 1;
    MyHomePageState *state = editor.state;
    Driver &driver = *editor.driver;
    const int groups = 20;
    const int perGroup = 200;
    std::printf("%d languages in 15 scripts, %d groups of %d strings, window 1280x800, %s\n", fileCount, groups,
        perGroup, qPrintable(QGuiApplication::platformName()));
    QTemporaryDir folder;
    const bench::GeneratedSet set = bench::generateLanguageSet(folder.path().toStdString(), fileCount, groups, perGroup);
    if (!openThroughLoadPath(state, set))
        return 1;
    settle(driver);
    GridColumns *grid = state->grid();
    std::printf("  %-44s %8.1f px, %d cells a row\n", "column width", grid->cellWidth(), int(grid->visibleFiles().size()) + 1);
    printMemory("opened");

    GroupListModel *model = state->list()->model();
    QFile perfControl(qEnvironmentVariable("TESSALY_PERF_CTL"));
    if (!perfControl.fileName().isEmpty() && perfControl.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        perfControl.write("enable\n");
    printFrame("tap the first header: expand 200 strings",
        driver.measure([&] { driver.click(driver.row(model->headerRow(0)), {600, 24}); }));
    if (perfControl.isOpen())
        perfControl.write("disable\n");
    if (!state->list()->model()->isGroupExpanded(0)) {
        std::fprintf(stderr, "the header tap did not expand the group\n");
        return 1;
    }
    settle(driver);
    if (qEnvironmentVariableIsSet("TESSALY_BENCH_FIRST_ONLY"))
        return 0;
    printSeries(sidewaysFrames(driver, grid, "sideways 20 px a frame", 20, 600));
    printSeries(sidewaysFrames(driver, grid, "sideways a column a frame", grid->cellWidth(), 200));
    printSeries(sidewaysFrames(driver, grid, "sideways 3 columns a frame", 3 * grid->cellWidth(), 100));
    printSeries(scrollFrames(driver, "scroll 3 rows a frame", 135, 200));
    // Back to the top, the first group closed: the second opens at the columns scrolled to.
    QQuickItem *list = driver.item("groupList");
    list->setProperty("contentY", list->property("originY").toDouble());
    settle(driver);
    printFrame("tap the first header: collapse",
        driver.measure([&] { driver.click(driver.row(model->headerRow(0)), {600, 24}); }));
    settle(driver);
    QQuickItem *secondHeader = driver.row(model->headerRow(1));
    if (!secondHeader) {
        std::fprintf(stderr, "the second header is not built\n");
        return 1;
    }
    printFrame("tap the second header: expand 200 strings",
        driver.measure([&] { driver.click(secondHeader, {600, 24}); }));
    settle(driver);
    printFrame("tap search: on", driver.measure([&] { driver.click(driver.item("searchButton")); }));
    settle(driver);
    printSeries(sidewaysFrames(driver, grid, "sideways a column a frame, search on", grid->cellWidth(), 200));
    std::printf("  %-44s %8.1f MB\n", "peak memory", procStatusMegabytes("VmHWM:"));
    return 0;
}

// An app's locale folder opened as a project: 57 languages, 40 groups of 15
// strings, some nested, texts in 15 scripts. What a translator does first,
// each as the GUI thread's work for its frame, and whether it fits a frame.
int runProject()
{
    Editor editor;
    if (!editor.start())
        return 1;
    MyHomePageState *state = editor.state;
    Driver &driver = *editor.driver;
    const int groups = 40;
    std::printf("an app's locale folder: %d languages in 15 scripts, %d groups of 15 strings, some nested, window 1280x800, %s\n",
        fileCount, groups, qPrintable(QGuiApplication::platformName()));
    QTemporaryDir folder;
    bench::generateAppFolder(folder.path().toStdString(), fileCount, groups, 14);
    QSignalSpy loaded(state->loader(), &LoadController::loadFinished);
    state->loader()->openFiles({folder.path()});
    if (loaded.isEmpty() && !loaded.wait(600000))
        return 1;
    if (!state->set()->isOpen()) {
        std::fprintf(stderr, "the folder did not open as a project\n");
        return 1;
    }
    // As long as a user takes to aim at a header: the list loads the files' fonts meanwhile.
    QTest::qWait(300);
    settle(driver);
    GroupListModel *model = state->list()->model();
    const auto report = [](const char *name, const Frame &frame) {
        printFrame(name, frame);
        return frame.work;
    };
    PerfControl perf;
    std::vector<std::pair<const char *, double>> works;
    works.emplace_back("expand", report("tap the first header: expand 15 strings", perf.record("project-expand", [&] {
        return driver.measure([&] { driver.click(driver.row(model->headerRow(0)), {600, 24}); });
    })));
    settle(driver);
    QQuickItem *firstString = driver.row(model->headerRow(0) + 1);
    if (!firstString) {
        std::fprintf(stderr, "the first string's row is not built\n");
        return 1;
    }
    works.emplace_back("edit-sheet", report("tap a string: its edit sheet, every language", perf.record("project-sheet", [&] {
        return driver.measure([&] { driver.click(firstString, {600, 22}); });
    })));
    settle(driver, 20);
    QTest::keyClick(driver.window(), Qt::Key_Escape);
    settle(driver, 20);
    works.emplace_back("F8", report("F8: the next string left to translate", perf.record("project-f8", [&] {
        return driver.measure([&] { state->toDo()->next(); });
    })));
    settle(driver);
    driver.measure([&] { driver.click(driver.item("searchButton")); });
    settle(driver);
    const std::vector<Frame> typed = perf.record("project-search-key", [&] { return typeNeedle(driver, "sav"); });
    printTyping("sav", typed);
    works.emplace_back("search-key", workAt(typed, 1));
    driver.measure([&] { driver.click(driver.item("searchButton")); });
    settle(driver);
    ReplaceController *replacer = state->replacer();
    driver.measure([&] { replacer->start(QStringLiteral("sa")); });
    settle(driver, 20);
    replacer->settle();
    settle(driver, 20);
    const Frame asked = perf.record("project-replace", [&] {
        return driver.measure([&] {
            replacer->setNeedle(QStringLiteral("save"));
            replacer->updatePreview();
        });
    });
    printFrame("find and replace: the preview of \"save\"", asked);
    // A plan made on a worker is shown in a frame of its own: the worst of the two counts.
    Frame shown;
    if (replacer->planning()) {
        while (!replacer->planReady())
            QThread::msleep(1);
        shown = perf.record("project-replace", [&] { return driver.measure([&] { replacer->settle(); }); });
        printFrame("  and its changes shown", shown);
    }
    works.emplace_back("replace-preview", std::max(asked.work, shown.work));
    QTest::keyClick(driver.window(), Qt::Key_Escape);
    settle(driver, 20);
    const Series sideways = perf.record("project-sideways", [&] {
        return sidewaysFrames(driver, state->grid(), "sideways a column a frame", state->grid()->cellWidth(), 100);
    });
    printSeries(sideways);
    works.emplace_back("sideways-frame(p99)", workAt(sideways.frames, 0.99));
    std::printf("  %-44s %8.1f MB\n", "peak memory", procStatusMegabytes("VmHWM:"));
    std::printf("project gui work ms (under 16 each):");
    for (const auto &[name, work] : works)
        std::printf(" %s %.2f %s%s", name, work, bench::verdict(work < 16), &work == &works.back().second ? "" : ",");
    std::printf("\n");
    return 0;
}

int run(const QString &which)
{
    const bool big = which == QLatin1String("big");
    Editor editor;
    if (!editor.start())
        return 1;
    MyHomePageState *state = editor.state;
    Driver &driver = *editor.driver;

    const int groups = big ? 1 : 2000;
    const int perGroup = big ? 100000 : 50;
    std::printf("%d files, %d group%s of %d strings, window 1280x800, %s\n", fileCount, groups,
        groups == 1 ? "" : "s", perGroup, qPrintable(QGuiApplication::platformName()));
    QTemporaryDir folder;
    const bench::GeneratedSet set = bench::generateFileSet(folder.path().toStdString(), fileCount, groups,
        groups * perGroup);
    printMemory("before opening");
    QElapsedTimer opening;
    opening.start();
    if (!openThroughLoadPath(state, set))
        return 1;
    std::printf("  %-44s %8.0f ms for %.0f MB (off the GUI thread)\n", "load", double(opening.elapsed()),
        double(set.totalBytes) / 1e6);
    settle(driver);
    printMemory("opened");

    QQuickItem *list = driver.item("groupList");
    GroupListModel *model = state->list()->model();
    PerfControl perf;
    // The clock's figures, and the processor's, which other processes on the cores do not inflate.
    Worst worst, worstCpu;
    const Frame expanded = perf.record("expand", [&] {
        return driver.measure([&] { driver.click(driver.row(model->headerRow(0)), {600, 24}); });
    });
    printFrame("tap the first header: expand", expanded);
    printUntilDrawn("expand, then until every text shows", expanded, framesUntilDrawn(driver));
    worst.expand = expanded.work;
    worstCpu.expand = expanded.workCpu;
    if (!state->list()->model()->isGroupExpanded(0)) {
        std::fprintf(stderr, "the header tap did not expand the group\n");
        return 1;
    }
    settle(driver);
    printMemory(big ? "100,000 rows expanded" : "one group expanded");

    const auto scrolled = [&](const Series &series) {
        printSeries(series);
        Worst::raise(worst.scrollFrame, workAt(series.frames, 0.99));
        Worst::raise(worstCpu.scrollFrame, workAt(series.frames, 0.99, &Frame::workCpu));
    };
    const auto jumped = [&](const Series &series) {
        printSeries(series);
        Worst::raise(worst.jump, workAt(series.frames, 1));
        Worst::raise(worstCpu.jump, workAt(series.frames, 1, &Frame::workCpu));
    };
    scrolled(perf.record("scroll", [&] { return scrollFrames(driver, "scroll 3 rows a frame", 135, 600); }));
    scrolled(perf.record("scroll50", [&] { return scrollFrames(driver, "scroll 50 rows a frame", 2250, 300); }));
    jumped(perf.record("jump", [&] { return jumpFrames(driver, "jumps anywhere (scroll bar drag)", 60); }));
    jumpsUntilDrawn(driver, "jumps, each until every text shows", 30);
    printMemory("after scrolling");

    if (!big) {
        // Build every group once, so that turning search on expands all 2,000.
        printFrame("jump to the end",
            driver.measure([&] { list->setProperty("contentY", list->property("contentHeight").toDouble()); }));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        settle(driver);
        std::printf("  %-44s %d of %d\n", "groups with a flag", state->list()->model()->flagCount(), groups);
        printMemory("before search");
    }
    const Frame searchOn = perf.record("search-on", [&] {
        return driver.measure([&] { driver.click(driver.item("searchButton")); });
    });
    printFrame("tap search: on", searchOn);
    worst.searchOn = searchOn.work;
    worstCpu.searchOn = searchOn.workCpu;
    settle(driver);
    std::printf("  %-44s %d\n", "rows in the list", model->rowCount());
    printMemory("search on");
    const char *needle = "edit";
    const std::vector<Frame> typed = perf.record("search-key", [&] { return typeNeedle(driver, needle); });
    printTyping(needle, typed);
    worst.searchKey = workAt(typed, 1);
    worstCpu.searchKey = workAt(typed, 1, &Frame::workCpu);
    // A large set's matches are counted on a worker: how long after the last key the count shows.
    QElapsedTimer counting;
    counting.start();
    while (state->matches()->counting())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("  %-44s %8.0f ms, %d matches (off the GUI thread)\n", "after the last key, until the count shows",
        double(counting.elapsed()), state->matches()->matchCount());
    printFrame("F3: the next match", driver.measure([&] { QTest::keyClick(driver.window(), Qt::Key_F3); }));
    printFrame("F3 again", driver.measure([&] { QTest::keyClick(driver.window(), Qt::Key_F3); }));
    printFrame("Shift+F3: the previous match, round the start",
        driver.measure([&] { QTest::keyClick(driver.window(), Qt::Key_F3, Qt::ShiftModifier); }));
    printFrame("Shift+F3 again",
        driver.measure([&] { QTest::keyClick(driver.window(), Qt::Key_F3, Qt::ShiftModifier); }));
    scrolled(perf.record("scroll50-search", [&] { return scrollFrames(driver, "scroll 50 rows a frame, search on", 2250, 200); }));
    jumped(jumpFrames(driver, "jumps anywhere, search on", 60));
    printMemory("after scrolling with search on");

    QQuickItem *visibleRow = nullptr;
    for (int row = model->headerRow(0) + 1; !visibleRow && row < model->rowCount(); ++row) {
        QQuickItem *delegate = driver.row(row);
        if (delegate && delegate->property("kind").toInt() == GroupListModel::String && delegate->isVisible()
            && delegate->mapToItem(list, QPointF(0, 0)).y() > 0)
            visibleRow = delegate;
    }
    double deleteStall = -1, saveStall = -1;
    if (visibleRow) {
        const Frame deleted
            = perf.record("delete", [&] { return driver.measure([&] { driver.click(visibleRow, {20, 22}); }); });
        printFrame("tap a row's delete button", deleted);
        deleteStall = deleted.gui;
        settle(driver);
        QSignalSpy saved(state->saver(), &SaveController::saveFinished);
        saveStall = perf.record("save", [&] { return longestStall(driver.window(), [&] { state->saver()->save(); }, saved); });
        std::printf("  %-44s %8.2f ms\n", "save, longest GUI-thread stall", saveStall);
        settle(driver);
    }
    printFrame("tap search: off", driver.measure([&] { driver.click(driver.item("searchButton")); }));
    settle(driver);
    printMemory("search off");
    std::printf("  %-44s %8.1f MB\n", "peak memory", procStatusMegabytes("VmHWM:"));
    std::printf("gui stall ms: delete %.2f, save %.2f\n", deleteStall, saveStall);
    worstCpu.print("gui worst cpu ms");
    worst.print("gui worst ms");
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Writing the set needs no window. The paths follow, in file order, for
    // scripts/screenshot to open.
    if (argc > 2 && std::string(argv[1]) == "write-languages") {
        for (const std::string &path : bench::generateLanguageSet(argv[2], argc > 3 ? std::atoi(argv[3]) : 60, 12, 8).paths)
            std::printf("%s\n", path.c_str());
        return 0;
    }
    // Everything on the GUI thread, so each frame is measured whole.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    setApplicationIdentity();
    setWindowLook();
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        const bool wide = args.constFirst() == QLatin1String("wide");
        const bool project = args.constFirst() == QLatin1String("project");
        fileCount = args.size() > 1 ? args[1].toInt() : wide ? 60 : project ? 57 : fileCount;
        return wide ? runWide() : project ? runProject() : run(args.constFirst());
    }
    // One process per set, so that each peak is its own.
    int failures = 0;
    for (const char *set : {"big", "groups", "wide", "project"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(set)});
        child.waitForFinished(-1);
        failures += child.exitCode() != 0;
        std::printf("\n");
    }
    return failures;
}
