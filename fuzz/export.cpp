// Kestrion's export of received data: the collected text laid out for every
// data type the tool knows (and one it does not), and the chosen path's base.
#include "FuzzInput.h"

#include "exchange/DataTypeCode.h"
#include "exchange/ExportData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::Bytes(data, size));
    // The header's name is the first line of the input, the data the rest.
    const std::size_t lf = text.find('\n');
    const std::string name = lf == std::string::npos ? std::string() : text.substr(0, lf);
    for (int type : { kes::kTypeFixedPoint, kes::kTypeHorizontal, kes::kTypeVertical, kes::kTypeCrossSection,
             kes::kTypeSectionSurvey, kes::kTypePavriqueStakeout, kes::kTypeZendrellDesign,
             kes::kTypeUnknown }) {
        const kes::ExportContent whole = kes::BuildExport(type, text, "");
        const kes::ExportContent named = kes::BuildExport(type, text, name);
        FUZZ_CHECK(whole.ok || whole.bytes.empty());
        FUZZ_CHECK(named.ok || named.bytes.empty());
    }
    kes::ExportBasePath(text);
    return 0;
}
