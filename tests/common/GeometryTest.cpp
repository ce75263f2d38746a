/*
 * Tests the plane geometry helpers. Azimuths must lie in [0, 2π), measured counter-clockwise from
 * +x. Arc chord counts depend only on the angle and stay finite for degenerate and huge input.
 * ArcChordBudget leaves counts alone until their total passes kMaxArcChords, then shrinks every
 * arc alike. FitPointsToRect scales points to 90 % of a rectangle, centres them, turns y over and
 * ignores points that are not finite.
 */
#include "common/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace common;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Multiplying by kDeg turns degrees into radians; NaN and infinity below probe degenerate input.
constexpr double kDeg = kPi / 180;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CalcAzimuth, DirectionsInZeroToTwoPi)
{
    struct Case {
        double x1, y1, x2, y2, expected;
    };
    // Directions run counter-clockwise from +x, so (1, -1) gives 7π/4, not -π/4; two equal points
    // give 0.
    const Case cases[] = {
        { 0, 0, 1, 0, 0 }, { 0, 0, 0, 1, kPi / 2 }, { 0, 0, -1, 0, kPi }, { 0, 0, 0, -1, 3 * kPi / 2 },
        { 0, 0, 1, -1, 7 * kPi / 4 }, { 5, 5, 5, 5, 0 }, // equal points
        { 10, 20, 9, 19, 5 * kPi / 4 }, // not from the origin
    };
    for (const Case& c : cases) {
        const double r = CalcAzimuth(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(r, c.expected, 1e-12) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 2 * kPi);
    }
}

