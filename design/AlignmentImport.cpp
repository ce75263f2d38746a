#include "design/AlignmentImport.h"

#include "common/RoadFile.h"

namespace design {

AlignmentImport MakeAlignmentImport(
    bool ok, const QString& error, std::vector<common::Block> alignments, int droppedAlignments)
{
    AlignmentImport result;
    result.ok = ok;
    result.error = error;
    if (ok) {
        result.alignments = std::move(alignments);
        result.droppedAlignments = droppedAlignments;
    }
    return result;
}

AlignmentImport ReadRoadFileImport(const QString& path, int slotCount)
{
    common::BlockReadResult read = common::RoadFile::ReadFile(path, slotCount);
    AlignmentImport result
        = MakeAlignmentImport(read.ok, read.error, std::move(read.blocks), read.droppedBlocks);
    if (result.ok)
        result.notRead = read.notRead;
    return result;
}

} // namespace design
