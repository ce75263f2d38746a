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

namespace {
    bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string_view Trimmed(std::string_view text)
    {
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.back()))
            text.remove_suffix(1);
        return text;
    }
} // namespace

bool IsNumberText(std::string_view text)
{
    if (text.empty() || IsBlank(text.front()))
        return false;
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0' && std::isfinite(v);
}

bool IsInfiniteText(std::string_view text)
{
    std::string lower(Trimmed(text));
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "inf" || lower == "infinity";
}

std::string UnsignedText(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return std::string(text);
}

} // namespace design
