#include "OutlineAreas.h"
#include "compute/CMorqArea.h"
#include "compute/PointOrdering.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using compute::CMorqArea;
using compute::OutlinePoint;

namespace {

using Outline = std::vector<OutlinePoint>;
using outline_areas::Areas;
using outline_areas::Compare;

// The points in the order the compute page lists them, as the computation
// gets them from the page.
Outline InPageOrder(const Outline& points)
{
    std::vector<double> x, y;
    for (const auto& p : points) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    Outline ordered;
    for (std::size_t i : compute::ClockwiseOrder(x, y))
        ordered.push_back(points[i]);
    return ordered;
}

Outline Rect(double x0, double y0, double x1, double y1)
{
    // Clockwise: up the left side, along the top, down the right side.
    return { { x0, y0 }, { x0, y1 }, { x1, y1 }, { x1, y0 } };
}

struct AreaCase {
    std::string name;
    Outline design;
    Outline measured;
    double designArea, measuredArea, cut, fill;
};

const Outline kSquare = Rect(0, 0, 10, 10);

std::vector<AreaCase> AreaCases()
{
    return {
        { "overlapping", kSquare, Rect(1, -2, 9, 8), 100, 80, 36, 16 },
        { "measured_inside", kSquare, Rect(2, 2, 8, 8), 100, 36, 64, 0 },
        { "design_inside", kSquare, Rect(-5, -5, 15, 15), 100, 400, 0, 300 },
        { "apart", kSquare, Rect(20, 0, 30, 10), 100, 100, 100, 100 },
        { "diamond_through_corners", kSquare, { { 5, 15 }, { 15, 5 }, { 5, -5 }, { -5, 5 } }, 100, 200, 0,
            100 },
        // Shares the whole edge x = 10: both shared corners are vertices of
        // both outlines.
        { "touching_along_an_edge", kSquare, Rect(10, 0, 20, 10), 100, 100, 100, 100 },
        { "touching_at_a_corner", kSquare, Rect(10, 10, 20, 20), 100, 100, 100, 100 },
        // Measured corners lying on the design's top edge.
        { "standing_on_the_top_edge", kSquare, Rect(2, 10, 8, 20), 100, 60, 100, 60 },
        // A measured vertex on the design corner (10,10), one edge running
        // inside, the next outside.
        { "crossing_at_a_shared_corner", kSquare, { { 4, 4 }, { 10, 10 }, { 16, 4 }, { 10, -2 } }, 100, 72,
            66, 38 },
        { "crossing_twice_per_side", kSquare, Rect(-1, 2, 11, 8), 100, 72, 40, 12 },
        { "identical", kSquare, kSquare, 100, 100, 0, 0 },
    };
}

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class AreaTable : public ::testing::TestWithParam<AreaCase> { };

void ExpectAreas(const AreaCase& c, const Areas& r)
{
    EXPECT_NEAR(r.design, c.designArea, 1e-9);
    EXPECT_NEAR(r.measured, c.measuredArea, 1e-9);
    EXPECT_NEAR(r.cut, c.cut, 1e-9);
    EXPECT_NEAR(r.fill, c.fill, 1e-9);
}

TEST_P(AreaTable, GivesTheFourAreas)
{
    const AreaCase& c = GetParam();
    ExpectAreas(c, Compare(c.design, c.measured));
}

TEST_P(AreaTable, CounterClockwiseOrShuffledAsThePageOrdersThemChangesNothing)
{
    // Outlines are taken in the order given, made clockwise by their signed
    // area: the same outlines run the other way give the same areas.
    const AreaCase& c = GetParam();
    Outline design = c.design, measured = c.measured;
    std::reverse(design.begin(), design.end());
    std::reverse(measured.begin(), measured.end());
    {
        SCOPED_TRACE("counter-clockwise");
        ExpectAreas(c, Compare(design, measured));
    }
    // Measured points listed in any order reach the computation in the
    // order the page gives them.
    std::mt19937 random(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(measured.begin(), measured.end(), random);
        const Outline ordered = InPageOrder(measured);
        SCOPED_TRACE("shuffled, round " + std::to_string(round));
        ExpectAreas(c, Compare(c.design, ordered));
    }
}

TEST_P(AreaTable, ClosingPointRepeatedAtTheEndChangesNothing)
{
    // The design polyline of the page ends where it begins.
    const AreaCase& c = GetParam();
    Outline design = c.design;
    design.push_back(design.front());
    ExpectAreas(c, Compare(design, c.measured));
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, AreaTable, ::testing::ValuesIn(AreaCases()), [](const auto& info) { return info.param.name; });

TEST(MorqArea, OutlinesThatCrossOrWindMoreThanOnceCountEachPartOnce)
{
    // Each ring as the design and as the measured outline, read with the
    // non-zero rule: every part it winds round counts once, however often
    // it is wound. Areas worked out by hand; where the ring has a simple
    // outline of the same region (`same`), comparing the two gives neither
    // cut nor fill.
    const double pi = 3.14159265358979323846;
    auto atBearing = [](double r, double degrees) {
        const double b = degrees * 3.14159265358979323846 / 180;
        return OutlinePoint { r * std::sin(b), r * std::cos(b) };
    };
    // One-stroke star: a pentagram of radius 10 drawn vertex to second next
    // vertex, wound twice round its middle pentagon. Its region is the
    // decagon of the five tips and the five inner corners at radius
    // 10 cos 72 / cos 36: ten triangles 10 * r * sin 36 / 2.
    const double inner = 10 * std::cos(72 * pi / 180) / std::cos(36 * pi / 180);
    Outline star, decagon;
    for (int k = 0; k < 5; ++k)
        star.push_back(atBearing(10, 144.0 * k));
    for (int k = 0; k < 10; ++k)
        decagon.push_back(atBearing(k % 2 ? inner : 10, 36.0 * k));
    const double starArea = 5 * 10 * inner * std::sin(36 * pi / 180);

    struct Case {
        std::string name;
        Outline ring;
        double area;
        Outline same;
    };
    const std::vector<Case> cases {
        { "one-stroke star", star, starArea, decagon },
        // The square run round twice, the second turn with a point more on
        // its left side: 100 once, not 200.
        { "square wound twice",
            { { -5, -5 }, { -5, 5 }, { 5, 5 }, { 5, -5 }, { -5, -5 }, { -5, 0 }, { -5, 5 }, { 5, 5 },
                { 5, -5 } },
            100, Rect(-5, -5, 5, 5) },
        // A turn round the square 10 x 10, then one round the square 6 x 6
        // inside it, back to the start. The two bottom edges from (5,-5) to
        // (-3,-3) and from (3,-3) to (-5,-5) cross at (0,-3.75): the region
        // is the square less the triangle under them, 100 - 10 * 1.25 / 2.
        { "spiral of two turns",
            { { -5, -5 }, { -5, 5 }, { 5, 5 }, { 5, -5 }, { -3, -3 }, { -3, 3 }, { 3, 3 }, { 3, -3 } }, 93.75,
            { { -5, -5 }, { -5, 5 }, { 5, 5 }, { 5, -5 }, { 0, -3.75 } } },
        // Two lobes about the crossing (0,0), wound opposite ways, 16 each.
        { "figure eight", { { -4, -4 }, { -4, 4 }, { 4, -4 }, { 4, 4 } }, 32, {} },
        // Lobes (-4,-6) (-4,6) (2,0) and (2,0) (4,-2) (4,2) about the
        // crossing (2,0): 12 * 6 / 2 and 4 * 2 / 2.
        { "figure eight, lobes unequal", { { -4, -6 }, { -4, 6 }, { 4, -2 }, { 4, 2 } }, 36 + 4, {} },
    };
    const Outline far = Rect(100, 100, 101, 101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Areas r = Compare(c.ring, far);
        EXPECT_NEAR(r.design, c.area, 1e-6);
        EXPECT_NEAR(r.cut, c.area, 1e-6);
        r = Compare(far, c.ring);
        EXPECT_NEAR(r.measured, c.area, 1e-6);
        EXPECT_NEAR(r.fill, c.area, 1e-6);
        Outline reversed = c.ring;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_NEAR(Compare(reversed, far).design, c.area, 1e-6);
        if (c.same.empty())
            continue;
        r = Compare(c.same, c.ring);
        EXPECT_NEAR(r.cut, 0, 1e-6);
        EXPECT_NEAR(r.fill, 0, 1e-6);
        r = Compare(c.ring, c.same);
        EXPECT_NEAR(r.cut, 0, 1e-6);
        EXPECT_NEAR(r.fill, 0, 1e-6);
    }
}

TEST(MorqArea, PolygonAreaIsTheShoelaceOfTheClosedOutline)
{
    const double x[] = { 0, 0, 4, 4 };
    const double y[] = { 0, 3, 3, 0 };
    EXPECT_DOUBLE_EQ(CMorqArea::GetPolygonArea(x, y, 4), 12);
    EXPECT_DOUBLE_EQ(CMorqArea::GetPolygonArea(x, y, 2), 0);
    EXPECT_DOUBLE_EQ(CMorqArea::GetPolygonArea(x, y, 0), 0);
}

TEST(MorqArea, PointBetweenOnlyStrictlyInsideTheSegment)
{
    struct Case {
        double px, py;
        bool inside;
    } cases[] = {
        { 5, 0, true }, // middle of (0,0)-(10,0)
        { 0.001, 0, true }, // near the start
        { 0, 0, false }, // the start itself
        { 10, 0, false }, // the end itself
        { 12, 0, false }, // on the line beyond the end
        { 5, 0.01, false }, // off the line
        { 5, 1e-7, true }, // within the angular tolerance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        EXPECT_EQ(CMorqArea::IsPointBetween(0, 0, c.px, c.py, 10, 0), c.inside);
        EXPECT_EQ(CMorqArea::IsPointBetween(10, 0, c.px, c.py, 0, 0), c.inside);
    }
    // Vertical segments: coinciding with an end gave the bearing 0 in the
    // past, which faces straight along the segment.
    EXPECT_FALSE(CMorqArea::IsPointBetween(0, 10, 0, 0, 0, 0));
    EXPECT_FALSE(CMorqArea::IsPointBetween(0, 0, 0, 10, 0, 10));
    EXPECT_FALSE(CMorqArea::IsPointBetween(0, -10, 0, 0, 0, 0));
}

TEST(MorqArea, SegmentCrossCasesAndCutFlag)
{
    compute::CutFillCrossing c;
    // Proper crossing: measured edge runs down through the design's bottom
    // edge (which runs towards -x); it leaves the design there: fill.
    ASSERT_TRUE(CMorqArea::GetSegmentCross(c, 5, 2, 5, -2, 10, 0, 0, 0));
    EXPECT_DOUBLE_EQ(c.x, 5);
    EXPECT_DOUBLE_EQ(c.y, 0);
    EXPECT_FALSE(c.cut);
    // The same edge running up enters the design: cut.
    ASSERT_TRUE(CMorqArea::GetSegmentCross(c, 5, -2, 5, 2, 10, 0, 0, 0));
    EXPECT_TRUE(c.cut);
    // Measured start point on the design edge.
    ASSERT_TRUE(CMorqArea::GetSegmentCross(c, 3, 0, 3, -4, 10, 0, 0, 0));
    EXPECT_DOUBLE_EQ(c.x, 3);
    // Design start point on the measured edge.
    ASSERT_TRUE(CMorqArea::GetSegmentCross(c, 0, 5, 10, 5, 4, 5, 4, 0));
    EXPECT_DOUBLE_EQ(c.x, 4);
    EXPECT_DOUBLE_EQ(c.y, 5);
    // End points are left to the next edge of their outline.
    EXPECT_FALSE(CMorqArea::IsSegmentCross(3, 4, 3, 0, 10, 0, 0, 0));
    EXPECT_FALSE(CMorqArea::IsSegmentCross(0, 5, 10, 5, 4, 0, 4, 5));
    // Apart, parallel, and a miss leaves the record alone.
    compute::CutFillCrossing untouched;
    untouched.x = 42;
    EXPECT_FALSE(CMorqArea::GetSegmentCross(untouched, 0, 1, 10, 1, 0, 0, 10, 0));
    EXPECT_EQ(untouched.x, 42);
}

TEST(MorqArea, SharedVertexIsOneCrossingWhicheverWayTheEdgesRun)
{
    // Measured and design edges starting from the same vertex meet once; the
    // edges that end there find nothing.
    const double dirs[][2] = { { 0, 1 }, { 1, 0 }, { 0, -1 }, { -1, 0 }, { 1, 1 }, { -1, -1 } };
    for (const auto& m : dirs) {
        for (const auto& d : dirs) {
            SCOPED_TRACE(std::to_string(m[0]) + "," + std::to_string(m[1]) + " / " + std::to_string(d[0])
                + "," + std::to_string(d[1]));
            EXPECT_TRUE(CMorqArea::IsSegmentCross(2, 2, 2 + m[0], 2 + m[1], 2, 2, 2 + d[0], 2 + d[1]));
            EXPECT_FALSE(CMorqArea::IsSegmentCross(2 - m[0], 2 - m[1], 2, 2, 2, 2, 2 + d[0], 2 + d[1]));
            EXPECT_FALSE(CMorqArea::IsSegmentCross(2, 2, 2 + m[0], 2 + m[1], 2 - d[0], 2 - d[1], 2, 2));
        }
    }
}

TEST(MorqArea, ShiftMovesTheMeasuredOutline)
{
    CMorqArea area;
    area.ShiftX = -20;
    const Areas r = Compare(kSquare, Rect(20, 0, 30, 10), area);
    EXPECT_NEAR(r.cut, 0, 1e-9);
    EXPECT_NEAR(r.fill, 0, 1e-9);
}

TEST(MorqArea, DegenerateOutlinesGiveNumbers)
{
    // A single measured point inside the design, and a measured outline
    // whose vertices all coincide.
    EXPECT_NEAR(Compare(kSquare, { { 5, 5 } }).cut, 100, 1e-9);
    const Areas same = Compare(kSquare, { { 5, 5 }, { 5, 5 }, { 5, 5 } });
    EXPECT_NEAR(same.measured, 0, 1e-9);
    EXPECT_NEAR(same.cut, 100, 1e-9);
    const Areas empty = Compare(kSquare, {});
    EXPECT_NEAR(empty.cut, 100, 1e-9);
    EXPECT_NEAR(empty.fill, 0, 1e-9);
}

TEST(MorqArea, ManyPointsAgainstAFinelyCutOutline)
{
    // A circle of radius 5 cut into 720 chords against a measured circle of
    // radius 5.2 with 10,000 points, shifted by 0.3: the areas must follow the
    // circles' own geometry to a small fraction of a square metre.
    Outline design, measured;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 720; ++i) {
        const double t = -2 * pi * i / 720;
        design.push_back({ 5 * std::cos(t), 5 * std::sin(t) });
    }
    for (int i = 0; i < 10000; ++i) {
        const double t = -2 * pi * i / 10000;
        measured.push_back({ 0.3 + 5.2 * std::cos(t), 5.2 * std::sin(t) });
    }
    const Areas r = Compare(design, measured);
    // Lens of two circles r1 = 5, r2 = 5.2 at distance 0.3.
    const double d = 0.3, r1 = 5, r2 = 5.2;
    const double lens = r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1))
        + r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2))
        - 0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
    EXPECT_NEAR(r.cut, r.design - lens, 0.01);
    EXPECT_NEAR(r.fill, r.measured - lens, 0.01);
    EXPECT_NEAR(r.design - r.cut, r.measured - r.fill, 1e-6);
}

