// Renders the real main window offscreen and writes it to a PNG:
//   tessaly-screenshot OUT.png [--light] [--size WxH] [--js CODE]... [FILE...]
// FILE... are opened through the real open handler with a file picker that
// returns them. Each CODE is run in the window's context after loading (the
// window is `root`, the state `root.state`), to drive it as a user would.

#include "AppIdentity.h"
#include "WindowLook.h"
#include "state/files/LoadController.h"
#include "state/MyHomePageState.h"
#include "state/platform/FilePicker.h"
#include "state/view/ColorScheme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TessalyPlugin)

namespace {

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tessaly::setApplicationIdentity();
    tessaly::setWindowLook();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: tessaly-screenshot OUT.png [--light] [--size WxH] [--js CODE]... [FILE...]\n");
        return 2;
    }
    const QString out = args.takeFirst();
    bool light = false;
    QSize size(1280, 800);
    QStringList scripts;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--light")) {
            light = true;
        } else if (arg == QLatin1String("--size") && !args.isEmpty()) {
            const QStringList parts = args.takeFirst().split(QLatin1Char('x'));
            size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        } else if (arg == QLatin1String("--js") && !args.isEmpty()) {
            scripts.append(args.takeFirst());
        } else {
            files.append(arg);
        }
    }

    const QString folder = files.size() == 1 && QFileInfo(files.front()).isDir() ? files.front() : QString();
    tessaly::FilePicker::setProvider(std::make_unique<tessaly::GivenPathsFilePicker>(files, folder));
    tessaly::MyHomePageState state;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("state"), QVariant::fromValue(&state)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tessaly/MyApp.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->resize(size);
    settle(300);

    if (light)
        state.theme()->toggleDarkMode();
    if (!files.isEmpty()) {
        QSignalSpy loaded(state.loader(), &tessaly::LoadController::loadFinished);
        // A folder given alone opens as a project, as "open folder" does.
        if (!folder.isEmpty())
            state.loader()->openFolder();
        else
            state.loader()->open();
        if (loaded.isEmpty() && !loaded.wait(60000)) {
            std::fprintf(stderr, "the files did not load\n");
            return 1;
        }
    }
    settle(300);
    QQmlContext scriptContext(engine.rootContext());
    scriptContext.setContextProperty(QStringLiteral("root"), window);
    for (const QString &code : scripts) {
        QQmlExpression expression(&scriptContext, window, code);
        expression.evaluate();
        if (expression.hasError())
            std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
        settle(400);
    }
    settle(300);
    if (!window->grabWindow().save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
