#include "platform/SafeSave.h"

#include <QIODevice>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString());
        return false;
    }
    // The save file buffers, and its commit does not report a failure of the
    // last flush (a full disk), so flush here where a failure still abandons
    // the file.
    if (!write(file) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("Cannot write file %1: %2").arg(path, reason);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool SafeSaveBytes(const QString& path, std::string_view bytes, QString* error)
{
    return SafeSave(
        path, [bytes](QIODevice& device) { return WriteAll(device, bytes); }, error);
}

} // namespace plat
