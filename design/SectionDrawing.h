// The cross-section page's drawing of one section: its outline fitted into
// the drawing area, the selected row's element in red, markers and names at
// the named points.
#pragma once

#include "design/SectionPolyline.h"

#include <QPoint>
#include <QRect>
#include <vector>

namespace plat {
class DeviceContext;
}

namespace design {

// The outline's points fitted into `client` (90 % of the tighter direction,
// Y up), as pixels truncated toward zero.
std::vector<QPoint> FitSectionPoints(const std::vector<SectionPoint>& points, const QRect& client);

// Draws the outline of `rows` over the background (which the caller has
// drawn); `selectedRow` is drawn with the red pen.
void DrawSection(
    plat::DeviceContext& dc, const QRect& client, const std::vector<ElementCells>& rows, int selectedRow);
// The same for `count` rows handed out one at a time.
void DrawSection(
    plat::DeviceContext& dc, const QRect& client, int count, const ElementRowSource& rows, int selectedRow);

} // namespace design
