// Paths that name no regular file, for the readers' refusal tests: a device
// that never ends, a FIFO nobody writes to, a folder.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pagetest {

class NonRegularPaths {
public:
    NonRegularPaths();
    // "/dev/zero", a FIFO and a folder, all inside or beside `dir`.
    const QStringList& paths() const { return m_paths; }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

} // namespace pagetest
