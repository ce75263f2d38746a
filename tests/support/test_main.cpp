// Test entry point shared by every test program: Qt runs offscreen, numbers
// use the C locale, and the profile lives in a temporary folder so tests never
// touch the user's settings. A prompt that no test scripted fails the test
// instead of waiting for a click that never comes.
#include "ScriptedPrompter.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#ifdef KESTRION_TESTS
#include "res/kestrion/KestrionRegistry.h"
#else
#include "res/Registry.h"
#endif

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Every test starts with empty settings, as it does when ctest runs it alone,
// so a whole test program run at once gives the same results.
class FreshSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QSettings galvora(QSettings::NativeFormat, QSettings::UserScope, "Torvalen", "Galvora");
        galvora.clear();
        galvora.sync();
        std::remove(plat::UserConfigFilePath("Kestrion.INI").c_str());
    }
};

} // namespace

int main(int argc, char** argv)
{
#ifdef KESTRION_TESTS
    Q_INIT_RESOURCE(kestrion);
#else
    Q_INIT_RESOURCE(galvora);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    plat::InitApplicationLocale();
#ifdef KESTRION_TESTS
    kres::RegisterResources();
#else
    res::RegisterResources();
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    ScriptedPrompter noPromptsExpected;
    return RUN_ALL_TESTS();
}
