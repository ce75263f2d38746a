// What Kestrion receives from the instrument in download mode, as its poll
// timer handles it: each read of the port (the input cut at NUL bytes, as a
// read stops there) arrives in chunks of at most kMaxChunkBytes, is decoded
// in framed and in plain mode and taken into the collected text a line at a
// time, each line searched for the firmware answer, the download header and
// the end markers. At the end the collected text is laid out for export with the
// header's type, as Export does.
#include "FuzzInput.h"

#include "exchange/DataTypeCode.h"
#include "exchange/DownloadProtocol.h"
#include "exchange/ExportData.h"
#include "exchange/RecordFrame.h"

namespace {

void Receive(std::string_view bytes, bool plainMode)
{
    std::string dataText;
    int downloadType = 0;
    std::string downloadName;
    kes::ReceiveCursor cursor; // what earlier chunks left to look at, as the poll keeps it
    bool afterCr = false; // a plain chunk ended in CR
    kes::PendingLines pending; // a chunk's lines, taken one at a time
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        for (std::size_t at = start; at < end; at += kes::kMaxChunkBytes) {
            const std::string_view chunk = bytes.substr(at, std::min(kes::kMaxChunkBytes, end - at));
            pending.Append(kes::DecodeChunk(chunk, plainMode, afterCr));
            while (!pending.empty()) {
                const kes::ReceiveResult r = kes::TakeNextLines(dataText, cursor, pending);
                if (r.header) {
                    downloadType = r.downloadType;
                    downloadName = r.downloadName;
                    kes::DataTypeCaption(downloadType);
                }
            }
        }
        start = end + 1;
    }
    kes::BuildExport(downloadType, dataText, downloadName);
    kes::ExportExtension(downloadType);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::Bytes(data, size);
    Receive(bytes, false);
    Receive(bytes, true);
    return 0;
}
