#include "design/SectionFiles.h"

#include "common/CrossSectionFile.h"
#include "design/ExportExtension.h"
#include "design/SectionDxfImport.h"
#include "design/SectionLandXmlImport.h"
#include "platform/SafeSave.h"

namespace design {

SectionFileKind SectionFileKindOfFilter(int filterIndex)
{
    if (filterIndex == 1)
        return SectionFileKind::Tln;
    if (filterIndex == 2)
        return SectionFileKind::Dxf;
    return SectionFileKind::LandXml;
}

SectionImport ReadSectionImport(const QString& path, SectionFileKind kind, int slotCount)
{
    SectionImport result;
    switch (kind) {
    case SectionFileKind::Tln: {
        common::BlockReadResult read = common::CrossSectionFile::ReadFile(path, slotCount);
        result.ok = read.ok;
        result.error = read.error;
        result.sections = std::move(read.blocks);
        result.droppedSections = read.droppedBlocks;
        result.notRead = read.notRead;
        break;
    }
    case SectionFileKind::Dxf: {
        SectionDxfResult read = ReadSectionDxfFile(path);
        result.ok = read.ok;
        result.error = read.error;
        if (!read.records.empty() && slotCount > 0) {
            result.sections.push_back({ kDxfSectionName, std::move(read.records) });
            if (!read.clockwise)
                result.notClockwise.push_back(kDxfSectionName);
        }
        result.unjoinedElements = read.unjoined;
        result.outlineOpen = read.open && !result.sections.empty();
        break;
    }
    case SectionFileKind::LandXml: {
        SectionLandXmlResult read = ReadSectionLandXmlFile(path, slotCount);
        result.ok = read.ok;
        result.error = read.error;
        result.sections = std::move(read.sections);
        result.droppedSections = read.droppedSections;
        result.notClockwise = std::move(read.notClockwise);
        result.unreadElements = std::move(read.skippedElements);
        break;
    }
    }
    if (!result.ok) {
        // A file that failed part-way is not imported at all.
        result.sections.clear();
        result.droppedSections = 0;
        result.notRead = {};
        result.unjoinedElements = 0;
        result.outlineOpen = false;
        result.notClockwise.clear();
        result.unreadElements = {};
    }
    return result;
}

std::string TlnExportPath(const std::string& chosen) { return WithExportExtension(chosen, ".TLN"); }

bool SaveSectionFile(const QString& path, const std::vector<common::Block>& sections, QString* error)
{
    const std::string bytes = common::CrossSectionFile::Format(sections);
    return plat::SafeSaveBytes(path, bytes, error);
}

} // namespace design
