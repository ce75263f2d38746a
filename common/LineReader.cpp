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
    // DOS editors end a text file with Ctrl-Z: it is the file's end, no line.
    while (!m_rest.empty() && m_rest.back() == '\x1A')
        m_rest.remove_suffix(1);
    // Only a file without any LF is cut at every CR: in every other file a
    // CR before LF stays part of its line (CR CR LF is one line end with one
    // CR kept), and only a CR before a record ends one.
    if (m_rest.find('\n') == std::string_view::npos)
        m_end = '\r';
}

namespace {

    // The first CR of `text` followed by a byte other than CR: a CR before a
    // record (not before LF, nor before more CRs and then one). An editor
    // that wrote one lone CR inside a CR LF file meant a line end, and two
    // records must not merge; a CR run before a record is one line end that
    // keeps a CR, as CR CR LF does. npos when there is none.
    size_t LoneCr(std::string_view text)
    {
        for (size_t cr = text.find('\r'); cr != std::string_view::npos && cr + 1 < text.size();
             cr = text.find('\r', cr + 1)) {
            if (text[cr + 1] != '\r')
                return cr;
        }
        return std::string_view::npos;
    }

} // namespace

bool LineReader::Next(std::string_view& line)
{
    if (m_done || m_rest.empty())
        return false;
    ++m_lineNumber;
    const size_t lf = m_rest.find(m_end);
    const size_t end = lf == std::string_view::npos ? m_rest.size() : lf;
    if (m_end == '\n') {
        if (const size_t cr = LoneCr(m_rest.substr(0, end)); cr != std::string_view::npos) {
            line = m_rest.substr(0, cr);
            m_rest.remove_prefix(cr + 1);
            return true;
        }
    }
    if (lf == std::string_view::npos) {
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
