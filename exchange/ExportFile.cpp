/*
 * Hands an export save to plat::SafeSaveBytes, converting the path and any failure reason between
 * std::string and local-8-bit QString.
 */
#include "exchange/ExportFile.h"

#include "platform/SafeSave.h"

namespace kes {

bool SaveExportFile(const std::string& path, const std::string& bytes, std::string* error)
{
    QString reason;
    if (plat::SafeSaveBytes(QString::fromLocal8Bit(path.c_str()), bytes, &reason))
        return true;
    if (error)
        *error = reason.toLocal8Bit().toStdString();
    return false;
}

} // namespace kes
