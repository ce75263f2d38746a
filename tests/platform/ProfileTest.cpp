/*
 * Checks reading and writing of the per-user profile and of standalone INI files, and the hook
 * that stands in for opening a path with the desktop's handler. The profile test needs
 * XDG_CONFIG_HOME pointing at a temporary folder; the INI tests compare the exact bytes on disk
 * after each write, read back through readAll.
 */
#include "platform/Profile.h"
#include "platform/IniFile.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string readAll(const std::string& path)
{
    // Binary mode keeps the \r\n line ends intact for the byte comparisons.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Profile, RoundTripsInTheTemporaryConfigFolder)
{
    const std::string config = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    ASSERT_FALSE(config.empty());
    EXPECT_EQ(plat::ProfileFilePath(), config + "/Torvalen/Galvora.conf");

    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 1), 1);
    // Missing keys give the defaults passed in before anything has been written.
    EXPECT_EQ(plat::GetProfileString("Project", "Scale", "1.0"), "1.0");
    EXPECT_TRUE(plat::WriteProfileInt("Horizon", "FileFilter", 3));
    EXPECT_TRUE(plat::WriteProfileString("Project", "Scale", "500.000"));
    EXPECT_TRUE(plat::WriteProfileString("Project", "Name", "Tunnel, north portal = 1"));
    EXPECT_TRUE(plat::WriteProfileString("Project", "Comment", ""));
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 1), 3);
    EXPECT_EQ(plat::GetProfileString("Project", "Scale"), "500.000");
    EXPECT_EQ(plat::GetProfileString("Project", "Name"), "Tunnel, north portal = 1");
    EXPECT_EQ(plat::GetProfileString("Project", "Comment", "default"), ""); // stored empty is not missing
    // A text entry read as a number gives its leading integer, or the default.
    EXPECT_EQ(plat::GetProfileInt("Project", "Scale", 7), 500);
    // "500.000" stops at the point and gives 500; the name starts with a letter and gives the
    // default 7.
    EXPECT_EQ(plat::GetProfileInt("Project", "Name", 7), 7);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(config + "/Torvalen/Galvora.conf")));
}

TEST(IniFile, ReadsAndRewritesPlainSections)
{
    QTemporaryDir dir;
    // The sub folder does not exist yet: reads fall back to the defaults and the first write has
    // to create it.
    const std::string path = dir.path().toStdString() + "/sub/Kestrion.INI";
    plat::IniFile ini(path);
    EXPECT_EQ(ini.GetInt("Com", "Baud", 9600), 9600);
    EXPECT_EQ(ini.GetString("Com", "Port", "COM1"), "COM1");

    ASSERT_TRUE(ini.WriteString("Com", "Port", "/dev/ttyUSB0"));
    ASSERT_TRUE(ini.WriteInt("Com", "Baud", 19200));
    ASSERT_TRUE(ini.WriteString("Load", "Path", "C:\\data\\a b.obs"));
    // The write with other casing replaces the value of the existing Port entry in place, keeping
    // the spellings [Com] and Port already in the file.
    ASSERT_TRUE(ini.WriteString("com", "PORT", "/dev/ttyS1")); // same key, any case
    EXPECT_EQ(
        readAll(path), "[Com]\r\nPort=/dev/ttyS1\r\nBaud=19200\r\n[Load]\r\nPath=C:\\data\\a b.obs\r\n");
    EXPECT_EQ(ini.GetInt("COM", "baud", 0), 19200);
    EXPECT_EQ(ini.GetString("Load", "Path"), "C:\\data\\a b.obs");
    EXPECT_EQ(ini.GetString("Load", "Missing", "d"), "d");
}

TEST(IniFile, KeepsForeignLinesAndReadsLooseSpacing)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/k.ini";
    {
        std::ofstream out(path, std::ios::binary);
        out << "; comment\n[Com]\n  Port = COM3 \n\n[Other]\nx=1\n";
    }
    plat::IniFile ini(path);
    // Spaces around the key, the = and the value are trimmed on reading.
    EXPECT_EQ(ini.GetString("Com", "Port"), "COM3");
    EXPECT_EQ(ini.GetInt("Other", "x", 0), 1);
    ASSERT_TRUE(ini.WriteString("Com", "Parity", "None"));
    // The comment, the blank line, [Other] and the loosely spaced Port line survive as they were;
    // the new key goes right after the last key of [Com], ahead of the blank line, and every line
    // end becomes \r\n.
    EXPECT_EQ(readAll(path), "; comment\r\n[Com]\r\n  Port = COM3 \r\nParity=None\r\n\r\n[Other]\r\nx=1\r\n");
}

TEST(ShellOpen, GoesToTheHookWhenOneIsInstalled)
{
    std::vector<std::string> opened;
    plat::SetShellOpenHook([&](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    // With a hook installed, ShellOpen passes the path to it and returns its answer; the hook is
    // removed again afterwards.
    EXPECT_TRUE(plat::ShellOpen("/opt/galvora/Kestrion"));
    plat::SetShellOpenHook(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string> { "/opt/galvora/Kestrion" }));
}

} // namespace
