#include "design/AlignmentImport.h"

#include "common/RoadFile.h"

#include <algorithm>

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

AlignmentImport ReadRoadFileImport(const QString& path, int slotCount, common::BlockFileKind pageKind)
{
    std::string bytes;
    const common::BlockViewResult read = common::RoadFile::ReadFileViews(path, bytes, slotCount);
    if (!read.ok)
        return MakeAlignmentImport(false, read.error, {}, 0);
    const auto isPageRecord = pageKind == common::BlockFileKind::Alignment ? &common::IsAlignmentRecord
                                                                           : &common::IsProfileRecord;
    AlignmentImport result;
    result.otherKind = OtherKindOfBytes(bytes, pageKind, !read.records.empty(),
        std::any_of(read.records.begin(), read.records.end(), isPageRecord));
    if (result.otherKind.refused)
        return result;
    result.alignments.reserve(read.blocks.size());
    for (const common::BlockView& view : read.blocks) {
        const auto records = read.Records(view);
        result.alignments.push_back({ std::string(view.name), { records.begin(), records.end() } });
    }
    result.droppedAlignments = read.droppedBlocks;
    result.notRead = read.notRead;
    return result;
}

} // namespace design
