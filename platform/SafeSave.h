// The one way the suite writes a file: write into a temporary file, check
// every write, then replace the target in one step (QSaveFile). A failure
// leaves an existing file as it was and gives an error text naming the file.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QIODevice;

namespace plat {

// Writes all bytes; false when the device takes fewer (or fails).
bool WriteAll(QIODevice& device, std::string_view bytes);

// Opens `path` for writing through a QSaveFile, lets `write` fill it and
// commits. `write` returns false to abandon the file. Returns true only when
// the open, every write and the commit succeeded; otherwise *error is set to
// a text naming the file and the reason.
// When the folder refuses the temporary file (no right to create files
// there) but the file itself may be written, the file is written in place:
// a failure then can leave it incomplete, and is reported all the same.
bool SafeSave(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error = nullptr);

// SafeSave of a finished byte string.
bool SafeSaveBytes(const QString& path, std::string_view bytes, QString* error = nullptr);

// Makes a write past the file-size limit (ulimit -f) fail with an error the
// writer reports, instead of ending the process by SIGXFSZ. Both programs
// call it once at start-up.
void IgnoreFileSizeLimitSignal();

} // namespace plat
