// Opening a large set in the window: 40 files of one group of 100,000
// strings, opened through the real load path as if picked in the dialog,
// beside `tessaly-cli check` of the same files, run by run. It prints the
// time until the window shows the opened set, the longest the GUI thread
// went without turning to its events meanwhile, and the resident memory once
// open, against the input's size plus what the empty window takes. Each
// open runs in a process of its own (this program with --open-once), so
// that its memory is its own.
//
//   tessaly-bench-open [RUNS [FILES]]
//
// Run it in a real window, e.g. xvfb-run -a -s "-screen 0 2560x1600x24".
// Under perf, with TESSALY_PERF_CTL naming its control fifo, only the open
// is recorded.

#include "BenchSupport.h"
#include "FileSetGenerator.h"

#include "AppIdentity.h"
#include "WindowLook.h"
#include "state/files/LoadController.h"
#include "state/MyHomePageState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstring>
#include <optional>

Q_IMPORT_QML_PLUGIN(TessalyPlugin)

using namespace tessaly;

namespace {

constexpr double goalTimesTheCheck = 2.0;
constexpr double goalStallMs = 16.0;
constexpr double goalMemoryPerInput = 1.2;

// What one open in the window gave.
struct Open {
    double seconds = 0;        // from the call to the first frame after the load finished
    double stallMs = 0;        // the GUI thread's longest gap between events, frames drawn on it left out
    double emptyBytes = 0;     // resident with the window shown, nothing open
    double openBytes = 0;      // resident once open, the set on screen
};

// Opens the files in the editor's window and prints the figures as one line.
int openOnce(const QStringList &paths)
{
    // Everything on the GUI thread, as ui_bench measures it: a frame it
    // draws is left out of the stall, the work around it is not.
    MyHomePageState state;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("state"), QVariant::fromValue(&state)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tessaly/MyApp.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->resize(1280, 800);
    window->show();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < 5; ++frame) {
        window->update();
        swapped.wait(2000);
    }
    QTest::qWait(200);
    Open open;
    open.emptyBytes = bench::residentBytes();

    QFile perfControl(qEnvironmentVariable("TESSALY_PERF_CTL"));
    if (!perfControl.fileName().isEmpty() && perfControl.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        perfControl.write("enable\n");
    QElapsedTimer clock;
    double last = 0, drawing = 0, drawStart = 0, shownAt = -1;
    bool loaded = false, syncedLoaded = false;
    const auto gap = [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        open.stallMs = std::max(open.stallMs, now - last - drawing);
        last = now;
        drawing = 0;
    };
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
        drawStart = double(clock.nsecsElapsed()) / 1e6;
        syncedLoaded = loaded;
    }, Qt::DirectConnection);
    // Drawing ends with the swap: there a software renderer, as under Xvfb,
    // does the frame's rasterizing, work the editor's render thread does.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        drawing += now - drawStart;
        if (syncedLoaded && shownAt < 0)
            shownAt = now;
    }, Qt::DirectConnection);
    QObject::connect(state.loader(), &LoadController::loadFinished, window, [&] {
        loaded = true;
        window->update();
    });
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, gap);
    tick.start();
    clock.start();
    state.loader()->openFiles(paths);
    while (shownAt < 0 && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gap();
    tick.stop();
    if (perfControl.isOpen())
        perfControl.write("disable\n");
    if (shownAt < 0)
        return 1;
    open.seconds = shownAt / 1e3;
    QTest::qWait(300);
    open.openBytes = bench::residentBytes();
    std::printf("open %.6f %.3f %.0f %.0f\n", open.seconds, open.stallMs, open.emptyBytes, open.openBytes);
    return 0;
}

std::optional<QByteArray> runChild(const QString &program, const QStringList &arguments, double &seconds)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    seconds = double(timer.nsecsElapsed()) / 1e9;
    return process.readAllStandardOutput();
}

}  // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    setApplicationIdentity();
    setWindowLook();
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--open-once"))
        return openOnce(arguments.mid(1));

    const int runs = arguments.isEmpty() ? 3 : std::max(1, arguments[0].toInt());
    const int files = arguments.size() > 1 ? arguments[1].toInt() : 40;
    QTemporaryDir folder;
    std::printf("Generating %d files of 100000 strings in one group...\n", files);
    const bench::GeneratedSet set = bench::generateFileSet(folder.path().toStdString(), files, 1, 100000);
    QStringList paths;
    for (const std::string &path : set.paths)
        paths.append(QString::fromStdString(path));
    const double inputBytes = double(set.totalBytes);

    std::vector<double> checks, opens, ratios, stalls, memoryRatios, emptyBytes, openBytes;
    for (int run = 0; run < runs; ++run) {
        double check = 0, ignored = 0;
        if (!runChild(QStringLiteral(TESSALY_CLI), QStringList{QStringLiteral("check")} + paths, check)) {
            std::fprintf(stderr, "tessaly-cli check refused the set\n");
            return 1;
        }
        const std::optional<QByteArray> output = runChild(QCoreApplication::applicationFilePath(),
            QStringList{QStringLiteral("--open-once")} + paths, ignored);
        const QList<QByteArray> figures = output ? output->trimmed().split('\n').last().split(' ') : QList<QByteArray>{};
        if (figures.size() != 5 || figures[0] != "open") {
            std::fprintf(stderr, "the window did not open the set (is there a display? try xvfb-run -a)\n");
            return 1;
        }
        checks.push_back(check);
        opens.push_back(figures[1].toDouble());
        ratios.push_back(opens.back() / check);
        stalls.push_back(figures[2].toDouble());
        emptyBytes.push_back(figures[3].toDouble());
        openBytes.push_back(figures[4].toDouble());
        memoryRatios.push_back(openBytes.back() / (inputBytes + emptyBytes.back()));
    }
    const double ratio = bench::median(ratios);
    const double stall = bench::median(stalls);
    const double memory = bench::median(memoryRatios);
    std::printf("%d files, %.1f MB (MB = 10^6 bytes), median of %d runs, %s\n", files, inputBytes / 1e6, runs,
        qPrintable(QGuiApplication::platformName()));
    std::printf("tessaly-cli check:                                %7.3f s\n", bench::median(checks));
    std::printf("open in the window, until the set shows:          %7.3f s = %.2fx the check, run by run"
                " (goal: at most %.1fx): %s\n",
        bench::median(opens), ratio, goalTimesTheCheck, bench::verdict(ratio <= goalTimesTheCheck));
    std::printf("  longest GUI-thread stall meanwhile:             %7.1f ms (worst %.1f; goal: at most %.0f ms): %s\n",
        stall, *std::max_element(stalls.begin(), stalls.end()), goalStallMs, bench::verdict(stall <= goalStallMs));
    std::printf("  resident once open: %.1f MB = %.2fx the input plus the empty window's %.1f MB"
                " (goal: at most %.1fx): %s\n",
        bench::median(openBytes) / 1e6, memory, bench::median(emptyBytes) / 1e6, goalMemoryPerInput,
        bench::verdict(memory <= goalMemoryPerInput));
    return 0;
}
