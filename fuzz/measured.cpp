// The measured section files of the compute page (.obs, .txt): the blocks
// read into the model, then every section made the current one, as choosing
// it in the page does.
#include "FuzzInput.h"

#include "compute/ComputeModel.h"
#include "compute/MeasurementFile.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto model = std::make_unique<compute::ComputeModel>();
    compute::MeasurementImport import;
    compute::BeginMeasurementImport(*model);
    compute::ReadMeasurementBytes(fuzz::Bytes(data, size), *model, import);
    FUZZ_CHECK(model->MeasuredCount >= 0 && model->MeasuredCount <= compute::ComputeModel::kSectionSlots);

    for (int section = 0; section < model->MeasuredCount; ++section) {
        FUZZ_CHECK(
            model->MeasuredRows[section].size() <= static_cast<std::size_t>(compute::kMaxSectionPoints));
        compute::LoadMeasuredSection(*model, section);
        FUZZ_CHECK(model->MeasuredX.size() == model->PointRows.size());
        compute::FormatMeasurementFile(*model);
    }
    return 0;
}
