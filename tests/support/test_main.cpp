// Test entry point shared by every test program: Qt runs offscreen, numbers
// use the C locale, and the profile lives in a temporary folder so tests never
// touch the user's settings. A prompt that no test scripted fails the test
// instead of waiting for a click that never comes.
#include "ScriptedPrompter.h"
#include "platform/Numbers.h"
#include "res/Registry.h"

#include <QApplication>
#include <QTemporaryDir>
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
    plat::InitApplicationLocale();
    res::RegisterResources();
    ScriptedPrompter noPromptsExpected;
    return RUN_ALL_TESTS();
}
