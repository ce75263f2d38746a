#include "compute/SegmentGrid.h"

#include "compute/CutFillCompute.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace compute {

namespace {

    // Coordinates beyond this (metres) leave the grid aside: squares of them
    // would no longer be numbers.
    constexpr double kLargest = 1e150;

    bool Usable(double v) { return std::isfinite(v) && std::fabs(v) < kLargest; }

    // A segment by the bits of its four coordinates: a later copy of a
    // segment never wins over the first (same distance, later index), so
    // copies are left out of the grid; a design of 100 full turns of one
    // circle costs what one turn does.
    using SegmentKey = std::array<std::uint64_t, 4>;
    struct SegmentKeyHash {
        std::size_t operator()(const SegmentKey& k) const
        {
            std::size_t h = 0;
            for (std::uint64_t v : k)
                h = (h ^ std::hash<std::uint64_t> {}(v)) * 0x9E3779B97F4A7C15ull;
            return h;
        }
    };

    // The cell index of `offset` cells, clamped to 0..count-1 while still a
    // double: a far point's offset does not fit an integer.
    long CellIndex(double offset, long count)
    {
        const double f = std::floor(offset);
        if (!(f > 0))
            return 0; // NaN too
        return f >= static_cast<double>(count - 1) ? count - 1 : static_cast<long>(f);
    }

    double RectDistance(double px, double py, double x0, double x1, double y0, double y1)
    {
        const double dx = std::max({ x0 - px, 0.0, px - x1 });
        const double dy = std::max({ y0 - py, 0.0, py - y1 });
        return std::hypot(dx, dy);
    }

} // namespace

template <class F> void SegmentGrid::ForEachCell(std::size_t s, F&& take) const
{
    const double ax = x_[s], ay = y_[s], bx = x_[s + 1], by = y_[s + 1];
    // Far more than the rounding of a cell border or of a point along the
    // segment, far less than a cell.
    const double slackX = 1e-12 * (std::fabs(originX_) + std::fabs(ax) + std::fabs(bx)) + 1e-9 * cell_;
    const double slackY = 1e-12 * (std::fabs(originY_) + std::fabs(ay) + std::fabs(by)) + 1e-9 * cell_;
    auto columns = [&](long j, double xa, double xb) {
        const long i1 = Column(std::max(xa, xb) + slackX);
        for (long i = Column(std::min(xa, xb) - slackX); i <= i1; ++i)
            take(static_cast<std::size_t>(j * columns_ + i));
    };
    const long j0 = Row(std::min(ay, by) - slackY), j1 = Row(std::max(ay, by) + slackY);
    if (j0 == j1 || ay == by) {
        for (long j = j0; j <= j1; ++j)
            columns(j, ax, bx);
        return;
    }
    // Only the stretch of the segment within each row's band: a long
    // diagonal enters about as many cells as it is long, not the cells of
    // its whole bounding box.
    for (long j = j0; j <= j1; ++j) {
        const double low = originY_ + static_cast<double>(j) * cell_ - slackY;
        const double high = originY_ + static_cast<double>(j + 1) * cell_ + slackY;
        const double t0 = std::clamp((low - ay) / (by - ay), 0.0, 1.0);
        const double t1 = std::clamp((high - ay) / (by - ay), 0.0, 1.0);
        columns(j, ax + t0 * (bx - ax), ax + t1 * (bx - ax));
    }
}

