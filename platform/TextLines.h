// Lines of a text file as a text-mode reader hands them over, walked in place.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

// Calls take(line) for each line of `bytes` until it returns false: lines
// split at LF, every trailing CR cut (so CR CR LF reads like CR LF). The
// lines are views into `bytes`: a line costs nothing beyond its bytes,
// however short it is.
template <typename Take> void ForEachTextLine(std::string_view bytes, Take take)
{
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        while (end > from && bytes[end - 1] == '\r')
            --end;
        if (!take(bytes.substr(from, end - from)))
            return;
        from = next;
    }
}

} // namespace plat
