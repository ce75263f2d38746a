/*
 * Checks that BuildSectionPoints turns rows of element cells into a section outline. Lines give
 * their end points. Curves become many small clockwise steps on the circle that ArcFromElement
 * finds. Only labelled points carry a name. Line and Arc build a row's nine text cells from
 * numbers, Names gathers the non-empty labels, and ClockwiseTurn measures each step along an arc.
 * Later tests feed degenerate, huge and many full-circle rows, and check that every point stays
 * finite and the count stays near common::kMaxArcChords.
 */
#include "design/SectionPolyline.h"

#include "common/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace design;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Cells run start name, start x, start y, type, end name, end x, end y, angle, radius. A line
// leaves the last two empty. std::to_string writes six decimals, so 4 becomes "4.000000".
ElementCells Line(std::string a, double x1, double y1, std::string b, double x2, double y2)
{
    return { a, std::to_string(x1), std::to_string(y1), "Line", b, std::to_string(x2), std::to_string(y2), "",
        "" };
}

// The radius stays text so that tests can pass an empty or non-numeric radius. Theta is the
// central angle in radians.
ElementCells Arc(std::string a, double x1, double y1, std::string b, double x2, double y2, double theta,
    std::string radius)
{
    return { a, std::to_string(x1), std::to_string(y1), "Curve", b, std::to_string(x2), std::to_string(y2),
        std::to_string(theta), radius };
}

// Unnamed points are skipped, so the result lists the labels in outline order without the blanks.
std::vector<std::string> Names(const std::vector<SectionPoint>& pts)
{
    std::vector<std::string> names;
    for (const SectionPoint& p : pts)
        if (!p.name.empty())
            names.push_back(p.name);
    return names;
}

// Turn from bearing a to bearing b, clockwise, in [0, 2pi).
double ClockwiseTurn(double a, double b)
{
    // fmod keeps the sign of b - a, so a negative result is wrapped up by a full turn. A small
    // backward step, say from 0.1 to 0.05, shows as about 6.23 rather than -0.05.
    double d = std::fmod(b - a, 2 * kPi);
    return d < 0 ? d + 2 * kPi : d;
}

} // namespace

