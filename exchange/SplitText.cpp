#include "exchange/SplitText.h"

namespace kes {

void SplitText(const std::string& text, std::vector<std::string>& pieces, char delimiter)
{
    if (text.empty())
        return;
    std::string rest;
    rest.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            rest += c;
    const std::size_t start = rest.find_first_not_of(" \t\n\v\f");
    pieces.clear();
    if (start == std::string::npos)
        return;
    // A text without a delimiter is not one piece: the instrument's lines
    // and fields always come with their separators.
    const std::size_t first = rest.find(delimiter, start);
    if (first == std::string::npos || first == start)
        return;
    std::size_t from = start;
    for (std::size_t at = first; at != std::string::npos; at = rest.find(delimiter, from)) {
        if (at > from)
            pieces.emplace_back(rest, from, at - from);
        from = at + 1;
    }
    if (from < rest.size())
        pieces.emplace_back(rest, from);
}

std::vector<std::string> SplitText(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    SplitText(text, pieces, delimiter);
    return pieces;
}

} // namespace kes
