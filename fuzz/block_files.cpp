// The alignment files (.HLN, .VLN): the RoadFile container from bytes and from
// a device, then every record as the horizontal and the vertical page read it
// into rows and draw it.
#include "FuzzInput.h"
#include "PageRows.h"
#include "ReadBack.h"

#include "common/RoadFile.h"

#include <QBuffer>
#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    const common::BlockReadResult read = common::RoadFile::Read(bytes);

    QByteArray array(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer device(&array);
    device.open(QIODevice::ReadOnly);
    const common::BlockReadResult fromDevice = common::RoadFile::Read(device, 3);
    FUZZ_CHECK(fromDevice.blocks.size() <= 3);
    FUZZ_CHECK(read.blocks.size() <= static_cast<std::size_t>(common::RoadFile::kSlotCount));

    for (const common::Block& block : read.blocks) {
        fuzz::ShowHorizonEntry(block);
        fuzz::ShowVerticalEntry(block);
    }
    // What was read is written so that it reads back the same, with nothing
    // left out and no early stop; the views hold what the copies hold.
    const common::BlockReadResult back = common::RoadFile::Read(common::RoadFile::Format(read.blocks));
    fuzz::CheckReadsBack(read.blocks, back);
    FUZZ_CHECK(common::ToBlocks(common::RoadFile::ReadViews(bytes)).blocks == read.blocks);
    return 0;
}
