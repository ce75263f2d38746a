#include "compute/CMorqArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace compute {

namespace {

    constexpr double kTwoPi = 2 * std::numbers::pi;
    // Two vertices closer than this (metres, per axis) are the same point.
    constexpr double kSamePoint = 1e-9;
    // Angular tolerance of IsPointBetween.
    constexpr double kBetweenTolerance = 1e-6;

    double Normalise(double a)
    {
        if (!std::isfinite(a))
            return 0; // keeps the sorts well defined for bad input
        return a < 0 ? a + kTwoPi : a;
    }

    // Polar angle, counted from +x towards +y.
    double PolarAngle(double dx, double dy) { return Normalise(std::atan2(dy, dx)); }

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

    OutlinePoint Mean(const std::vector<OutlinePoint>& p)
    {
        OutlinePoint m;
        const double n = static_cast<double>(p.size());
        for (const OutlinePoint& q : p) {
            m.x += q.x / n;
            m.y += q.y / n;
        }
        return m;
    }

    double Area(const std::vector<OutlinePoint>& p)
    {
        std::vector<double> x(p.size()), y(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            x[i] = p[i].x;
            y[i] = p[i].y;
        }
        return CMorqArea::GetPolygonArea(x.data(), y.data(), static_cast<int>(p.size()));
    }

    // Axis-aligned box of an edge, widened by the tolerances of the crossing
    // tests so that no pair those tests would accept is passed over.
    struct EdgeBox {
        double xmin, xmax, ymin, ymax;
        bool degenerate; // shorter than kSamePoint: meets nothing
    };

    EdgeBox BoxOf(const OutlinePoint& a, const OutlinePoint& b)
    {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double pad = kBetweenTolerance * length + 1e-8;
        return { std::min(a.x, b.x) - pad, std::max(a.x, b.x) + pad, std::min(a.y, b.y) - pad,
            std::max(a.y, b.y) + pad, SamePoint(a.x, a.y, b.x, b.y) };
    }

    bool Overlap(const EdgeBox& a, const EdgeBox& b)
    {
        return a.xmin <= b.xmax && b.xmin <= a.xmax && a.ymin <= b.ymax && b.ymin <= a.ymax;
    }

    // Design edges bucketed by x so that each measured edge is tested only
    // against the design edges near it; the work stays close to linear for large
    // outlines.
    class EdgeIndex {
    public:
        explicit EdgeIndex(const std::vector<EdgeBox>& boxes)
            : boxes_(boxes)
        {
            if (boxes.empty())
                return;
            xmin_ = boxes[0].xmin;
            double xmax = boxes[0].xmax;
            for (const EdgeBox& b : boxes) {
                xmin_ = std::min(xmin_, b.xmin);
                xmax = std::max(xmax, b.xmax);
            }
            const size_t count = std::clamp<size_t>(boxes.size(), 1, 4096);
            width_ = (xmax - xmin_) / static_cast<double>(count);
            if (!(width_ > 0) || !std::isfinite(width_)) {
                width_ = 0;
                buckets_.assign(1, {});
            } else {
                buckets_.assign(count, {});
            }
            for (size_t k = 0; k < boxes.size(); ++k) {
                if (boxes[k].degenerate)
                    continue;
                for (size_t b = Bucket(boxes[k].xmin); b <= Bucket(boxes[k].xmax); ++b)
                    buckets_[b].push_back(static_cast<int>(k));
            }
        }

        // Design edges whose box overlaps `box`, ascending.
        void Candidates(const EdgeBox& box, std::vector<int>& out) const
        {
            out.clear();
            if (buckets_.empty())
                return;
            for (size_t b = Bucket(box.xmin); b <= Bucket(box.xmax); ++b)
                for (int k : buckets_[b])
                    if (Overlap(box, boxes_[k]))
                        out.push_back(k);
            std::sort(out.begin(), out.end());
            out.erase(std::unique(out.begin(), out.end()), out.end());
        }

    private:
        size_t Bucket(double x) const
        {
            if (width_ == 0)
                return 0;
            const double b = std::floor((x - xmin_) / width_);
            if (!(b > 0))
                return 0;
            return std::min(static_cast<size_t>(std::min(b, 1e9)), buckets_.size() - 1);
        }

        const std::vector<EdgeBox>& boxes_;
        std::vector<std::vector<int>> buckets_;
        double xmin_ = 0;
        double width_ = 0;
    };

    // Where crossing c lies along the edge from a to b: 0 at a, 1 at b.
    double Along(const OutlinePoint& a, const OutlinePoint& b, const CutFillCrossing& c)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        return length2 > 0 ? ((c.x - a.x) * dx + (c.y - a.y) * dy) / length2 : 0;
    }

    std::vector<EdgeBox> BoxesOf(const std::vector<OutlinePoint>& p)
    {
        std::vector<EdgeBox> boxes(p.size());
        for (size_t i = 0; i < p.size(); ++i)
            boxes[i] = BoxOf(p[i], p[(i + 1) % p.size()]);
        return boxes;
    }

    // How many edges of `outline` the segment from p to q meets.
    int CountCrossings(const OutlinePoint& p, const OutlinePoint& q, const std::vector<OutlinePoint>& outline)
    {
        int count = 0;
        const size_t n = outline.size();
        for (size_t i = 0; i < n; ++i) {
            const OutlinePoint& a = outline[i];
            const OutlinePoint& b = outline[(i + 1) % n];
            if (SamePoint(a.x, a.y, b.x, b.y))
                continue;
            if (CMorqArea::IsSegmentCross(p.x, p.y, q.x, q.y, a.x, a.y, b.x, b.y))
                ++count;
        }
        return count;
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

std::vector<OutlinePoint> CMorqArea::SortClockwise(std::vector<OutlinePoint> points)
{
    if (points.empty())
        return points;
    const OutlinePoint m = Mean(points);
    std::vector<std::pair<double, OutlinePoint>> keyed;
    keyed.reserve(points.size());
    for (const OutlinePoint& p : points)
        keyed.push_back({ PolarAngle(p.x - m.x, p.y - m.y), p });
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<OutlinePoint> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [angle, p] : keyed)
        if (sorted.empty() || !SamePoint(sorted.back().x, sorted.back().y, p.x, p.y))
            sorted.push_back(p);
    // A closed polyline repeats its first point at the end; after sorting the
    // two copies can end up at both ends.
    while (
        sorted.size() > 1 && SamePoint(sorted.front().x, sorted.front().y, sorted.back().x, sorted.back().y))
        sorted.pop_back();
    return sorted;
}

