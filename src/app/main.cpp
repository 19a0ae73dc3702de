#include "DesktopFilePicker.h"

#include "AppIdentity.h"
#include "Catalogue.h"
#include "WindowLook.h"
#include "save/save_all.h"
#include "state/files/LoadController.h"
#include "state/MyHomePageState.h"
#include "state/notices/Notices.h"
#include "state/view/ShownLanguages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtQml/QQmlExtensionPlugin>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>

Q_IMPORT_QML_PLUGIN(TessalyPlugin)

namespace {

// What the editor is started with: files, as a file manager's "Open with"
// gives them, which the screen opens as if picked in the dialog, or one
// locale folder; --show LANG,LANG to show those languages only, besides the
// source; --source LANG to measure the others against that language. Files
// are taken as the bytes the system gave, so that a name that is not valid
// in the local encoding still opens.
struct Launch {
    tessaly::FileSet files;
    QStringList shownLanguages;
    QString sourceLanguage;
};

Launch launchOf(int argc, char *argv[])
{
    const QByteArray currentFolder = QFile::encodeName(QDir::currentPath());
    Launch launch;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--show" && i + 1 < argc) {
            launch.shownLanguages = QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts);
            continue;
        }
        if (argument.startsWith("--show=")) {
            launch.shownLanguages = QString::fromLocal8Bit(argument.mid(7)).split(u',', Qt::SkipEmptyParts);
            continue;
        }
        if (argument == "--source" && i + 1 < argc) {
            launch.sourceLanguage = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (argument.startsWith("--source=")) {
            launch.sourceLanguage = QString::fromLocal8Bit(argument.mid(9));
            continue;
        }
        launch.files.append(tessaly::PickedFile::fromLocalPath(
            argument.startsWith('/') ? argument : currentFolder + '/' + argument));
    }
    return launch;
}

// TESSALY_FIRST_FRAME_EXIT=1, for the startup benchmark: prints when the
// first frame is on screen ("first frame NS") and, with files given, the
// first that shows them opened ("opened frame NS"), in CLOCK_MONOTONIC
// nanoseconds, then quits.
void quitAfterFirstFrames(QQmlApplicationEngine &engine, tessaly::LoadController *loader, bool opening)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return;
    struct Seen {
        std::atomic<bool> loaded;
        std::atomic<bool> synced;  // the frame being drawn was synced once the set was loaded
        std::atomic<bool> first{true};
        std::atomic<bool> done{false};  // a frame may swap before the quit is taken
    };
    const auto seen = std::make_shared<Seen>();
    seen->loaded = !opening;
    QObject::connect(loader, &tessaly::LoadController::loadFinished, window, [seen, window] {
        seen->loaded = true;
        window->update();
    });
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [seen] { seen->synced = seen->loaded.load(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [seen, opening] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const long long ns = static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
            if (seen->first.exchange(false))
                std::printf("first frame %lld\n", ns);
            if (seen->synced && !seen->done.exchange(true)) {
                if (opening)
                    std::printf("opened frame %lld\n", ns);
                std::fflush(stdout);
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
}

// The font database lists every installed font through fontconfig the
// first time a text is laid out, some ten milliseconds with fonts for
// every script. A worker lists them while the window is built, and the
// window's first text finds the list made; the database is thread-safe.
void listFontsInBackground()
{
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

}  // namespace

int main(int argc, char *argv[])
{
    tessaly::ignoreFileSizeSignal();
    tessaly::registerPlatformPlugins();

    // QApplication rather than QGuiApplication: the file dialog is a widget.
    QApplication app(argc, argv);
    tessaly::setWindowLook();
    listFontsInBackground();
    tessaly::setApplicationIdentity();
    // The window's texts follow the user's language; numbers and dates stay English.
    tessaly::installCatalogue();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    tessaly::MyHomePageState state;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("state"), QVariant::fromValue(&state)}});
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);

    // The files given are read while the window is built. What their
    // opening says before the window can show it is said once it can.
    const Launch launch = launchOf(argc, argv);
    if (!launch.shownLanguages.isEmpty())
        state.languages()->showOnly(launch.shownLanguages);
    state.loader()->setSourceLanguage(launch.sourceLanguage);
    QStringList earlyMessages;
    const QMetaObject::Connection early = QObject::connect(state.notices(), &tessaly::Notices::messageShown,
        [&earlyMessages](const QString &text) { earlyMessages.append(text); });
    if (!launch.files.isEmpty())
        state.loader()->openFileSet(launch.files);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tessaly/MyApp.qml")));
    QObject::disconnect(early);
    for (const QString &text : std::as_const(earlyMessages))
        state.notices()->show(text);
    // The window's icon is drawn from its SVG once the window has shown,
    // not on the way to its first frame.
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0))) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly.svg"))); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    if (qEnvironmentVariableIsSet("TESSALY_FIRST_FRAME_EXIT"))
        quitAfterFirstFrames(engine, state.loader(), !launch.files.isEmpty());
    return app.exec();
}
