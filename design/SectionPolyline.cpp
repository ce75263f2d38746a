/*
 * Turns element rows into the drawn outline's points. ArcFromElement finds an arc's centre and
 * bearings from its end points, radius and central angle. VisitSectionPoints reads the rows twice:
 * the first pass collects every arc's chord count into one budget, and the second hands out points
 * with each arc split into the chords the budget allows. BuildSectionPoints collects those points
 * into a vector.
 */
#include "design/SectionPolyline.h"

#include "common/Geometry.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

    constexpr double kPi = 3.14159265358979323846;
    constexpr double kTwoPi = 2 * kPi;

    // Bearing from P to Q: from +Y towards +X, in [0, 2*pi).
    double Bearing(double px, double py, double qx, double qy) { return common::CalcAzimuth(py, px, qy, qx); }

    double Number(const std::string& text) { return plat::ParseLeadingDouble(text); }

} // namespace

bool ArcFromElement(double x1, double y1, double x2, double y2, double r, double theta, ArcShape& arc)
{
    r = std::fabs(r);
    // The negated test also rejects a NaN radius.
    if (!(r > 0) || !std::isfinite(theta))
        return false;
    // The centre lies at bearing beta from the start point. For example, from (0,0) to (0,2) with
    // r = 1 and theta = pi, beta = 0, so the centre is (0,1), the start bearing is pi, the end
    // bearing is 0 and the sweep is pi.
    double beta = Bearing(x1, y1, x2, y2) + (kPi - theta) / 2;
    if (beta < 0)
        beta += kTwoPi;
    arc.radius = r;
    arc.cx = x1 + r * std::sin(beta);
    arc.cy = y1 + r * std::cos(beta);
    if (!std::isfinite(arc.cx) || !std::isfinite(arc.cy))
        return false;
    arc.start = Bearing(arc.cx, arc.cy, x1, y1);
    double end = Bearing(arc.cx, arc.cy, x2, y2);
    // A clockwise arc always turns forward from its start bearing to its end
    // bearing, so an arc beyond half a turn keeps all its points.
    double sweep = std::fmod(end - arc.start, kTwoPi);
    if (sweep < 0)
        sweep += kTwoPi;
    // Coinciding bearings are taken as a full circle only when the central angle says more than
    // half a turn.
    if (sweep < 1e-12)
        sweep = theta > kPi ? kTwoPi : 0;
    arc.sweep = sweep;
    return true;
}

std::vector<SectionPoint> BuildSectionPoints(const std::vector<ElementCells>& rows)
{
    return BuildSectionPoints(static_cast<int>(rows.size()), [&rows](int row) { return rows[row]; });
}

std::vector<SectionPoint> BuildSectionPoints(int count, const ElementRowSource& source)
{
    std::vector<SectionPoint> points;
    // Two points per row is the count for lines; arcs add more as they come.
    points.reserve(2 * static_cast<std::size_t>(std::max(count, 0)));
    VisitSectionPoints(count, source, [&points](const SectionPoint& p) { points.push_back(p); });
    return points;
}

void VisitSectionPoints(int count, const ElementRowSource& source, const SectionPointVisitor& visit)
{
    // Each point is handed on when the next one comes, so the last one can
    // still lose its name when it repeats the first.
    SectionPoint pending;
    std::string firstName;
    std::size_t made = 0;
    // The first point only records its name; each later point releases the one before it.
    const auto add = [&](SectionPoint p) {
        if (made++ == 0)
            firstName = p.name;
        else
            visit(pending);
        pending = std::move(p);
    };

    const std::string line = TypeText(kTypeLine);
    // The arcs' chord counts first, kept within the drawing's budget.
    common::ArcChordBudget budget;
    for (int row = 0; row < count; ++row) {
        const ElementCells c = source(row);
        ArcShape arc;
        // Any type text other than the line's counts as an arc.
        if (c[kCellType] != line
            && ArcFromElement(Number(c[kCellStartX]), Number(c[kCellStartY]), Number(c[kCellEndX]),
                Number(c[kCellEndY]), Number(c[kCellRadius]), Number(c[kCellAngle]), arc))
            budget.Add(common::GetArcSegmentCount(arc.radius, arc.sweep));
    }
    for (int row = 0; row < count; ++row) {
        const ElementCells c = source(row);
        const bool last = row == count - 1;
        const double x1 = Number(c[kCellStartX]), y1 = Number(c[kCellStartY]);
        const double x2 = Number(c[kCellEndX]), y2 = Number(c[kCellEndY]);
        // Only the last row names its end point, because each earlier end is named as the next
        // row's start.
        const std::string endName = last ? c[kCellEndName] : std::string();

        ArcShape arc;
        if (c[kCellType] == line
            || !ArcFromElement(x1, y1, x2, y2, Number(c[kCellRadius]), Number(c[kCellAngle]), arc)) {
            // A line row gives both of its ends, so a corner shared with the next row appears
            // twice.
            add({ x1, y1, c[kCellStartName], row });
            add({ x2, y2, endName, row });
            continue;
        }
        // The same segment count as in the first pass is asked for again, and the budget gives
        // this arc's share of it.
        const int n = budget.Chords(common::GetArcSegmentCount(arc.radius, arc.sweep));
        for (int k = 0; k <= n; ++k) {
            // With n == 0 the arc gives just its start point; otherwise it gives n + 1 points,
            // both ends included.
            const double t = n == 0 ? arc.start : arc.start + k * arc.sweep / n;
            SectionPoint p { arc.cx + arc.radius * std::sin(t), arc.cy + arc.radius * std::cos(t), {}, row };
            if (k == 0)
                p.name = c[kCellStartName];
            else if (k == n)
                p.name = endName;
            add(std::move(p));
        }
    }
    if (made == 0)
        return;
    // A single point keeps its name even if it would match itself.
    if (made > 1 && pending.name == firstName)
        pending.name.clear();
    visit(pending);
}

} // namespace design
