/*
 * Shortens a decimal number text such as "12.500" to "12.5", leaving texts without a point as they
 * are.
 */
#include "design/NumberText.h"

namespace design {

std::string TrimNumberText(const std::string& text)
{
    if (text.find('.') == std::string::npos)
        return text;
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace design
