// Reading and writing whole files byte for byte in the page file tests.
#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace pagetest {

// The file's bytes; "<missing>" when it cannot be opened.
inline std::string ReadBytes(const std::string& path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

// Writes `bytes` as the whole file; a failed write fails the test.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    QFile f(QString::fromLocal8Bit(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

} // namespace pagetest
