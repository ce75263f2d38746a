/*
 * Paints the chart in layers through a device context. The layers are the background and frame, a
 * 25-pixel grid, the axes through the world origin with a flag and the chainage, and the measured
 * ring. Only when a design section is selected does it add the design polyline and the foot lines
 * with rotated deviation labels. Every layer maps metres to pixels through
 * ChartView::WorldToScreen. Paired arrays are cut to their shortest length, so arrays of unequal
 * size draw fewer items. DrawChartPicture brackets the layers with SaveDC/RestoreDC; DrawHotPoint
 * is separate, so a kept picture can be reused under it.
 */
#include "compute/ChartDrawing.h"

#include "compute/ComputeModel.h"
#include "platform/DeviceContext.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace compute {

namespace {

    constexpr double kTwoPi = 2 * std::numbers::pi;

    plat::Pen SolidPen(const QColor& colour) { return plat::Pen(plat::PenStyle::Solid, 1, colour); }

    // Wraps WorldToScreen's two out-parameters into one QPoint.
    QPoint Screen(const ChartView& view, double x, double y)
    {
        int sx = 0, sy = 0;
        view.WorldToScreen(x, y, sx, sy);
        return { sx, sy };
    }

    // Labels anchored this far outside the drawing cannot reach into it; they
    // are left out, which keeps a zoomed-in repaint of a dense section quick.
    constexpr int kLabelReach = 250;

    // The comparisons are strict: an anchor at rc.left - 250 is dropped, and one at rc.left - 249
    // is kept.
    bool LabelVisible(const QPoint& p, const PixelRect& rc)
    {
        return p.x() > rc.left - kLabelReach && p.x() < rc.right + kLabelReach && p.y() > rc.top - kLabelReach
            && p.y() < rc.bottom + kLabelReach;
    }

    // Checks the slot range only, not whether the slot holds data.
    bool IsSection(int index) { return index >= 0 && index < ComputeModel::kSectionSlots; }

    void DrawBackground(plat::DeviceContext& dc, const PixelRect& rc)
    {
        dc.FillSolidRect(rc.left, rc.top, rc.right, rc.bottom, Qt::white);
        dc.Draw3dRect(rc.left, rc.top, rc.Width(), rc.Height(), ChartColours::kFrame, ChartColours::kFrame);
    }

    void DrawGrid(plat::DeviceContext& dc, const PixelRect& rc)
    {
        dc.SelectPen(SolidPen(ChartColours::kGrid));
        // Lines fall every 25 pixels from rc's top-left corner. The loop ends at 2475, so a larger
        // area is gridded only that far.
        for (int k = 25; k < 2500; k += 25) {
            if (k < rc.bottom) {
                dc.MoveTo(rc.left + 1, rc.top + k);
                dc.LineTo(rc.right - 1, rc.top + k);
            }
            if (k < rc.right) {
                dc.MoveTo(rc.left + k, rc.top + 1);
                dc.LineTo(rc.left + k, rc.bottom - 1);
            }
        }
    }

    void Line(plat::DeviceContext& dc, int x1, int y1, int x2, int y2)
    {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    }

    void DrawAxes(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model,
        const ChartView& view, int measuredSelection)
    {
        // The axes stay 5 pixels inside the frame, while the origin comes from the view and can
        // lie anywhere.
        const PixelRect r = rc.Deflated(5);
        const QPoint o = Screen(view, 0, 0);
        const int ox = o.x(), oy = o.y();
        dc.SelectPen(SolidPen(ChartColours::kAxes));
        DrawArrowAxes(dc, r.left, r.top, r.right, r.bottom, ox, oy);
        // The origin flag, its staff carrying the chainage.
        dc.MoveTo(ox, oy);
        // A 7-pixel triangle hangs above the origin; its top edge continues as a staff that ends
        // 100 pixels right of the origin.
        dc.LineTo(ox - 7, oy - 7);
        dc.LineTo(ox + 7, oy - 7);
        dc.LineTo(ox, oy);
        Line(dc, ox + 7, oy - 7, ox + 100, oy - 7);

        // A transparent text background keeps the labels from blanking the grid and the lines
        // beneath them.
        dc.SetBkMode(plat::BackgroundMode::Transparent);
        dc.SelectFont(plat::Font::DefaultGui());
        dc.SetTextColor(ChartColours::kAxes);
        dc.TextOut(r.right - 10, oy + 5, "X");
        dc.TextOut(ox + 10, r.top, "Y");
        if (IsSection(measuredSelection))
            dc.TextOut(ox + 50, oy - 20, plat::Format("%.3f", model.MeasuredChainages[measuredSelection]));
    }

