// Cuts a file's bytes into lines as a text-mode reader sees them.
#pragma once

#include <string_view>

namespace common {

// Each line loses its final LF and a CR directly before that LF, so LF and
// CR LF lines arrive bare and a CR CR LF line arrives with one trailing CR
// (the block-file stop rules count it). A CR followed by a record (a byte
// other than CR or LF) ends its line too, the CRs before it kept but the
// last: "a\rb" is two lines, "a\r\rb" gives "a\r" and "b". A last line
// without LF is a line; nothing after a final LF is. Bytes that hold no LF
// at all (an old Mac editor's file) are cut at each CR instead. A leading
// UTF-8 byte-order mark (Windows editors write one) is not part of the first
// line, and Ctrl-Z bytes (0x1A) that end the bytes are the end of the file
// (DOS editors write one), not a line. The views point into the caller's
// bytes.
class LineReader {
public:
    explicit LineReader(std::string_view bytes);

    // The next line; false at the end.
    bool Next(std::string_view& line);

    // The 1-based number of the line last given by Next (0 before the first).
    int LineNumber() const { return m_lineNumber; }

    // The lines after the one last given, and whether any of them holds
    // something besides blanks, tabs and CRs. Reads nothing: Next goes on
    // from where it was.
    struct Rest {
        int lines = 0;
        bool holdsText = false;
    };
    Rest RestOfLines() const;

private:
    std::string_view m_rest;
    char m_end = '\n';
    bool m_done = false;
    int m_lineNumber = 0;
};

// `bytes` without a leading UTF-8 byte-order mark (EF BB BF).
std::string_view WithoutByteOrderMark(std::string_view bytes);

} // namespace common
