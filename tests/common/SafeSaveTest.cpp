#include "platform/SafeSave.h"

#include "BlockFileTestHelpers.h"
#include "common/FailingDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace common;
using namespace plat;

namespace {

TEST(SafeSave, WritesReplacesAndReportsByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QString error;
    ASSERT_TRUE(SafeSaveBytes(path, "first version, longer\r\n", &error));
    ASSERT_TRUE(SafeSaveBytes(path, "second\r\n", &error));
    EXPECT_EQ(blocktest::FileBytes(path), "second\r\n");

    // The writer gives up half-way: the previous file stays as it was.
    EXPECT_FALSE(SafeSave(
        path,
        [](QIODevice& device) {
            WriteAll(device, "half");
            return false;
        },
        &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(blocktest::FileBytes(path), "second\r\n");

    const QString unreachable = dir.filePath(QStringLiteral("missing/out.txt"));
    error.clear();
    EXPECT_FALSE(SafeSaveBytes(unreachable, "x", &error));
    EXPECT_TRUE(error.contains(unreachable)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(unreachable));
}

TEST(SafeSave, EmptyContentMakesAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.TLN"));
    ASSERT_TRUE(SafeSaveBytes(path, ""));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(blocktest::FileBytes(path), "");
}

TEST(WriteAll, ShortWritesAreFailures)
{
    struct Case {
        qint64 limit;
        bool ok;
        std::string written;
    };
    const Case cases[]
        = { { 0, false, "" }, { 3, false, "abc" }, { 6, true, "abcdef" }, { 100, true, "abcdef" } };
    for (const Case& c : cases) {
        FailingDevice device(c.limit);
        EXPECT_EQ(WriteAll(device, "abcdef"), c.ok) << c.limit;
        EXPECT_EQ(device.written(), c.written) << c.limit;
    }
}

} // namespace
