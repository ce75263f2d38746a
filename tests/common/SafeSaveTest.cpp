/*
 * Tests saving a file whole or not at all. SafeSave takes a callback that writes to a device and
 * returns success, and SafeSaveBytes writes the given bytes. On any failure the old file must stay
 * as it was and the error must name the path. Cases that change process limits or give up root run
 * through RunInChild, and the text the child returns is the report checked here. WriteAll must
 * count a short write as a failure.
 */
#include "platform/SafeSave.h"

#include "BlockFileTestHelpers.h"
#include "ChildProcess.h"
#include "common/FailingDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
            // The callback writes part of the content and then returns false, which must abort the
            // save.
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

TEST(SafeSave, AWritePastTheFileSizeLimitFailsAndIsTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.bmp"));
    ASSERT_TRUE(SafeSaveBytes(path, "old"));
    // Under `ulimit -f` the write must fail, not end the program.
    const std::string report = RunInChild([&] {
        IgnoreFileSizeLimitSignal();
        const rlimit limit { 4096, 4096 };
        setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        if (SafeSaveBytes(path, std::string(100000, 'x'), &error))
            return std::string("reported success");
        return error.toStdString();
    });
    EXPECT_NE(report.find(path.toStdString()), std::string::npos) << report;
    // The report must contain both the path and the system's error text.
    EXPECT_NE(report.find("File too large"), std::string::npos) << report;
    EXPECT_EQ(blocktest::FileBytes(path), "old");
}

TEST(SafeSave, AFolderThatRefusesTheTemporaryFileStillHasItsFilesWritten)
{
    // Folder permissions bind only a user without root's rights.
    const std::string report = RunInChild([]() -> std::string {
        // Root is not bound by folder permissions, so the child gives up root first or the case is
        // skipped.
        if (!GiveUpRootInChild())
            return "skip: root's rights cannot be given up here";
        char folder[] = "/tmp/safesave.XXXXXX";
        if (!mkdtemp(folder))
            return "no folder";
        const QString dir = QString::fromLocal8Bit(folder);
        const QString writable = dir + "/chart.dxf";
        const QString readOnly = dir + "/locked.dxf";
        const QString fresh = dir + "/new.dxf";
        std::string problems;
        if (!SafeSaveBytes(writable, "old") || !SafeSaveBytes(readOnly, "old"))
            problems += "no files to start with; ";
        chmod(readOnly.toLocal8Bit().constData(), 0444);
        // A read-only folder allows no new file next to the targets, yet an existing writable file
        // must still get the new content.
        chmod(folder, 0555);

        QString error;
        if (!SafeSaveBytes(writable, "replaced", &error))
            problems += "writable file not replaced: " + error.toStdString() + "; ";
        else if (blocktest::FileBytes(writable) != "replaced")
            problems += "replaced file holds " + blocktest::FileBytes(writable) + "; ";
        struct Refused {
            QString path;
            const char* told;
        };
        // A new file cannot be created in the locked folder, and a read-only file cannot be
        // written. Each error must start with its own wording followed by the path.
        for (const Refused& r :
            { Refused { fresh, "Cannot create file " }, Refused { readOnly, "Cannot write file " } }) {
            error.clear();
            if (SafeSaveBytes(r.path, "x", &error))
                problems += "reported success for " + r.path.toStdString() + "; ";
            else if (!error.startsWith(QString::fromLatin1(r.told) + r.path))
                problems += "told: " + error.toStdString() + "; ";
        }
        if (blocktest::FileBytes(readOnly) != "old")
            problems += "read-only file changed; ";

        // Write rights come back before cleanup, or the files could not be removed.
        chmod(folder, 0700);
        for (const QString& p : { writable, readOnly, fresh })
            QFile::remove(p);
        rmdir(folder);
        return problems;
    });
    if (report.rfind("skip:", 0) == 0)
        GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST(WriteAll, ShortWritesAreFailures)
{
    struct Case {
        qint64 limit;
        bool ok;
        std::string written;
    };
    // A device that takes fewer bytes than given must make WriteAll fail while keeping the bytes
    // it took; a limit at or above the length succeeds.
    const Case cases[]
        = { { 0, false, "" }, { 3, false, "abc" }, { 6, true, "abcdef" }, { 100, true, "abcdef" } };
    for (const Case& c : cases) {
        FailingDevice device(c.limit);
        EXPECT_EQ(WriteAll(device, "abcdef"), c.ok) << c.limit;
        EXPECT_EQ(device.written(), c.written) << c.limit;
    }
}

} // namespace
