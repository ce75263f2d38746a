#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace plat {

namespace {
    ShellOpenHook& hook()
    {
        static ShellOpenHook h;
        return h;
    }
} // namespace

bool ShellOpen(const std::string& path)
{
    if (hook())
        return hook()(path);
    const QString qpath = QString::fromLocal8Bit(path);
    const QFileInfo info(qpath);
    // Executables carry no extension here: a program is started, not handed
    // to a viewer.
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

ShellOpenHook SetShellOpenHook(ShellOpenHook h)
{
    ShellOpenHook previous = std::move(hook());
    hook() = std::move(h);
    return previous;
}

} // namespace plat
