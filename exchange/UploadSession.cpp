/*
 * Drives one upload as requests and answers. Receive gathers the instrument's bytes, Next picks
 * what to write, and Written reports whether that write went out. An UPLOAD request is checked
 * against the data type. Each GETNEXT is answered with the next line: in plain mode whole with CR
 * LF, in framed mode as kPieceSize pieces of its frame. Progress and finish texts return as status
 * lines.
 */
#include "exchange/UploadSession.h"

#include "exchange/DataTypeCode.h"
#include "exchange/RecordFrame.h"
#include "res/kestrion/KestrionTransferIds.h"

#include "platform/Resources.h"

#include <cstdio>

namespace kes {

namespace {

    constexpr std::string_view kUploadRequest = "UPLOAD";
    constexpr std::string_view kNextRequest = "GETNEXT";

    std::string WithoutTrailingLineEnd(std::string line)
    {
        while (!line.empty() && line.back() == '\n')
            line.pop_back();
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

} // namespace

std::string UploadProgressText(int percent)
{
    char text[128];
    std::snprintf(text, sizeof text, plat::LoadString(kres::IDS_UPLOAD_PROGRESS).c_str(), percent);
    return text;
}

UploadSession::UploadSession(TextPieces lines, int uploadType, bool plainMode)
    : lines_(std::move(lines))
    , uploadType_(uploadType)
    , plainMode_(plainMode)
{
    finished_ = lines_.empty();
}

void UploadSession::Receive(std::string_view bytes)
{
    // Bytes from a NUL onward are dropped.
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    received_.append(bytes);
    // Past kMaxReceived only the last eight bytes stay, the length of UPLOAD plus its two-digit
    // code.
    if (received_.size() > kMaxReceived)
        received_.erase(0, received_.size() - kUploadRequest.size() - 2);
}

UploadSession::Pass UploadSession::Next()
{
    Pass pass;
    pending_ = Pending::None;
    if (finished_)
        return pass;

    const std::size_t request = received_.find(kUploadRequest);
    if (request != std::string::npos) {
        const std::size_t codeAt = request + kUploadRequest.size();
        // The two digits may still be on their way: wait rather than read a
        // cut code as another type.
        if (received_.size() < codeAt + 2)
            return pass;
        const int code = ParseDataTypeCode(std::string_view(received_).substr(codeAt, 2));
        if (code != uploadType_) {
            finished_ = true;
            refused_ = true;
            pass.status.push_back(plat::LoadString(kres::IDS_TYPE_MISMATCH));
        }
        // Request and code are consumed so the same UPLOAD is not checked again.
        received_.erase(0, codeAt + 2);
        return pass;
    }

    if (received_.find(kNextRequest) == std::string::npos)
        return pass;

    const std::string line = WithoutTrailingLineEnd(std::string(lines_[sent_]));
    if (plainMode_) {
        pass.write = line + "\r\n";
        pending_ = Pending::PlainLine;
        // Clearing the received bytes answers each GETNEXT once; the next write waits for a new
        // request.
        received_.clear();
        return pass;
    }
    const std::string frame = FrameRecord(line);
    if (offset_ < frame.size()) {
        // Each piece is followed by CR LF, bytes that carry no meaning on the link in framed mode.
        pass.write = frame.substr(offset_, kPieceSize) + "\r\n";
        pending_ = Pending::FramePiece;
        received_.clear();
        return pass;
    }
    // The whole frame is out: this request completes the line, and stays to
    // be answered with the next line's first piece.
    offset_ = 0;
    pass.status = CompleteLine();
    return pass;
}

std::vector<std::string> UploadSession::Written(bool ok)
{
    const Pending pending = pending_;
    pending_ = Pending::None;
    if (!ok)
        return {};
    if (pending == Pending::PlainLine)
        return CompleteLine();
    if (pending == Pending::FramePiece)
        offset_ += kPieceSize;
    return {};
}

std::vector<std::string> UploadSession::CompleteLine()
{
    std::vector<std::string> status;
    // Progress counts in hundredths: with 4 lines, the first completion gives 100/4 = 25 percent.
    progress_ += 100;
    ++sent_;
    status.push_back(UploadProgressText(progress_ / static_cast<int>(lines_.size())));
    if (sent_ >= lines_.size()) {
        finished_ = true;
        status.push_back(plat::LoadString(kres::IDS_UPLOAD_FINISHED));
    }
    return status;
}

} // namespace kes
