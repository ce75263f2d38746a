// The group code / value pairs of an ASCII DXF file, read one at a time.
#pragma once

#include <cstdint>
#include <string_view>

namespace design {

// Walks the text as pairs of lines (LF, CR LF and CR CR LF alike), each line
// trimmed of surrounding white space: a group code, then its value. Nothing
// is copied; the value views point into the text. A UTF-8 byte order mark at
// the start is skipped.
class DxfPairReader {
public:
    explicit DxfPairReader(std::string_view text);

    // The next pair; false at the end of the text, after the pair 0/EOF, at a
    // code line that holds no integer (malformed() is then true), or at a
    // last code without its value.
    bool Next(int& code, std::string_view& value);

    // True when the text stopped making sense as pairs (a group code line
    // that holds no integer); the pairs before it were read.
    bool malformed() const { return m_malformed; }

private:
    bool NextLine(std::string_view& line);

    std::string_view m_rest;
    bool m_done = false;
    bool m_malformed = false;
};

// The range of an integer group, by its code: 16-, 32- or 64-bit signed
// integers (booleans 290-299 read as 16-bit). False for a code whose value
// is not an integer (texts, reals, handles).
bool DxfIntegerRange(int code, std::int64_t& min, std::int64_t& max);

// Reads an integer group's value: an optional sign and decimal digits only,
// within [min, max]. False for anything else ("1.0", "", "2147483649" for a
// 16-bit group), so that a value out of its range is never cut to another.
bool ReadDxfInteger(std::string_view value, std::int64_t min, std::int64_t max, std::int64_t& out);

} // namespace design
