// The number parsers the readers and pages use on texts from files and
// fields: each line of the input read as every kind of number, and the texts
// made from what was read.
#include "FuzzInput.h"

#include "common/Angles.h"
#include "common/InfiniteRadius.h"
#include "compute/DesignPolyline.h"
#include "compute/MeasurementFile.h"
#include "compute/SectionAdjust.h"
#include "design/HorizonRecord.h"
#include "design/ImportNumbers.h"
#include "design/NumberText.h"
#include "design/VerticalRecord.h"
#include "platform/Numbers.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const std::string& text : fuzz::Lines(fuzz::Bytes(data, size))) {
        bool ok = false;
        const double value = plat::ParseLeadingDouble(text, &ok);
        FUZZ_CHECK(std::isfinite(value));
        FUZZ_CHECK(ok || value == 0);
        plat::ParseLeadingInt(text, &ok);
        plat::FormatDouble15(value);
        FUZZ_CHECK(std::isfinite(design::LeadingNumber(text)));

        design::TrimNumberText(text);
        design::ChainageKey(text);
        design::IsStorableRadiusText(text);
        common::RadiusDisplayToText(common::RadiusTextToDisplay(text));
        common::RadianToDms(common::DmsToRadian(value));
        compute::FormatChainage(value);
        compute::HeaderChainageField(text, value);
        double bottom = 0;
        compute::ParseBottomHeight(text, bottom);

        compute::ParseDesignElement(text);
        std::vector<std::string> fields;
        if (design::SplitProfileRecord(text, fields))
            design::IsStorablePoint(design::ProfilePointOfCells(fields));
    }
    return 0;
}
