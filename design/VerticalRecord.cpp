/*
 * Converts between ProfileRecord text and ProfilePoint. It splits records into four fields, reads
 * cells by their leading number, formats each value "%.4f", and checks whether a point may be
 * stored or added.
 */
#include "design/VerticalRecord.h"

#include "common/TextSplit.h"
#include "platform/Numbers.h"

#include <cmath>

namespace design {

bool SplitProfileRecord(const std::string& record, std::vector<std::string>& fields)
{
    if (record.empty())
        return false;
    std::vector<std::string> split = common::SplitByComma(record);
    // A record such as "1,2,3" or "1,2,3,4," gives three or five fields and is refused.
    if (static_cast<int>(split.size()) != kProfileFieldCount)
        return false;
    fields = std::move(split);
    return true;
}

std::vector<std::string> ProfileCells(const ProfilePoint& point)
{
    return {
        plat::Format("%.4f", point.chainage),
        plat::Format("%.4f", point.height),
        plat::Format("%.4f", point.radius),
        plat::Format("%.4f", point.tangentLength),
    };
}

ProfilePoint ProfilePointOfCells(const std::vector<std::string>& cells)
{
    auto number = [&cells](int i) {
        // An index past the end of cells reads as 0, so a short row still yields a point.
        return i < static_cast<int>(cells.size()) ? plat::ParseLeadingDouble(cells[i]) : 0.0;
    };
    ProfilePoint p;
    p.chainage = number(kProfileChainage);
    p.height = number(kProfileHeight);
    p.radius = number(kProfileRadius);
    p.tangentLength = number(kProfileTangent);
    return p;
}

bool IsStorablePoint(const ProfilePoint& point)
{
    return std::isfinite(point.chainage) && std::isfinite(point.height) && std::isfinite(point.radius)
        && std::isfinite(point.tangentLength);
}

bool IsNewPointValid(const ProfilePoint& point)
{
    if (!IsStorablePoint(point))
        return false;
    return point.chainage != 0 || point.height != 0 || point.radius != 0 || point.tangentLength != 0;
}

} // namespace design
