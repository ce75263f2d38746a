// Splitting of the comma-separated record texts. There is no quoting: every
// comma separates two fields, empty fields included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// Splits `text` at every comma. An empty text leaves `fields` and
// `commaCount` untouched. Otherwise `fields` is replaced by the
// commaCount + 1 fields ("a,,b" gives a, "", b with commaCount 2; "a,b,"
// gives a, b, "" with commaCount 2; "abc" gives abc with commaCount 0).
// The container grows as needed: there is no field limit.
void SplitByComma(std::string_view text, std::vector<std::string>& fields, int& commaCount);

// The fields alone; an empty text gives an empty vector.
std::vector<std::string> SplitByComma(std::string_view text);

// The same split without the count. Returns true when the text holds more
// than 5 commas (7 or more fields, as an ElementRecord of 9). An empty text
// returns false and leaves `fields` untouched.
bool SplitRecord(std::string_view text, std::vector<std::string>& fields);

// The first fields of `text` split at commas, as views into it, for readers
// that use only those: at most `count` go to `fields` (the last of them ends
// at its own comma, not at the end of the text) and the rest of the text is
// not looked at. Returns how many were stored; an empty text has one empty
// field.
int LeadingFields(std::string_view text, std::string_view* fields, int count);

} // namespace common