    void DrawMeasured(
        plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model, const ChartView& view)
    {
        // Only points that have both coordinates are drawn.
        const size_t n = std::min(model.MeasuredX.size(), model.MeasuredY.size());
        if (n == 0)
            return;
        std::vector<QPoint> points;
        points.reserve(n + 1);
        for (size_t i = 0; i < n; ++i)
            points.push_back(Screen(view, model.MeasuredX[i], model.MeasuredY[i]));

        // The closed polygon; two points give the segment there and back.
        dc.SelectPen(SolidPen(ChartColours::kMeasured));
        // A single point draws no line, only its name; two points A and B draw A, B, A.
        if (n >= 2) {
            std::vector<QPoint> closed = points;
            closed.push_back(points.front());
            dc.Polyline(closed);
        }
        // A point without a name (after trimming added points) is drawn nameless.
        dc.SetTextColor(ChartColours::kMeasured);
        // Names past the last point are ignored, and each drawn name must also pass the label
        // culling.
        const size_t named = std::min(n, model.PointNames.size());
        for (size_t i = 0; i < named; ++i)
            if (LabelVisible(points[i], rc))
                dc.TextOut(points[i].x(), points[i].y(), model.PointNames[i]);
    }

    void DrawDesign(plat::DeviceContext& dc, const ComputeModel& model, const ChartView& view)
    {
        const size_t n = std::min(model.DesignX.size(), model.DesignY.size());
        // The design is drawn open, unlike the measured ring, and needs at least two points.
        if (n < 2)
            return;
        std::vector<QPoint> points;
        points.reserve(n);
        for (size_t i = 0; i < n; ++i)
            points.push_back(Screen(view, model.DesignX[i], model.DesignY[i]));
        dc.SelectPen(SolidPen(ChartColours::kDesign));
        dc.Polyline(points);
    }

    void DrawDeviations(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model,
        const ChartView& view, const std::vector<std::string>* texts)
    {
        // Feet and deviations are read only where a measured point has them.
        const size_t n = std::min({ model.FootX.size(), model.FootY.size(), model.Deviations.size(),
            model.MeasuredX.size(), model.MeasuredY.size() });
        dc.SetTextColor(ChartColours::kDeviationLabel);
        for (size_t i = 0; i < n; ++i) {
            const QPoint p = Screen(view, model.MeasuredX[i], model.MeasuredY[i]);
            const QPoint f = Screen(view, model.FootX[i], model.FootY[i]);
            dc.SelectPen(SolidPen(ChartColours::kDeviationLine));
            // The foot line is always drawn; only its label depends on where the foot lies.
            Line(dc, p.x(), p.y(), f.x(), f.y());
            if (!LabelVisible(f, rc))
                continue;
            // A kept text is used when it covers i; otherwise the same three-decimal text is
            // formatted on the spot.
            if (texts && i < texts->size())
                DrawPointLabel(dc, (*texts)[i], f.x(), f.y(), p.x(), p.y());
            else
                DrawPointLabel(dc, plat::FormatFixed(model.Deviations[i], 3), f.x(), f.y(), p.x(), p.y());
        }
    }

} // namespace

void DrawChart(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model, const ChartView& view,
    int measuredSelection, int designSelection)
{
    // This path draws every layer on each call; ChartPicture::Draw reuses a kept picture instead.
    DrawChartPicture(dc, rc, model, view, measuredSelection, designSelection);
    DrawHotPoint(dc, model, view);
}

std::vector<std::string> DeviationTexts(const std::vector<double>& deviations)
{
    std::vector<std::string> texts;
    texts.reserve(deviations.size());
    for (double d : deviations)
        texts.push_back(plat::FormatFixed(d, 3));
    return texts;
}

