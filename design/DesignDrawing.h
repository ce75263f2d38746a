// Drawing conventions shared by the design pages' drawing areas: the frame,
// the grid, the pens, point markers and point names. Draws through the
// platform's device context, so it paints a widget and an image alike.
#pragma once

#include "platform/DeviceContext.h"

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

namespace design {

inline const QColor kFrameColour { 160, 160, 160 };
inline const QColor kGridColour { 233, 233, 233 };
inline const QColor kLabelColour { 0, 0, 255 };

// The element of the selected row.
inline plat::Pen SelectedPen() { return plat::Pen(plat::PenStyle::Solid, 2, QColor(255, 0, 0)); }
// Every other element.
inline plat::Pen ElementPen() { return plat::Pen(plat::PenStyle::Solid, 1, QColor(0, 0, 255)); }
// The vertical page's third pen.
inline plat::Pen GreenPen() { return plat::Pen(plat::PenStyle::Solid, 1, QColor(0, 128, 0)); }

// The frame around `client`, the text settings (default GUI font,
// transparent, blue) and the light grid every 25 pixels.
void DrawDesignBackground(plat::DeviceContext& dc, const QRect& client);

// A point of the fitted drawing (doubles in pixels) as a device point.
QPoint ToPixel(double x, double y);

// Points in model units (x[i], y[i]; y grows upwards) fitted into `client`
// and rounded to device points, one for each pair.
std::vector<QPoint> FitToClient(std::vector<double> x, std::vector<double> y, const QRect& client);

// A point marker: the circle in (x - 3, y - 3, x + 3, y + 3) with the
// current pen and brush.
void DrawPointMarker(plat::DeviceContext& dc, int x, int y);

// A point's name with its top-left corner at (x + 5, y - 7).
void DrawPointName(plat::DeviceContext& dc, int x, int y, const std::string& name);

} // namespace design
