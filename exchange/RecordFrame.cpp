#include "exchange/RecordFrame.h"

namespace kes {

std::string FrameRecord(std::string_view line)
{
    std::string frame;
    frame.reserve(line.size() + 4);
    frame += kFrameStart1;
    frame += kFrameStart2;
    frame.append(line);
    frame += kFrameEnd1;
    frame += kFrameEnd2;
    return frame;
}

std::string DecodeFramedChunk(std::string_view chunk)
{
    std::string text;
    text.reserve(chunk.size());
    for (char c : chunk) {
        switch (c) {
        case '\r':
        case '\n':
        case kFrameStart1:
        case kFrameStart2:
            break;
        case kFrameEnd1:
            text += '\r';
            break;
        case kFrameEnd2:
            text += '\n';
            break;
        default:
            text += c;
        }
    }
    return text;
}

std::string DecodePlainChunk(std::string_view chunk, bool& afterCr)
{
    std::string text;
    text.reserve(chunk.size() + chunk.size() / 8);
    for (char c : chunk) {
        // An instrument may end its lines with LF alone: that LF ends a line
        // as a CR does, while the LF of a CR LF pair adds nothing.
        if (c == '\n') {
            if (!afterCr)
                text += "\r\n";
            afterCr = false;
            continue;
        }
        text += c;
        afterCr = c == '\r';
        if (afterCr)
            text += '\n';
    }
    return text;
}

std::string DecodeChunk(std::string_view chunk, bool plainMode, bool& afterCr)
{
    if (plainMode)
        return DecodePlainChunk(chunk, afterCr);
    afterCr = false;
    return DecodeFramedChunk(chunk);
}

} // namespace kes
