#include "platform/SafeSave.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <csignal>

namespace plat {

bool WriteAll(QIODevice& device, std::string_view bytes)
{
    while (!bytes.empty()) {
        const qint64 n = device.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SafeSave(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error)
{
    const auto fail = [&](const char* what, const QString& reason) {
        if (error)
            *error = QString::fromLatin1(what).arg(path, reason);
        return false;
    };
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered, so a write that fails (a full disk, the file-size limit)
    // fails at once with its reason; a buffered save file reports a failed
    // last flush only as an unknown error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(QFileInfo::exists(path) ? "Cannot write file %1: %2" : "Cannot create file %1: %2",
            file.errorString());
    if (!write(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail("Cannot write file %1: %2", reason);
    }
    if (!file.commit())
        return fail("Cannot write file %1: %2", file.errorString());
    return true;
}

bool SafeSaveBytes(const QString& path, std::string_view bytes, QString* error)
{
    return SafeSave(
        path, [bytes](QIODevice& device) { return WriteAll(device, bytes); }, error);
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace plat
