// The LandXML import of the vertical alignment page, and the picture the page
// draws of what it read.
#include "FuzzInput.h"

#include "design/VerticalLandXmlImport.h"
#include "design/VerticalProfile.h"
#include "design/VerticalRecord.h"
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
    const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(fuzz::Bytes(data, size), 100);
    FUZZ_CHECK(read.ok);
    FUZZ_CHECK(read.profiles.size() <= 100);
    for (const common::Block& profile : read.profiles) {
        std::vector<design::ProfilePoint> points;
        for (const std::string& record : profile.records) {
            std::vector<std::string> fields;
            if (design::SplitProfileRecord(record, fields))
                points.push_back(design::ProfilePointOfCells(fields));
        }
        design::BuildProfilePicture(points, 0, 0, 640, 480);
    }
    return 0;
}