TEST(TransectPageOutline, ClosedSectionLabelsEachPointOnce)
{
    auto pts = BuildSectionPoints(
        { Line("A", 0, 0, "B", 0, 4), Line("B", 0, 4, "C", 4, 0), Line("C", 4, 0, "A", 0, 0) });
    // Three rows give six points but only three names: A is not labelled again where the outline
    // closes. The row field holds the source row index, 0 for the first row's end and 2 for the
    // last.
    ASSERT_EQ(pts.size(), 6u);
    EXPECT_EQ(Names(pts), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(pts[1].row, 0);
    EXPECT_EQ(pts[5].row, 2);
}

TEST(TransectPageOutline, OpenSectionLabelsItsLastPoint)
{
    auto pts = BuildSectionPoints({ Line("A", 0, 0, "B", 0, 4), Line("B", 0, 4, "C", 4, 4) });
    EXPECT_EQ(Names(pts), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(pts.back().name, "C");
    EXPECT_DOUBLE_EQ(pts.back().x, 4);
}

TEST(TransectPageOutline, ArcsRunClockwiseFromStartToEnd)
{
    // Central angles below, at and above half a turn; the last two are the
    // crowns of horseshoe tunnels, which must draw completely.
    for (double theta : { kPi / 2, kPi, 4 * kPi / 3, 1.9 * kPi }) {
        const double chord = 10;
        // Radius from chord and angle: theta = pi/2 gives 5 / 0.7071, about 7.07, and theta = 1.9
        // pi gives 5 / sin(0.95 pi), about 31.96.
        const double r = chord / 2 / std::sin(theta / 2);
        auto pts = BuildSectionPoints({ Arc("L", -5, 2, "R", 5, 2, theta, std::to_string(r)) });
        ASSERT_GE(pts.size(), 3u) << theta;
        ArcShape arc;
        ASSERT_TRUE(ArcFromElement(-5, 2, 5, 2, r, theta, arc));
        EXPECT_NEAR(arc.sweep, theta, 1e-6) << theta;
        EXPECT_NEAR(pts.front().x, -5, 1e-6);
        EXPECT_NEAR(pts.front().y, 2, 1e-6);
        EXPECT_NEAR(pts.back().x, 5, 1e-4) << theta;
        EXPECT_NEAR(pts.back().y, 2, 1e-4) << theta;
        EXPECT_EQ(pts.front().name, "L");
        EXPECT_EQ(pts.back().name, "R");
        double turned = 0, top = -1e9;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(std::hypot(pts[i].x - arc.cx, pts[i].y - arc.cy), r, 1e-6);
            top = std::max(top, pts[i].y);
            if (i > 0) {
                // atan2 takes x first here, so the angle is a bearing from +y that grows
                // clockwise. ClockwiseTurn then measures forward travel.
                double a = std::atan2(pts[i - 1].x - arc.cx, pts[i - 1].y - arc.cy);
                double b = std::atan2(pts[i].x - arc.cx, pts[i].y - arc.cy);
                double step = ClockwiseTurn(a, b);
                // A step of 0.1 rad or more, or any backward step (which wraps to nearly 2 pi),
                // fails this check.
                EXPECT_LT(step, 0.1) << "clockwise small steps";
                turned += step;
            }
        }
        EXPECT_NEAR(turned, theta, 1e-6);
        // Over the top: the crown's highest point is the centre plus the radius.
        EXPECT_NEAR(top, arc.cy + r, 1e-3) << theta;
    }
}

TEST(TransectPageOutline, DegenerateArcsDrawAndEnd)
{
    struct Case {
        const char* what;
        ElementCells row;
        std::size_t points;
    } cases[] = {
        { "zero radius draws its chord", Arc("A", 0, 0, "B", 4, 0, kPi / 2, "0"), 2 },
        { "empty radius draws its chord", Arc("A", 0, 0, "B", 4, 0, kPi / 2, ""), 2 },
        { "text radius draws its chord", Arc("A", 0, 0, "B", 4, 0, kPi / 2, "abc"), 2 },
        { "zero chord, small angle: start point only", Arc("A", 1, 1, "B", 1, 1, 1, "3"), 1 },
        { "zero angle", Arc("A", 0, 0, "B", 4, 0, 0, "3"), 0 },
    };
    for (const Case& c : cases) {
        auto pts = BuildSectionPoints({ c.row });
        // A count of zero means no exact size is expected. The zero-angle row is only required to
        // keep its start point and finite coordinates.
        if (c.points) {
            EXPECT_EQ(pts.size(), c.points) << c.what;
        }
        ASSERT_FALSE(pts.empty()) << c.what;
        EXPECT_EQ(pts.front().name, "A") << c.what;
        for (const SectionPoint& p : pts)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
    }
}

TEST(TransectPageOutline, FullCircleFromOnePoint)
{
    // Start and end coincide with a central angle of a whole turn: a circle.
    auto pts = BuildSectionPoints({ Arc("A", 0, 0, "A", 0, 0, 2 * kPi, "2") });
    ASSERT_GT(pts.size(), 100u);
    double minX = 1e9, maxX = -1e9;
    for (const SectionPoint& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(maxX - minX, 4, 1e-3);
    EXPECT_EQ(pts.back().name, ""); // same name as the first point
}

TEST(TransectPageOutline, HostileNumbersStayFinite)
{
    // The rows are a radius of 1e308, an angle of 1e300 rad, and a line starting at the limits of
    // double. None may produce an infinite or NaN coordinate.
    auto pts = BuildSectionPoints({ Arc("A", 0, 0, "B", 1, 0, 1, "1e308"),
        Arc("B", 1, 0, "C", 2, 0, 1e300, "5"), Line("C", 1e308, -1e308, "D", 0, 0) });
    ASSERT_FALSE(pts.empty());
    for (const SectionPoint& p : pts)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(TransectPageOutline, ManyFullCirclesStayWithinTheChordBudget)
{
    // Hundreds of chords per circle by the rule alone; a file of such rows
    // keeps the drawing within the budget plus a few points a row.
    const std::size_t rows = 20000;
    auto pts = BuildSectionPoints(std::vector<ElementCells>(rows, Arc("A", 0, 0, "A", 0, 0, 2 * kPi, "1")));
    // For radius 1 the per-arc rule alone exceeds 400 chords a circle. Uncapped, 20000 rows would
    // give millions of points.
    ASSERT_GT(common::GetArcSegmentCount(1, 2 * kPi), 400);
    // The cap bounds the total at the chord budget plus two points a row. The lower bound of three
    // a row keeps each circle at least a triangle.
    EXPECT_LE(pts.size(), std::size_t(common::kMaxArcChords) + 2 * rows);
    EXPECT_GE(pts.size(), 3 * rows); // each still a polygon
}
