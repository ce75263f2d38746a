/*
 * Pulls an attribute value or an element's point text out of one line of text by plain string
 * search, with file-private helpers that trim the six C-locale blank characters from either end of
 * a view.
 */
#include "common/XmlLine.h"

namespace common {

namespace {

    bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

    std::string_view TrimLeft(std::string_view s)
    {
        size_t i = 0;
        while (i < s.size() && IsSpace(s[i]))
            ++i;
        return s.substr(i);
    }

    std::string_view TrimRight(std::string_view s)
    {
        size_t n = s.size();
        while (n > 0 && IsSpace(s[n - 1]))
            --n;
        return s.substr(0, n);
    }

} // namespace

std::string GetXmlAttribute(std::string_view line, std::string_view key)
{
    std::string fullKey(key);
    // An empty key becomes "=" alone, which matches the first equals sign anywhere in the line.
    if (fullKey.empty() || fullKey.back() != '=')
        fullKey += '=';
    const size_t at = line.find(fullKey);
    if (at == std::string_view::npos)
        return {};
    std::string_view rest = line.substr(at + fullKey.size());
    if (rest.empty())
        return {};
    rest.remove_prefix(1); // the opening quote, whatever it is
    const size_t close = rest.find('"');
    if (close == std::string_view::npos)
        return {};
    // With key staStart and the line staStart="12.5", the key becomes staStart=, the rest is
    // "12.5" with its quotes, dropping the opening quote leaves 12.5 and a quote, and the closing
    // quote at index 4 gives "12.5".
    return std::string(rest.substr(0, close));
}

std::string GetXmlPointText(std::string_view line, std::string_view tag)
{
    if (tag.empty())
        return {};
    const size_t at = line.find(tag);
    if (at == std::string_view::npos)
        return {};
    std::string_view rest = line.substr(at + tag.size());
    const size_t gt = rest.find('>');
    if (gt == std::string_view::npos)
        return {};
    // Blanks between the '>' and the first value are skipped, so an element whose text is all
    // blanks gives "".
    rest = TrimLeft(rest.substr(gt + 1));
    if (rest.empty())
        return {};

    std::string closing(tag);
    // Inserting at index 1 turns "<Start" into "</Start", which assumes the tag begins with its
    // '<'.
    closing.insert(1, "/");
    const size_t end = rest.find(closing);
    if (end == std::string_view::npos)
        return {};

    std::string text(TrimRight(rest.substr(0, end)));
    // Only blanks become commas; a tab between values stays inside the text.
    for (char& c : text) {
        if (c == ' ')
            c = ',';
    }
    const size_t first = text.find(',');
    if (first != std::string::npos) {
        // Cutting at the second comma keeps two values: "7 8 9" becomes "7,8,9", the second comma
        // is at index 3, and "7,8" remains.
        const size_t second = text.find(',', first + 1);
        if (second != std::string::npos)
            text.erase(second);
    }
    return text;
}

} // namespace common
