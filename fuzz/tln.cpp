// The cross-section file (.TLN): the CrossSectionFile container, then every
// section as the cross-section page lists and draws it and as the compute
// page builds its design outline.
#include "FuzzInput.h"
#include "PageRows.h"
#include "ReadBack.h"

#include "common/CrossSectionFile.h"
#include "compute/DesignPolyline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    const common::BlockReadResult read = common::CrossSectionFile::Read(bytes);
    FUZZ_CHECK(read.blocks.size() <= static_cast<std::size_t>(common::CrossSectionFile::kSlotCount));

    for (const common::Block& block : read.blocks) {
        fuzz::ShowSectionEntry(block);

        std::vector<double> x, y;
        compute::BuildDesignPolyline(block.records, x, y);
        FUZZ_CHECK(x.size() == y.size());
    }
    // What was read is written so that it reads back the same, with nothing
    // left out and no early stop.
    const common::BlockReadResult back
        = common::CrossSectionFile::Read(common::CrossSectionFile::Format(read.blocks));
    fuzz::CheckReadsBack(read.blocks, back);
    FUZZ_CHECK(back.notRead.stopLine == 0); // no "EndRoad" here: nothing stops it
    return 0;
}
