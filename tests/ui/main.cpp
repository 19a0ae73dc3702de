#include <QGuiApplication>

#include <gtest/gtest.h>

// Laying texts out needs the fonts of a GUI application, though no window.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
