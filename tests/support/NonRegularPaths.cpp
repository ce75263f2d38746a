/*
 * Creates a FIFO and a folder inside the temporary directory and lists them with /dev/zero; the
 * directory removes both when it goes.
 */
#include "NonRegularPaths.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace pagetest {

NonRegularPaths::NonRegularPaths()
{
    const QString fifo = m_dir.filePath("pipe.TLN");
    const QString folder = m_dir.filePath("folder.TLN");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    QDir().mkdir(folder);
    m_paths = { QStringLiteral("/dev/zero"), fifo, folder };
}

} // namespace pagetest
