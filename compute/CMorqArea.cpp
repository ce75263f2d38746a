#include "compute/CMorqArea.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace compute {

namespace {

    constexpr double kTwoPi = 2 * std::numbers::pi;
    // Two vertices closer than this (metres, per axis) are the same point.
    constexpr double kSamePoint = 1e-9;
    // Angular tolerance of IsPointBetween.
    constexpr double kBetweenTolerance = 1e-6;

    // The overlay works on integers: metres relative to a reference point in
    // steps of 1 nm. Far beyond any section's size and well inside the
    // overlay's integer range; doubled areas are summed in 128 bits, exactly.
    constexpr double kUnit = 1e-9;
    constexpr double kReach = 1e7; // metres from the reference point
    using ClipperLib::cInt;
    using ClipperLib::Path;
    using ClipperLib::Paths;
    using Wide = __int128;

    double Normalise(double a)
    {
        if (!std::isfinite(a))
            return 0; // keeps the sorts well defined for bad input
        return a < 0 ? a + kTwoPi : a;
    }

    // Bearing, counted from +y towards +x.
    double Bearing(double dx, double dy) { return Normalise(std::atan2(dx, dy)); }

    bool SamePoint(double ax, double ay, double bx, double by)
    {
        return std::fabs(ax - bx) <= kSamePoint && std::fabs(ay - by) <= kSamePoint;
    }

    // Twice the signed area of triangle ABC.
    double Twice(double ax, double ay, double bx, double by, double cx, double cy)
    {
        return ax * (by - cy) + bx * (cy - ay) + cx * (ay - by);
    }

