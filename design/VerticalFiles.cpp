/*
 * Picks the import reader for a vertical alignment file, and gives the .VLN export path.
 */
#include "design/VerticalFiles.h"

#include "design/ExportExtension.h"
#include "design/VerticalLandXmlImport.h"

#include "platform/TextBytes.h"

namespace design {

VerticalImport ReadVerticalImport(const QString& path, int filterIndex, int slotCount)
{
    // A file of another page's kind is refused by its name whatever the filter.
    if (const OtherKind other = OtherKindOfName(plat::FromDisplay(path), common::BlockFileKind::Profile);
        other.refused) {
        // The result carries nothing but the refusal, so the page can report the other kind.
        AlignmentImport refused;
        refused.otherKind = other;
        return refused;
    }
    if (filterIndex == 1)
        return ReadRoadFileImport(path, slotCount, common::BlockFileKind::Profile);
    VerticalLandXmlResult read = ReadVerticalLandXmlFile(path, slotCount);
    VerticalImport imported
        = MakeAlignmentImport(read.ok, read.error, std::move(read.profiles), read.droppedProfiles);
    // Refused elements are passed on only for a file that was read.
    if (read.ok)
        imported.refusedElements = std::move(read.refusedElements);
    return imported;
}

std::string VlnExportPath(const std::string& chosen) { return WithExportExtension(chosen, ".VLN"); }

} // namespace design
