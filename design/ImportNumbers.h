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

// A text that a number field takes whole, as typed: a decimal number that
// strtod reads to its end, finite, with no blank before or after it.
bool IsNumberText(std::string_view text);

// A radius text that stands for an infinite radius: "INF" or "Infinity" in
// any case, with or without blanks around it.
bool IsInfiniteText(std::string_view text);

// A radius text with its blanks and its leading sign taken off ("-250"
// gives "250"), so that the turn can give it a sign of its own.
std::string UnsignedText(std::string_view text);

} // namespace design
