#include "design/SectionFiles.h"

#include "common/CrossSectionFile.h"
#include "design/ExportExtension.h"
#include "design/SectionDxfImport.h"
#include "design/SectionLandXmlImport.h"
#include "platform/SafeSave.h"
#include "platform/TextBytes.h"

#include <algorithm>
#include <memory>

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
    // A file of another page's kind is refused by its name whatever the filter.
    result.otherKind = OtherKindOfName(plat::FromDisplay(path), common::BlockFileKind::Section);
    if (result.otherKind.refused)
        return result;
    switch (kind) {
    case SectionFileKind::Tln: {
        auto shared = std::make_shared<SharedRecords>();
        common::BlockViewResult read
            = common::CrossSectionFile::ReadElementFileViews(path, shared->bytes, slotCount);
        result.ok = read.ok;
        result.error = read.error;
        if (!read.ok)
            break;
        result.otherKind = OtherKindOfBytes(shared->bytes, common::BlockFileKind::Section,
            !read.records.empty() || read.notRead.skippedRecords > 0, !read.records.empty());
        if (result.otherKind.refused)
            return result;
        result.droppedSections = read.droppedBlocks;
        result.notRead = read.notRead;
        // The page shares the file's bytes: no record is copied.
        result.sections = ImportedEntries(std::move(shared), std::move(read));
        break;
    }
    case SectionFileKind::Dxf: {
        SectionDxfResult read = ReadSectionDxfFile(path);
        result.ok = read.ok;
        result.error = read.error;
        result.unjoinedElements = read.unjoined;
        // The page holds no outline but the drawing's: elements left over
        // (a stray line, a second outline) or an arc turning against the
        // outline, which a record can only hold mirrored, refuse the section.
        if (read.records.empty() || slotCount <= 0 || read.unjoined > 0)
            break;
        if (!read.clockwise) {
            result.notClockwise.push_back(kDxfSectionName);
            break;
        }
        result.sections = std::vector<common::Block> { { kDxfSectionName, std::move(read.records) } };
        result.outlineOpen = read.open;
        break;
    }
    case SectionFileKind::LandXml: {
        SectionLandXmlResult read = ReadSectionLandXmlFile(path, slotCount);
        result.ok = read.ok;
        result.error = read.error;
        result.droppedSections = read.droppedSections;
        result.notClockwise = std::move(read.notClockwise);
        // A section whose arc turns against its outline could only be held
        // mirrored: it is left out (and named), as a drawing's is refused.
        std::vector<common::Block> kept;
        for (common::Block& section : read.sections)
            if (std::find(result.notClockwise.begin(), result.notClockwise.end(), section.name)
                == result.notClockwise.end())
                kept.push_back(std::move(section));
        result.sections = ImportedEntries(std::move(kept));
        result.unreadElements = std::move(read.skippedElements);
        break;
    }
    }
    if (!result.ok) {
        // A file that failed part-way is not imported at all.
        result.sections = {};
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
