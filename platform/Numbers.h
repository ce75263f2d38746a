// Number parsing and formatting that never follows the user's locale.
#pragma once

#include <string>

namespace plat {

// Sets LC_NUMERIC to "C". Call right after the QApplication is constructed
// (Qt sets the locale from the environment when it starts).
void InitApplicationLocale();

// The leading number of `text` as strtod reads it in the C locale (leading
// blanks skipped, the rest ignored): "12abc" is 12. 0 when the text does not
// begin with a number; *ok (when given) tells which case it was. Infinity
// and NaN spellings are not numbers here; an overflowing value is clamped to
// the largest finite double of its sign.
double ParseLeadingDouble(const std::string& text, bool* ok = nullptr);

// The leading integer of `text` ("12abc" is 12, "12.7" is 12); 0 and *ok
// false when there is none; values beyond int are clamped.
int ParseLeadingInt(const std::string& text, bool* ok = nullptr);

// printf-style formatting in the C locale, e.g. Format("%.4f", x).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Format("%.<decimals>f", value), made without printf: a chart writes one
// for each of thousands of points at every repaint.
std::string FormatFixed(double value, int decimals);

// A double with up to 15 significant digits ("%.15g"): 1.0 -> "1", 0.1 -> "0.1".
std::string FormatDouble15(double value);

} // namespace plat
