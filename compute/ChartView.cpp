/*
 * Maps the model's world window onto the chart's pixel rectangle and back, and changes that window
 * for zoom, fit-all and pan commands and for mouse drags. One metres-per-pixel scale, taken from
 * the window's x extent, serves both axes, so ViewYMax plays no part in the transforms. Press,
 * Move and Release form one sequence: Press starts a pan or a point drag depending on the hot
 * point, Move pans, drags or re-picks the hot point, and Release ends both. A dragged point's
 * world coordinates and list texts are written straight into the model.
 */
#include "compute/ChartView.h"

#include "common/Geometry.h"
#include "compute/ComputeModel.h"
#include "platform/DeviceContext.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace compute {

namespace {

    // Limits of the world window's x extent, metres: zooming stops before the
    // scale loses all precision or overflows.
    constexpr double kMinExtent = 1e-6;
    constexpr double kMaxExtent = 1e9;

    bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

    // Bounding box of the points taken; it stays empty until the first finite point, so a NaN or
    // infinite coordinate never widens it.
    struct Box {
        bool empty = true;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;

        void Take(double x, double y)
        {
            if (!Finite(x, y))
                return;
            if (empty) {
                xmin = xmax = x;
                ymin = ymax = y;
                empty = false;
                return;
            }
            UpdateMinMax(xmin, xmax, x);
            UpdateMinMax(ymin, ymax, y);
        }
    };

} // namespace

void UpdateMinMax(double& min, double& max, double v)
{
    min = std::min(min, v);
    max = std::max(max, v);
}

ChartView::ChartView(ComputeModel& model)
    : model_(model)
{
}

void ChartView::SetClientSize(int width, int height)
{
    // With a width of 20 and a margin of 15, left becomes 15 and right 5; the next line raises
    // right to 15, giving a width of 0.
    ChartRect = PixelRect { 0, 0, width, height }.Deflated(kMargin);
    // A drawing area narrower than both margins leaves an empty rectangle,
    // never a reversed one.
    ChartRect.right = std::max(ChartRect.right, ChartRect.left);
    ChartRect.bottom = std::max(ChartRect.bottom, ChartRect.top);
}

double ChartView::Scale() const
{
    // A zero-width rectangle gives infinity or NaN, and a window with no x extent gives 0; both
    // fall back to 1.
    const double s = (model_.ViewXMax - model_.ViewXMin) / ChartRect.Width();
    return std::isfinite(s) && s > 0 ? s : 1.0;
}

void ChartView::WorldToScreen(double x, double y, int& sx, int& sy) const
{
    const double s = Scale();
    // x counts right from ChartRect.left and y counts up from ChartRect.bottom. With a scale of
    // 0.5 and ViewXMin 10, x = 20 lands 20 pixels right of left.
    sx = plat::ToLogical((x - model_.ViewXMin) / s + ChartRect.left);
    sy = plat::ToLogical(ChartRect.bottom - (y - model_.ViewYMin) / s);
}

void ChartView::ScreenToWorld(int px, int py, double& x, double& y) const
{
    const double s = Scale();
    // The inverse of WorldToScreen, without its truncation.
    x = model_.ViewXMin + s * (px - ChartRect.left);
    y = model_.ViewYMin + s * (ChartRect.bottom - py);
}

bool ChartView::EnsureWindow()
{
    ComputeModel& m = model_;
    const bool usable = Finite(m.ViewXMin, m.ViewXMax) && Finite(m.ViewYMin, m.ViewYMax);
    // A finite window with an x extent is kept, even when its y extent is zero.
    if (usable && m.ViewXMin != m.ViewXMax)
        return false;
    const int w = ChartRect.Width() / 2;
    const int h = ChartRect.Height() / 2;
    m.ViewXMin = -w;
    m.ViewXMax = w;
    m.ViewYMin = -h;
    m.ViewYMax = h;
    return true;
}

void ChartView::ZoomIn()
{
    ComputeModel& m = model_;
    const double w = m.ViewXMax - m.ViewXMin;
    const double h = m.ViewYMax - m.ViewYMin;
    // The negated >= stops a NaN extent too. The new extent is 0.75·w, so zooming stops before it
    // would fall below kMinExtent.
    if (!(w * 0.75 >= kMinExtent))
        return;
    m.ViewXMin += w / 8;
    m.ViewXMax -= w / 8;
    m.ViewYMin += h / 8;
    m.ViewYMax -= h / 8;
}

void ChartView::ZoomOut()
{
    ComputeModel& m = model_;
    const double w = m.ViewXMax - m.ViewXMin;
    const double h = m.ViewYMax - m.ViewYMin;
    // The new extent is 1.5 times the old one. The y extent is checked here as well, by magnitude.
    if (!(w * 1.5 <= kMaxExtent) || !(std::fabs(h) * 1.5 <= kMaxExtent))
        return;
    m.ViewXMin -= w / 4;
    m.ViewXMax += w / 4;
    m.ViewYMin -= h / 4;
    m.ViewYMax += h / 4;
}

