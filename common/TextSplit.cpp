/*
 * Splits comma-separated record texts without quoting. SplitByComma fills owned strings and a
 * comma count, SplitRecord uses it to test for more than 5 commas, and LeadingFields gives views
 * of only the first fields.
 */
#include "common/TextSplit.h"

namespace common {

void SplitByComma(std::string_view text, std::vector<std::string>& fields, int& commaCount)
{
    if (text.empty())
        return;
    fields.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            break;
        fields.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    fields.emplace_back(text.substr(start));
    // The count follows from the fields made, so "a,b," gives 3 fields and 2 commas.
    commaCount = static_cast<int>(fields.size()) - 1;
}

std::vector<std::string> SplitByComma(std::string_view text)
{
    std::vector<std::string> fields;
    int commas = 0;
    SplitByComma(text, fields, commas);
    return fields;
}

bool SplitRecord(std::string_view text, std::vector<std::string>& fields)
{
    if (text.empty())
        return false;
    int commas = 0;
    SplitByComma(text, fields, commas);
    return commas > 5;
}

int LeadingFields(std::string_view text, std::string_view* fields, int count)
{
    int n = 0;
    std::size_t start = 0;
    while (n < count) {
        const std::size_t comma = text.find(',', start);
        // With count 2, "x,y,z" stores "x" and "y" and returns 2; `fields` needs room for `count`
        // views.
        fields[n++]
            = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return n;
}

} // namespace common
