// The LandXML import of the cross-section page, and the rows and outline the
// page makes of what it read.
#include "FuzzInput.h"
#include "PageRows.h"

#include "design/SectionLandXmlImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const design::SectionLandXmlResult read = design::ReadSectionLandXml(fuzz::Bytes(data, size), 1000);
    // A file that is not read whole (not well-formed XML, or refused before
    // it is read) gives nothing at all.
    FUZZ_CHECK(read.ok || (read.sections.empty() && !read.error.isEmpty()));
    FUZZ_CHECK(read.sections.size() <= 1000);
    FUZZ_CHECK(read.skippedElements.named.size() <= design::LeftOutElements::kNamed);
    for (const common::Block& section : read.sections)
        fuzz::ShowSectionEntry(section);
    return 0;
}
