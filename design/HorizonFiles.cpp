#include "design/HorizonFiles.h"

#include "common/RoadFile.h"
#include "design/ExportExtension.h"
#include "design/HorizonLandXmlImport.h"

namespace design {

HorizonImport ReadHorizonImport(const QString& path, int filterIndex, int slotCount)
{
    HorizonImport result;
    if (filterIndex == 1) {
        common::BlockReadResult read = common::RoadFile::ReadFile(path, slotCount);
        result.ok = read.ok;
        result.error = read.error;
        result.alignments = std::move(read.blocks);
        result.droppedAlignments = read.droppedBlocks;
    } else {
        HorizonLandXmlResult read = ReadHorizonLandXmlFile(path, slotCount);
        result.ok = read.ok;
        result.error = read.error;
        result.alignments = std::move(read.alignments);
        result.droppedAlignments = read.droppedAlignments;
    }
    if (!result.ok) {
        // A file that failed part-way is not imported at all.
        result.alignments.clear();
        result.droppedAlignments = 0;
    }
    return result;
}

std::string HlnExportPath(const std::string& chosen) { return WithExportExtension(chosen, ".HLN"); }

bool SaveHorizonFile(const QString& path, const std::vector<common::Block>& alignments, QString* error)
{
    return common::RoadFile::WriteFile(path, alignments, error);
}

} // namespace design
