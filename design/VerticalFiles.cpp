#include "design/VerticalFiles.h"

#include "design/ExportExtension.h"
#include "design/VerticalLandXmlImport.h"

namespace design {

VerticalImport ReadVerticalImport(const QString& path, int filterIndex, int slotCount)
{
    if (filterIndex == 1)
        return ReadRoadFileImport(path, slotCount);
    VerticalLandXmlResult read = ReadVerticalLandXmlFile(path, slotCount);
    VerticalImport imported
        = MakeAlignmentImport(read.ok, read.error, std::move(read.profiles), read.droppedProfiles);
    if (read.ok)
        imported.refusedElements = std::move(read.refusedElements);
    return imported;
}

std::string VlnExportPath(const std::string& chosen) { return WithExportExtension(chosen, ".VLN"); }

} // namespace design
