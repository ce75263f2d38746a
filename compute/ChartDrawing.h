// Drawing of the compute page's chart through the platform's device context,
// and the rotated point label that the printed chart page shares.
#pragma once

#include "compute/ChartView.h"

#include <QColor>
#include <string>
#include <vector>

namespace plat {
class DeviceContext;
}

namespace compute {

struct ComputeModel;

// Colours of the chart.
struct ChartColours {
    static inline const QColor kFrame { 160, 160, 160 };
    static inline const QColor kGrid { 233, 233, 233 };
    static inline const QColor kAxes { 0, 0, 255 };
    static inline const QColor kMeasured { 0, 128, 0 };
    static inline const QColor kHotPoint { 255, 0, 0 };
    static inline const QColor kDesign { 255, 0, 0 };
    static inline const QColor kDeviationLine { 0, 0, 255 };
    static inline const QColor kDeviationLabel { 255, 0, 0 };
};

// Draws the whole chart into `rc` (the drawing area's client rectangle):
// DrawChartPicture, then DrawHotPoint over it.
void DrawChart(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model, const ChartView& view,
    int measuredSelection, int designSelection);

// The chart without its hot point: background and frame, grid, axes with the
// origin flag and, when `measuredSelection` names a section, its chainage;
// the measured polygon with its point names; and, when `designSelection`
// names a section, the design polyline DesignX/DesignY and a labelled line
// from each measured point to its foot. The pen, brush, font and text colour
// selected in dc are restored. `deviationTexts`, when given, are the labels
// of Deviations as DeviationTexts makes them (one each), kept by a caller
// that draws the same deviations again. Reads only; never throws.
void DrawChartPicture(plat::DeviceContext& dc, const PixelRect& rc, const ComputeModel& model,
    const ChartView& view, int measuredSelection, int designSelection,
    const std::vector<std::string>* deviationTexts = nullptr);

// The label of each deviation, "%.3f".
std::vector<std::string> DeviationTexts(const std::vector<double>& deviations);

// The two red circles, filled white, about the hot point of `view`, if any.
void DrawHotPoint(plat::DeviceContext& dc, const ComputeModel& model, const ChartView& view);

// A 2-pixel circle at (x1, y1) and `text` beside it, turned along the line
// from (x2, y2) through (x1, y1) so that it reads left to right, on that
// line's continuation beyond (x1, y1). Uses dc's pen, brush, font and text
// colour; the font is restored.
void DrawPointLabel(plat::DeviceContext& dc, const std::string& text, int x1, int y1, int x2, int y2);

// The two axes through the origin (ox, oy), spanning left..right and
// top..bottom, each with a 7 x 3 arrow head at its right or top end. Uses
// dc's pen. The chart and the printed chart page draw them alike.
void DrawArrowAxes(plat::DeviceContext& dc, int left, int top, int right, int bottom, int ox, int oy);

} // namespace compute
