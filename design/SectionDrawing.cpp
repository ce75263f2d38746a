#include "design/SectionDrawing.h"

#include "design/DesignDrawing.h"
#include "platform/DeviceContext.h"

namespace design {

std::vector<QPoint> FitSectionPoints(const std::vector<SectionPoint>& points, const QRect& client)
{
    std::vector<double> x, y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const SectionPoint& p : points) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    return FitToClient(std::move(x), std::move(y), client);
}

void DrawSection(
    plat::DeviceContext& dc, const QRect& client, const std::vector<ElementCells>& rows, int selectedRow)
{
    DrawSection(
        dc, client, static_cast<int>(rows.size()), [&rows](int row) { return rows[row]; }, selectedRow);
}

void DrawSection(
    plat::DeviceContext& dc, const QRect& client, int count, const ElementRowSource& rows, int selectedRow)
{
    const std::vector<SectionPoint> points = BuildSectionPoints(count, rows);
    if (points.empty())
        return;
    const std::vector<QPoint> px = FitSectionPoints(points, client);
    const plat::Pen oldPen = dc.SelectPen(ElementPen());
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        dc.SelectPen(points[i].row == selectedRow ? SelectedPen() : ElementPen());
        dc.MoveTo(px[i].x(), px[i].y());
        dc.LineTo(px[i + 1].x(), px[i + 1].y());
        if (!points[i].name.empty()) {
            DrawPointMarker(dc, px[i].x(), px[i].y());
            DrawPointName(dc, px[i].x(), px[i].y(), points[i].name);
        }
    }
    dc.SelectPen(ElementPen());
    DrawPointMarker(dc, px[last].x(), px[last].y());
    if (!points[last].name.empty())
        DrawPointName(dc, px[last].x(), px[last].y(), points[last].name);
    dc.SelectPen(oldPen);
}

} // namespace design
