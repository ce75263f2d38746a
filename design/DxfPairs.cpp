#include "design/DxfPairs.h"

#include <cctype>
#include <charconv>

namespace design {

namespace {

    std::string_view Trim(std::string_view s)
    {
        auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        while (!s.empty() && blank(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && blank(s.back()))
            s.remove_suffix(1);
        return s;
    }

    bool ParseCode(std::string_view s, int& code)
    {
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), code);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    }

} // namespace

DxfPairList ReadDxfPairs(std::string_view text)
{
    DxfPairList list;
    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") // a UTF-8 byte order mark some writers put first
        pos = 3;
    bool haveCode = false;
    int code = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        // Trimming takes any CRs before the LF with it.
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (!haveCode) {
            if (!ParseCode(line, code)) {
                list.malformed = true;
                break;
            }
            haveCode = true;
        } else {
            list.pairs.push_back({ code, std::string(line) });
            haveCode = false;
            if (code == 0 && line == "EOF")
                break;
        }
    }
    return list;
}

} // namespace design
