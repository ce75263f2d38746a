/*
 * Works out the geometry of the printed pages in logical units. PrintFrame and ChartArea shrink
 * the drawing rectangle. MakeChartTransform takes the extent of the design and measured points,
 * then chooses a fitted, fixed or fallback scale and places the origin. The tick, flag, mark and
 * data-sheet helpers then work from that transform's origin and denominator. All double-to-int
 * steps go through ToPageUnits.
 */
#include "PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace compute {

void ExtendRange(double& min, double& max, double x)
{
    if (x <= min)
        min = x;
    if (x >= max)
        max = x;
}

int ToPageUnits(double v)
{
    constexpr double kLimit = 1e8;
    if (std::isnan(v))
        return 0;
    // Casting a double beyond the int range is undefined, so the value is clamped first. NaN is
    // tested before that because std::clamp would hand it back unchanged.
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

// Integer division truncates toward zero, so Midpoint(-3, 0) is -1.
int Midpoint(int a, int b) { return (a + b) / 2; }

PageRect PrintFrame(const PageRect& r) { return { r.left + 60, r.top + 50, r.right - 20, r.bottom - 50 }; }

PageRect ChartArea(const PageRect& f) { return { f.left + 50, f.top + 130, f.right - 50, f.bottom - 350 }; }

// 1 : 500 gives 100 / 1270 * 96, about 7.559 units per metre; ScaleDenominator undoes this and
// turns 7.559 back into 500.
double UnitsPerMetre(double denominator) { return 100.0 / (denominator * 2.54) * 96.0; }

double ScaleDenominator(double unitsPerMetre) { return 100.0 / ((unitsPerMetre / 96.0) * 2.54); }

namespace {

    bool IsUsableScale(double s) { return std::isfinite(s) && s > 0; }

    // The larger scale that still fits the extent into the area; a direction
    // without extent sets no limit. 0 when neither direction has one.
    double FittedScale(const PageRect& area, double width, double height)
    {
        // Area 600 by 400 with an extent of 30 by 10 m gives sx = 20 and sy = 40, so 20 is taken.
        // A zero width leaves sx at 0, which is unusable, so only sy counts.
        const double sx = width > 0 ? (area.right - area.left) / width : 0;
        const double sy = height > 0 ? (area.bottom - area.top) / height : 0;
        if (IsUsableScale(sx) && IsUsableScale(sy))
            return std::min(sx, sy);
        if (IsUsableScale(sx))
            return sx;
        if (IsUsableScale(sy))
            return sy;
        return 0;
    }

} // namespace

ChartTransform MakeChartTransform(const PageRect& area, const std::vector<double>& designX,
    const std::vector<double>& designY, const std::vector<double>& measuredX,
    const std::vector<double>& measuredY, int scaleType, double fixedDenominator)
{
    ChartTransform tr;
    const std::size_t designCount = std::min(designX.size(), designY.size());
    if (designCount == 0)
        return tr;

    // Seeding from the first design point means the range holds only real values, with no zero
    // forced in.
    tr.minX = tr.maxX = designX[0];
    tr.minY = tr.maxY = designY[0];
    for (std::size_t i = 0; i < designCount; ++i) {
        ExtendRange(tr.minX, tr.maxX, designX[i]);
        ExtendRange(tr.minY, tr.maxY, designY[i]);
    }
    // Taken before the measured points widen the range, so a measured point above the design never
    // moves the height flag.
    tr.maxYd = tr.maxY;
    const std::size_t measuredCount = std::min(measuredX.size(), measuredY.size());
    for (std::size_t i = 0; i < measuredCount; ++i) {
        ExtendRange(tr.minX, tr.maxX, measuredX[i]);
        ExtendRange(tr.minY, tr.maxY, measuredY[i]);
    }

    double s = FittedScale(area, tr.maxX - tr.minX, tr.maxY - tr.minY);
    // The usable check also rejects a denominator so small that the scale overflows to infinity;
    // the fitted scale stays then.
    if (scaleType == 1 && fixedDenominator > 0 && IsUsableScale(UnitsPerMetre(fixedDenominator)))
        s = UnitsPerMetre(fixedDenominator);
    // The fitted scale is 0 when every point lies in one place.
    if (!IsUsableScale(s))
        s = UnitsPerMetre(kFallbackDenominator);

    tr.valid = true;
    tr.s = s;
    tr.denominator = ScaleDenominator(s);
    // Area left 100 and right 700 give a middle of 400; an extent of -5 .. 5 m centres on 0, so oX
    // = 400.
    tr.oX = Midpoint(area.left, area.right) - ToPageUnits((tr.maxX + tr.minX) * 0.5 * s);
    tr.t = ToPageUnits(tr.minY * s);
    // With minY = 2 and s = 10, t = 20 and oY = bottom + 20; Y(2) then lands on bottom and Y(0) on
    // oY.
    tr.oY = area.bottom + tr.t;
    tr.bottom = area.bottom;
    return tr;
}

namespace {

    constexpr int kTickPitch = 38;

    std::string Format0(double v)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", v + 0.0); // + 0.0 turns -0 into 0
        return buf;
    }

    std::vector<AxisTick> Ticks(int origin, int low, int high, double denominator, double sign)
    {
        std::vector<AxisTick> ticks;
        // The range gives 60 candidates. With origin 400, low 100 and high 700, only positions
        // inside (105, 695) survive: k = -7 (134) .. 7 (666).
        for (int k = -30; k <= 29; ++k) {
            const int pos = origin + kTickPitch * k;
            if (low + 5 < pos && pos < high - 5)
                ticks.push_back({ pos, Format0(sign * (k * denominator)) });
        }
        return ticks;
    }

} // namespace

std::vector<AxisTick> HorizontalTicks(int oX, int low, int high, double denominator)
{
    return Ticks(oX, low, high, denominator, 1.0);
}

std::vector<AxisTick> VerticalTicks(int oY, int low, int high, double denominator)
{
    return Ticks(oY, low, high, denominator, -1.0);
}

// With area.right 700, an origin beyond 600 sends the flags left.
bool FlagsToLeft(int oX, const PageRect& area) { return oX > area.right - 100; }

bool IsMarkedPoint(int index, int markPoint) { return markPoint == 0 || index % 2 != 0; }

int DataSheetPointIndex(int page, int row, int column)
{
    // Each page holds 2 * 23 points, left column first. Page 2, row 3, column 1 gives 46 + 3 + 23
    // = 72.
    return (page - 1) * 2 * RowsPerColumn + row + column * RowsPerColumn;
}

std::string Format3(double v)
{
    char buf[400]; // "%.3f" of the largest double needs about 313 characters
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

std::string FormatNumber(const std::string& format, double v)
{
    // The first call only measures. The buffer gets n + 1 bytes for the terminator, which is
    // trimmed afterwards. An encoding error or empty output returns an empty text.
    const int n = std::snprintf(nullptr, 0, format.c_str(), v);
    if (n <= 0)
        return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), v);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

} // namespace compute
