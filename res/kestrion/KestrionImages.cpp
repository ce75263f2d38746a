#include "res/kestrion/KestrionImages.h"

#include <QFile>

namespace kres {

QIcon LoadIcon(int id)
{
    const QString path = QStringLiteral(":/kestrion/icon_%1.png").arg(id);
    // QIcon of a missing file is not null; only a real picture counts.
    if (!QFile::exists(path))
        return QIcon();
    return QIcon(path);
}

} // namespace kres
