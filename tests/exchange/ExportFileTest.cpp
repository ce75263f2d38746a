/*
 * Checks SaveExportFile, which writes bytes to a path and reports failure through its result and
 * an error text. It must replace an existing file without asking, name the path when the file
 * cannot be created, and keep the earlier contents when a write fails partway.
 */
#include "exchange/ExportFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

std::string ReadAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

TEST(ExportFile, WritesAndReplacesWithoutQuestion)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/survey.OBS";
    std::string error;
    ASSERT_TRUE(kes::SaveExportFile(path, "first\r\n", &error)) << error;
    EXPECT_EQ(ReadAll(path), "first\r\n");
    ASSERT_TRUE(kes::SaveExportFile(path, "second\r\n", &error)) << error;
    EXPECT_EQ(ReadAll(path), "second\r\n");
}

TEST(ExportFile, AFileThatCannotBeCreatedIsReportedByName)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/no such folder/survey.OBS";
    std::string error;
    EXPECT_FALSE(kes::SaveExportFile(path, "data\r\n", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

// A disk that fills during the write: the limit on the size of files this
// process may write makes every write past it fail, as a full disk does.
TEST(ExportFile, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/points.CPT";
    // The call without an error pointer is used only to lay down the old contents.
    ASSERT_TRUE(kes::SaveExportFile(path, "old\r\n"));

    // 64 KiB cannot fit under the 1000-byte RLIMIT_FSIZE set below. Ignoring SIGXFSZ makes the
    // oversized write return an error instead of ending the process.
    const std::string big(64 * 1024, 'x');
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool saved_ok = kes::SaveExportFile(path, big, &error);
    // The limit and handler are restored straight after the call, before any check, so later tests
    // in the process can write freely.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The old bytes survive, so the failed write did not truncate the file in place.
    EXPECT_EQ(ReadAll(path), "old\r\n");
}

} // namespace
