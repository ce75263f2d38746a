// The LandXML import of the cross-section page, and the rows and outline the
// page makes of what it read.
#include "FuzzInput.h"

#include "design/ElementRecord.h"
#include "design/SectionLandXmlImport.h"
#include "design/SectionPolyline.h"
#include "platform/Numbers.h"
#include "res/Registry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plat::InitApplicationLocale();
    res::RegisterResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const design::SectionLandXmlResult read = design::ReadSectionLandXml(fuzz::Bytes(data, size), 1000);
    FUZZ_CHECK(read.ok);
    FUZZ_CHECK(read.sections.size() <= 1000);
    for (const common::Block& section : read.sections) {
        std::vector<design::ElementCells> rows;
        for (const std::string& record : section.records) {
            design::ElementCells cells;
            if (design::CellsFromRecord(record, cells))
                rows.push_back(cells);
        }
        design::BuildSectionPoints(rows);
    }
    return 0;
}
