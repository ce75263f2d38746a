// The text splitters every reader builds on: the record fields, Kestrion's
// pieces, the line cutter, block headers and the LandXML point text, over
// the whole input and over each of its lines.
#include "FuzzInput.h"

#include "common/BlockHeader.h"
#include "common/LineReader.h"
#include "common/TextSplit.h"
#include "common/XmlStream.h"
#include "exchange/SplitText.h"

namespace {

void SplitOne(std::string_view text)
{
    std::vector<std::string> fields;
    int commas = -1;
    common::SplitByComma(text, fields, commas);
    if (!text.empty()) {
        // Every comma separates two fields, so joining them gives the text back.
        FUZZ_CHECK(fields.size() == static_cast<std::size_t>(commas) + 1);
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i)
            joined += (i ? "," : "") + fields[i];
        FUZZ_CHECK(joined == text);
    }
    std::vector<std::string> record;
    common::SplitRecord(text, record);

    const std::string owned(text);
    for (char delimiter : { ',', '\n' })
        for (const std::string& piece : kes::SplitText(owned, delimiter))
            FUZZ_CHECK(!piece.empty());

    if (common::IsBlockHeader(text))
        common::BlockHeaderName(text);
    // A point's text: its first two values, never more than the text.
    FUZZ_CHECK(common::XmlPointText(text).size() <= text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    SplitOne(bytes);
    common::LineReader lines(bytes);
    std::string_view line;
    std::size_t total = 0;
    while (lines.Next(line)) {
        FUZZ_CHECK(line.data() >= bytes.data() && line.data() + line.size() <= bytes.data() + bytes.size());
        total += line.size();
        SplitOne(line);
    }
    FUZZ_CHECK(total <= bytes.size());
    return 0;
}