bool CMorqArea::CalcCutFillArea(const double* designX, const double* designY, const double* measuredX,
    const double* measuredY, int nA, int nB, double& designArea, double& measuredArea, double& cutArea,
    double& fillArea) const
{
    std::vector<OutlinePoint> b;
    for (int i = 0; i < nB; ++i)
        b.push_back({ measuredX[i] + ShiftX, measuredY[i] + ShiftY });
    std::vector<OutlinePoint> a;
    for (int i = 0; i < nA; ++i)
        a.push_back({ designX[i], designY[i] });
    b = SortClockwise(std::move(b));
    a = SortClockwise(std::move(a));

    designArea = Area(a);
    measuredArea = Area(b);
    cutArea = 0;
    fillArea = 0;
    if (a.empty() || b.empty()) {
        // Nothing to compare with: all of each outline counts.
        cutArea = designArea;
        fillArea = measuredArea;
        return true;
    }

    const int na = static_cast<int>(a.size());
    const int nb = static_cast<int>(b.size());

    // Every measured edge j against every design edge k near it, j outer and
    // k inner, so crossings of equal angle keep this order after sorting.
    const std::vector<EdgeBox> designBoxes = BoxesOf(a);
    const EdgeIndex index(designBoxes);
    std::vector<CutFillCrossing> crossings;
    std::vector<int> candidates;
    for (int j = 0; j < nb; ++j) {
        const OutlinePoint& p1 = b[j];
        const OutlinePoint& p2 = b[(j + 1) % nb];
        const EdgeBox box = BoxOf(p1, p2);
        if (box.degenerate)
            continue;
        index.Candidates(box, candidates);
        for (int k : candidates) {
            const OutlinePoint& p3 = a[k];
            const OutlinePoint& p4 = a[(k + 1) % na];
            CutFillCrossing c;
            if (GetSegmentCross(c, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y)) {
                c.designEdge = k;
                c.measuredEdge = j;
                c.designT = Along(p3, p4, c);
                c.measuredT = Along(p1, p2, c);
                crossings.push_back(c);
            }
        }
    }

    const int S = static_cast<int>(crossings.size());
    if (S >= 2) {
        const OutlinePoint mb = Mean(b);
        for (CutFillCrossing& c : crossings)
            c.angle = PolarAngle(c.x - mb.x, c.y - mb.y);
        std::stable_sort(crossings.begin(), crossings.end(),
            [](const CutFillCrossing& l, const CutFillCrossing& r) { return l.angle > r.angle; });

        std::vector<OutlinePoint> region;
        for (int c = 1; c <= S; ++c) {
            const CutFillCrossing& s = crossings[c - 1];
            const CutFillCrossing& e = crossings[c % S];
            // Two crossings on one edge: the walk between them stays on that
            // edge only when it runs the edge's way; otherwise it goes all the
            // way round that outline.
            int da = e.designEdge - s.designEdge;
            if (da < 0 || (da == 0 && e.designT < s.designT))
                da += na;
            int db = e.measuredEdge - s.measuredEdge;
            if (db < 0 || (db == 0 && e.measuredT < s.measuredT))
                db += nb;

            // Crossing s, forward along the design to crossing e, then back
            // along the measured outline to where crossing s lies.
            region.clear();
            region.push_back({ s.x, s.y });
            for (int t = 1; t <= da; ++t)
                region.push_back(a[(s.designEdge + t) % na]);
            region.push_back({ e.x, e.y });
            for (int u = 0; u < db; ++u) {
                int idx = e.measuredEdge - u;
                if (idx < 0)
                    idx += nb;
                region.push_back(b[idx]);
            }
            (s.cut ? cutArea : fillArea) += Area(region);
        }
        return true;
    }

    // No crossing (or a single touch): the outlines lie apart or one holds the
    // other. The segment between the two means crosses each outline an odd
    // number of times exactly when they lie apart (each mean is inside its own
    // outline, which the clockwise sort makes star-shaped about it).
    const OutlinePoint mb = Mean(b);
    const OutlinePoint ma = Mean(a);
    const int cb = CountCrossings(mb, ma, b);
    const int ca = CountCrossings(mb, ma, a);
    if (ca % 2 == 1 && cb % 2 == 1) {
        cutArea = designArea;
        fillArea = measuredArea;
    } else if (measuredArea < designArea) {
        cutArea = designArea - measuredArea;
    } else {
        fillArea = measuredArea - designArea;
    }
    return true;
}

} // namespace compute
