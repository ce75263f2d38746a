// The DXF import of the cross-section page: the group pairs and the outline
// made of the drawing's lines, arcs and polylines.
#include "FuzzInput.h"

#include "design/DxfPairs.h"
#include "design/SectionDxfImport.h"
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
    const std::string_view text = fuzz::Bytes(data, size);
    design::ReadDxfPairs(text);
    const design::SectionDxfResult result = design::ReadSectionDxf(text);
    FUZZ_CHECK(result.ok);
    FUZZ_CHECK(result.found.empty() == result.records.empty());
    return 0;
}
