// The pixels of a one-pixel line, as the original platform drew them: from
// the start up to, but not including, the end pixel, so that joined
// segments draw each corner once. Window-free.
#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <vector>

namespace plat {

// The pixels from `a` towards `b`, `b` left out, with an on/off `pattern`
// of pixel counts (empty: solid). Nothing when a == b.
QPolygon RasterLine(QPoint a, QPoint b, const std::vector<int>& pattern = {});

// Cuts the segment a-b to `bounds`; false when none of it lies inside.
// `endCut` tells whether b was moved (its pixel must then be drawn).
bool ClipSegment(QPoint& a, QPoint& b, const QRectF& bounds, bool& endCut);

} // namespace plat
