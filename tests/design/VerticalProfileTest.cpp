// The profile picture without a window: the fitting of the points with
// exaggerated heights, and the vertical curves as half sine waves.
#include "design/VerticalProfile.h"

#include <gtest/gtest.h>

#include <cmath>

using design::DrawPoint;
using design::ProfilePoint;

TEST(VerticalProfile, PointAtDistanceWalksTowardsTheSecondPoint)
{
    struct Case {
        double d, x, y;
    };
    const Case cases[] = { { 5, 3, 4 }, { 2.5, 1.5, 2 }, { 0, 0, 0 }, { 10, 6, 8 }, { -5, -3, -4 } };
    for (const Case& c : cases) {
        double x = 99, y = 99;
        design::PointAtDistance(0, 0, 3, 4, c.d, x, y);
        EXPECT_NEAR(x, c.x, 1e-12) << c.d;
        EXPECT_NEAR(y, c.y, 1e-12) << c.d;
    }
}

TEST(VerticalProfile, CurveIsHalfASineWaveFromTheFirstTangentPointTowardsTheSecond)
{
    // A crest drawn with y downwards: the back leg from A to P is 141.42
    // drawing units for 100 m, so a 50 m tangent is 70.71 units, half of
    // each leg.
    const DrawPoint a { 0, 100 }, p { 100, 0 }, b { 200, 100 };
    const std::vector<DrawPoint> curve = design::VerticalCurvePoints(a, p, b, 1000, 1100, 50);
    ASSERT_EQ(curve.size(), 1u + design::kCurveSteps);

    // T1 starts the line, and the first curve point is T1 again.
    EXPECT_NEAR(curve[0].x, 50, 1e-9);
    EXPECT_NEAR(curve[0].y, 50, 1e-9);
    EXPECT_NEAR(curve[1].x, 50, 1e-9);
    EXPECT_NEAR(curve[1].y, 50, 1e-9);
    // The middle (k = 90) lies halfway between the chord's middle (100, 50)
    // and P: the curve bulges towards P.
    EXPECT_NEAR(curve[91].x, 100, 1e-9);
    EXPECT_NEAR(curve[91].y, 25, 1e-6);
    // It stops one step short of T2 (150, 50).
    EXPECT_NEAR(curve.back().x, 50 + 100.0 * 179 / 180, 1e-9);
    EXPECT_NEAR(curve.back().y, 50 - 25 * std::sin(179 * 0.017453292519888888), 1e-9);
    // Every point lies between the chord and P.
    for (const DrawPoint& q : curve) {
        EXPECT_LE(q.y, 50 + 1e-9);
        EXPECT_GE(q.y, 25 - 1e-6);
    }
}

TEST(VerticalProfile, TangentIsScaledWithTheBackLeg)
{
    // The forward leg is twice as steep; both tangent points lie Ts from P
    // with the scale of the back leg (10 units for 100 m here).
    const DrawPoint a { 0, 0 }, p { 10, 0 }, b { 20, 20 };
    const std::vector<DrawPoint> curve = design::VerticalCurvePoints(a, p, b, 0, 100, 30);
    ASSERT_FALSE(curve.empty());
    EXPECT_NEAR(curve[0].x, 7, 1e-9); // 3 units back from P
    EXPECT_NEAR(curve[0].y, 0, 1e-9);
    const double t2x = 10 + 3 / std::sqrt(5.0), t2y = 6 / std::sqrt(5.0);
    // The last point is one step short of T2, on the chord.
    EXPECT_NEAR(curve.back().x, 7 + (t2x - 7) * 179 / 180, 0.05);
    EXPECT_NEAR(curve.back().y, t2y * 179 / 180, 0.05);
}

