/*
 * Converts between the .HLN record text and the page's row cells, and holds the text rules the
 * page shares: type names from the string table, the chainage key, storable radius texts and the
 * chainage order. For the digits 0 to 3, HorizonCellsFromRecord and HorizonRecordFromCells undo
 * each other: the digit becomes its name on the way in, and the name becomes the digit on the way
 * out.
 */
#include "design/HorizonRecord.h"

#include "common/TextSplit.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "res/HorizonIds.h"

#include <algorithm>
#include <numeric>

namespace design {

bool SplitAlignmentRecord(const std::string& record, std::vector<std::string>& fields)
{
    if (record.empty())
        return false;
    int commas = 0;
    // Five fields need four commas. "1,0,5,2" has three and is refused, while "1,,,," has four and
    // is accepted.
    common::SplitByComma(record, fields, commas);
    return commas == kHorizonFieldCount - 1;
}

std::string HorizonTypeName(int type)
{
    // The type names sit at consecutive string ids starting at IDS_HORIZON_TYPE_LINE, so an
    // out-of-range type would load an unrelated string.
    if (type < 0 || type >= kHorizonTypeCount)
        return {};
    return plat::LoadString(res::IDS_HORIZON_TYPE_LINE + type);
}

int HorizonTypeOfName(const std::string& name)
{
    // Each name is loaded again on every call, and the first name that matches wins.
    for (int type = 0; type < kHorizonTypeCount; ++type)
        if (name == HorizonTypeName(type))
            return type;
    return -1;
}

bool HorizonCellsFromRecord(const std::string& record, std::vector<std::string>& cells)
{
    std::vector<std::string> fields;
    if (!SplitAlignmentRecord(record, fields))
        return false;
    // A type the page does not know is shown as written, so that rebuilding
    // the records from the rows gives it back unchanged.
    const std::string& type = fields[kHorizonType];
    // Only a single digit is translated, so "01" or "4" stays as written.
    if (type.size() == 1 && type[0] >= '0' && type[0] < '0' + kHorizonTypeCount)
        fields[kHorizonType] = HorizonTypeName(type[0] - '0');
    cells = std::move(fields);
    return true;
}

std::string HorizonRecordFromCells(const std::vector<std::string>& cells)
{
    std::string record;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            record += ',';
        // Only the type cell is a type: a radius typed as "Line" stays text.
        const int type = i == kHorizonType ? HorizonTypeOfName(cells[i]) : -1;
        // A known name becomes its digit, for example "Curve" becomes "1".
        record += type >= 0 ? std::to_string(type) : cells[i];
    }
    // The trim only touches the end of the joined record, that is, the last cell.
    while (!record.empty() && (record.back() == '\n' || record.back() == '\r'))
        record.pop_back();
    return record;
}

std::string ChainageKey(const std::string& text)
{
    // For example, "100.5" gives "100.5000".
    return plat::Format("%.4f", plat::ParseLeadingDouble(text));
}

bool IsStorableRadiusText(const std::string& text)
{
    // The .HLN reader stops at the first line holding "EndRoad".
    return !text.empty() && text.find_first_of(",\r\n") == std::string::npos
        && text.find("EndRoad") == std::string::npos;
}

std::vector<int> ChainageOrder(const std::vector<std::string>& chainages)
{
    std::vector<double> keys;
    keys.reserve(chainages.size());
    for (const std::string& c : chainages)
        keys.push_back(plat::ParseLeadingDouble(c));
    std::vector<int> order(chainages.size());
    std::iota(order.begin(), order.end(), 0);
    // The indices are sorted rather than the texts, and stable_sort keeps equal keys in row order.
    // Chainages "20", "10", "10" give order {1, 2, 0}.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

} // namespace design
