// Test entry point shared by every test program: Qt runs offscreen, numbers
// use the C locale, and the profile lives in a temporary folder so tests never
// touch the user's settings.
#include "res/Registry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(galvora);
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    res::RegisterResources();
    return RUN_ALL_TESTS();
}
