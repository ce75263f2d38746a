#include "design/ImportNumbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace design {

std::string FormatDecimals(double v, int decimals)
{
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    if (n < 0)
        return {};
    if (n < static_cast<int>(sizeof buf))
        return buf;
    // Huge magnitudes need more room.
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%.*f", decimals, v);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

double LeadingNumber(std::string_view text)
{
    std::string s(text); // strtod needs a terminated string
    double v = std::strtod(s.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

} // namespace design
