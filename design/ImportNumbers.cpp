#include "design/ImportNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace design {

std::string FormatDecimals(double v, int decimals)
{
    // to_chars with a precision writes what printf's "%.*f" writes in the C
    // locale, many times faster; imports format every coordinate they read.
    char buf[400]; // the largest double has 309 digits before the point
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec == std::errc())
        return std::string(buf, end);
    char fallback[64];
    int n = std::snprintf(fallback, sizeof fallback, "%.*f", decimals, v);
    if (n < 0)
        return {};
    if (n < static_cast<int>(sizeof fallback))
        return fallback;
    // Huge magnitudes with many decimals need more room.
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
