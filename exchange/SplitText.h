// Splitting a text into its non-empty pieces, the way the tool reads lines
// out of the data edit and fields out of a received line.
#pragma once

#include <string>
#include <vector>

namespace kes {

// Fills `pieces` with the non-empty pieces of `text` between `delimiter`s.
// CR bytes are removed and the leading white space of the whole text is
// dropped first. An empty `text` leaves `pieces` as it was; otherwise
// `pieces` is emptied first, and a text that holds no delimiter, or that
// begins with one (after the white space), gives no piece at all.
void SplitText(const std::string& text, std::vector<std::string>& pieces, char delimiter);

// The same, returning the pieces (empty for an empty text).
std::vector<std::string> SplitText(const std::string& text, char delimiter);

} // namespace kes
