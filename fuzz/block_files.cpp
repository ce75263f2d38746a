// The alignment files (.HLN, .VLN): the RoadFile container from bytes and from
// a device, then every record as the horizontal and the vertical page read it
// into rows and draw it.
#include "FuzzInput.h"

#include "common/RoadFile.h"
#include "design/HorizonPlan.h"
#include "design/HorizonRecord.h"
#include "design/VerticalProfile.h"
#include "design/VerticalRecord.h"
#include "platform/Numbers.h"
#include "res/Registry.h"

#include <QBuffer>
#include <QByteArray>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plat::InitApplicationLocale();
    res::RegisterResources();
    return 0;
}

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
        std::vector<std::vector<std::string>> rows;
        std::vector<design::ProfilePoint> points;
        for (const std::string& record : block.records) {
            std::vector<std::string> cells;
            if (design::HorizonCellsFromRecord(record, cells))
                rows.push_back(cells);
            std::vector<std::string> fields;
            if (design::SplitProfileRecord(record, fields))
                points.push_back(design::ProfilePointOfCells(fields));
        }
        design::BuildPlanPoints(rows);
        design::BuildProfilePicture(points, 0, 0, 640, 480);
    }
    common::RoadFile::Format(read.blocks);
    return 0;
}
