/*
 * Checks the page geometry and number helpers behind the printed cross-section. It covers the
 * frame and chart-area margins, the metre-to-page scale, and the chart transform that fits or
 * fixes that scale. It also covers clamping of page units, axis ticks, the flag side, point
 * marking, data-sheet pagination, range widening and number formatting. Each test calls the free
 * functions directly with small hand-worked inputs, so every expected value can be traced. The
 * chart tests share one area, built by passing a drawing rectangle through PrintFrame and then
 * ChartArea.
 */
#include "compute/PrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace compute;

namespace {

// The drawing rectangle of the BMP export; F and A follow from it.
const PageRect kDrawRect { 0, 0, 762, 1090 };

// Each call rebuilds the area from kDrawRect, so every chart test gets the same rectangle.
PageRect Area() { return ChartArea(PrintFrame(kDrawRect)); }

} // namespace

TEST(PrintLayout, FrameAndChartAreaMargins)
{
    // Here the frame lies 60, 50, 20 and 50 inside the left, top, right and bottom edges: 10
    // becomes 70, 20 becomes 70, 810 becomes 790 and 580 becomes 530.
    const PageRect f = PrintFrame({ 10, 20, 810, 580 });
    EXPECT_EQ(f.left, 70);
    EXPECT_EQ(f.top, 70);
    EXPECT_EQ(f.right, 790);
    EXPECT_EQ(f.bottom, 530);
    // The area lies 50 inside each side of the frame, 130 below its top and 350 above its bottom.
    // On this small frame the bottom (180) ends above the top (200), so an area can come out
    // inverted.
    const PageRect a = ChartArea(f);
    EXPECT_EQ(a.left, 120);
    EXPECT_EQ(a.top, 200);
    EXPECT_EQ(a.right, 740);
    EXPECT_EQ(a.bottom, 180);
    // Integer division makes -5 / 2 come out as -2, where floor would give -3.
    EXPECT_EQ(Midpoint(-5, 0), -2); // toward zero, not floor
}

TEST(PrintLayout, FixedScaleOneToFiveHundred)
{
    // At 1:500 one metre is 2 mm on paper, and at 96 units per inch that is 2 × 96 / 25.4 ≈ 7.559
    // units.
    EXPECT_NEAR(UnitsPerMetre(500), 7.559, 0.001);
    const std::vector<double> dx { -3, 3, 3, -3 }, dy { 0, 0, 5, 5 };
    // Scale type 1 uses 500 as a fixed denominator. The measured lists are empty, so only the
    // design outline sets the extent.
    const ChartTransform tr = MakeChartTransform(Area(), dx, dy, {}, {}, 1, 500);
    ASSERT_TRUE(tr.valid);
    EXPECT_NEAR(tr.s, 7.559, 0.001);
    EXPECT_NEAR(tr.denominator, 500, 1e-9);
    // %.0f prints the denominator with no decimals.
    EXPECT_EQ(FormatNumber("Scale: 1 : %.0f", tr.denominator), "Scale: 1 : 500");
    // Ten metres are 75 or 76 units on paper whichever way the truncation falls.
    EXPECT_NEAR(tr.X(10) - tr.X(0), 75.6, 1.0);
    EXPECT_NEAR(tr.Y(0) - tr.Y(10), 75.6, 1.0);
}

