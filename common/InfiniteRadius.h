// The InfiniteRadius convention: in the radius field of a record the texts
// "99999999.999" and "-99999999.999" stand for an infinite radius of either
// sign (a straight element). The horizontal alignment page shows them as
// "+∞" and "-∞".
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kInfiniteRadiusText = "99999999.999";
inline constexpr std::string_view kNegativeInfiniteRadiusText = "-99999999.999";
inline constexpr double kInfiniteRadius = 99999999.999;

// The display texts as bytes of code page 936, for files or devices that
// hold them in that form; our widgets show the Unicode forms below.
inline constexpr std::string_view kPlusInfinityCp936 = "+\xA1\xDE";
inline constexpr std::string_view kMinusInfinityCp936 = "-\xA1\xDE";

// The display texts as shown by our widgets ("+∞", "-∞", U+221E).
QString PlusInfinityDisplay();
QString MinusInfinityDisplay();

// A record's radius text as the radius field shows it: exactly
// kInfiniteRadiusText gives "+∞", exactly kNegativeInfiniteRadiusText "-∞",
// any other text is shown unchanged (local 8-bit).
QString RadiusTextToDisplay(const std::string& radiusText);

// The radius field's text as stored: "+∞" gives kInfiniteRadiusText, "-∞"
// kNegativeInfiniteRadiusText, any other text unchanged (local 8-bit).
std::string RadiusDisplayToText(const QString& fieldText);

} // namespace common
