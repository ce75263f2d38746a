// The LandXML import of the horizontal alignment page, and the rows and plan
// the page makes of what it read.
#include "FuzzInput.h"

#include "design/HorizonLandXmlImport.h"
#include "design/HorizonPlan.h"
#include "design/HorizonRecord.h"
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
    const design::HorizonLandXmlResult read = design::ReadHorizonLandXml(fuzz::Bytes(data, size), 100);
    FUZZ_CHECK(read.ok);
    FUZZ_CHECK(read.alignments.size() <= 100);
    for (const common::Block& alignment : read.alignments) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& record : alignment.records) {
            std::vector<std::string> cells;
            if (design::HorizonCellsFromRecord(record, cells))
                rows.push_back(cells);
        }
        design::BuildPlanPoints(rows);
    }
    return 0;
}
