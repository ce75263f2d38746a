// The plan drawing of the horizontal alignment page: a north arrow and the
// alignment's points fitted into the drawing area, north up.
#pragma once

#include "design/HorizonPlan.h"
#include "platform/DeviceContext.h"

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

namespace design {

// The north arrow in the top right corner of `client`, with the current pen.
void DrawNorthArrow(plat::DeviceContext& dc, const QRect& client);

// The pixels of the points, E as x and N as y, fitted into `client`.
std::vector<QPoint> FitPlanPoints(const std::vector<PlanPoint>& points, const QRect& client);

// The north arrow and the plan of `rows` (cells as the list shows them):
// blue lines between the points, the lines of `selectedRow` red and 2 wide,
// blue markers numbered 1, 2, ... at the element start points and at the
// last point.
void DrawPlan(plat::DeviceContext& dc, const QRect& client, const std::vector<std::vector<std::string>>& rows,
    int selectedRow);

} // namespace design
