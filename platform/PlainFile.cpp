#include "platform/PlainFile.h"

#include <QFile>
#include <sys/stat.h>

namespace plat {

bool IsPlainFile(const QString& path)
{
    // stat() follows links and never opens the file, so a FIFO cannot block.
    const QByteArray name = QFile::encodeName(path);
    struct stat info { };
    return !name.isEmpty() && ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace plat