    double Cross(const OutlinePoint& o, const OutlinePoint& a, const OutlinePoint& b)
    {
        return (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }

    // A ring that runs k times round the same loop, point for point,
    // encloses under the non-zero rule just what one turn does: one turn is
    // kept, so a design of many full turns of one circle costs one turn.
    void DropRepeatedTurns(std::vector<OutlinePoint>& ring)
    {
        const std::size_t n = ring.size();
        for (std::size_t period = 1; period <= n / 2; ++period) {
            if (n % period != 0 || !SamePoint(ring[period].x, ring[period].y, ring[0].x, ring[0].y))
                continue;
            std::size_t i = period;
            while (i < n && SamePoint(ring[i].x, ring[i].y, ring[i - period].x, ring[i - period].y))
                ++i;
            if (i == n) {
                ring.resize(period);
                return;
            }
        }
    }

    // The finite points of a ring, each moved by (dx, dy), as the
    // computation takes them (see ClockwiseRing).
    std::vector<OutlinePoint> Ring(const double* x, const double* y, int n, double dx, double dy)
    {
        std::vector<OutlinePoint> ring;
        ring.reserve(static_cast<size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            const OutlinePoint p { x[i] + dx, y[i] + dy };
            if (std::isfinite(p.x) && std::isfinite(p.y))
                ring.push_back(p);
        }
        ring = CMorqArea::ClockwiseRing(std::move(ring));
        DropRepeatedTurns(ring);
        return ring;
    }

    cInt ToUnits(double metres) { return std::llround(std::clamp(metres, -kReach, kReach) / kUnit); }

    Path ToPath(const std::vector<OutlinePoint>& ring, const OutlinePoint& origin)
    {
        Path path;
        path.reserve(ring.size());
        for (const OutlinePoint& p : ring)
            path.push_back({ ToUnits(p.x - origin.x), ToUnits(p.y - origin.y) });
        return path;
    }

    // Twice the area enclosed by `paths`: outer rings and holes run opposite
    // ways, so the signed sum is the area between them.
    Wide TwiceArea(const Paths& paths)
    {
        Wide sum = 0;
        for (const Path& path : paths) {
            const size_t n = path.size();
            for (size_t i = 0; i < n; ++i) {
                const ClipperLib::IntPoint& a = path[i];
                const ClipperLib::IntPoint& b = path[(i + 1) % n];
                sum += Wide(a.X) * b.Y - Wide(b.X) * a.Y;
            }
        }
        return sum < 0 ? -sum : sum;
    }

    double SquareMetres(Wide twiceArea) { return static_cast<double>(twiceArea) * (kUnit * kUnit / 2); }

    Paths Intersection(const Paths& subject, const Paths& clip)
    {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
        Paths out;
        clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        return out;
    }

    // Everything of the reach at or above `height` (relative to the origin).
    Paths HalfPlaneAbove(double height)
    {
        const cInt far = ToUnits(kReach);
        const cInt low = std::min(ToUnits(height), far);
        return { { { -far, low }, { -far, far }, { far, far }, { far, low } } };
    }

    // Whether the ring runs once round the mean of its points, every edge
    // turning the same way about it: then it is simple (star-shaped about
    // that point) and encloses what its shoelace says, with no overlay
    // needed to clean it. Exact: integer arithmetic throughout. The ring of
    // a measured section as the page orders it always passes.
    bool TurnsOnceRoundItsMean(const Path& ring)
    {
        const std::size_t n = ring.size();
        Wide sx = 0, sy = 0;
        for (const ClipperLib::IntPoint& p : ring) {
            sx += p.X;
            sy += p.Y;
        }
        const cInt mx = static_cast<cInt>(sx / static_cast<Wide>(n));
        const cInt my = static_cast<cInt>(sy / static_cast<Wide>(n));
        int sign = 0;
        std::size_t downwards = 0; // passes from above the mean to below it
        for (std::size_t i = 0; i < n; ++i) {
            const ClipperLib::IntPoint& a = ring[i];
            const ClipperLib::IntPoint& b = ring[(i + 1) % n];
            const Wide ax = Wide(a.X) - mx, ay = Wide(a.Y) - my;
            const Wide bx = Wide(b.X) - mx, by = Wide(b.Y) - my;
            const Wide cross = ax * by - ay * bx;
            const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
            if (s == 0 || (sign != 0 && s != sign))
                return false;
            sign = s;
            downwards += ay >= 0 && by < 0;
        }
        return downwards == 1;
    }

    Paths Union(const Path& ring)
    {
        ClipperLib::Clipper clipper;
        clipper.AddPath(ring, ClipperLib::ptSubject, true);
        Paths out;
        clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        return out;
    }

    // What a ring encloses, read with the non-zero rule: a ring that crosses
    // itself counts each part it winds round once, and parts that enclose
    // nothing (a spike out and back) add nothing.
    Paths Region(const std::vector<OutlinePoint>& ring, const OutlinePoint& origin)
    {
        if (ring.size() < 3)
            return {};
        Path path = ToPath(ring, origin);
        if (TurnsOnceRoundItsMean(path))
            return { std::move(path) };
        return Union(path);
    }

    // Relative to a point of the outlines, so that coordinates of survey
    // grids (1e5 to 1e6 m) keep their full resolution.
    OutlinePoint OriginOf(const std::vector<OutlinePoint>& first, const std::vector<OutlinePoint>& second)
    {
        return !first.empty() ? first.front() : !second.empty() ? second.front() : OutlinePoint {};
    }

    struct FourAreas {
        double design = 0, measured = 0, cut = 0, fill = 0;
    };

    // The areas the two rings enclose, and cut = design - common and
    // fill = measured - common, optionally of what lies above `height` only.
    // All four come from the same integer grid, so an outline wholly inside
    // the other gives exactly 0 and outlines apart give exactly their areas.
    FourAreas Overlay(
        const std::vector<OutlinePoint>& design, const std::vector<OutlinePoint>& measured, double height)
    {
        const OutlinePoint origin = OriginOf(design, measured);
        Paths a = Region(design, origin);
        Paths b = Region(measured, origin);
        FourAreas areas;
        areas.design = SquareMetres(TwiceArea(a));
        areas.measured = SquareMetres(TwiceArea(b));
        Wide aboveA = TwiceArea(a), aboveB = TwiceArea(b);
        if (std::isfinite(height)) {
            const Paths above = HalfPlaneAbove(height - origin.y);
            a = Intersection(a, above);
            b = Intersection(b, above);
            aboveA = TwiceArea(a);
            aboveB = TwiceArea(b);
        }
        const Wide common = TwiceArea(Intersection(a, b));
        areas.cut = SquareMetres(std::max<Wide>(aboveA - common, 0));
        areas.fill = SquareMetres(std::max<Wide>(aboveB - common, 0));
        return areas;
    }

} // namespace

double CMorqArea::GetPolygonArea(const double* x, const double* y, int n)
{
    if (n < 3)
        return 0;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        sum += x[i] * y[next] - x[next] * y[i];
    }
    return std::fabs(sum) / 2;
}

