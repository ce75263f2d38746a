// The compute page's chart without its window: the world window shown (kept
// in the model as ViewXMin..ViewYMax), the pixel rectangle it is drawn in, the
// world/pixel transforms, zooming, panning, picking and dragging a measured
// point. The page feeds it mouse positions and shows what it changed.
#pragma once

#include <string>

namespace compute {

struct ComputeModel;

// A pixel rectangle with right and bottom excluded.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Deflated(int d) const { return { left + d, top + d, right - d, bottom - d }; }
    bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Widens [min, max] to take v: min becomes the smaller of min and v, max the
// larger of max and v.
void UpdateMinMax(double& min, double& max, double v);

class ChartView {
public:
    // Margin between the drawing area's edge and the chart rectangle.
    static constexpr int kMargin = 15;
    // A point is picked when the mouse is closer than this, in pixels.
    static constexpr double kPickDistance = 10;

    explicit ChartView(ComputeModel& model);

    // Where the chart is drawn: the drawing area's client rectangle deflated
    // by kMargin, in the drawing area's pixels.
    PixelRect ChartRect;
    int PanState = 0; // 0 idle, 1 armed, 2 panning
    PixelPoint PanAnchor; // last mouse position while panning (page pixels)
    int HotPoint = -1; // measured point under the mouse or chosen in the list
    int DraggingPoint = 0; // 1 while the hot point is dragged

    // Stores ChartRect from the drawing area's client size.
    void SetClientSize(int width, int height);

    // Metres per pixel: the window's x extent over ChartRect's width. A
    // window or rectangle without extent gives 1, so nothing divides by 0.
    double Scale() const;
    // World metres to the drawing area's pixels (y grows upwards on the
    // chart); truncated toward zero, clamped to a range a device accepts.
    void WorldToScreen(double x, double y, int& sx, int& sy) const;
    void ScreenToWorld(int px, int py, double& x, double& y) const;

    // When the window has no x extent: centred on the origin at 1 metre per
    // pixel. Returns whether it changed the window.
    bool EnsureWindow();

    // Each side moves in by 1/8 of the extent / out by 1/4. Both keep the
    // window within sane limits (no zero, infinite or absurd extent).
    void ZoomIn();
    void ZoomOut();
    // Fits the chosen measured points and the design polyline into the chart
    // rectangle, centred, no margin. False (window unchanged) when there is
    // nothing to fit or no rectangle yet.
    bool ZoomAll(bool measuredChosen, bool designChosen);
    // Moves the window so the drawing follows a mouse move of (dx, dy) pixels.
    void Pan(int dx, int dy);

    // The first measured point within kPickDistance of (px, py) in the
    // drawing area's pixels; -1 when none.
    int Pick(int px, int py) const;
    // HotPoint when it names an existing measured point, else -1.
    int ValidHotPoint() const;

    // Mouse, in page pixels; `area` is the drawing area's rectangle in the page.
    void ArmPan() { PanState = 1; }
    void Press(PixelPoint page);
    struct MoveResult {
        bool panned = false;
        int dragged = -1; // the point moved (its list row needs new texts)
        bool hotChanged = false;
    };
    MoveResult Move(PixelPoint page, const PixelRect& area);
    void Release();

private:
    ComputeModel& model_;
};

} // namespace compute
