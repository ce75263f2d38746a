// Number texts of the section imports, always in the C locale.
#pragma once

#include <string>
#include <string_view>

namespace design {

// printf's "%.<decimals>f" of v.
std::string FormatDecimals(double v, int decimals);

// The leading decimal number of a text, as strtod reads it in the C locale;
// 0 when the text does not begin with one, and 0 for the infinite or NaN
// results of hostile texts ("inf", "1e999"), which would poison geometry.
double LeadingNumber(std::string_view text);

} // namespace design
