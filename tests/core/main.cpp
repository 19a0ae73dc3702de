#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The state runs its loads and saves through the event loop, so the tests
// need an application object.
int main(int argc, char **argv)
{
    // The texts the tests and the tessaly-cli they start compare are the
    // English ones, whatever language the machine is set to.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QCoreApplication app(argc, argv);
    // What the editor keeps between sessions goes to a place of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
