// Cuts a file's bytes into lines as a text-mode reader sees them.
#pragma once

#include <string_view>

namespace common {

// Each line loses its final LF and a CR directly before that LF, so LF and
// CR LF lines arrive bare and a CR CR LF line arrives with one trailing CR
// (the block-file stop rules count it). A last line without LF is a line;
// nothing after a final LF is. The views point into the caller's bytes.
class LineReader {
public:
    explicit LineReader(std::string_view bytes)
        : m_rest(bytes)
    {
    }

    // The next line; false at the end.
    bool Next(std::string_view& line);

private:
    std::string_view m_rest;
    bool m_done = false;
};

} // namespace common
