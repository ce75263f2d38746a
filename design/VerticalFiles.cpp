#include "design/VerticalFiles.h"

#include "common/RoadFile.h"
#include "design/ExportExtension.h"
#include "design/VerticalLandXmlImport.h"

namespace design {

VerticalImport ReadVerticalImport(const QString& path, int filterIndex, int slotCount)
{
    VerticalImport result;
    if (filterIndex == 1) {
        common::BlockReadResult read = common::RoadFile::ReadFile(path, slotCount);
        result = { read.ok, read.error, std::move(read.blocks), read.droppedBlocks };
    } else {
        VerticalLandXmlResult read = ReadVerticalLandXmlFile(path, slotCount);
        result = { read.ok, read.error, std::move(read.profiles), read.droppedProfiles };
    }
    // A file that failed part-way is not imported at all.
    if (!result.ok)
        result = { false, result.error, {}, 0 };
    return result;
}

std::string VlnExportPath(const std::string& chosen) { return WithExportExtension(chosen, ".VLN"); }

} // namespace design
