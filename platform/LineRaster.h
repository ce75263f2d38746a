// The pixels of a one-pixel line, as the original platform drew them: from
// the start up to, but not including, the end pixel, so that joined
// segments draw each corner once. Window-free.
#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <cstddef>
#include <vector>

namespace plat {

// Calls `visit` with each pixel from `a` towards `b`, `b` left out, with an
// on/off `pattern` of pixel counts (empty: solid). None when a == b.
template <class Visit>
void ForEachLinePixel(QPoint a, QPoint b, const std::vector<int>& pattern, Visit&& visit)
{
    const int dx = b.x() > a.x() ? b.x() - a.x() : a.x() - b.x();
    const int dy = -(b.y() > a.y() ? b.y() - a.y() : a.y() - b.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy;
    int x = a.x();
    int y = a.y();
    std::size_t segment = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    while (x != b.x() || y != b.y()) {
        if (pattern.empty() || segment % 2 == 0)
            visit(QPoint(x, y));
        if (!pattern.empty() && --left <= 0) {
            segment = (segment + 1) % pattern.size();
            left = pattern[segment];
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The pixels ForEachLinePixel visits, in order.
QPolygon RasterLine(QPoint a, QPoint b, const std::vector<int>& pattern = {});

// Cuts the segment a-b to `bounds`; false when none of it lies inside.
// `endCut` tells whether b was moved (its pixel must then be drawn).
bool ClipSegment(QPoint& a, QPoint& b, const QRectF& bounds, bool& endCut);

} // namespace plat
