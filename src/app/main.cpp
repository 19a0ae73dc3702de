#include "DesktopFilePicker.h"

#include "AppIdentity.h"
#include "save/save_all.h"
#include "state/MyHomePageState.h"
#include "state/session/LoadController.h"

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

// Files given on the command line are how a file manager's "Open with"
// starts the editor: the screen opens them as if picked in the dialog.
// Taken as the bytes the system gave, so that a name that is not valid in
// the local encoding still opens.
tessaly::FileSet launchFiles(int argc, char *argv[])
{
    const QByteArray currentFolder = QFile::encodeName(QDir::currentPath());
    tessaly::FileSet files;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        files.append(tessaly::PickedFile::fromLocalPath(
            argument.startsWith('/') ? argument : currentFolder + '/' + argument));
    }
    return files;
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
    if (const tessaly::FileSet files = launchFiles(argc, argv); !files.isEmpty())
        state.loader()->openFileSet(files);
    return app.exec();
}
