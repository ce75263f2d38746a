/*
 * Draws a vertical profile: BuildProfilePicture fits the rows into the client rectangle, then
 * curves, numbered point markers and segments are drawn with pens swapped per step.
 */
#include "design/VerticalDrawing.h"

#include "design/DesignDrawing.h"
#include "design/VerticalProfile.h"
#include "platform/DeviceContext.h"

#include <string>

namespace design {

namespace {

    QPoint Pixel(DrawPoint p) { return ToPixel(p.x, p.y); }

    void DrawNumberedPoint(plat::DeviceContext& dc, QPoint p, int number)
    {
        DrawPointMarker(dc, p.x(), p.y());
        dc.TextOut(p.x() - 3, p.y() + 3, std::to_string(number));
    }

} // namespace

void DrawProfile(
    plat::DeviceContext& dc, const QRect& client, const std::vector<ProfilePoint>& rows, int selectedRow)
{
    if (rows.empty())
        return;
    const ProfilePicture picture = BuildProfilePicture(
        rows, client.left(), client.top(), client.left() + client.width(), client.top() + client.height());
    // The pen in use beforehand is kept so it can be restored at the end.
    const plat::Pen oldPen = dc.SelectPen(ElementPen());

    // The curves lie under the profile line and the circles.
    dc.SelectPen(GreenPen());
    for (const std::vector<DrawPoint>& curve : picture.curves) {
        const QPoint start = Pixel(curve.front());
        dc.MoveTo(start.x(), start.y());
        for (std::size_t k = 1; k < curve.size(); ++k) {
            const QPoint q = Pixel(curve[k]);
            dc.LineTo(q.x(), q.y());
        }
    }

    // last is the index of the final point, which has no segment leaving it.
    const int last = static_cast<int>(picture.points.size()) - 1;
    for (int j = 0; j < last; ++j) {
        const QPoint p = Pixel(picture.points[j]);
        const QPoint next = Pixel(picture.points[j + 1]);
        dc.SelectPen(ElementPen());
        DrawNumberedPoint(dc, p, j + 1);
        // The selected pen is chosen after the marker, so only the segment is red.
        if (selectedRow == j)
            dc.SelectPen(SelectedPen());
        dc.MoveTo(p.x(), p.y());
        dc.LineTo(next.x(), next.y());
    }
    // Of all the markers, only the final one can be drawn red.
    dc.SelectPen(selectedRow == last ? SelectedPen() : ElementPen());
    DrawNumberedPoint(dc, Pixel(picture.points[last]), last + 1);
    dc.SelectPen(oldPen);
}

} // namespace design