SegmentGrid::SegmentGrid(const std::vector<double>& x, const std::vector<double>& y)
    : x_(x)
    , y_(y)
{
    const std::size_t n = std::min(x.size(), y.size());
    segments_ = n >= 2 ? n - 1 : 0;
    bool finite = true;
    for (std::size_t i = 0; i < n && finite; ++i)
        finite = Usable(x[i]) && Usable(y[i]);
    // Segment numbers are held in 32 bits.
    if (segments_ == 0 || !finite || segments_ >= std::numeric_limits<std::uint32_t>::max())
        return;
    seen_.assign(segments_, 0);

    std::vector<std::uint32_t> kept;
    kept.reserve(segments_);
    std::unordered_set<SegmentKey, SegmentKeyHash> known;
    known.reserve(segments_);
    for (std::size_t s = 0; s < segments_; ++s) {
        const SegmentKey key { std::bit_cast<std::uint64_t>(x[s]), std::bit_cast<std::uint64_t>(y[s]),
            std::bit_cast<std::uint64_t>(x[s + 1]), std::bit_cast<std::uint64_t>(y[s + 1]) };
        if (known.insert(key).second)
            kept.push_back(static_cast<std::uint32_t>(s));
    }

    const auto [xmin, xmax] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    const auto [ymin, ymax] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    originX_ = *xmin;
    originY_ = *ymin;
    const double w = *xmax - *xmin, h = *ymax - *ymin;
    double spans = 0; // the kept segments' extents along both axes, summed
    for (std::uint32_t s : kept)
        spans += std::fabs(x[s + 1] - x[s]) + std::fabs(y[s + 1] - y[s]);
    // About four cells per segment over the box, never so thin a grid that
    // it has far more; and cells no smaller than the segments are on the
    // whole long, so that a segment enters a few cells on average however
    // long the longest are (a zigzag of long thin teeth). An outline crosses
    // few cells, so each cell near it holds a handful of segments.
    const double m = static_cast<double>(kept.size());
    cell_ = std::max({ std::sqrt(w * h / (4 * m)), std::max(w, h) / (8 * m), spans / (2 * m) });
    if (!(cell_ > 0) || !std::isfinite(cell_))
        cell_ = 1;
    columns_ = static_cast<long>(w / cell_) + 1;
    rows_ = static_cast<long>(h / cell_) + 1;

    // Each segment goes into the cells it passes through (see ForEachCell):
    // counted first, then filled, so each cell's list is in ascending order.
    // With the cell size above the entries stay within a few per segment; a
    // count beyond that bound (rounding of extreme coordinates) leaves the
    // grid aside for a plain scan rather than outgrowing the input.
    const std::size_t cells = static_cast<std::size_t>(columns_ * rows_);
    const std::size_t bound
        = std::min<std::size_t>(16 * kept.size() + 64, std::numeric_limits<std::uint32_t>::max());
    std::vector<std::uint32_t> count(cells + 1, 0);
    std::size_t total = 0;
    for (std::uint32_t s : kept) {
        ForEachCell(s, [&](std::size_t c) {
            ++count[c + 1];
            ++total;
        });
        if (total > bound) {
            indexed_ = false;
            return;
        }
    }
    for (std::size_t c = 0; c < cells; ++c)
        count[c + 1] += count[c];
    cellStart_ = count;
    cellSegments_.resize(total);
    for (std::uint32_t s : kept)
        ForEachCell(s, [&](std::size_t c) { cellSegments_[count[c]++] = s; });
    indexed_ = true;
}

int RayCrossing(double px, double py, double ax, double ay, double bx, double by, bool towardsPlusX)
{
    const double side = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    // Towards -x the crossings lie on the other side of P: P lies right of
    // an upward segment there, and left of a downward one.
    const double ahead = towardsPlusX ? side : -side;
    if (ay <= py && by > py)
        return ahead > 0 ? (towardsPlusX ? 1 : -1) : 0;
    if (by <= py && ay > py)
        return ahead < 0 ? (towardsPlusX ? -1 : 1) : 0;
    return 0;
}

long SegmentGrid::Column(double x) const { return CellIndex((x - originX_) / cell_, columns_); }

long SegmentGrid::Row(double y) const { return CellIndex((y - originY_) / cell_, rows_); }

void SegmentGrid::NextQuery() const
{
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
}

void SegmentGrid::Consider(std::size_t s, double px, double py, double margin, long& best, double& fx,
    double& fy, double& distance) const
{
    // The segment's box lies farther than the best found: so does the
    // segment, and no rounding can make it equal.
    if (best >= 0) {
        const double dx = std::max({ std::min(x_[s], x_[s + 1]) - px, 0.0, px - std::max(x_[s], x_[s + 1]) });
        const double dy = std::max({ std::min(y_[s], y_[s + 1]) - py, 0.0, py - std::max(y_[s], y_[s + 1]) });
        const double reach = distance + margin;
        if (dx * dx + dy * dy > reach * reach)
            return;
    }
    double f = 0, g = 0, d = 0;
    NearestPointOnSegment(px, py, x_[s], y_[s], x_[s + 1], y_[s + 1], f, g, d);
    const long index = static_cast<long>(s);
    if (best < 0 || d < distance || (d == distance && index < best)) {
        best = index;
        fx = f;
        fy = g;
        distance = d;
    }
}