TEST(PrintLayout, FittedScaleFillsTheAreaAndSitsOnItsBottom)
{
    const PageRect a = Area(); // 542 wide, 510 high
    struct Case {
        const char* what;
        std::vector<double> x, y;
        bool fillsWidth;
    };
    // Wide is 20 m by 2 m, so width binds. Tall is 2 m by 40 m, so height binds. Off-centre is 20
    // m by 13 m, still width-bound, and lies well away from the origin.
    const Case cases[] = {
        { "wide", { 0, 20, 20, 0 }, { 0, 0, 2, 2 }, true },
        { "tall", { 0, 2, 2, 0 }, { 100, 100, 140, 140 }, false },
        { "off-centre", { -50, -30, -40 }, { -8, -8, 5 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartTransform tr = MakeChartTransform(a, c.x, c.y, {}, {}, 0, 1.0);
        ASSERT_TRUE(tr.valid);
        const double width = (tr.maxX - tr.minX) * tr.s;
        const double height = (tr.maxY - tr.minY) * tr.s;
        if (c.fillsWidth)
            EXPECT_NEAR(width, a.right - a.left, 1e-6);
        else
            EXPECT_NEAR(height, a.bottom - a.top, 1e-6);
        EXPECT_LE(width, a.right - a.left + 1e-6);
        EXPECT_LE(height, a.bottom - a.top + 1e-6);
        // The lowest point of the extent lands on the area's bottom, and the extent is centred
        // across the area, each within one unit of truncation.
        EXPECT_NEAR(tr.Y(tr.minY), a.bottom, 1);
        const int mid = (tr.X(tr.minX) + tr.X(tr.maxX)) / 2;
        EXPECT_NEAR(mid, Midpoint(a.left, a.right), 1);
        // oX and oY are where the world origin falls on the page, even when the origin lies
        // outside the extent.
        EXPECT_EQ(tr.X(0), tr.oX);
        EXPECT_EQ(tr.Y(0), tr.oY);
    }
}

TEST(PrintLayout, ExtentCoversMeasuredPointsButTopMarkIsDesignOnly)
{
    // Design x {0, 4, 2} with measured {-1, 5} gives -1..5. Design y {0, 0, 3} with measured {7,
    // -2} gives -2..7. maxYd takes the design maximum 3 alone.
    const ChartTransform tr
        = MakeChartTransform(Area(), { 0, 4, 2 }, { 0, 0, 3 }, { -1, 5 }, { 7, -2 }, 0, 1.0);
    EXPECT_EQ(tr.minX, -1);
    EXPECT_EQ(tr.maxX, 5);
    EXPECT_EQ(tr.minY, -2);
    EXPECT_EQ(tr.maxY, 7);
    EXPECT_EQ(tr.maxYd, 3);
}

TEST(PrintLayout, NoDesignOutlineGivesNoChart)
{
    // A design outline is required. Measured points alone, or design x without matching y, give an
    // invalid transform.
    EXPECT_FALSE(MakeChartTransform(Area(), {}, {}, { 1, 2 }, { 3, 4 }, 0, 1.0).valid);
    EXPECT_FALSE(MakeChartTransform(Area(), { 1, 2 }, {}, {}, {}, 0, 1.0).valid);
}

TEST(PrintLayout, DegenerateExtentsAndScalesFallBackToAFiniteScale)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> dx, dy, mx, my;
        int scaleType;
        double scale;
        double expectedDenominator; // 0: only finite and positive
    };
    // A zero extent in both axes gives kFallbackDenominator. A zero extent in one axis, a
    // non-finite or non-positive fixed scale, or an x extent whose width (2e308) exceeds the
    // largest double only has to yield a finite, positive scale.
    const Case cases[] = {
        { "one design point", { 2 }, { 3 }, {}, {}, 0, 1.0, kFallbackDenominator },
        { "all points equal", { 2, 2 }, { 3, 3 }, { 2 }, { 3 }, 0, 1.0, kFallbackDenominator },
        { "vertical line", { 1, 1 }, { 0, 10 }, {}, {}, 0, 1.0, 0 },
        { "horizontal line", { 0, 10 }, { 1, 1 }, {}, {}, 0, 1.0, 0 },
        { "fixed scale zero", { 0, 10 }, { 0, 10 }, {}, {}, 1, 0.0, 0 },
        { "fixed scale negative", { 0, 10 }, { 0, 10 }, {}, {}, 1, -500.0, 0 },
        { "fixed scale NaN", { 0, 10 }, { 0, 10 }, {}, {}, 1, nan, 0 },
        { "fixed scale infinite", { 0, 10 }, { 0, 10 }, {}, {}, 1, inf, 0 },
        { "fixed scale zero, one point", { 5 }, { 5 }, {}, {}, 1, 0.0, kFallbackDenominator },
        { "huge extent", { -1e308, 1e308 }, { 0, 1 }, {}, {}, 0, 1.0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartTransform tr = MakeChartTransform(Area(), c.dx, c.dy, c.mx, c.my, c.scaleType, c.scale);
        ASSERT_TRUE(tr.valid);
        EXPECT_TRUE(std::isfinite(tr.s) && tr.s > 0);
        EXPECT_TRUE(std::isfinite(tr.denominator) && tr.denominator > 0);
        if (c.expectedDenominator > 0) {
            EXPECT_NEAR(tr.denominator, c.expectedDenominator, 1e-9);
        }
    }
}

TEST(PrintLayout, FixedScaleOfZeroUsesTheFittedScale)
{
    const std::vector<double> x { 0, 20, 20, 0 }, y { 0, 0, 2, 2 };
    const ChartTransform fitted = MakeChartTransform(Area(), x, y, {}, {}, 0, 1.0);
    const ChartTransform fixedZero = MakeChartTransform(Area(), x, y, {}, {}, 1, 0.0);
    // A fixed type with a zero scale gives exactly the fitted s, not merely some finite value.
    EXPECT_DOUBLE_EQ(fixedZero.s, fitted.s);
}

TEST(PrintLayout, PageUnitsNeverLeaveTheIntRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    // ToPageUnits truncates toward zero, maps NaN to 0 and clamps to ±100000000, so even infinite
    // input stays inside int.
    EXPECT_EQ(ToPageUnits(-2.7), -2);
    EXPECT_EQ(ToPageUnits(2.7), 2);
    EXPECT_EQ(ToPageUnits(std::nan("")), 0);
    EXPECT_EQ(ToPageUnits(inf), 100000000);
    EXPECT_EQ(ToPageUnits(-inf), -100000000);
    EXPECT_EQ(ToPageUnits(1e300), 100000000);
}

TEST(PrintLayout, TicksKeepStrictlyInsideTheArea)
{
    // Origin at 100 with bounds 100 - 38 - 5 .. : the tick at k = -1 sits on low + 5.
    const int low = 100 - 38 - 5;
    // Ticks step 38 units from the origin and are labelled k times the last argument: k = 2 lies
    // at 100 + 76 = 176 and reads 2 × 500 = 1000. A tick must lie strictly above low + 5 and
    // strictly below high - 5.
    const auto ticks = HorizontalTicks(100, low, 200, 500);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().position, 100);
    EXPECT_EQ(ticks.front().label, "0");
    // 200 - 5 = 195 would be k = 2.5; the last kept one is k = 2 at 176.
    EXPECT_EQ(ticks.back().position, 176);
    EXPECT_EQ(ticks.back().label, "1000");

    const auto upper = HorizontalTicks(100, 0, 176 + 5, 500);
    EXPECT_EQ(upper.back().position, 138); // 176 equals high - 5: left out
}

