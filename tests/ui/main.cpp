#include <QGuiApplication>

#include <gtest/gtest.h>

// Laying texts out needs the fonts of a GUI application, though no window:
// without a display (as when the build lists the tests) it goes offscreen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
