#include "common/Geometry.h"
#include "compute/CMorqArea.h"
#include "compute/ComputeModel.h"
#include "compute/DesignPolyline.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

using namespace compute;

namespace {

constexpr double kPi = std::numbers::pi;

std::string Line(double sx, double sy, double ex, double ey)
{
    char text[200];
    std::snprintf(text, sizeof text, "A,%.4f,%.4f,0,B,%.4f,%.4f,,", sx, sy, ex, ey);
    return text;
}

std::string Arc(double sx, double sy, double ex, double ey, double angle, double radius)
{
    char text[200];
    std::snprintf(text, sizeof text, "A,%.6f,%.6f,1,B,%.6f,%.6f,%.6f,%.4f", sx, sy, ex, ey, angle, radius);
    return text;
}

// A clockwise arc about (cx, cy) from bearing `start` over `span`.
std::string ArcAbout(double cx, double cy, double r, double start, double span)
{
    return Arc(cx + r * std::sin(start), cy + r * std::cos(start), cx + r * std::sin(start + span),
        cy + r * std::cos(start + span), span, r);
}

double Area(const std::vector<double>& x, const std::vector<double>& y)
{
    return CMorqArea::GetPolygonArea(x.data(), y.data(), int(x.size()));
}

TEST(ChartDesignPolyline, SquareWithOneArcIsClosedWithTheExpectedPoints)
{
    // Up the left side, a half-circle crown over (5,10), down the right side,
    // back along the floor.
    const std::vector<std::string> rows
        = { Line(0, 0, 0, 10), Arc(0, 10, 10, 10, kPi, 5), Line(10, 10, 10, 0), Line(10, 0, 0, 0) };
    std::vector<double> x, y;
    BuildDesignPolyline(rows, x, y);

    const int n = common::GetArcSegmentCount(5, kPi);
    ASSERT_GT(n, 100);
    // Line: start and end; arc: start, n - 1 inner points, end; two lines:
    // one end each; closing: last end again and the first start.
    ASSERT_EQ(x.size(), size_t(2 + (n + 1) + 1 + 1 + 2));
    ASSERT_EQ(y.size(), x.size());
    EXPECT_EQ(x.front(), x.back());
    EXPECT_EQ(y.front(), y.back());
    EXPECT_DOUBLE_EQ(x.front(), 0);

    // The arc's points lie on its circle and above the chord (clockwise from
    // the left springing over the top).
    for (int i = 2; i <= 2 + n; ++i) {
        EXPECT_NEAR(std::hypot(x[i] - 5, y[i] - 10), 5, 1e-6) << i;
        EXPECT_GE(y[i], 10 - 1e-9) << i;
    }
    EXPECT_NEAR(Area(x, y), 100 + kPi * 25 / 2, 25 * kPi * 3e-5);
}

struct ArcCase {
    const char* name;
    double start; // bearing of the start point from the centre
    double span; // central angle
};

class ChartArcSweep : public ::testing::TestWithParam<ArcCase> { };

TEST_P(ChartArcSweep, ArcClosedByItsChordHasTheSegmentArea)
{
    const ArcCase& c = GetParam();
    const double r = 4, cx = 1, cy = 2;
    std::vector<double> x, y;
    BuildDesignPolyline({ ArcAbout(cx, cy, r, c.start, c.span) }, x, y);
    ASSERT_GT(x.size(), 3u);

    // Area of the circular segment cut off by the chord.
    const double expected = r * r / 2 * (c.span - std::sin(c.span));
    // Chords of about 0.9 degree lose r^2 * span * 2e-5 at most.
    EXPECT_NEAR(Area(x, y), expected, r * r * c.span * 3e-5);
    // Every point is on the circle, and the sweep runs clockwise (bearings
    // from the centre never step backwards).
    double previous = 0;
    double swept = 0;
    for (size_t i = 0; i + 2 < x.size(); ++i) {
        EXPECT_NEAR(std::hypot(x[i] - cx, y[i] - cy), r, 1e-6);
        double b = std::atan2(x[i] - cx, y[i] - cy);
        if (i > 0) {
            double step = b - previous;
            while (step < -1e-12)
                step += 2 * kPi;
            EXPECT_LT(step, 0.1) << "point " << i;
            swept += step;
        }
        previous = b;
    }
    EXPECT_NEAR(swept, c.span, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Arcs, ChartArcSweep,
    ::testing::Values(ArcCase { "quarter_from_the_east", kPi / 2, kPi / 2 },
        ArcCase { "crown_240_from_the_west_springing", 4 * kPi / 3, 4 * kPi / 3 },
        // Start direction at most half a turn and the sweep
        // wrapping through north: the span must stay positive.
        ArcCase { "three_quarters_from_the_east", kPi / 2, 3 * kPi / 2 },
        ArcCase { "240_from_the_south", kPi, 4 * kPi / 3 }, ArcCase { "small_across_north", 6.0, 0.5 },
        // A full circle has no chord to place its centre by: the
        // start is its east-most point.
        ArcCase { "full_circle", kPi / 2, 2 * kPi }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartDesignPolyline, HorseshoeWithACrownOverHalfATurn)
{
    // Invert, two short walls and a 240-degree crown: the area of the
    // polyline is the area of the shape.
    const double r = 3;
    const double s = std::sin(kPi / 3) * r; // half the springing width
    const double h = 2.5; // crown centre above the floor
    const double spring = h - r * 0.5; // springing height (crown centre at (0, h))
    const std::vector<std::string> rows = {
        Line(-s, 0, -s, spring),
        ArcAbout(0, h, r, 4 * kPi / 3, 4 * kPi / 3),
        Line(s, spring, s, 0),
        Line(s, 0, -s, 0),
    };
    std::vector<double> x, y;
    BuildDesignPolyline(rows, x, y);
    const double crown = r * r / 2 * (4 * kPi / 3 - std::sin(4 * kPi / 3));
    EXPECT_NEAR(Area(x, y), crown + 2 * s * spring, 1e-3);
}

TEST(ChartDesignPolyline, OpenSectionGetsAClosingSegment)
{
    std::vector<double> x, y;
    BuildDesignPolyline({ Line(0, 0, 0, 4), Line(0, 4, 3, 4) }, x, y);
    const std::vector<double> ex = { 0, 0, 3, 3, 0 }, ey = { 0, 4, 4, 4, 0 };
    EXPECT_EQ(x, ex);
    EXPECT_EQ(y, ey);
}

TEST(ChartDesignPolyline, BadRecordsGiveFinitePointsOrNone)
{
    std::vector<double> x = { 1 }, y = { 1 };
    BuildDesignPolyline({}, x, y);
    EXPECT_TRUE(x.empty());
    BuildDesignPolyline({ "", "" }, x, y);
    EXPECT_TRUE(x.empty());

    const std::vector<std::string> rows = {
        "A,abc,1,1,B,2,2,1.0,-3", // negative radius: drawn straight
        "A,1,1,1,B,2,2,nan,inf", // not numbers: read as 0
        "A,1,1,1,B,1,1,0.5,0", // zero radius
        "short", // one field
        "A,1,1,7,B,2,2,1e308,1e-308", // absurd angle and radius
    };
    BuildDesignPolyline(rows, x, y);
    ASSERT_FALSE(x.empty());
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_TRUE(std::isfinite(x[i]) && std::isfinite(y[i])) << i;
    }
}

TEST(ChartDesignPolyline, ModelRebuildFollowsTheChosenSection)
{
    ComputeModel model;
    model.DesignRows[0] = { Line(0, 0, 0, 4), Line(0, 4, 3, 4) };
    model.DesignRows[1] = { Line(0, 0, 0, 1) };
    model.DesignX = { 9, 9 };
    model.DesignY = { 9, 9 };

    model.SelectedDesign = -1;
    model.RebuildDesignPolyline();
    EXPECT_TRUE(model.DesignX.empty());
    EXPECT_TRUE(model.DesignY.empty());

    model.SelectedDesign = 0;
    model.RebuildDesignPolyline();
    EXPECT_EQ(model.DesignX.size(), 5u);
    model.SelectedDesign = 1;
    model.RebuildDesignPolyline();
    EXPECT_EQ(model.DesignX.size(), 4u);

    model.SelectedDesign = ComputeModel::kSectionSlots;
    model.RebuildDesignPolyline();
    EXPECT_TRUE(model.DesignX.empty());
}

} // namespace

TEST(ChartDesignPolyline, ManyFullCirclesStayWithinTheChordBudget)
{
    // A full circle of radius 1 is hundreds of chords by the rule alone: a
    // file of such records once became millions of points. Four times the
    // records give about as many points, never four times as many.
    const std::string circle = Arc(0, 0, 0, 0, 2 * kPi, 1);
    ASSERT_GT(common::GetArcSegmentCount(1, 2 * kPi), 400);
    std::size_t points[2] = {};
    const std::size_t records[2] = { 5000, 20000 };
    for (int k = 0; k < 2; ++k) {
        std::vector<double> x, y;
        BuildDesignPolyline(std::vector<std::string>(records[k], circle), x, y);
        points[k] = x.size();
        // Each circle is still a polygon about its centre (-1, 0).
        EXPECT_LE(points[k], std::size_t(common::kMaxArcChords) + 2 * records[k] + 2);
        for (std::size_t i = 0; i < x.size(); ++i)
            ASSERT_NEAR(std::hypot(x[i] + 1, y[i]), 1, 1e-6) << i;
    }
    EXPECT_LT(double(points[1]) / double(points[0]), 1.5);
}
