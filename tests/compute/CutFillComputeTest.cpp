// Deviations, areas, angles and the truncation of the shown results.
#include "compute/CutFillCompute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace compute;

namespace {

constexpr double kPi = std::numbers::pi;

// The 10 m square as the design polyline runs: clockwise, ending where it began.
const std::vector<double> kSquareX { 0, 0, 10, 10, 0 };
const std::vector<double> kSquareY { 0, 10, 10, 0, 0 };

} // namespace

TEST(CutFillSegment, FootAndDistanceTable)
{
    struct Case {
        const char* what;
        double px, py, x1, y1, x2, y2;
        int inside;
        double fx, fy, distance;
    };
    const Case cases[] = {
        { "perpendicular inside", 5, 3, 0, 0, 10, 0, 1, 5, 0, 3 },
        { "before the start", -3, 4, 0, 0, 10, 0, 0, 0, 0, 5 },
        { "after the end", 13, -4, 0, 0, 10, 0, 0, 10, 0, 5 },
        { "on the segment", 4, 0, 0, 0, 10, 0, 1, 4, 0, 0 },
        { "on a slanted segment", 0.3, 0.9, 0, 0, 1, 3, 1, 0.3, 0.9, 0 },
        { "at the start vertex", 0, 0, 0, 0, 10, 0, 0, 0, 0, 0 },
        { "at the end vertex", 10, 0, 0, 0, 10, 0, 0, 10, 0, 0 },
        { "zero-length segment", 3, 4, 0, 0, 0, 0, 0, 0, 0, 5 },
        { "tie takes the start", 5e-6, 1, 0, 0, 1e-5, 0, 0, 0, 0, 1.0000000000125 },
    };
    for (const Case& c : cases) {
        double fx = NAN, fy = NAN, d = NAN;
        const int inside = NearestPointOnSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, fx, fy, d);
        EXPECT_EQ(inside, c.inside) << c.what;
        EXPECT_NEAR(fx, c.fx, 1e-12) << c.what;
        EXPECT_NEAR(fy, c.fy, 1e-12) << c.what;
        EXPECT_NEAR(d, c.distance, 1e-12) << c.what;
    }
}

TEST(CutFillSegment, PointsOnOrNextToASegmentNeverGiveNaN)
{
    // Points on a slanted segment whose coordinates do not add up exactly:
    // the triangle-height formula took the square root of a rounding-negative
    // number here.
    for (int k = 1; k < 1000; ++k) {
        const double t = k / 1000.0;
        const double px = 1.1 + t * (7.3 - 1.1);
        const double py = 2.7 + t * (-4.9 - 2.7) + (k % 3 - 1) * 1e-13;
        double fx, fy, d;
        NearestPointOnSegment(px, py, 1.1, 2.7, 7.3, -4.9, fx, fy, d);
        ASSERT_TRUE(std::isfinite(fx) && std::isfinite(fy) && std::isfinite(d)) << k;
        EXPECT_LT(d, 1e-9) << k;
    }
}

TEST(CutFillGeometry, SideOfLineAndPolygonArea)
{
    EXPECT_LT(SideOfLine(0, 0, 10, 0, 5, -1), 0); // right of the direction
    EXPECT_GT(SideOfLine(0, 0, 10, 0, 5, 1), 0);
    EXPECT_EQ(SideOfLine(0, 0, 10, 0, 5, 0), 0);

    EXPECT_DOUBLE_EQ(PolygonArea(kSquareX, kSquareY), 100); // the closing duplicate adds nothing
    EXPECT_DOUBLE_EQ(PolygonArea({ 0, 10, 10, 0 }, { 0, 0, 10, 10 }), 100); // counter-clockwise
    EXPECT_DOUBLE_EQ(PolygonArea({ 0, 4, 0 }, { 0, 0, 3 }), 6);
    EXPECT_EQ(PolygonArea({ 0, 4 }, { 0, 0 }), 0);
    EXPECT_EQ(PolygonArea({}, {}), 0);
}

