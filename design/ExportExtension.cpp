/*
 * Appends an export extension to a chosen file name unless the name already ends in exactly that
 * extension.
 */
#include "design/ExportExtension.h"

namespace design {

std::string WithExportExtension(const std::string& chosen, std::string_view ext)
{
    const bool hasExt
        = chosen.size() >= ext.size() && std::string_view(chosen).substr(chosen.size() - ext.size()) == ext;
    return hasExt ? chosen : chosen + std::string(ext);
}

} // namespace design
