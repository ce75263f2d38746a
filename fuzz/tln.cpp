// The cross-section file (.TLN): the CrossSectionFile container, then every
// section as the cross-section page lists and draws it and as the compute
// page builds its design outline.
#include "FuzzInput.h"

#include "common/CrossSectionFile.h"
#include "compute/DesignPolyline.h"
#include "design/ElementRecord.h"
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
    const common::BlockReadResult read = common::CrossSectionFile::Read(fuzz::Bytes(data, size));
    FUZZ_CHECK(read.blocks.size() <= static_cast<std::size_t>(common::CrossSectionFile::kSlotCount));

    for (const common::Block& block : read.blocks) {
        std::vector<design::ElementCells> rows;
        for (const std::string& record : block.records) {
            design::ElementCells cells;
            if (design::CellsFromRecord(record, cells))
                rows.push_back(cells);
        }
        design::BuildSectionPoints(rows);

        std::vector<double> x, y;
        compute::BuildDesignPolyline(block.records, x, y);
        FUZZ_CHECK(x.size() == y.size());
    }
    common::CrossSectionFile::Format(read.blocks);
    return 0;
}
