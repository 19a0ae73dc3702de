// The time from starting the editor to its first frame on screen, with
// nothing open and with a project folder of 57 languages (40 groups of 50
// strings each) given on the command line, where it is also the time to the
// first frame that shows the opened set. Each is set beside the first frame
// of an empty Qt Quick Controls window in the same style (Material), which
// this program shows itself when started with --empty-window, in runs taken
// in turn so that each pair meets the same load of a shared machine.
//
//   tessaly-bench-startup [RUNS]
//
// Run it in a real window, e.g. xvfb-run -a -s "-screen 0 2560x1600x24".
// The editor reports its frames when TESSALY_FIRST_FRAME_EXIT is set.

#include "ProjectGenerator.h"

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr double goalTimesTheEmptyWindow = 1.5;
constexpr int projectFiles = 57;

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The empty window: prints when its first frame is on screen, as the editor does, and quits.
int showEmptyWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/StartupBench/EmptyWindow.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::printf("first frame %lld\n", static_cast<long long>(monotonicNs()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return app.exec();
}

// Milliseconds from the start of the program to each frame it reported.
struct Frames {
    double first = -1;
    double opened = -1;
};

std::optional<Frames> runToFirstFrame(const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    Frames frames;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() != 3 || words[1] != "frame")
            continue;
        double &frame = words[0] == "first" ? frames.first : frames.opened;
        if (frame < 0)
            frame = double(words[2].toLongLong() - started) / 1e6;
    }
    if (frames.first < 0)
        return std::nullopt;
    return frames;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--empty-window") == 0)
        return showEmptyWindow(argc, argv);
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir folder;
    const std::string project = folder.path().toStdString() + "/project";
    const tessaly::bench::GeneratedSet set = tessaly::bench::generateLanguageFolders(project, projectFiles, 40, 50);
    // Neither the editor's settings nor its recent files from earlier runs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path() + "/config");
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.path() + "/cache");
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("TESSALY_FIRST_FRAME_EXIT"), QStringLiteral("1"));

    const QString self = QCoreApplication::applicationFilePath();
    const QString editor = QStringLiteral(TESSALY_APP);
    std::vector<double> empty, editorEmpty, editorFirst, editorOpened, emptyRatios, openedRatios;
    // One run of each first, not counted: the system's caches then hold every library.
    for (int run = -1; run < runs; ++run) {
        const auto reference = runToFirstFrame(self, {QStringLiteral("--empty-window")}, environment);
        const auto bare = runToFirstFrame(editor, {}, environment);
        const auto withProject = runToFirstFrame(editor, {QString::fromStdString(project)}, environment);
        if (!reference || !bare || !withProject || withProject->opened < 0) {
            std::fprintf(stderr, "a window did not show (is there a display? try xvfb-run -a)\n");
            return 1;
        }
        if (run < 0)
            continue;
        empty.push_back(reference->first);
        editorEmpty.push_back(bare->first);
        editorFirst.push_back(withProject->first);
        editorOpened.push_back(withProject->opened);
        emptyRatios.push_back(bare->first / reference->first);
        openedRatios.push_back(withProject->opened / reference->first);
    }
    const double reference = median(empty);
    std::printf("Time to the first frame, median of %d runs, %s\n", runs, qPrintable(QGuiApplication::platformName()));
    std::printf("  empty Qt Quick Controls window (Material):        %7.1f ms\n", reference);
    std::printf("  tessaly, nothing open:                            %7.1f ms = %.2fx the empty window"
                " (median of the runs' ratios %.2fx; goal: at most %.1fx): %s\n",
        median(editorEmpty), median(editorEmpty) / reference, median(emptyRatios), goalTimesTheEmptyWindow,
        median(emptyRatios) <= goalTimesTheEmptyWindow ? "met" : "MISSED");
    std::printf("  tessaly DIR (%d languages, %.1f MB), first frame: %7.1f ms = %.2fx the empty window\n",
        projectFiles, double(set.totalBytes) / 1e6, median(editorFirst), median(editorFirst) / reference);
    std::printf("  tessaly DIR, first frame showing the set:         %7.1f ms = %.2fx the empty window"
                " (median of the runs' ratios %.2fx; goal: at most %.1fx): %s\n",
        median(editorOpened), median(editorOpened) / reference, median(openedRatios), goalTimesTheEmptyWindow,
        median(openedRatios) <= goalTimesTheEmptyWindow ? "met" : "MISSED");
    return 0;
}
