/*
 * Builds the points the page draws for an alignment's plan from its row cells. Line, clothoid and
 * end rows add their own point, and a curve row adds its start point plus points along the arc to
 * the next row's point. ArcCentre finds the arc's centre from the chord and the signed radius.
 * BuildPlanPoints walks the rows twice: the first walk counts each curve's chords into one shared
 * budget, and the second draws each curve with the count the budget allows it.
 */
#include "design/HorizonPlan.h"

#include "common/Geometry.h"
#include "design/HorizonRecord.h"
#include "platform/Numbers.h"

#include <cmath>
#include <numbers>

namespace design {

namespace {

    constexpr double kPi = std::numbers::pi;

    // A cell past the row's end reads as 0; otherwise the cell's leading number is used.
    double Cell(const std::vector<std::string>& row, int index)
    {
        return index < static_cast<int>(row.size()) ? plat::ParseLeadingDouble(row[index]) : 0.0;
    }

    // A row too short to have a type cell gets an empty type, so BuildPlanPoints takes it for a
    // curve.
    std::string TypeCell(const std::vector<std::string>& row)
    {
        return kHorizonType < static_cast<int>(row.size()) ? row[kHorizonType] : std::string();
    }

    // Direction in the (E, N) plane from the E axis towards N, in [0, 2*pi).
    double Direction(double n1, double e1, double n2, double e2)
    {
        return common::CalcAzimuth(e1, n1, e2, n2);
    }

} // namespace

bool ArcCentre(double n1, double e1, double n2, double e2, double radius, double& nc, double& ec)
{
    const double c = common::CalcDistance(e1, n1, e2, n2);
    // When the chord is longer than 2|R|, no circle of that radius passes through both points. For
    // example, points 10 m apart with radius 4 give 8 < 10, so the result is false.
    if (std::fabs(2 * radius) < c)
        return false;
    const double az = Direction(n1, e1, n2, e2);
    // The centre lies on the chord's perpendicular bisector. A positive (clockwise) radius puts it
    // a quarter turn below the chord's direction, and a negative radius a quarter turn above it.
    double d = radius >= 0 ? az - kPi / 2 : az + kPi / 2;
    // This brings d back into [0, 2*pi); az - pi/2 can reach -pi/2, and az + pi/2 can reach
    // 2.5*pi.
    if (d > 2 * kPi)
        d -= 2 * kPi;
    if (d < 0)
        d += 2 * kPi;
    // Rounding may leave R^2 - c^2/4 a hair below zero for a half circle.
    const double h = std::sqrt(std::max(0.0, radius * radius - c * c / 4));
    ec = (e1 + e2) / 2 + h * std::cos(d);
    nc = (n1 + n2) / 2 + h * std::sin(d);
    return true;
}

std::vector<PlanPoint> BuildPlanPoints(const std::vector<std::vector<std::string>>& rows)
{
    // Static, so the names are loaded from the string table once, on the first call.
    static const std::string kLine = HorizonTypeName(kHorizonLine);
    static const std::string kClothoid = HorizonTypeName(kHorizonClothoid);
    static const std::string kEnd = HorizonTypeName(kHorizonEndPoint);

    std::vector<PlanPoint> points;
    const int count = static_cast<int>(rows.size());
    // Two walks: the first only adds up the curves' chord counts, so that
    // the second draws them kept within the plan's budget.
    common::ArcChordBudget budget;
    // The budget lives across both walks, while the points are cleared at the start of each, so
    // only the second walk's points are returned.
    for (const bool counting : { true, false }) {
        points.clear();
        points.reserve(rows.size());
        for (int r = 0; r < count; ++r) {
            const std::vector<std::string>& row = rows[r];
            const double n1 = Cell(row, kHorizonNorth);
            const double e1 = Cell(row, kHorizonEast);
            const std::string type = TypeCell(row);
            if (type == kLine || type == kClothoid || type == kEnd) {
                points.push_back({ n1, e1, true, r });
                continue;
            }
            // A curve in the last row has no next point to end at.
            if (r == count - 1)
                continue;
            const double n2 = Cell(rows[r + 1], kHorizonNorth);
            const double e2 = Cell(rows[r + 1], kHorizonEast);
            const double radius = Cell(row, kHorizonRadius);
            double nc = 0, ec = 0;
            // Breaking here leaves out this row and every later one, but keeps the points already
            // gathered.
            if (!ArcCentre(n1, e1, n2, e2, radius, nc, ec))
                break;
            // A radius too large for a double's square: as good as straight.
            if (!std::isfinite(nc) || !std::isfinite(ec)) {
                points.push_back({ n1, e1, true, r });
                continue;
            }
            // This is the sweep between the radii to the start and end, taken the short way round
            // so it is at most pi. For example, directions 0.1 and 6.2 give 6.1, which becomes
            // 2*pi - 6.1 ≈ 0.18.
            double theta = std::fabs(Direction(nc, ec, n2, e2) - Direction(nc, ec, n1, e1));
            if (theta > kPi)
                theta = 2 * kPi - theta;
            const int chords = common::GetArcSegmentCount(radius, theta);
            points.push_back({ n1, e1, true, r });
            // The counting walk adds only the start point and records the curve's chord count.
            if (counting) {
                budget.Add(chords);
                continue;
            }
            // This curve's share, taken from the totals the counting walk recorded.
            const int n = budget.Chords(chords);
            // No sweep (coinciding points): the start point alone.
            if (n <= 0)
                continue;
            const double absR = std::fabs(radius);
            for (int k = 1; k <= n; ++k) {
                // Each chord point is pushed out to the circle along its direction from the
                // centre. At k = n it lands on the next row's point, unnumbered; that row then
                // adds its own numbered point at the same spot.
                const double t = static_cast<double>(k) / n;
                const double phi = Direction(nc, ec, n1 + t * (n2 - n1), e1 + t * (e2 - e1));
                points.push_back({ nc + absR * std::sin(phi), ec + absR * std::cos(phi), false, r });
            }
        }
    }
    return points;
}

} // namespace design
