// Whole-file reading for the readers' file-name forms.
#pragma once

#include <QString>
#include <string>

class QIODevice;

namespace common {

// Reads the device from its current position to its end into `bytes`.
// False when a read fails; `bytes` then holds what was read, *error the reason.
bool ReadDeviceBytes(QIODevice& device, std::string& bytes, QString* error = nullptr);

// Opens the named file and reads all of it. False with *error naming the
// file when it is not a regular file (checked before it is opened: a device,
// FIFO or folder), cannot be opened or cannot be read.
bool ReadFileBytes(const QString& path, std::string& bytes, QString* error = nullptr);

// After a failed read: removes the bytes after the last LF, so that a line
// cut short by the failure is not taken for a whole record.
void DropIncompleteLine(std::string& bytes);

} // namespace common
