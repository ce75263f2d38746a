#include "platform/Numbers.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace plat {

void InitApplicationLocale() { std::setlocale(LC_NUMERIC, "C"); }

namespace {

    // Skips leading white space; returns where the number starts, and in
    // `digits` where its first digit (or point) stands after the sign.
    const char* NumberStart(const std::string& text, const char** digits)
    {
        const char* p = text.c_str();
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
            ++p;
        const char* q = p;
        if (*q == '+' || *q == '-')
            ++q;
        *digits = q;
        return p;
    }

} // namespace

double ParseLeadingDouble(const std::string& text, bool* ok)
{
    const char* q = nullptr;
    const char* p = NumberStart(text, &q);
    // Only decimal notation counts: strtod would also take "inf", "nan" and
    // hexadecimal floats, which no field of these programs holds.
    const bool digitFirst = std::isdigit(static_cast<unsigned char>(*q))
        || (*q == '.' && std::isdigit(static_cast<unsigned char>(q[1])));
    const bool hex = q[0] == '0' && (q[1] == 'x' || q[1] == 'X');
    if (!digitFirst) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    double value;
    if (hex) {
        value = 0.0; // "0x12" reads as its leading 0
    } else {
        errno = 0;
        value = std::strtod(p, nullptr);
    }
    if (!std::isfinite(value))
        value = value < 0 ? -DBL_MAX : DBL_MAX;
    if (ok)
        *ok = true;
    return value;
}

int ParseLeadingInt(const std::string& text, bool* ok)
{
    const char* q = nullptr;
    const char* p = NumberStart(text, &q);
    if (!std::isdigit(static_cast<unsigned char>(*q))) {
        if (ok)
            *ok = false;
        return 0;
    }
    errno = 0;
    long long value = std::strtoll(p, nullptr, 10);
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    if (ok)
        *ok = true;
    return static_cast<int>(value);
}

std::string FormatFixed(double value, int decimals)
{
    // std::to_chars rounds the exact binary value as printf does.
    char buffer[64];
    if (std::isfinite(value) && decimals >= 0 && decimals <= 20) {
        const auto [end, error]
            = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        if (error == std::errc())
            return std::string(buffer, end);
    }
    return Format("%.*f", decimals, value);
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    return out;
}

std::string FormatDouble15(double value) { return Format("%.15g", value); }

} // namespace plat
