#include "DesktopFilePicker.h"

#include "save/save_all.h"
#include "state/LaunchFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TessalyPlugin)

int main(int argc, char *argv[])
{
    tessaly::ignoreFileSizeSignal();
    tessaly::registerPlatformPlugins();

    // QApplication rather than QGuiApplication: the file dialog is a widget.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessaly.svg")));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // Files given on the command line are how a file manager's "Open with"
    // starts the editor: the screen opens them as if picked in the dialog.
    // Taken as the bytes the system gave, so that a name that is not valid
    // in the local encoding still opens.
    const QByteArray currentFolder = QFile::encodeName(QDir::currentPath());
    tessaly::FileSet launchFiles;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        launchFiles.append(tessaly::PickedFile::fromLocalPath(
            argument.startsWith('/') ? argument : currentFolder + '/' + argument));
    }
    tessaly::setLaunchFiles(launchFiles);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tessaly/MyApp.qml")));
    return app.exec();
}
