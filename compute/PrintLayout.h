// Layout arithmetic of the printed pages, free of any window or device:
// margins, the chart's world-to-page transform and scale, the axis ticks, the
// point marking and the rows of the data sheets. Units are the print
// context's logical units (96 per inch, x to the right, y downwards).
#pragma once

#include <string>
#include <vector>

namespace compute {

// Points in one column of a data sheet; a sheet holds two columns.
constexpr int RowsPerColumn = 23;

// A rectangle with exclusive right and bottom edges, as the drawing calls
// take it.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// min := x when x <= min; max := x when x >= max.
void ExtendRange(double& min, double& max, double x);

// Conversion to a page coordinate: toward zero, with NaN as 0 and values
// beyond +-1e8 held there, so no out-of-range double reaches an int and sums
// of a few coordinates stay within what a device context accepts.
int ToPageUnits(double v);

// (a + b) / 2 in integer arithmetic, truncated toward zero.
int Midpoint(int a, int b);

// The page frame F: the drawing rectangle less 60 left, 50 top, 20 right and
// 50 bottom.
PageRect PrintFrame(const PageRect& drawRect);

// The chart area A inside F: 50 in at the sides, 130 below F's top, 350
// above its bottom.
PageRect ChartArea(const PageRect& frame);

// Chart scale 1 : n as units per metre: 100 / (n * 2.54) * 96 (1 : 500 gives
// about 7.56).
double UnitsPerMetre(double denominator);

// The denominator n of the scale that `unitsPerMetre` stands for.
double ScaleDenominator(double unitsPerMetre);

// The denominator used when neither the fitted nor the fixed scale gives a
// finite positive value (all points in one place).
constexpr double kFallbackDenominator = 100.0;

// How the chart of the printed page maps metres to page units.
struct ChartTransform {
    bool valid = false; // false without a design outline: no chart is drawn
    double s = 0; // units per metre
    double denominator = 0; // D of "1 : D"
    double minX = 0, maxX = 0, minY = 0, maxY = 0; // extent of design and measured points
    double maxYd = 0; // highest design y
    int t = 0; // trunc(minY * s)
    int oX = 0, oY = 0; // page position of the world origin
    int bottom = 0; // A.bottom

    int X(double x) const { return ToPageUnits(oX + x * s); }
    int Y(double y) const { return bottom - ToPageUnits(y * s - t); }
};

// The transform for chart area `area`: the extent runs over the design points,
// then the measured points. The fitted scale fills the area's width or height;
// with scaleType 1 a finite positive `fixedDenominator` gives the scale 1 : n
// instead. The middle of the extent lies on the area's vertical middle line
// and the lowest point on its bottom. A fixed scale of 0 or less falls back to
// the fitted one; an extent of no width and no height falls back to
// kFallbackDenominator. Invalid when `designX` is empty.
ChartTransform MakeChartTransform(const PageRect& area, const std::vector<double>& designX,
    const std::vector<double>& designY, const std::vector<double>& measuredX,
    const std::vector<double>& measuredY, int scaleType, double fixedDenominator);

// One scale tick: its page position along the axis and its label.
struct AxisTick {
    int position = 0;
    std::string label;
};

// Ticks every 38 units from the origin, k = -30 .. 29, kept only strictly
// inside (low + 5, high - 5). Horizontal labels read k * D, vertical ones
// -(k * D) (positive above the origin), both "%.0f"; the origin reads "0".
std::vector<AxisTick> HorizontalTicks(int oX, int low, int high, double denominator);
std::vector<AxisTick> VerticalTicks(int oY, int low, int high, double denominator);

// Whether the origin flags and values go to the left of the vertical axis
// (the origin lies within 100 units of the area's right edge).
bool FlagsToLeft(int oX, const PageRect& area);

// Whether point i gets a deviation mark: every point, or with MarkPoint set
// only the odd indices (the 2nd, 4th, ... point).
bool IsMarkedPoint(int index, int markPoint);

// Index of the point in row `row` (0 .. RowsPerColumn - 1) of column
// `column` (0 left, 1 right) on data sheet page `page` (from 1).
int DataSheetPointIndex(int page, int row, int column);

// "%.3f" of v, the format of printed results and deviations.
std::string Format3(double v);

// `format` with its one number conversion filled with v (string-table texts
// such as "Scale: 1 : %.0f").
std::string FormatNumber(const std::string& format, double v);

} // namespace compute
