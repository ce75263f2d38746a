#include "common/LineReader.h"

namespace common {

bool LineReader::Next(std::string_view& line)
{
    if (m_done || m_rest.empty())
        return false;
    const size_t lf = m_rest.find('\n');
    if (lf == std::string_view::npos) {
        line = m_rest;
        m_rest = {};
        m_done = true;
        return true;
    }
    size_t end = lf;
    if (end > 0 && m_rest[end - 1] == '\r')
        --end;
    line = m_rest.substr(0, end);
    m_rest.remove_prefix(lf + 1);
    if (m_rest.empty())
        m_done = true;
    return true;
}

} // namespace common
