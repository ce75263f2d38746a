/*
 * Turns a reader's outcome into an AlignmentImport for an alignment or profile page.
 * MakeAlignmentImport keeps the alignments and the dropped count only on success, and the error
 * either way. ReadRoadFileImport reads the file's records as views into one shared byte buffer. It
 * refuses a file whose records are of the other page's kind, and otherwise hands the views,
 * together with ownership of the buffer, to the result.
 */
#include "design/AlignmentImport.h"

#include "common/RoadFile.h"

#include <algorithm>
#include <memory>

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
    auto shared = std::make_shared<SharedRecords>();
    common::BlockViewResult read = common::RoadFile::ReadFileViews(path, shared->bytes, slotCount);
    if (!read.ok)
        return MakeAlignmentImport(false, read.error, {}, 0);
    // Picks the record test for the page: IsAlignmentRecord for an Alignment page, IsProfileRecord
    // for any other kind.
    const auto isPageRecord = pageKind == common::BlockFileKind::Alignment ? &common::IsAlignmentRecord
                                                                           : &common::IsProfileRecord;
    AlignmentImport result;
    result.otherKind = OtherKindOfBytes(shared->bytes, pageKind, !read.records.empty(),
        std::any_of(read.records.begin(), read.records.end(), isPageRecord));
    // A refused file returns here, before any alignment, dropped count or unread line is set.
    if (result.otherKind.refused)
        return result;
    result.droppedAlignments = read.droppedBlocks;
    result.notRead = read.notRead;
    // The page shares the file's bytes: no record is copied.
    result.alignments = ImportedEntries(std::move(shared), std::move(read));
    return result;
}

} // namespace design
