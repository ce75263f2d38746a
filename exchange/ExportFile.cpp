#include "exchange/ExportFile.h"

#include <QSaveFile>

namespace kes {

bool WriteAllBytes(QIODevice& device, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SaveExportFile(const std::string& path, const std::string& bytes, std::string* error)
{
    const auto fail = [&](const char* what, const QString& reason) {
        if (error)
            *error = std::string(what) + path + ": " + reason.toLocal8Bit().toStdString();
        return false;
    };
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return fail("Cannot create file ", file.errorString());
    // The commit does not report a failed last flush (a full disk), so the
    // flush is checked here, where the file can still be abandoned.
    if (!WriteAllBytes(file, bytes) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail("Cannot write file ", reason);
    }
    if (!file.commit())
        return fail("Cannot write file ", file.errorString());
    return true;
}

} // namespace kes
