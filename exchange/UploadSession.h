// The upload protocol: the instrument asks with "UPLOAD" and two digits (the
// data type it expects) and then fetches the lines with one "GETNEXT" each.
// This class holds the state of one upload and decides, pass by pass, what to
// answer; it does no input or output itself (UploadWorker does), so it is
// tested without a port.
#pragma once

#include "exchange/SplitText.h"

#include <string>
#include <string_view>
#include <vector>

namespace kes {

class UploadSession {
public:
    // Pieces of a framed line are sent at most this long (frame bytes).
    static constexpr std::size_t kPieceSize = 45;
    // Received text kept while no request is recognised in it: enough to
    // find a request cut across reads, so that noise on the line cannot make
    // the buffer grow without end.
    static constexpr std::size_t kMaxReceived = 4096;

    // `lines`: the lines to send, the last being "SENDFINISH" (an empty list
    // finishes at once). `uploadType`: the data type code of the loaded
    // file. `plainMode`: lines end CR LF instead of being framed.
    UploadSession(TextPieces lines, int uploadType, bool plainMode);

    // Adds bytes read from the link; a NUL byte ends what is taken of them.
    void Receive(std::string_view bytes);

    // What one pass does with the text received so far.
    struct Pass {
        std::string write; // bytes to write now; empty: none
        std::vector<std::string> status; // status lines to log, in order
    };
    // Decides the pass. When `write` is not empty, call Written() with the
    // outcome of that write before the next pass.
    Pass Next();
    // Reports whether the write of the last pass went through whole. A
    // failed write advances nothing: the next request gets the same bytes.
    // Returns the status lines the outcome adds.
    std::vector<std::string> Written(bool ok);

    bool finished() const { return finished_; } // last line sent or type refused
    bool refused() const { return refused_; } // the instrument asked for another type
    std::size_t sent() const { return sent_; } // lines completed
    const std::string& received() const { return received_; }

private:
    std::vector<std::string> CompleteLine();

    TextPieces lines_;
    int uploadType_;
    bool plainMode_;
    std::string received_;
    std::size_t sent_ = 0;
    std::size_t offset_ = 0; // next byte of the current frame
    int progress_ = 0; // 100 per completed line
    bool finished_ = false;
    bool refused_ = false;
    enum class Pending { None, PlainLine, FramePiece } pending_ = Pending::None;
};

// The status text for `percent` ("Already upload %d%%!").
std::string UploadProgressText(int percent);

} // namespace kes