bool ChartView::ZoomAll(bool measuredChosen, bool designChosen)
{
    ComputeModel& m = model_;
    Box box;
    if (measuredChosen) {
        const size_t n = std::min(m.MeasuredX.size(), m.MeasuredY.size());
        for (size_t i = 0; i < n; ++i)
            box.Take(m.MeasuredX[i], m.MeasuredY[i]);
    }
    if (designChosen) {
        const size_t n = std::min(m.DesignX.size(), m.DesignY.size());
        for (size_t i = 0; i < n; ++i)
            box.Take(m.DesignX[i], m.DesignY[i]);
    }
    const int W = ChartRect.Width();
    const int H = ChartRect.Height();
    if (box.empty || W <= 0 || H <= 0)
        return false;

    // The larger metres-per-pixel wins, so both extents fit. Box x 0..100 and y 0..20 with W 200
    // and H 100 gives max(0.2, 0.5) = 0.5.
    double scale = std::max((box.ymax - box.ymin) / H, (box.xmax - box.xmin) / W);
    // A single point has no extent to fit: show it at a metre per pixel.
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    // Keeps the resulting x extent, scale·W, between kMinExtent and kMaxExtent.
    scale = std::clamp(scale, kMinExtent / W, kMaxExtent / W);
    m.ViewXMin = box.xmin;
    m.ViewXMax = box.xmin + scale * W;
    m.ViewYMin = box.ymin;
    m.ViewYMax = box.ymin + scale * H;
    // This shifts the window so its centre is the box's centre. In the example, the window y 0..50
    // moves by 10 − 25 = −15 to −15..35.
    const double dx = (box.xmin + box.xmax) / 2 - (m.ViewXMin + m.ViewXMax) / 2;
    const double dy = (box.ymin + box.ymax) / 2 - (m.ViewYMin + m.ViewYMax) / 2;
    m.ViewXMin += dx;
    m.ViewXMax += dx;
    m.ViewYMin += dy;
    m.ViewYMax += dy;
    return true;
}

void ChartView::Pan(int dx, int dy)
{
    ComputeModel& m = model_;
    const double s = Scale();
    // A drag right by dx moves the window left by s·dx, so the drawing follows the mouse. y has
    // the opposite sign because screen y grows downwards.
    m.ViewXMin -= s * dx;
    m.ViewXMax -= s * dx;
    m.ViewYMin += s * dy;
    m.ViewYMax += s * dy;
}

int ChartView::Pick(int px, int py) const
{
    const size_t n = std::min(model_.MeasuredX.size(), model_.MeasuredY.size());
    for (size_t i = 0; i < n; ++i) {
        int sx = 0, sy = 0;
        WorldToScreen(model_.MeasuredX[i], model_.MeasuredY[i], sx, sy);
        // Points are tested in index order, so the first one within range wins, not the nearest.
        if (common::CalcDistance(sx, sy, px, py) < kPickDistance)
            return static_cast<int>(i);
    }
    return -1;
}

int ChartView::ValidHotPoint() const
{
    const size_t n = std::min(model_.MeasuredX.size(), model_.MeasuredY.size());
    // HotPoint can still hold an index from a longer, earlier section.
    return HotPoint >= 0 && static_cast<size_t>(HotPoint) < n ? HotPoint : -1;
}

void ChartView::Press(PixelPoint page)
{
    const int hot = ValidHotPoint();
    // Without a hot point, panning starts at once. With one, panning starts only if ArmPan was
    // called first, and the point drag starts either way.
    if (hot == -1)
        PanState = 1;
    if (PanState == 1) {
        PanAnchor = page;
        PanState = 2;
    }
    if (hot != -1)
        DraggingPoint = 1;
}

ChartView::MoveResult ChartView::Move(PixelPoint page, const PixelRect& area)
{
    MoveResult result;
    const bool inside = area.Contains(page.x, page.y);
    // Panning needs the mouse inside the area. The anchor moves on each step, so dx and dy are
    // increments.
    if (PanState == 2 && inside) {
        const int dx = page.x - PanAnchor.x;
        const int dy = page.y - PanAnchor.y;
        PanAnchor = page;
        Pan(dx, dy);
        result.panned = true;
    }
    const int hot = ValidHotPoint();
    // Dragging ignores whether the mouse is inside the area. The early return skips re-picking, so
    // the dragged point stays hot.
    if (DraggingPoint && hot != -1) {
        double x = 0, y = 0;
        // Page pixels minus the area's origin give the drawing area's pixels that Pick and
        // ScreenToWorld use.
        ScreenToWorld(page.x - area.left, page.y - area.top, x, y);
        model_.MeasuredX[hot] = x;
        model_.MeasuredY[hot] = y;
        if (static_cast<size_t>(hot) < model_.PointRows.size()) {
            model_.PointRows[hot].x = plat::Format("%.3f", x);
            model_.PointRows[hot].y = plat::Format("%.3f", y);
        }
        result.dragged = hot;
        return result;
    }
    const int old = HotPoint;
    // Leaving the area clears the hot point.
    HotPoint = inside ? Pick(page.x - area.left, page.y - area.top) : -1;
    result.hotChanged = HotPoint != old;
    return result;
}

void ChartView::Release()
{
    DraggingPoint = 0;
    PanState = 0;
}

} // namespace compute
