// The chart's drawing area (control 1026). It never erases or paints on its
// own: the page draws the whole chart off-screen and copies it in, so a
// repaint does not flicker. Mouse input over it goes to the page.
#pragma once

#include <QSize>
#include <functional>

namespace plat {
class DeviceContext;
class DrawArea;
}

class COfficeMap {
public:
    // Binds to the page's drawing area; `paint` copies the chart into it.
    void Attach(plat::DrawArea* area, std::function<void(plat::DeviceContext&)> paint);
    plat::DrawArea* Area() const { return area_; }
    // Client size in pixels; empty before Attach.
    QSize ClientSize() const;
    void Invalidate();

private:
    plat::DrawArea* area_ = nullptr;
};
