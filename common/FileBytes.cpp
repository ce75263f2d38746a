/*
 * Reads a whole device or named file into a std::string. ReadFileBytes checks that the path is a
 * plain file, opens it and hands it to ReadDeviceBytes, which appends 64 KiB chunks until a read
 * gives 0 or fails. DropIncompleteLine trims a cut-short tail after a failure.
 */
#include "common/FileBytes.h"

#include "platform/PlainFile.h"

#include <QFile>
#include <QIODevice>

namespace common {

bool ReadDeviceBytes(QIODevice& device, std::string& bytes, QString* error)
{
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const qint64 n = device.read(buffer, sizeof buffer);
        if (n < 0) {
            if (error)
                *error = QStringLiteral("Read failed: %1").arg(device.errorString());
            return false;
        }
        // A read of 0 bytes is the end, so an empty device gives true with empty bytes.
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

bool ReadFileBytes(const QString& path, std::string& bytes, QString* error)
{
    bytes.clear();
    if (!plat::IsPlainFile(path)) {
        if (error)
            *error = QStringLiteral("Cannot open file %1: not a regular file").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString());
        return false;
    }
    // Reserving the size up front keeps large files to one allocation.
    if (file.size() > 0)
        bytes.reserve(static_cast<size_t>(file.size()));
    QString reason;
    if (!ReadDeviceBytes(file, bytes, &reason)) {
        if (error)
            *error = QStringLiteral("Cannot read file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void DropIncompleteLine(std::string& bytes)
{
    const size_t lf = bytes.rfind('\n');
    // With no LF at all nothing is left; "a\nbc" keeps "a\n", its LF included.
    bytes.resize(lf == std::string::npos ? 0 : lf + 1);
}

} // namespace common