TEST(CutFillGeometry, VectorAngleTable)
{
    struct Case {
        double dx, dy, angle;
    };
    const Case cases[] = {
        { -1, 0, 0 },
        { 0, 1, kPi / 2 },
        { 1, 0, kPi },
        { 0, -1, 3 * kPi / 2 },
        { -1, 1, kPi / 4 },
        { 1, 1, 3 * kPi / 4 },
        { 1, -1, 5 * kPi / 4 },
        { -1, -1, 7 * kPi / 4 },
        { 0, 0, 0 }, // the centroid itself
        { NAN, 1, 0 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.angle, 1e-12) << c.dx << "," << c.dy;
}

TEST(CutFillTruncation, Table)
{
    struct Case {
        double value, shown;
    };
    const Case cases[] = {
        { 12.34567, 12.3456 },
        { -12.34567, -12.3456 },
        { 0.0009, 0.0009 },
        { 35.999999999999, 36 }, // noise below a step is the step
        { 35.99995, 35.9999 },
        { 1e-5, 0 },
        { 0, 0 },
        { 500000.12345, 500000.1234 }, // x10000 is past a 32-bit integer
        { -3e9 - 0.00019, -3e9 - 0.0001 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Truncate4(c.value), c.shown) << c.value;
    EXPECT_TRUE(std::isinf(Truncate4(std::numeric_limits<double>::infinity())));
}

TEST(CutFillDeviations, SquareDesignWithPointsAtKnownOffsets)
{
    const std::vector<double> mx { 5, 5, 12, 5, 10, -3, 3 };
    const std::vector<double> my { 9, 12, 5, 10, 10, -4, 0.5 };
    const double expected[] = { -1, 2, 2, 0, 0, 5, -0.5 };
    std::vector<double> fx, fy, dev;
    ComputeDeviations(kSquareX, kSquareY, mx, my, fx, fy, dev);
    ASSERT_EQ(dev.size(), mx.size());
    ASSERT_EQ(fx.size(), mx.size());
    ASSERT_EQ(fy.size(), mx.size());
    for (std::size_t i = 0; i < mx.size(); ++i)
        EXPECT_NEAR(dev[i], expected[i], 1e-12) << i;
    EXPECT_DOUBLE_EQ(fx[0], 5);
    EXPECT_DOUBLE_EQ(fy[0], 10);
    EXPECT_DOUBLE_EQ(fx[2], 10);
    EXPECT_DOUBLE_EQ(fy[2], 5);
    EXPECT_DOUBLE_EQ(fx[5], 0);
    EXPECT_DOUBLE_EQ(fy[5], 0);

    double meanCut = -1, meanFill = -1;
    MeanDeviations(dev, meanCut, meanFill);
    EXPECT_DOUBLE_EQ(meanCut, 0.75); // (1 + 0.5) / 2, shown positive
    EXPECT_DOUBLE_EQ(meanFill, 3); // (2 + 2 + 5) / 3; the zeros count for neither
}

TEST(CutFillDeviations, OneEntryPerPointWhateverThePoint)
{
    // Points on edges, at vertices, far away and not a number: the lists stay
    // aligned with the measured points.
    const std::vector<double> mx { 0, 10, 3.3, 1e12, NAN, 0 };
    const std::vector<double> my { 0, 10, 10, 1e12, 5, 7.7 };
    std::vector<double> fx, fy, dev;
    ComputeDeviations(kSquareX, kSquareY, mx, my, fx, fy, dev);
    ASSERT_EQ(dev.size(), mx.size());
    ASSERT_EQ(fx.size(), mx.size());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isfinite(dev[i])) << i;
        EXPECT_TRUE(std::isfinite(fx[i]) && std::isfinite(fy[i])) << i;
    }
    EXPECT_EQ(dev[0], 0);
    EXPECT_EQ(dev[1], 0);
    EXPECT_NEAR(dev[2], 0, 1e-12);
    EXPECT_EQ(dev[5], 0);
    EXPECT_GT(dev[3], 1e12);

    // No design outline: nothing to measure against.
    ComputeDeviations({}, {}, mx, my, fx, fy, dev);
    EXPECT_TRUE(dev.empty() && fx.empty() && fy.empty());
}
