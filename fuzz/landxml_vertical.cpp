// The LandXML import of the vertical alignment page, and the picture the page
// draws of what it read.
#include "FuzzInput.h"
#include "PageRows.h"

#include "design/VerticalLandXmlImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(fuzz::Bytes(data, size), 100);
    // A file that is not read whole (not well-formed XML, or refused before
    // it is read) gives nothing at all.
    FUZZ_CHECK(read.ok || (read.profiles.empty() && !read.error.isEmpty()));
    FUZZ_CHECK(read.profiles.size() <= 100);
    FUZZ_CHECK(read.refusedElements.named.size() <= design::LeftOutElements::kNamed);
    for (const common::Block& profile : read.profiles)
        fuzz::ShowVerticalEntry(profile);
    return 0;
}
