#include "design/DesignDrawing.h"

namespace design {

void DrawDesignBackground(plat::DeviceContext& dc, const QRect& client)
{
    const int left = client.left(), top = client.top();
    const int right = client.left() + client.width(), bottom = client.top() + client.height();
    dc.Draw3dRect(left, top, client.width(), client.height(), kFrameColour, kFrameColour);

    dc.SelectFont(plat::Font::DefaultGui());
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    dc.SetTextColor(kLabelColour);

    const plat::Pen old = dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, kGridColour));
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

void DrawPointMarker(plat::DeviceContext& dc, int x, int y) { dc.Ellipse(x - 3, y - 3, x + 3, y + 3); }

void DrawPointName(plat::DeviceContext& dc, int x, int y, const std::string& name)
{
    dc.TextOut(x + 5, y - 7, name);
}

} // namespace design
