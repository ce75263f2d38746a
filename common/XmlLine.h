// Reading values out of single LandXML lines, as the imports do: plain text
// search, no XML parser, so malformed input gives "" rather than an error.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The value of the attribute `key` ("staStart" or "staStart="; an "=" is
// appended when missing). The first occurrence of the key anywhere in the
// line (case-sensitive, also inside a longer word) is used; the character
// after it (the opening quote, whatever it is) is skipped, and the value runs
// up to the next double quote. Key or closing quote missing: "".
std::string GetXmlAttribute(std::string_view line, std::string_view key);

// The first two values of an element's text joined by a comma, for the tag
// given with its opening bracket ("<Start"): <Start>1000.5 2000.25</Start>
// gives "1000.5,2000.25"; three values a b c give "a,b"; two blanks between
// two values give the first value followed by a comma. The element must
// close on the same line; otherwise, or when the tag is missing or empty, "".
std::string GetXmlPointText(std::string_view line, std::string_view tag);

} // namespace common