long SegmentGrid::BruteForce(double px, double py, double& fx, double& fy, double& distance) const
{
    NearestPointOnSegment(px, py, x_[0], y_[0], x_[1], y_[1], fx, fy, distance);
    long best = 0;
    for (std::size_t s = 1; s < segments_; ++s) {
        double f = 0, g = 0, d = 0;
        NearestPointOnSegment(px, py, x_[s], y_[s], x_[s + 1], y_[s + 1], f, g, d);
        if (d < distance) {
            best = static_cast<long>(s);
            fx = f;
            fy = g;
            distance = d;
        }
    }
    return best;
}

double SegmentGrid::OutsideDistance(double px, double py, long i0, long i1, long j0, long j1) const
{
    const double gx1 = originX_ + static_cast<double>(columns_) * cell_;
    const double gy1 = originY_ + static_cast<double>(rows_) * cell_;
    double least = std::numeric_limits<double>::infinity();
    if (i0 > 0)
        least = std::min(
            least, RectDistance(px, py, originX_, originX_ + static_cast<double>(i0) * cell_, originY_, gy1));
    if (i1 < columns_ - 1)
        least = std::min(
            least, RectDistance(px, py, originX_ + static_cast<double>(i1 + 1) * cell_, gx1, originY_, gy1));
    if (j0 > 0)
        least = std::min(
            least, RectDistance(px, py, originX_, gx1, originY_, originY_ + static_cast<double>(j0) * cell_));
    if (j1 < rows_ - 1)
        least = std::min(
            least, RectDistance(px, py, originX_, gx1, originY_ + static_cast<double>(j1 + 1) * cell_, gy1));
    return least;
}

long SegmentGrid::Nearest(double px, double py, double& fx, double& fy, double& distance) const
{
    if (segments_ == 0)
        return -1;
    if (!indexed_ || !Usable(px) || !Usable(py))
        return BruteForce(px, py, fx, fy, distance);

    NextQuery();
    // Rounding of cell borders and distances stays far below this.
    const double margin = 1e-9
        * (1 + std::fabs(px) + std::fabs(py) + std::fabs(originX_) + std::fabs(originY_)
            + cell_ * static_cast<double>(columns_ + rows_));
    const long ci = Column(px);
    const long cj = Row(py);
    long best = -1;
    auto visit = [&](long i, long j) {
        ForEachNewSegment(
            i, j, [&](std::uint32_t s) { Consider(s, px, py, margin, best, fx, fy, distance); });
    };
    // Rings of cells about the point's cell, until nothing outside the
    // rings seen can come as near as the best found.
    for (long r = 0;; ++r) {
        const long i0 = std::max(ci - r, 0L), i1 = std::min(ci + r, columns_ - 1);
        const long j0 = std::max(cj - r, 0L), j1 = std::min(cj + r, rows_ - 1);
        for (long j = j0; j <= j1; ++j) {
            if (j == cj - r || j == cj + r) {
                for (long i = i0; i <= i1; ++i)
                    visit(i, j);
            } else {
                if (ci - r >= 0)
                    visit(ci - r, j);
                if (r > 0 && ci + r < columns_)
                    visit(ci + r, j);
            }
        }
        const double outside = OutsideDistance(px, py, i0, i1, j0, j1);
        if (std::isinf(outside) || (best >= 0 && distance < outside - margin))
            break;
    }
    return best;
}

long SegmentGrid::Winding(double px, double py) const
{
    if (segments_ == 0)
        return 0;
    const std::size_t last = segments_;
    if (!indexed_ || !Usable(px) || !Usable(py)) {
        long winding = RayCrossing(px, py, x_[last], y_[last], x_[0], y_[0], true);
        for (std::size_t s = 0; s < segments_; ++s)
            winding += RayCrossing(px, py, x_[s], y_[s], x_[s + 1], y_[s + 1], true);
        return winding;
    }
    // A segment that a ray crosses at (x, py) is listed in the cell of that
    // crossing: in the point's row, on the ray's side of its column. The
    // ray goes the shorter way out of the grid; the closing edge, in no
    // cell, is counted along the same ray.
    NextQuery();
    const long j = Row(py);
    const long column = Column(px);
    const bool plusX = column >= columns_ / 2;
    const long i0 = plusX ? column : 0;
    const long i1 = plusX ? columns_ - 1 : column;
    long along = RayCrossing(px, py, x_[last], y_[last], x_[0], y_[0], plusX);
    for (long i = i0; i <= i1; ++i)
        ForEachNewSegment(i, j, [&](std::uint32_t s) {
            along += RayCrossing(px, py, x_[s], y_[s], x_[s + 1], y_[s + 1], plusX);
        });
    return along;
}

} // namespace compute
