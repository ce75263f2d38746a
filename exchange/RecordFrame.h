// How one line travels on the serial link to the instrument.
//
// Framed mode (the default): every line is wrapped as 0x1A 0x1B <line> 0x1C 0x1D;
// CR and LF bytes on the link carry no meaning. Plain mode: lines end in CR LF
// (CR or LF alone are taken as line ends too).
// These functions are pure byte transforms; they never fail.
#pragma once

#include <string>
#include <string_view>

namespace kes {

inline constexpr char kFrameStart1 = '\x1A';
inline constexpr char kFrameStart2 = '\x1B';
inline constexpr char kFrameEnd1 = '\x1C';
inline constexpr char kFrameEnd2 = '\x1D';

// The frame of one line: 0x1A 0x1B, the line's bytes, 0x1C 0x1D.
std::string FrameRecord(std::string_view line);

// Received bytes of framed mode as text: drops every CR, LF, 0x1A and 0x1B,
// then turns 0x1C into CR and 0x1D into LF, so each frame becomes a line
// ending CR LF.
std::string DecodeFramedChunk(std::string_view chunk);

// Received bytes of plain mode as text: every line end, whether CR LF, CR
// alone or LF alone, becomes one CR LF. `afterCr` tells that the previous
// chunk ended in a CR, so an LF that starts this one belongs to that line
// end; it is set for the next chunk.
std::string DecodePlainChunk(std::string_view chunk, bool& afterCr);

// Either of the two above, chosen by the "plain" check box (1 = plain).
// `afterCr` is carried from one chunk to the next (framed mode clears it).
std::string DecodeChunk(std::string_view chunk, bool plainMode, bool& afterCr);

} // namespace kes
