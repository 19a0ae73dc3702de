#include "AppIdentity.h"
#include "Probe.h"
#include "WindowLook.h"
#include "state/files/LoadController.h"
#include "state/MyHomePageState.h"
#include "state/platform/FilePicker.h"
#include "state/view/ColumnWidthMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <atomic>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(TessalyPlugin)

namespace {

// What the QML tests need of the outside: files to pick and temporary folders.
class TestSupport : public QObject {
    Q_OBJECT

public:
    // The next "open" returns these paths, as if picked in the dialog.
    Q_INVOKABLE void setPickedFiles(const QStringList &paths)
    {
        tessaly::FilePicker::setProvider(std::make_unique<tessaly::GivenPathsFilePicker>(paths));
    }

    // The next "open folder" returns this folder, as if picked in the dialog.
    Q_INVOKABLE void setPickedFolder(const QString &path)
    {
        tessaly::FilePicker::setProvider(std::make_unique<tessaly::GivenPathsFilePicker>(QStringList{}, path));
    }

    // The next state made opens these, as if the editor was started with them on the command line.
    Q_INVOKABLE void setLaunchFiles(const QStringList &paths) { m_launchFiles = paths; }

    // A new editor state for a window, built as the editor's main builds
    // it, and opening the launch files if any were set.
    Q_INVOKABLE tessaly::MyHomePageState *newState()
    {
        // Each test starts as on a first run: no column widths of an earlier test.
        QFile::remove(tessaly::ColumnWidthMemory::defaultSettingsPath());
        auto *state = new tessaly::MyHomePageState(this);
        if (!m_launchFiles.isEmpty())
            state->loader()->openFiles(std::exchange(m_launchFiles, {}));
        return state;
    }

    Q_INVOKABLE QString fixture(const QString &name) const
    {
        return QDir(QStringLiteral(TESSALY_FIXTURES_DIR)).filePath(name);
    }

    // Writes a file into a fresh temporary folder of this run and returns its path.
    Q_INVOKABLE QString writeTempFile(const QString &name, const QString &content)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content.toUtf8());
        return path;
    }

    // Puts new content in place of the file as editors and git do: a new
    // file renamed over the old one. False when it could not.
    Q_INVOKABLE bool replaceFile(const QString &path, const QString &content)
    {
        QFile file(path + QStringLiteral(".new"));
        if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0)
            return false;
        file.close();
        return std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    }

    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Q_INVOKABLE bool exists(const QString &path) const { return QFile::exists(path); }

private:
    QTemporaryDir m_dir;
    QStringList m_launchFiles;
};

// A warning from the QML engine (a failed binding, a type error, a binding
// loop) is a fault even where every comparison passes: the run counts them
// and fails when there was any.
std::atomic<int> qmlWarnings = 0;

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        tessaly::setApplicationIdentity();
        // What the editor keeps between sessions goes to a place of the tests' own.
        QStandardPaths::setTestModeEnabled(true);
        tessaly::setWindowLook();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QObject::connect(engine, &QQmlEngine::warnings, engine,
            [](const QList<QQmlError> &warnings) { qmlWarnings += int(warnings.size()); });
        qmlRegisterSingletonInstance("TessalyTest", 1, 0, "TestSupport", &m_support);
        m_probe.setEngine(engine);
        qmlRegisterSingletonInstance("TessalyTest", 1, 0, "Probe", &m_probe);
    }

private:
    TestSupport m_support;
    tessaly::test::Probe m_probe;
};

}  // namespace

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "tessaly_ui", QUICK_TEST_SOURCE_DIR, &setup);
    if (qmlWarnings > 0) {
        std::fprintf(stderr, "FAIL: the QML engine printed %d warning(s), shown above\n", qmlWarnings.load());
        return failures > 0 ? failures : 1;
    }
    return failures;
}

#include "main.moc"
