/*
 * Recognizes, names, cleans and formats the ">>" header lines of block files.
 */
#include "common/BlockHeader.h"

#include <algorithm>

namespace common {

bool IsBlockHeader(std::string_view line) { return line.size() >= 2 && line[0] == '>' && line[1] == '>'; }

std::string_view BlockHeaderName(std::string_view header)
{
    const size_t comma = header.find(',');
    // A comma at index 0 or 1 falls inside the ">>". ">>Cut,12" gives "Cut", and ">>,3" gives an
    // empty name.
    if (comma == std::string_view::npos || comma < 2)
        return {};
    return header.substr(2, comma - 2);
}

std::string HeaderSafeName(std::string name)
{
    // Commas and line breaks are replaced with blanks, not removed, so the name keeps its length.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ',' || c == '\r' || c == '\n'; }, ' ');
    return name;
}

std::string FormatBlockHeader(std::string_view name, int count)
{
    std::string header = ">>";
    header += name;
    header += ',';
    header += std::to_string(count);
    return header;
}

} // namespace common
