// The BlockHeader line of the block files (.HLN, .VLN, .TLN, .obs): a line
// beginning with ">>" that opens a named block; the record lines of the block
// follow it up to the next header.
#pragma once

#include <string>
#include <string_view>

namespace common {

// Every line that a design page writes ends with these three bytes (CR CR LF),
// except the final "EndRoad" of a RoadFile.
inline constexpr std::string_view kDesignLineEnd = "\r\r\n";

// True when the line's first two characters are ">>".
bool IsBlockHeader(std::string_view line);

// The block name of a header: the text between ">>" and the line's first
// comma; a header without a comma gives "". Bytes kept as read: the view
// points into `header`.
std::string_view BlockHeaderName(std::string_view header);

// An imported name as a header can hold it: every comma and line break
// becomes a blank, so the name is neither cut nor split when read back.
std::string HeaderSafeName(std::string name);

// ">>name,count" as the design pages write it (no line end).
std::string FormatBlockHeader(std::string_view name, int count);

} // namespace common
