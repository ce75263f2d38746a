#include "common/LineReader.h"

namespace common {

std::string_view WithoutByteOrderMark(std::string_view bytes)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom)
        bytes.remove_prefix(kBom.size());
    return bytes;
}

LineReader::LineReader(std::string_view bytes)
    : m_rest(WithoutByteOrderMark(bytes))
{
    // Only a file without any LF is cut at CRs: in every other file a CR
    // stays part of its line (CR CR LF is one line end with one CR kept).
    if (m_rest.find('\n') == std::string_view::npos)
        m_end = '\r';
}

bool LineReader::Next(std::string_view& line)
{
    if (m_done || m_rest.empty())
        return false;
    ++m_lineNumber;
    const size_t end = m_rest.find(m_end);
    if (end == std::string_view::npos) {
        line = m_rest;
        m_rest = {};
        m_done = true;
        return true;
    }
    size_t length = end;
    if (m_end == '\n' && length > 0 && m_rest[length - 1] == '\r')
        --length;
    line = m_rest.substr(0, length);
    m_rest.remove_prefix(end + 1);
    if (m_rest.empty())
        m_done = true;
    return true;
}

LineReader::Rest LineReader::RestOfLines() const
{
    Rest rest;
    LineReader copy = *this;
    std::string_view line;
    while (copy.Next(line)) {
        ++rest.lines;
        if (!rest.holdsText && line.find_first_not_of(" \t\r") != std::string_view::npos)
            rest.holdsText = true;
    }
    return rest;
}

} // namespace common
