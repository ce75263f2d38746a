// The receiving side of the link in download mode, without any window:
// reading one tick's chunk from the port, and acting on the collected text
// (firmware answer, download header, end markers). The dialog runs these on
// its poll timer and shows what they report.
#pragma once

#include <string>

namespace plat {
class SerialPort;
}

namespace kes {

// What the tool sends right after the port opened.
inline constexpr char kFirmwareQuery[] = "GET/I/WI591\r\n";
// Firmware values below this are refused.
inline constexpr int kMinFirmwareVersion = 11200;
// A tick reads at most this many bytes.
inline constexpr std::size_t kMaxChunkBytes = 1023;
// The status log is emptied once it grew longer than this.
inline constexpr std::size_t kMaxStatusLogChars = 5120;

// One tick's bytes: at most kMaxChunkBytes of what the port has queued, cut
// at the first NUL byte (the rest of that read is dropped). False when the
// port is closed, nothing is queued or the read failed; `chunk` is then "".
bool ReadQueuedChunk(plat::SerialPort& port, std::string& chunk);

// The firmware value of an answer: `text` holds "*591.." and its first "0 "
// at `zeroBlank`; the value is the integer (atoi-like) read from the last
// zeroBlank - 6 characters of `text`; 0 when that count is not positive or
// no digits follow.
int ParseFirmwareValue(const std::string& text, std::size_t zeroBlank);

struct ReceiveResult {
    bool firmwareAnswer = false; // an answer was found (and removed)
    int firmwareValue = 0;
    bool firmwareRefused = false; // its value was below kMinFirmwareVersion
    bool header = false; // a download header started a new download
    int downloadType = 0; // its data type code
    std::string downloadName; // its file name (to the line end, or all that came)
    bool finished = false; // an end marker was found and cut off
};

// Acts on the collected text after a chunk was appended, in this order:
// firmware answer (the text is emptied), download header (the text becomes
// what follows the header line; "" when its line end has not come yet), end
// marker ("SENDFINISH", else "Download Finish": the text is cut before it).
ReceiveResult ProcessReceivedText(std::string& dataText);

// Appends "[hh:mm:ss]: text" CR LF to `log`. Returns the text to show in the
// status edit: the log with the new line; when that exceeds
// kMaxStatusLogChars the log itself is emptied (the shown text stays until
// the next line).
std::string AppendStatusLine(std::string& log, const std::string& text, int hour, int minute, int second);

} // namespace kes
