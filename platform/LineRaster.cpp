/*
 * Turns a segment into the pixels a one-pixel line covers, and cuts segments to a rectangle before
 * they are drawn. RasterLine gathers what ForEachLinePixel visits. When ClipSegment moves the end,
 * it sets endCut so the caller draws that pixel too.
 */
#include "platform/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

QPolygon RasterLine(QPoint a, QPoint b, const std::vector<int>& pattern)
{
    QPolygon points;
    // A solid line takes one pixel per step along its longer axis, so this is its pixel count; a
    // pattern only leaves some out.
    points.reserve(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    ForEachLinePixel(a, b, pattern, [&points](QPoint p) { points << p; });
    return points;
}

bool ClipSegment(QPoint& a, QPoint& b, const QRectF& bounds, bool& endCut)
{
    endCut = false;
    if (bounds.contains(a) && bounds.contains(b))
        return true;
    // Liang-Barsky: the parameter range of the segment inside the bounds.
    const double x0 = a.x(), y0 = a.y();
    const double dx = b.x() - x0, dy = b.y() - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { x0 - bounds.left(), bounds.right() - x0, y0 - bounds.top(), bounds.bottom() - y0 };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // Example: a=(0,0), b=(20,0) and a right edge at 10 give t1 = 0.5, so b becomes (10,0) and
    // endCut is set.
    endCut = t1 < 1.0;
    const QPoint na(static_cast<int>(std::lround(x0 + t0 * dx)), static_cast<int>(std::lround(y0 + t0 * dy)));
    const QPoint nb(static_cast<int>(std::lround(x0 + t1 * dx)), static_cast<int>(std::lround(y0 + t1 * dy)));
    a = na;
    b = nb;
    return true;
}

} // namespace plat
