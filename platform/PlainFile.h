// Which paths the readers may open.
#pragma once

#include <QString>

namespace plat {

// True when `path` names a regular file (a symbolic link counts as what it
// points to). Devices, FIFOs, sockets and folders are refused before anything
// opens them: a FIFO blocks in open, and a device such as /dev/zero is read
// without end. Missing paths give false.
bool IsPlainFile(const QString& path);

} // namespace plat
