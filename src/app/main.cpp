#include "DesktopFilePicker.h"

#include "AppIdentity.h"
#include "save/save_all.h"
#include "state/MyHomePageState.h"
#include "state/session/LoadController.h"
#include "state/view/ShownLanguages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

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

}  // namespace

int main(int argc, char *argv[])
{
    tessaly::ignoreFileSizeSignal();
    tessaly::registerPlatformPlugins();

    // QApplication rather than QGuiApplication: the file dialog is a widget.
    QApplication app(argc, argv);
    tessaly::setApplicationIdentity();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly.svg")));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    tessaly::MyHomePageState state;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("state"), QVariant::fromValue(&state)}});
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tessaly/MyApp.qml")));
    const Launch launch = launchOf(argc, argv);
    if (!launch.shownLanguages.isEmpty())
        state.languages()->showOnly(launch.shownLanguages);
    state.loader()->setSourceLanguage(launch.sourceLanguage);
    if (!launch.files.isEmpty())
        state.loader()->openFileSet(launch.files);
    return app.exec();
}