TEST(CalcDistance, EuclideanDistance)
{
    // A 3-4-5 triangle; from (-2, 3) to (1, -1) the differences are 3 and -4, so the distance is
    // also 5.
    EXPECT_DOUBLE_EQ(CalcDistance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(CalcDistance(1, 1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(CalcDistance(-2, 3, 1, -1), 5);
}

TEST(GetArcSegmentCount, ChordCountsOfRealArcs)
{
    struct Case {
        double radius, angle;
        int expected;
    };
    // Only the angle counts: 90° gives 112 for radius 10, 2500, -250 and 1e-300, 45° gives 56, and
    // 10° gives 12.
    const Case cases[] = {
        { 10, 0.8876 * kDeg, 1 }, { 10, 0.5 * kDeg, 1 }, { 10, 10 * kDeg, 12 }, { 10, 45 * kDeg, 56 },
        { 10, 90 * kDeg, 112 }, { 2500, 90 * kDeg, 112 }, // the radius cancels out
        { -250, 90 * kDeg, 112 }, // counter-clockwise radius
        { 1e-300, 90 * kDeg, 112 }, // tiny radius must not underflow into an endless loop
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetArcSegmentCount(c.radius, c.angle), c.expected)
            << c.radius << " " << c.angle / kDeg << " deg";
}

TEST(GetArcSegmentCount, DegenerateInputReturnsSmallDefinedCounts)
{
    struct Case {
        double radius, angle;
        int expected;
    };
    // An angle that is not positive or not finite gives 0 chords; a zero, NaN or infinite radius
    // with a real angle gives 1.
    const Case cases[] = {
        { 10, 0, 0 },
        { 10, -0.5, 0 },
        { 10, -kPi, 0 },
        { 10, kNaN, 0 },
        { 10, kInf, 0 },
        { 10, -kInf, 0 },
        { 0, 90 * kDeg, 1 },
        { kNaN, 90 * kDeg, 1 },
        { kInf, 90 * kDeg, 1 },
        { 0, 0, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetArcSegmentCount(c.radius, c.angle), c.expected) << c.radius << " " << c.angle;
}

// Stepping 0.1 degree at a time, as the count is defined.
int SteppedCount(double angle)
{
    double a = angle;
    // 2 sin(a/2)/a is the chord-to-arc length ratio of one piece of angle a; since it is about 1 -
    // a²/24, it first passes 0.99999 below about 0.8876°.
    while (!(2 * std::sin(a / 2) / a > 0.99999))
        a -= kArcStep;
    // Truncates; for 90°, a steps down to 0.8°, and 90 / 0.8 = 112.5 gives 112, as in the
    // chord-count cases.
    return static_cast<int>(angle / a);
}

TEST(GetArcSegmentCount, LargeAnglesAgreeWithSteppingAndStayBounded)
{
    for (double turns : { 1.0, 2.0, 2.5, 5.0, 20.0 }) {
        const double angle = turns * 2 * kPi;
        const int expected = SteppedCount(angle);
        // Allows one chord of difference from stepping, over angles up to 20 turns.
        EXPECT_NEAR(GetArcSegmentCount(10, angle), expected, 1) << turns << " turns";
    }
    // Absurd angles count as the largest angle and still return.
    const int cap = GetArcSegmentCount(10, kMaxArcAngle);
    EXPECT_GT(cap, 0);
    EXPECT_EQ(GetArcSegmentCount(10, 1e300), cap);
    EXPECT_EQ(GetArcSegmentCount(10, 1e6), cap);
}

TEST(ArcChordBudget, CountsStayUntilTheTotalPassesTheBoundThenShrinkAlike)
{
    struct Case {
        const char* name;
        std::vector<int> arcs;
        std::vector<int> drawn; // per arc; empty: each as given
    };
    // Chords of one whole circle; the radius does not change the count.
    const int full = GetArcSegmentCount(1, 2 * kPi);
    const int half = static_cast<int>(kMaxArcChords / 2);
    const std::vector<Case> cases {
        { "an ordinary section", { 112, 56, 12, 1, 0 }, {} },
        { "exactly the bound", { half, half }, {} },
        // Twice the bound: every arc gets half its chords, rounded down, and
        // an arc of one chord keeps it.
        { "twice the bound", { half, half, half, half - 1, 1 },
            { half / 2, half / 2, half / 2, half / 2 - 1, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every arc is added before any Chords call, so each answer is made from the full total.
        ArcChordBudget budget;
        for (int n : c.arcs)
            budget.Add(n);
        for (std::size_t i = 0; i < c.arcs.size(); ++i)
            EXPECT_EQ(budget.Chords(c.arcs[i]), c.drawn.empty() ? c.arcs[i] : c.drawn[i]) << i;
    }
    // A million full circles: all of them together within the bound plus
    // one chord each.
    ArcChordBudget budget;
    const int circles = 1000000;
    for (int i = 0; i < circles; ++i)
        budget.Add(full);
    // A million circles far exceed the bound, so each shrinks to a single chord; the total stays
    // within the bound plus one chord per arc.
    EXPECT_EQ(budget.Chords(full), 1);
    EXPECT_LE(static_cast<long long>(budget.Chords(full)) * circles, kMaxArcChords + circles);
}

TEST(FitPointsToRect, RectangleFillsNinetyPercentUpsideDown)
{
    std::vector<double> x { 0, 10, 10, 0 };
    std::vector<double> y { 0, 0, 5, 5 };
    FitPointsToRect(x, y, 0, 0, 200, 100);
    // scale 0.9 * min(200/10, 100/5) = 18, centred on (100, 50), y turned over.
    const std::vector<double> ex { 10, 190, 190, 10 };
    const std::vector<double> ey { 95, 95, 5, 5 };
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-9) << i;
    }
}

TEST(FitPointsToRect, WidthBoundFigureKeepsAspectAndCentre)
{
    // A figure wider than the rectangle: the width sets the scale.
    double x[] = { 100, 140 };
    double y[] = { -3, 1 };
    FitPointsToRect(x, y, 2, 0, 0, 401, 300);
    // s = 0.9 * min(401/40, 300/4) = 9.0225; cx = 200, cy = 150.
    EXPECT_NEAR(x[0], 200 - 9.0225 * 20, 1e-9);
    EXPECT_NEAR(x[1], 200 + 9.0225 * 20, 1e-9);
    EXPECT_NEAR(y[0], 150 + 9.0225 * 2, 1e-9);
    EXPECT_NEAR(y[1], 150 - 9.0225 * 2, 1e-9);
}

TEST(FitPointsToRect, NoPointsLeaveArraysAlone)
{
    double x[] = { 7 };
    double y[] = { 8 };
    // A count of zero or below leaves the arrays as they were; empty vectors stay empty.
    FitPointsToRect(x, y, 0, 0, 0, 100, 100);
    FitPointsToRect(x, y, -3, 0, 0, 100, 100);
    EXPECT_EQ(x[0], 7);
    EXPECT_EQ(y[0], 8);
    std::vector<double> ex, ey;
    FitPointsToRect(ex, ey, 0, 0, 100, 100);
    EXPECT_TRUE(ex.empty());
}

TEST(FitPointsToRect, PointsWithoutExtentAreCentred)
{
    struct Case {
        std::vector<double> x, y;
    };
    // A single point, repeated points, and a far-off pair: none has any extent, so each lands on
    // the centre (150, 100).
    const Case cases[] = {
        { { 3 }, { 4 } },
        { { 3, 3, 3 }, { 4, 4, 4 } },
        { { -1e9, -1e9 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        auto x = c.x;
        auto y = c.y;
        FitPointsToRect(x, y, 0, 0, 300, 200);
        for (size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(x[i], 150);
            EXPECT_EQ(y[i], 100);
        }
    }
}

TEST(FitPointsToRect, LineWithExtentInOneDirectionUsesThatDirection)
{
    std::vector<double> x { 5, 5, 5 };
    std::vector<double> y { 0, 10, 20 };
    FitPointsToRect(x, y, 0, 0, 300, 200);
    // s = 0.9 * 200 / 20 = 9: y spans 180 pixels round the middle, x centred.
    for (double v : x)
        EXPECT_EQ(v, 150);
    // y 0 maps to 100 + 9 · 10 = 190 and y 20 to 100 - 90 = 10.
    EXPECT_NEAR(y[0], 190, 1e-9);
    EXPECT_NEAR(y[1], 100, 1e-9);
    EXPECT_NEAR(y[2], 10, 1e-9);
}

TEST(FitPointsToRect, NonFinitePointsDoNotSpoilTheOthers)
{
    // Leaving out the NaN and infinite points leaves the 10 by 5 rectangle of the first test, so
    // the others land on the same pixels; the non-finite ones stay non-finite.
    std::vector<double> x { 0, kNaN, 10, 0, kInf };
    std::vector<double> y { 0, 1, 0, 5, 2 };
    FitPointsToRect(x, y, 0, 0, 200, 100);
    EXPECT_NEAR(x[0], 10, 1e-9);
    EXPECT_NEAR(x[2], 190, 1e-9);
    EXPECT_NEAR(y[3], 5, 1e-9);
    EXPECT_FALSE(std::isfinite(x[1]));
    EXPECT_FALSE(std::isfinite(x[4]));
}

} // namespace
