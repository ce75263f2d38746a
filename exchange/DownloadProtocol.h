// The receiving side of the link in download mode, without any window:
// reading one tick's chunk from the port, and acting on the collected text
// (firmware answer, download header, end markers). The dialog runs these on
// its poll timer and shows what they report.
#pragma once

#include <string>
#include <string_view>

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
// A header's line ends within this many characters after "DOWNLOAD";
// further on, the word is taken as data. Far above any file name, so a long
// name is still a header, while a stray word in text that has no line ends
// (plain lines received in framed mode) holds back the end marker only
// for a while.
inline constexpr std::size_t kMaxHeaderLine = 1024;
// An answer's value field ends within this many characters after "*591..".
inline constexpr std::size_t kMaxFirmwareField = 32;
// The status log is emptied once it grew longer than this.
inline constexpr std::size_t kMaxStatusLogChars = 5120;

// One tick's bytes: at most kMaxChunkBytes of what the port has queued, cut
// at the first NUL byte (the rest of that read is dropped). False when the
// port is closed, nothing is queued or the read failed; `chunk` is then "".
bool ReadQueuedChunk(plat::SerialPort& port, std::string& chunk);

// The firmware value of an answer's value field (the text after "*591.."
// up to and including the "0 " that ends it): leading blanks, an optional
// sign, then digits up to the first other character; 0 when no digits.
int ParseFirmwareValue(std::string_view valueField);

// What an earlier call learnt about the received text, so that the next call
// looks only at what was appended since. Valid only while the text grows by
// appending; start from a fresh cursor whenever it changed otherwise.
struct ReceiveCursor {
    static constexpr std::size_t kNone = std::string::npos;
    std::size_t scanned = 0; // text before this needs no second look for answers and headers
    std::size_t markersScanned = 0; // ... nor for end markers (they wait while a header does)
    std::size_t lineEndAt
        = kNone; // a removed answer or end marker ended the text here; its line end may follow
    std::size_t lineRestLeft = 0; // ... and before it at most this much more of the marker's line
};

struct ReceiveResult {
    bool firmwareAnswer = false; // an answer was found (and removed)
    int firmwareValue = 0;
    bool firmwareRefused = false; // its value was below kMinFirmwareVersion
    bool header = false; // a download header started a new download
    bool headerAwaited = false; // a header waits for its line end (nothing after it was acted on)
    int downloadType = 0; // its data type code
    std::string downloadName; // its file name
    bool finished = false; // an end marker was found and cut off
    // The text is unchanged before this position (npos: only appended to).
    std::size_t changedFrom = std::string::npos;
};

// Acts on the collected text after a chunk was appended, in this order:
// - firmware answers ("*591..", then a value field ending at the first "0 "
//   within kMaxFirmwareField characters): each is removed together with a
//   line end right after it; the text around it stays;
// - a download header ("DOWNLOAD", two digits, one separator, the name up
//   to CR LF within kMaxHeaderLine) once its line end has come: the text
//   becomes what follows the header line; until then the text is kept and
//   no end marker is acted on; when what follows holds no end marker, a
//   further whole header in it is taken in the same call, and so on (the
//   result tells the last one), so headers never pile up from tick to tick;
// - the end marker ("SENDFINISH", else "Download Finish"): the text is cut
//   before it; the rest of the marker's line and its line end that come in
//   later calls are dropped too (at most kMaxHeaderLine characters of it).
// `cursor` carries what is still awaited from one call to the next.
// The work is linear in what was appended since the last call.
ReceiveResult ProcessReceivedText(std::string& dataText, ReceiveCursor& cursor);

// Received text that waits to be acted on, a line at a time.
class PendingLines {
public:
    void Append(std::string_view text);
    bool empty() const { return at_ == text_.size(); }
    // The next line with its CR LF, or what is left when no CR LF follows
    // (an LF that completes a CR handed out before comes alone).
    std::string_view Next();
    void Clear();

private:
    std::string text_;
    std::size_t at_ = 0; // text_ before this was handed out
    bool afterCr_ = false; // the last line handed out ended in a CR: an LF next ends it
};

// Appends the pending lines to `dataText` one at a time, acting on each as
// ProcessReceivedText does, and stops after the first line that brought a
// firmware answer, a download header or an end marker (the result tells
// which); the lines after it stay pending. So the events of several lines
// that came in one read happen in the order they were sent, each as if its
// line had come in a read of its own. `changedFrom` covers every line taken.
ReceiveResult TakeNextLines(std::string& dataText, ReceiveCursor& cursor, PendingLines& pending);

// The text was changed at `at` by something else than appending (the user
// edited it): what the cursor knows from there on is looked at again.
void TextChangedAt(ReceiveCursor& cursor, std::size_t at);

// Appends "[hh:mm:ss]: text" CR LF to `log`. Returns the text to show in the
// status edit: the log with the new line; when that exceeds
// kMaxStatusLogChars the log itself is emptied (the shown text stays until
// the next line).
std::string AppendStatusLine(std::string& log, const std::string& text, int hour, int minute, int second);

} // namespace kes