TEST(PrintLayout, VerticalTickLabelsArePositiveAboveTheOrigin)
{
    // Vertical ticks count upward from the origin. k = -2 sits at 300 - 76 = 224 and reads 500.
    // 186 and 414 fall outside the open range 205..395.
    const auto ticks = VerticalTicks(300, 200, 400, 250);
    ASSERT_EQ(ticks.size(), 5u); // 224, 262, 300, 338, 376
    EXPECT_EQ(ticks[0].position, 224);
    EXPECT_EQ(ticks[0].label, "500");
    EXPECT_EQ(ticks[2].label, "0");
    EXPECT_EQ(ticks[4].label, "-500");
    // Never more than the 60 ticks k = -30 .. 29, however large the area.
    const auto all = HorizontalTicks(0, -100000, 100000, 1);
    EXPECT_EQ(all.front().label, "-30");
    EXPECT_EQ(all.back().label, "29");
}

TEST(PrintLayout, FlagsMoveLeftNearTheRightEdge)
{
    const PageRect a { 0, 0, 500, 400 };
    // With the area's right edge at 500, the flags switch sides between an origin at 400 and one
    // at 401.
    EXPECT_FALSE(FlagsToLeft(400, a));
    EXPECT_TRUE(FlagsToLeft(401, a));
}

