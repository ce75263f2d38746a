// Shortening of the number texts that the cross-section page stores.
#pragma once

#include <string>

namespace design {

// Drops trailing zeros and then a trailing decimal point from a text that
// holds a decimal point ("12.5000" -> "12.5", "10.0000" -> "10",
// "0.0000" -> "0"); a text without a point is returned unchanged.
std::string TrimNumberText(const std::string& text);

} // namespace design