// Area of `subject` inside the convex clockwise outline `clip`
// (Sutherland-Hodgman): an independent way to the overlap of two outlines.
double OverlapWithConvex(const Outline& subject, const Outline& clip)
{
    Outline out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const OutlinePoint a = clip[i], b = clip[(i + 1) % clip.size()];
        // Clockwise: inside lies right of a->b.
        auto side
            = [&](const OutlinePoint& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        Outline next;
        for (size_t j = 0; j < out.size(); ++j) {
            const OutlinePoint p = out[j], q = out[(j + 1) % out.size()];
            const double sp = side(p), sq = side(q);
            if (sp <= 0)
                next.push_back(p);
            if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
                const double t = sp / (sp - sq);
                next.push_back({ p.x + t * (q.x - p.x), p.y + t * (q.y - p.y) });
            }
        }
        out = next;
    }
    std::vector<double> x, y;
    for (const auto& p : out) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    return CMorqArea::GetPolygonArea(x.data(), y.data(), int(x.size()));
}

TEST(MorqArea, NoisyProfilesAgainstAConvexTunnelMatchAClippedOverlap)
{
    // A convex tunnel outline (clockwise) and measured profiles scattered
    // up to 0.4 m in and out of it, many crossings each.
    const double pi = 3.14159265358979323846;
    Outline design;
    for (int i = 0; i <= 60; ++i) {
        const double b = 3 * pi / 2 + i * pi / 60; // crown, left to right
        design.push_back({ 5 * std::sin(b), 3.5 + 5 * std::cos(b) });
    }
    design.push_back({ 5, 0 });
    design.push_back({ -5, 0 });
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-0.4, 0.4);
    for (int round = 0; round < 20; ++round) {
        Outline measured;
        for (int i = 0; i < 240; ++i) {
            const double t = -2 * pi * i / 240;
            // Scale a point of the design outline's size about its middle.
            const double dx = 5.2 * std::cos(t), dy = 4.6 * std::sin(t);
            const double r = std::hypot(dx, dy);
            const double grow = 1 + noise(random) / r;
            measured.push_back({ dx * grow, 3.6 + dy * grow });
        }
        // Some measured points sit exactly on design vertices.
        for (size_t i = round % 7; i < measured.size(); i += 17) {
            const OutlinePoint m = measured[i];
            const auto nearest
                = std::min_element(design.begin(), design.end(), [&](const auto& a, const auto& b) {
                      return std::hypot(a.x - m.x, a.y - m.y) < std::hypot(b.x - m.x, b.y - m.y);
                  });
            if (std::hypot(nearest->x - m.x, nearest->y - m.y) < 0.5)
                measured[i] = *nearest;
        }
        // Snapping can cross two neighbours over; the page lists the points
        // in its own order, and the computation takes them so.
        const Outline ordered = InPageOrder(measured);
        const Areas r = Compare(design, ordered);
        const double overlap = OverlapWithConvex(ordered, design);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_NEAR(r.cut, r.design - overlap, 1e-6);
        EXPECT_NEAR(r.fill, r.measured - overlap, 1e-6);
    }
}

} // namespace