void DrawChartPicture(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model,
    const ChartView& view, int measuredSelection, int designSelection,
    const std::vector<std::string>* deviationTexts)
{
    // Every pen, brush, font and colour chosen by the layers is undone here.
    const int saved = dc.SaveDC();
    DrawBackground(dc, rc);
    DrawGrid(dc, rc);
    DrawAxes(dc, rc, model, view, measuredSelection);
    DrawMeasured(dc, rc, model, view);
    // The selection only gates the drawing; the lines come from whatever DesignX/DesignY and the
    // feet hold.
    if (IsSection(designSelection)) {
        DrawDesign(dc, model, view);
        DrawDeviations(dc, rc, model, view, deviationTexts);
    }
    dc.RestoreDC(saved);
}

void DrawHotPoint(plat::DeviceContext& dc, const ComputeModel& model, const ChartView& view)
{
    const int hot = view.ValidHotPoint();
    if (hot == -1)
        return;
    const int saved = dc.SaveDC();
    // Any index other than -1 is used as given into MeasuredX/MeasuredY.
    const QPoint p = Screen(view, model.MeasuredX[hot], model.MeasuredY[hot]);
    dc.SelectPen(SolidPen(ChartColours::kHotPoint));
    dc.SelectBrush(plat::Brush::Solid(Qt::white));
    // Concentric circles of radius 5 and 4 pixels give a two-pixel outline around a white fill.
    dc.Ellipse(p.x() - 5, p.y() - 5, p.x() + 5, p.y() + 5);
    dc.Ellipse(p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4);
    dc.RestoreDC(saved);
}

void DrawArrowAxes(plat::DeviceContext& dc, int left, int top, int right, int bottom, int ox, int oy)
{
    // Each arrow head reaches 7 pixels back from the tip and 3 pixels to either side.
    Line(dc, left, oy, right, oy);
    Line(dc, right - 7, oy - 3, right, oy);
    Line(dc, right - 7, oy + 3, right, oy);
    Line(dc, ox, top, ox, bottom);
    Line(dc, ox - 3, top + 7, ox, top);
    Line(dc, ox + 3, top + 7, ox, top);
}

void DrawPointLabel(plat::DeviceContext& dc, const std::string& text, int x1, int y1, int x2, int y2)
{
    // The screen's y grows downwards: turn the direction from (x2, y2) to
    // (x1, y1) into a counter-clockwise angle, then flip it by half a turn
    // when it points left so the text never stands on its head.
    double r = std::atan2(double(y1 - y2), double(x1 - x2));
    // Worked: (x1, y1) = (110, 100) and (x2, y2) = (100, 110) give atan2(-10, 10) = -pi/4. That
    // makes r = 7pi/4 and d = pi/4, a label rising at 45 degrees with no flip.
    if (r < 0)
        r += kTwoPi;
    double d = kTwoPi - r;
    // Worked: (90, 100) from (100, 110) gives r = 5pi/4 and d = 3pi/4. The flip makes d = 7pi/4,
    // so the text runs down-right toward the point.
    if (x1 < x2)
        d += std::numbers::pi;
    // d can reach up to 3pi, and one subtraction brings it back. d = 2pi is kept and gives
    // escapement 3600, the same direction as 0.
    if (d > kTwoPi)
        d -= kTwoPi;

    plat::Font font = dc.GetFont();
    // The escapement is in tenths of a degree, cut to whole degrees first: 45.9 degrees gives 450.
    font.escapement = static_cast<int>(d * 180 / std::numbers::pi) * 10;
    const plat::Font previous = dc.SelectFont(font);
    // The dot uses whatever pen and brush dc already holds.
    dc.Ellipse(x1 - 2, y1 - 2, x1 + 2, y1 + 2);
    if (x1 < x2) {
        // 35 pixels back along the text direction, so the text ends at the point.
        dc.TextOut(x1 - static_cast<int>(35 * std::cos(d)), y1 - static_cast<int>(-35 * std::sin(d)), text);
    } else {
        dc.TextOut(x1, y1, text);
    }
    // Only the font is restored; the circle's pen and brush were the caller's.
    dc.SelectFont(previous);
}

} // namespace compute
