/*
 * Checks that IsPlainFile accepts a regular file or a symbolic link that resolves to one, and
 * rejects devices, a link to a device, a named pipe, a directory, a missing path and an empty
 * path. The fixtures are made in a temporary directory with mkfifo and QFile::link.
 */
#include "platform/PlainFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(PlainFile, OnlyRegularFilesAndLinksToThem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.TLN");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(file, dir.filePath("link.TLN")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.TLN")));

    const struct {
        QString path;
        bool plain;
    } cases[] = {
        { file, true },
        { dir.filePath("link.TLN"), true },
        { dir.filePath("zero.TLN"), false },
        { "/dev/zero", false },
        { "/dev/null", false },
        { fifo, false },
        { dir.path(), false },
        { dir.filePath("missing.TLN"), false },
        { QString(), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::IsPlainFile(c.path), c.plain) << c.path.toStdString();
}
