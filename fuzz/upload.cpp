// Loading a file for upload in Kestrion: the file's bytes laid out for each
// data type an extension can choose, then the lines an upload would send.
// Whatever the bytes, a load holds at most a small multiple of them, and a
// refused load holds nothing.
#include "FuzzInput.h"

#include "exchange/DataTypeCode.h"
#include "exchange/UploadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (int type : { kes::kTypeFixedPoint, kes::kTypeHorizontal, kes::kTypeVertical, kes::kTypeCrossSection,
             kes::kTypeHalveskFixedPoint, kes::kTypePavriqueStakeout, kes::kTypeZendrellDesign,
             kes::kTypeUnknown }) {
        const kes::UploadFile file = kes::LoadUploadBytes(type, bytes);
        FUZZ_CHECK(file.blockNames.size() == file.blockTexts.size());
        std::size_t held = file.text.size();
        for (std::size_t k = 0; k < file.blockNames.size(); ++k)
            held += file.blockNames[k].size() + file.blockTexts[k].size();
        FUZZ_CHECK(held <= kes::MaxLoadBytes(size));
        FUZZ_CHECK(!file.tooLarge || (held == 0 && file.blockNames.empty()));
        const kes::TextPieces lines = kes::BuildUploadLines(file.text);
        FUZZ_CHECK(!lines.empty() && lines.back() == "SENDFINISH");
        for (const std::string& block : file.blockTexts)
            kes::BuildUploadLines(block);
    }
    kes::UploadTypeForPath(std::string(bytes));
    return 0;
}