TEST(PrintLayout, MarkPointMarksEverySecondPoint)
{
    std::vector<int> marked, all;
    for (int i = 0; i < 5; ++i) {
        // With markPoint 1 only odd indices are marked; with 0 every index is.
        if (IsMarkedPoint(i, 1))
            marked.push_back(i);
        if (IsMarkedPoint(i, 0))
            all.push_back(i);
    }
    EXPECT_EQ(marked, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(all, (std::vector<int> { 0, 1, 2, 3, 4 }));
    EXPECT_TRUE(IsMarkedPoint(3, 7)); // any non-zero entry counts as set
    // -1 also counts as set, but index 4 is even, so it stays unmarked.
    EXPECT_FALSE(IsMarkedPoint(4, -1));
}

TEST(PrintLayout, DataSheetPaginationOfFortySevenPoints)
{
    const int count = 47;
    std::vector<int> page1Left, page1Right, page2;
    // The checks below pin RowsPerColumn at 23. Page 1 holds indices 0..22 in its left column and
    // 23..45 in its right, and page 2 starts at 46.
    for (int row = 0; row < RowsPerColumn; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int i1 = DataSheetPointIndex(1, row, column);
            if (i1 < count)
                (column == 0 ? page1Left : page1Right).push_back(i1);
            const int i2 = DataSheetPointIndex(2, row, column);
            if (i2 < count)
                page2.push_back(i2);
        }
    }
    ASSERT_EQ(page1Left.size(), 23u);
    EXPECT_EQ(page1Left.front(), 0);
    EXPECT_EQ(page1Left.back(), 22);
    ASSERT_EQ(page1Right.size(), 23u);
    EXPECT_EQ(page1Right.front(), 23);
    EXPECT_EQ(page1Right.back(), 45);
    EXPECT_EQ(page2, (std::vector<int> { 46 }));
    EXPECT_EQ(DataSheetPointIndex(2, 0, 0), 46);
}

TEST(PrintLayout, ExtendRange)
{
    struct Case {
        double min, max, x, expMin, expMax;
    };
    const Case cases[] = {
        { 0, 0, 5, 0, 5 }, { 0, 0, -5, -5, 0 }, { -1, 1, 0, -1, 1 }, { 2, 2, 2, 2, 2 },
        { 5, -5, 0, 0, 0 }, // an inverted range takes x at both ends
    };
    for (const Case& c : cases) {
        double lo = c.min, hi = c.max;
        // Each end is compared with x on its own. So 5..-5 with x = 0 lowers the minimum to 0 and
        // raises the maximum to 0.
        ExtendRange(lo, hi, c.x);
        EXPECT_EQ(lo, c.expMin);
        EXPECT_EQ(hi, c.expMax);
    }
}

TEST(PrintLayout, NumberFormats)
{
    // Format3 prints three decimals. A negative value that rounds to zero keeps its minus sign,
    // and the largest double prints as 309 integer digits plus ".000", 313 characters.
    EXPECT_EQ(Format3(12005.5), "12005.500");
    EXPECT_EQ(Format3(-0.0004), "-0.000");
    EXPECT_EQ(Format3(std::numeric_limits<double>::max()).size(), 313u);
    EXPECT_EQ(FormatNumber("Scale: 1 : %.0f", 99.6), "Scale: 1 : 100");
}
