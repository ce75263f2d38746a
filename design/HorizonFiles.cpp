/*
 * Chooses how an alignment import file is read and writes the .HLN export. ReadHorizonImport first
 * refuses a file named as another page's kind, then picks the reader by the dialog's filter index.
 * Export names get ".HLN" through WithExportExtension and are written by RoadFile.
 */
#include "design/HorizonFiles.h"

#include "common/RoadFile.h"
#include "design/ExportExtension.h"
#include "design/HorizonLandXmlImport.h"

#include "platform/TextBytes.h"

namespace design {

HorizonImport ReadHorizonImport(const QString& path, int filterIndex, int slotCount)
{
    // A file of another page's kind is refused by its name whatever the filter.
    if (const OtherKind other = OtherKindOfName(plat::FromDisplay(path), common::BlockFileKind::Alignment);
        other.refused) {
        AlignmentImport refused;
        refused.otherKind = other;
        return refused;
    }
    if (filterIndex == 1)
        return ReadRoadFileImport(path, slotCount, common::BlockFileKind::Alignment);
    // The LandXML result is put into the common import shape, the same one the RoadFile branch
    // returns.
    HorizonLandXmlResult read = ReadHorizonLandXmlFile(path, slotCount);
    HorizonImport imported
        = MakeAlignmentImport(read.ok, read.error, std::move(read.alignments), read.droppedAlignments);
    // The left-out elements are carried over only when the read succeeded.
    if (read.ok)
        imported.refusedElements = std::move(read.refusedElements);
    return imported;
}

std::string HlnExportPath(const std::string& chosen) { return WithExportExtension(chosen, ".HLN"); }

bool SaveHorizonFile(const QString& path, const std::vector<common::Block>& alignments, QString* error)
{
    return common::RoadFile::WriteFile(path, alignments, error);
}

} // namespace design