TEST(VerticalProfile, CurvesThatCannotBeDrawnAreLeftOut)
{
    const DrawPoint a { 0, 0 }, p { 10, 5 }, b { 20, 0 };
    EXPECT_TRUE(design::VerticalCurvePoints(a, p, b, 100, 100, 5).empty()); // same chainage
    EXPECT_TRUE(design::VerticalCurvePoints(p, p, b, 100, 200, 5).empty()); // P on A
    EXPECT_TRUE(design::VerticalCurvePoints(a, p, p, 100, 200, 5).empty()); // P on B
    EXPECT_TRUE(design::VerticalCurvePoints(a, p, { NAN, 0 }, 100, 200, 5).empty());
    EXPECT_TRUE(design::VerticalCurvePoints(a, p, b, 100, 200, INFINITY).empty());
    // Rows out of chainage order (after an Update) still draw the curve
    // with the length of the chainage step.
    EXPECT_EQ(design::VerticalCurvePoints(a, p, b, 200, 100, 5).size(), 1u + design::kCurveSteps);
}

TEST(VerticalProfile, PictureExaggeratesHeightsAndDrawsCurvesOnlyBetweenNeighbours)
{
    const std::vector<ProfilePoint> rows = {
        { 0, 100, 500, 10 }, // first row: no point before it
        { 100, 101, 2000, 20 }, { 200, 100, 0, 30 }, // no radius: no curve
        { 300, 102, -2000, 20 }, { 400, 101, 800, 10 }, // last row: no point after it
    };
    const design::ProfilePicture picture = design::BuildProfilePicture(rows, 0, 0, 500, 200);
    ASSERT_EQ(picture.points.size(), 5u);
    ASSERT_EQ(picture.curves.size(), 2u);

    // One scale for both axes, heights ten times: 1 m up over 100 m is a
    // tenth of the run, drawn upwards.
    const double run = picture.points[1].x - picture.points[0].x;
    EXPECT_GT(run, 0);
    EXPECT_NEAR(picture.points[1].y - picture.points[0].y, -run / 10, 1e-9);
    // 90 % of the width, centred.
    EXPECT_NEAR(picture.points[4].x - picture.points[0].x, 450, 1e-9);
    EXPECT_NEAR(picture.points[0].x + picture.points[4].x, 500, 1e-9);

    // The curves start on the legs of points 2 and 4.
    EXPECT_LT(picture.curves[0][0].x, picture.points[1].x);
    EXPECT_GT(picture.curves[0][0].x, picture.points[0].x);
    EXPECT_LT(picture.curves[1][0].x, picture.points[3].x);
    EXPECT_GT(picture.curves[1][0].x, picture.points[2].x);
}

TEST(VerticalProfile, RadiusSignDoesNotChangeTheCurve)
{
    std::vector<ProfilePoint> rows = { { 0, 100, 0, 0 }, { 300, 106, 2000, 60 }, { 650, 99, 0, 0 } };
    const auto plus = design::BuildProfilePicture(rows, 0, 0, 400, 100);
    rows[1].radius = -2000;
    const auto minus = design::BuildProfilePicture(rows, 0, 0, 400, 100);
    ASSERT_EQ(plus.curves.size(), 1u);
    ASSERT_EQ(minus.curves.size(), 1u);
    for (std::size_t k = 0; k < plus.curves[0].size(); ++k) {
        EXPECT_EQ(plus.curves[0][k].x, minus.curves[0][k].x);
        EXPECT_EQ(plus.curves[0][k].y, minus.curves[0][k].y);
    }
}

TEST(VerticalProfile, OnePointOrEqualPointsAreCentredWithoutCurves)
{
    const auto one = design::BuildProfilePicture({ { 100, 50, 2000, 10 } }, 0, 0, 300, 100);
    ASSERT_EQ(one.points.size(), 1u);
    EXPECT_TRUE(one.curves.empty());
    EXPECT_NEAR(one.points[0].x, 150, 1e-9);
    EXPECT_NEAR(one.points[0].y, 50, 1e-9);

    const auto same = design::BuildProfilePicture(
        { { 100, 50, 0, 0 }, { 100, 50, 2000, 10 }, { 100, 50, 0, 0 } }, 0, 0, 300, 100);
    EXPECT_TRUE(same.curves.empty());
    for (const DrawPoint& p : same.points)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
