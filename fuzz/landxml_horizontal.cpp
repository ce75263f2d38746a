// The LandXML import of the horizontal alignment page, and the rows and plan
// the page makes of what it read.
#include "FuzzInput.h"
#include "PageRows.h"

#include "design/HorizonLandXmlImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const design::HorizonLandXmlResult read = design::ReadHorizonLandXml(fuzz::Bytes(data, size), 100);
    // A file that is not read whole (not well-formed XML, or refused before
    // it is read) gives nothing at all.
    FUZZ_CHECK(read.ok || (read.alignments.empty() && !read.error.isEmpty()));
    FUZZ_CHECK(read.alignments.size() <= 100);
    FUZZ_CHECK(read.refusedElements.named.size() <= design::LeftOutElements::kNamed);
    for (const common::Block& alignment : read.alignments)
        fuzz::ShowHorizonEntry(alignment);
    return 0;
}
