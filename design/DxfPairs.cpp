/*
 * Splits ASCII DXF text into group code / value pairs without copying, and checks an integer
 * group's value against the width its code implies. The reader keeps the unread rest as a view and
 * takes two lines per Next. DxfIntegerRange and then ReadDxfInteger turn a value into a bounded
 * integer.
 */
#include "design/DxfPairs.h"

#include <charconv>
#include <limits>

namespace design {

namespace {

    // The same six characters that isspace accepts in the C locale, tested without any locale.
    bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

    std::string_view Trim(std::string_view s)
    {
        while (!s.empty() && Blank(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && Blank(s.back()))
            s.remove_suffix(1);
        return s;
    }

    // A whole text of an optional sign and decimal digits, within the type's
    // range.
    template <class Int> bool ParseWhole(std::string_view s, Int& value)
    {
        // from_chars takes a minus sign but not a plus, so a plus is dropped here; a lone "+" is
        // left empty and fails.
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        if (s.empty())
            return false;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The parse must reach the end of the text, so "12abc" fails, and a value beyond Int's
        // range fails with result_out_of_range.
        return ec == std::errc() && end == s.data() + s.size();
    }

} // namespace

DxfPairReader::DxfPairReader(std::string_view text)
    : m_rest(text)
{
    if (m_rest.substr(0, 3) == "\xEF\xBB\xBF") // a UTF-8 byte order mark some writers put first
        m_rest.remove_prefix(3);
}

bool DxfPairReader::NextLine(std::string_view& line)
{
    if (m_rest.empty())
        return false;
    const std::size_t nl = m_rest.find('\n');
    // A last line without LF runs to the end of the text.
    const std::size_t end = nl == std::string_view::npos ? m_rest.size() : nl;
    // Trimming takes any CRs before the LF with it.
    line = Trim(m_rest.substr(0, end));
    // The LF is consumed too, so the next call starts on the following line.
    m_rest.remove_prefix(nl == std::string_view::npos ? m_rest.size() : nl + 1);
    return true;
}

bool DxfPairReader::Next(int& code, std::string_view& value)
{
    if (m_done)
        return false;
    std::string_view line;
    if (!NextLine(line)) {
        m_done = true;
        return false;
    }
    // A code line that is no integer stops the reader for good, and only this case sets malformed.
    if (!ParseWhole(line, code)) {
        m_malformed = true;
        m_done = true;
        return false;
    }
    // A code with no value line is a plain end, not malformed.
    if (!NextLine(value)) {
        m_done = true;
        return false;
    }
    // The 0/EOF pair itself is still returned as true; every later call returns false.
    if (code == 0 && value == "EOF")
        m_done = true;
    return true;
}

bool DxfIntegerRange(int code, std::int64_t& min, std::int64_t& max)
{
    enum Width { kNone, k16, k32, k64 };
    // Code 70 gives k16 and so [-32768, 32767], 1071 gives k32, 160 gives k64, and 10 gives kNone.
    auto widthOf = [](int c) {
        if ((c >= 60 && c <= 79) || (c >= 170 && c <= 179) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389)
            || (c >= 400 && c <= 409) || (c >= 1060 && c <= 1070))
            return k16;
        if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
            return k32;
        if (c >= 160 && c <= 169)
            return k64;
        return kNone;
    };
    switch (widthOf(code)) {
    case k16:
        min = std::numeric_limits<std::int16_t>::min();
        max = std::numeric_limits<std::int16_t>::max();
        return true;
    case k32:
        min = std::numeric_limits<std::int32_t>::min();
        max = std::numeric_limits<std::int32_t>::max();
        return true;
    case k64:
        min = std::numeric_limits<std::int64_t>::min();
        max = std::numeric_limits<std::int64_t>::max();
        return true;
    case kNone:
        break;
    }
    return false;
}

bool ReadDxfInteger(std::string_view value, std::int64_t min, std::int64_t max, std::int64_t& out)
{
    std::int64_t v = 0;
    // The value is read as 64 bits first, so one too wide for its group is refused, not wrapped.
    // For example, "40000" for code 70 parses but exceeds 32767 and returns false.
    if (!ParseWhole(value, v) || v < min || v > max)
        return false;
    out = v;
    return true;
}

} // namespace design
