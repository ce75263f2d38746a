// The DXF import of the cross-section page: the group pairs and the outline
// made of the drawing's lines, arcs and polylines.
#include "FuzzInput.h"

#include "design/DxfPairs.h"
#include "design/SectionDxfImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::Bytes(data, size);
    design::DxfPairReader pairs(text);
    int code = 0;
    std::string_view value;
    while (pairs.Next(code, value)) {
        std::int64_t min = 0, max = 0, v = 0;
        if (design::DxfIntegerRange(code, min, max) && design::ReadDxfInteger(value, min, max, v))
            FUZZ_CHECK(v >= min && v <= max);
    }
    const design::SectionDxfResult result = design::ReadSectionDxf(text);
    FUZZ_CHECK(result.ok);
    FUZZ_CHECK((result.found == 0) == result.records.empty());
    // Exact repeats are read once, and every element found is either joined
    // or counted as left over.
    FUZZ_CHECK(result.records.size()
        == static_cast<std::size_t>(result.found - result.unjoined) + (result.unjoined > 0));
    // An open outline is one whose elements all joined.
    FUZZ_CHECK(!result.open || (result.unjoined == 0 && !result.records.empty()));
    return 0;
}