bool CMorqArea::IsPointBetween(const double& ax, const double& ay, const double& px, const double& py,
    const double& bx, const double& by)
{
    if (SamePoint(px, py, ax, ay) || SamePoint(px, py, bx, by))
        return false;
    const double a = Bearing(ax - px, ay - py);
    const double b = Bearing(bx - px, by - py);
    double d = b - a;
    if (d < 0)
        d += kTwoPi;
    return std::fabs(d - std::numbers::pi) < kBetweenTolerance;
}

bool CMorqArea::IsSegmentCross(
    double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    CutFillCrossing unused;
    return GetSegmentCross(unused, x1, y1, x2, y2, x3, y3, x4, y4);
}

bool CMorqArea::GetSegmentCross(CutFillCrossing& out, double x1, double y1, double x2, double y2, double x3,
    double y3, double x4, double y4)
{
    double cx = 0, cy = 0;
    if (SamePoint(x1, y1, x3, y3)) {
        // Both edges start at one shared vertex: one crossing, found only here.
        cx = x1;
        cy = y1;
    } else if (IsPointBetween(x3, y3, x1, y1, x4, y4)) {
        cx = x1;
        cy = y1;
    } else if (IsPointBetween(x1, y1, x3, y3, x2, y2)) {
        cx = x3;
        cy = y3;
    } else if (Twice(x3, y3, x4, y4, x1, y1) * Twice(x3, y3, x4, y4, x2, y2) < 0
        && Twice(x1, y1, x2, y2, x3, y3) * Twice(x1, y1, x2, y2, x4, y4) < 0) {
        // Intersection of the two lines, as a fraction along the measured edge.
        const double d1 = Twice(x3, y3, x4, y4, x1, y1);
        const double d2 = Twice(x3, y3, x4, y4, x2, y2);
        const double t = d1 / (d1 - d2);
        cx = x1 + t * (x2 - x1);
        cy = y1 + t * (y2 - y1);
    } else {
        return false;
    }
    out.x = cx;
    out.y = cy;
    double d = Bearing(x2 - x1, y2 - y1) - Bearing(x4 - x3, y4 - y3);
    if (d < 0)
        d += kTwoPi;
    out.cut = d <= std::numbers::pi;
    return true;
}

std::vector<OutlinePoint> CMorqArea::ClockwiseRing(std::vector<OutlinePoint> points)
{
    std::vector<OutlinePoint> ring;
    ring.reserve(points.size());
    for (const OutlinePoint& p : points)
        if (ring.empty() || !SamePoint(ring.back().x, ring.back().y, p.x, p.y))
            ring.push_back(p);
    // A closed polyline repeats its first point at the end.
    while (ring.size() > 1 && SamePoint(ring.front().x, ring.front().y, ring.back().x, ring.back().y))
        ring.pop_back();
    // Twice the signed area, about the first point for precision: positive
    // is counter-clockwise with y up.
    double twice = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        twice += Cross(ring[0], ring[i], ring[i + 1]);
    if (twice > 0)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

double CMorqArea::GetOutlineArea(const double* x, const double* y, int n)
{
    const std::vector<OutlinePoint> ring = Ring(x, y, n, 0, 0);
    return SquareMetres(TwiceArea(Region(ring, OriginOf(ring, ring))));
}

bool CMorqArea::CalcCutFillArea(const double* designX, const double* designY, const double* measuredX,
    const double* measuredY, int nA, int nB, double& designArea, double& measuredArea, double& cutArea,
    double& fillArea) const
{
    return CalcCutFillAreaAbove(designX, designY, measuredX, measuredY, nA, nB,
        -std::numeric_limits<double>::infinity(), designArea, measuredArea, cutArea, fillArea);
}

bool CMorqArea::CalcCutFillAreaAbove(const double* designX, const double* designY, const double* measuredX,
    const double* measuredY, int nA, int nB, double height, double& designArea, double& measuredArea,
    double& cutArea, double& fillArea) const
{
    const FourAreas areas
        = Overlay(Ring(designX, designY, nA, 0, 0), Ring(measuredX, measuredY, nB, ShiftX, ShiftY), height);
    designArea = areas.design;
    measuredArea = areas.measured;
    cutArea = areas.cut;
    fillArea = areas.fill;
    return true;
}

} // namespace compute
