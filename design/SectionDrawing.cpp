/*
 * Fits a section's outline into a client rectangle and draws it as joined segments. The vector
 * overload wraps its rows in a lambda and forwards to the count-and-source overload. That overload
 * walks the points twice through VisitSectionPoints: first to gather the extent in a RectFit, then
 * to map each point and draw. Each segment takes the pen of the row its starting point comes from.
 */
#include "design/SectionDrawing.h"

#include "common/Geometry.h"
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
    // Two passes over the rows, the extent first, so the outline's points
    // are never held at once: a long section costs no memory to draw.
    common::RectFit fit;
    bool any = false;
    VisitSectionPoints(count, rows, [&](const SectionPoint& p) {
        fit.Add(p.x, p.y);
        any = true;
    });
    // With no points nothing is drawn and the caller's pen is never touched.
    if (!any)
        return;
    // The right and bottom bounds are left + width and top + height.
    fit.Fix(client.left(), client.top(), client.left() + client.width(), client.top() + client.height());

    const plat::Pen oldPen = dc.SelectPen(ElementPen());
    SectionPoint from;
    QPoint fromPx;
    bool started = false;
    VisitSectionPoints(count, rows, [&](const SectionPoint& p) {
        double x = p.x, y = p.y;
        fit.Map(x, y);
        const QPoint px = ToPixel(x, y);
        // The first point only becomes the segment's start. A named start point gets its marker
        // and name after its outgoing line, so they lie on top of it.
        if (started) {
            dc.SelectPen(from.row == selectedRow ? SelectedPen() : ElementPen());
            dc.MoveTo(fromPx.x(), fromPx.y());
            dc.LineTo(px.x(), px.y());
            if (!from.name.empty()) {
                DrawPointMarker(dc, fromPx.x(), fromPx.y());
                DrawPointName(dc, fromPx.x(), fromPx.y(), from.name);
            }
        }
        from = p;
        fromPx = px;
        started = true;
    });
    // The last point gets no outgoing segment, so it is finished here: it always gets a marker,
    // with the element pen, and a name only when it has one.
    dc.SelectPen(ElementPen());
    DrawPointMarker(dc, fromPx.x(), fromPx.y());
    if (!from.name.empty())
        DrawPointName(dc, fromPx.x(), fromPx.y(), from.name);
    // Gives the caller back the pen it had before the first SelectPen.
    dc.SelectPen(oldPen);
}

} // namespace design
