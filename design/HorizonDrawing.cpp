/*
 * Draws the horizontal alignment plan: a north arrow, then BuildPlanPoints' points fitted into the
 * client and joined in order. Each segment uses the element pen unless its start point's row is
 * selected. Numbered points get a marker and a running label, and the last point is always marked
 * and labelled. The caller's pen is restored on both returns.
 */
#include "design/HorizonDrawing.h"

#include "design/DesignDrawing.h"

namespace design {

void DrawNorthArrow(plat::DeviceContext& dc, const QRect& client)
{
    // r is the client's right edge: the arrow's stem runs from 60 to 35 pixels below the top, 30
    // pixels in, with the head strokes 5 pixels to either side and the "N" above.
    const int r = client.left() + client.width();
    const int t = client.top();
    dc.MoveTo(r - 30, t + 60);
    dc.LineTo(r - 30, t + 35);
    dc.LineTo(r - 25, t + 40);
    dc.MoveTo(r - 30, t + 35);
    dc.LineTo(r - 35, t + 40);
    dc.TextOut(r - 34, t + 18, "N");
}

std::vector<QPoint> FitPlanPoints(const std::vector<PlanPoint>& points, const QRect& client)
{
    std::vector<double> x, y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const PlanPoint& p : points) {
        x.push_back(p.e);
        y.push_back(p.n);
    }
    return FitToClient(std::move(x), std::move(y), client);
}

void DrawPlan(plat::DeviceContext& dc, const QRect& client, const std::vector<std::vector<std::string>>& rows,
    int selectedRow)
{
    const plat::Pen oldPen = dc.SelectPen(ElementPen());
    DrawNorthArrow(dc, client);
    const std::vector<PlanPoint> points = BuildPlanPoints(rows);
    if (points.empty()) {
        dc.SelectPen(oldPen);
        return;
    }
    const std::vector<QPoint> px = FitPlanPoints(points, client);
    int label = 1;
    // points is not empty here, so last is valid, and each step draws the segment from i to i + 1.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // The element pen is selected again at each step, so a red segment does not carry over
        // into the next marker.
        dc.SelectPen(ElementPen());
        if (points[i].numbered) {
            DrawPointMarker(dc, px[i].x(), px[i].y());
            // Labels count only numbered points: three numbered points before the last one give 1
            // to 3, and the last point gets 4.
            DrawPointName(dc, px[i].x(), px[i].y(), std::to_string(label++));
        }
        if (points[i].row == selectedRow)
            dc.SelectPen(SelectedPen());
        dc.MoveTo(px[i].x(), px[i].y());
        dc.LineTo(px[i + 1].x(), px[i + 1].y());
    }
    dc.SelectPen(ElementPen());
    DrawPointMarker(dc, px[last].x(), px[last].y());
    DrawPointName(dc, px[last].x(), px[last].y(), std::to_string(label));
    dc.SelectPen(oldPen);
}

} // namespace design
