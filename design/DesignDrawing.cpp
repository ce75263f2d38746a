/*
 * Paints the shared parts of the design drawings through a device context: the grey frame, the
 * light grid, and the point markers and names, and it also fits model points to device points.
 * DrawDesignBackground leaves the label font, transparent mode and blue text colour selected, and
 * DrawPointName then draws with them.
 */
#include "design/DesignDrawing.h"

#include "common/Geometry.h"

namespace design {

void DrawDesignBackground(plat::DeviceContext& dc, const QRect& client)
{
    const int left = client.left(), top = client.top();
    const int right = client.left() + client.width(), bottom = client.top() + client.height();
    dc.Draw3dRect(left, top, client.width(), client.height(), kFrameColour, kFrameColour);

    dc.SelectFont(plat::Font::DefaultGui());
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    dc.SetTextColor(kLabelColour);

    // The caller's pen is kept and put back after the grid, so the grid pen never leaks into later
    // drawing.
    const plat::Pen old = dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, kGridColour));
    // Grid offsets run 25, 50, ... 2475 from the top-left corner. A line is drawn only while its
    // offset is below bottom (horizontal) or right (vertical), one pixel inside the frame at each
    // end. For a client at the origin 300 wide, this gives vertical lines at x = 25 to 275.
    for (int d = 25; d <= 2475; d += 25) {
        if (d < bottom) {
            dc.MoveTo(left + 1, top + d);
            dc.LineTo(right - 1, top + d);
        }
        if (d < right) {
            dc.MoveTo(left + d, top + 1);
            dc.LineTo(left + d, bottom - 1);
        }
    }
    dc.SelectPen(old);
}

QPoint ToPixel(double x, double y) { return QPoint(plat::ToLogical(x), plat::ToLogical(y)); }

std::vector<QPoint> FitToClient(std::vector<double> x, std::vector<double> y, const QRect& client)
{
    // FitPointsToRect rewrites x and y in place, which is why both vectors are taken by value.
    common::FitPointsToRect(
        x, y, client.left(), client.top(), client.left() + client.width(), client.top() + client.height());
    std::vector<QPoint> pixels;
    pixels.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        pixels.push_back(ToPixel(x[i], y[i]));
    return pixels;
}

void DrawPointMarker(plat::DeviceContext& dc, int x, int y) { dc.Ellipse(x - 3, y - 3, x + 3, y + 3); }

void DrawPointName(plat::DeviceContext& dc, int x, int y, const std::string& name)
{
    dc.TextOut(x + 5, y - 7, name);
}

} // namespace design
