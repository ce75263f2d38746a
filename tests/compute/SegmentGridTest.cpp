// The nearest design segment found through the grid is the one a pass over
// every segment in order finds: same segment, foot and distance, bit for bit.
#include "compute/SegmentGrid.h"
#include "compute/CutFillCompute.h"
#include "compute/DesignPolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace compute;

namespace {

struct Nearest {
    long segment = -1;
    double fx = 0, fy = 0, distance = 0;
};

// Every segment in order; the first of equal distances wins.
Nearest BruteForce(const std::vector<double>& x, const std::vector<double>& y, double px, double py)
{
    Nearest best;
    for (std::size_t s = 0; s + 1 < x.size(); ++s) {
        double fx, fy, d;
        NearestPointOnSegment(px, py, x[s], y[s], x[s + 1], y[s + 1], fx, fy, d);
        if (best.segment < 0 || d < best.distance)
            best = { long(s), fx, fy, d };
    }
    return best;
}

std::vector<std::string> FullTurns(int turns, double x0, double y0)
{
    char text[200];
    std::snprintf(
        text, sizeof text, "A,%.4f,%.4f,1,A,%.4f,%.4f,%.6f,5.0000", x0, y0, x0, y0, 2 * std::numbers::pi);
    return std::vector<std::string>(std::size_t(turns), text);
}

} // namespace

TEST(SegmentGrid, RandomPointsFindTheSameNearestSegmentAsAFullPass)
{
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> unit(0, 1);
    struct Design {
        std::string name;
        std::vector<double> x, y;
    };
    std::vector<Design> designs;
    const std::vector<std::string> horseshoe { "A,-5,0,1,B,5,0,3.141593,5", "B,5,0,0,C,5,-3,,",
        "C,5,-3,0,D,-5,-3,,", "D,-5,-3,0,A,-5,0,," };
    for (const auto& [name, records] : std::vector<std::pair<std::string, std::vector<std::string>>> {
             { "horseshoe", horseshoe },
             { "100 full turns of one circle", FullTurns(100, 0, 5) },
             { "full turns at a survey offset", FullTurns(3, 523456.7891, 3456789.1234) },
         }) {
        Design d { name, {}, {} };
        BuildDesignPolyline(records, d.x, d.y);
        designs.push_back(d);
    }
    // A random walk that doubles back over itself, with repeated points and
    // zero-length segments.
    Design walk { "random walk", { 0 }, { 0 } };
    for (int i = 0; i < 300; ++i) {
        const bool repeat = i % 13 == 0;
        walk.x.push_back(repeat ? walk.x.back() : walk.x.back() + unit(random) * 2 - 1);
        walk.y.push_back(repeat ? walk.y.back() : walk.y.back() + unit(random) * 2 - 1);
    }
    designs.push_back(walk);
    // A design lying on one line: a grid without height.
    designs.push_back({ "flat", { 0, 4, 10, 4, 0 }, { 1, 1, 1, 1, 1 } });

    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        double xmin = d.x[0], xmax = d.x[0], ymin = d.y[0], ymax = d.y[0];
        for (std::size_t i = 0; i < d.x.size(); ++i) {
            xmin = std::min(xmin, d.x[i]);
            xmax = std::max(xmax, d.x[i]);
            ymin = std::min(ymin, d.y[i]);
            ymax = std::max(ymax, d.y[i]);
        }
        const double w = std::max(xmax - xmin, 1.0), h = std::max(ymax - ymin, 1.0);
        const SegmentGrid grid(d.x, d.y);
        // Fewer points where the full pass is long, to keep the test quick.
        const int points = std::clamp(int(2e6 / double(d.x.size())), 300, 3000);
        for (int i = 0; i < points; ++i) {
            double px, py;
            const std::size_t k = std::size_t(unit(random) * double(d.x.size() - 1));
            switch (i % 4) {
            case 0: // near the design
                px = xmin - 0.1 * w + unit(random) * 1.2 * w;
                py = ymin - 0.1 * h + unit(random) * 1.2 * h;
                break;
            case 1: // far away
                px = xmin + (unit(random) - 0.5) * 40 * w;
                py = ymin + (unit(random) - 0.5) * 40 * h;
                break;
            case 2: // exactly on a vertex
                px = d.x[k];
                py = d.y[k];
                break;
            default: { // on a segment
                const double t = unit(random);
                px = d.x[k] + t * (d.x[k + 1] - d.x[k]);
                py = d.y[k] + t * (d.y[k + 1] - d.y[k]);
            }
            }
            const Nearest want = BruteForce(d.x, d.y, px, py);
            Nearest got;
            got.segment = grid.Nearest(px, py, got.fx, got.fy, got.distance);
            ASSERT_EQ(got.segment, want.segment) << px << "," << py;
            ASSERT_EQ(got.fx, want.fx);
            ASSERT_EQ(got.fy, want.fy);
            ASSERT_EQ(got.distance, want.distance);
        }
    }
}

TEST(SegmentGrid, NoSegmentOrNumbersThatAreNotFinite)
{
    double fx = 0, fy = 0, d = 0;
    const std::vector<double> one { 1 };
    EXPECT_EQ(SegmentGrid(one, one).Nearest(0, 0, fx, fy, d), -1);
    // A coordinate that is not a number leaves the grid aside: the full pass
    // decides, as before.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> x { 0, 10, nan, 0 }, y { 0, 0, 5, 0 };
    EXPECT_EQ(SegmentGrid(x, y).Nearest(3, 1, fx, fy, d), 0);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(SegmentGrid(x, y).Nearest(nan, 1, fx, fy, d), 0);
}

namespace {

// Turns of the closed ring (last point back to the first) round P, by the
// angles it sweeps as seen from P.
long SweptTurns(const std::vector<double>& x, const std::vector<double>& y, double px, double py)
{
    double swept = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::size_t k = (i + 1) % x.size();
        const double ax = x[i] - px, ay = y[i] - py, bx = x[k] - px, by = y[k] - py;
        swept += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    }
    return std::lround(swept / (2 * std::numbers::pi));
}

} // namespace

TEST(SegmentGrid, WindingIsTheTurnsOfTheClosedOutlineRoundAPoint)
{
    struct Design {
        std::string name;
        std::vector<double> x, y;
        long copies; // a ring run round k times winds as once
    };
    std::vector<Design> designs;
    const std::vector<std::string> horseshoe { "A,-5,0,1,B,5,0,3.141593,5", "B,5,0,0,C,5,-3,,",
        "C,5,-3,0,D,-5,-3,,", "D,-5,-3,0,A,-5,0,," };
    Design d { "horseshoe", {}, {}, 1 };
    BuildDesignPolyline(horseshoe, d.x, d.y);
    designs.push_back(d);
    d = { "100 full turns", {}, {}, 100 };
    BuildDesignPolyline(FullTurns(100, 0, 5), d.x, d.y);
    designs.push_back(d);
    // Not closed: the edge from the last point to the first closes it.
    designs.push_back({ "open square, counter-clockwise", { 0, 10, 10, 0 }, { 0, 0, 10, 10 }, 1 });
    // Crossing itself: the two lobes wind opposite ways.
    designs.push_back({ "figure of eight", { -4, -4, 4, 4, -4 }, { -4, 4, -4, 4, -4 }, 1 });
    // Running round a square twice in one go, not as copies of one turn.
    designs.push_back({ "square twice, shifted", { 0, 0, 10, 10, 0, 0.5, 0.5, 10.5, 10.5, 0.5, 0 },
        { 0, 10, 10, 0, 0, 0, 10, 10, 0, 0, 0 }, 1 });

    std::mt19937 random(99);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        const SegmentGrid grid(design.x, design.y);
        int inside = 0;
        // Fewer points where the full pass is long, to keep the test quick.
        const int points = std::clamp(int(4e6 / double(design.x.size())), 200, 2000);
        for (int i = 0; i < points; ++i) {
            const double px = 12 * unit(random) + 5 * (design.x[0] > -1);
            const double py = 12 * unit(random) + 2;
            // Points on the outline are another matter (see ComputeDeviations).
            double distance = 1e300;
            for (std::size_t s = 0; s < design.x.size(); ++s) {
                const std::size_t k = (s + 1) % design.x.size();
                double f, g, dd;
                NearestPointOnSegment(px, py, design.x[s], design.y[s], design.x[k], design.y[k], f, g, dd);
                distance = std::min(distance, dd);
            }
            if (distance < 1e-6)
                continue;
            const long want = SweptTurns(design.x, design.y, px, py) / design.copies;
            ASSERT_EQ(grid.Winding(px, py), want) << px << "," << py;
            inside += want != 0;
        }
        EXPECT_GT(inside, points / 20);
    }
}

TEST(SegmentGrid, FarPointsFindTheirSegmentWithoutLeavingTheNumbers)
{
    // Cell indexes of such points do not fit an integer; they clamp to the
    // grid's edge before they are converted.
    const std::vector<std::string> horseshoe { "A,-5,0,1,B,5,0,3.141593,5", "B,5,0,0,C,5,-3,,",
        "C,5,-3,0,D,-5,-3,,", "D,-5,-3,0,A,-5,0,," };
    std::vector<double> x, y;
    BuildDesignPolyline(horseshoe, x, y);
    const SegmentGrid grid(x, y);
    const double points[][2] = { { 1e99, 0 }, { -1e99, 1 }, { 2, 1e99 }, { 3, -1e120 }, { 1e140, -1e140 },
        { 9.3e18, 0 }, { -9.3e18, -9.3e18 } };
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
        const Nearest want = BruteForce(x, y, p[0], p[1]);
        Nearest got;
        got.segment = grid.Nearest(p[0], p[1], got.fx, got.fy, got.distance);
        EXPECT_EQ(got.segment, want.segment);
        EXPECT_EQ(got.distance, want.distance);
        EXPECT_EQ(grid.Winding(p[0], p[1]), 0);
    }
    // Compute with such a point: it lies far outside the design.
    std::vector<double> fx, fy, deviations;
    ComputeDeviations(x, y, { 1e99, 0 }, { 0, -1 }, fx, fy, deviations);
    ASSERT_EQ(deviations.size(), 2u);
    EXPECT_GT(deviations[0], 9e98);
    EXPECT_EQ(deviations[1], -2);
}

namespace {

// A zigzag of `teeth` segments between y = +1e6 and -1e6, 0.1 mm apart.
void Zigzag(int teeth, std::vector<double>& x, std::vector<double>& y)
{
    x.clear();
    y.clear();
    for (int i = 0; i <= teeth; ++i) {
        x.push_back(i / 10000.0);
        y.push_back(i % 2 ? -1e6 : 1e6);
    }
}

} // namespace

TEST(SegmentGrid, LongThinSegmentsKeepTheGridProportionalToTheirNumber)
{
    // Every tooth spans the whole height: a grid that lists a segment in
    // every cell of its bounding box holds the square of the teeth (and once
    // wrote past its table when the count passed 32 bits).
    std::vector<double> x1, y1, x4, y4;
    Zigzag(500, x1, y1);
    Zigzag(2000, x4, y4);
    const SegmentGrid small(x1, y1), large(x4, y4);
    EXPECT_LE(small.Entries(), 20u * 500);
    EXPECT_LE(large.Entries(), 20u * 2000);
    EXPECT_LE(large.Entries(), 6 * std::max<std::size_t>(small.Entries(), 1));

    // Still the segment a full pass finds, near and between the teeth.
    std::mt19937 random(29);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        const double px = (unit(random) * 1.2 - 0.1) * 0.2;
        const double py = (unit(random) * 2.4 - 1.2) * 1e6;
        const Nearest want = BruteForce(x4, y4, px, py);
        Nearest got;
        got.segment = large.Nearest(px, py, got.fx, got.fy, got.distance);
        ASSERT_EQ(got.segment, want.segment) << px << "," << py;
        ASSERT_EQ(got.distance, want.distance);
    }

    // An ordinary outline, a circle of 20,000 chords, keeps a few entries
    // per segment too.
    std::vector<double> cx, cy;
    for (int i = 0; i <= 20000; ++i) {
        cx.push_back(5 * std::sin(i * 2 * std::numbers::pi / 20000));
        cy.push_back(5 * std::cos(i * 2 * std::numbers::pi / 20000));
    }
    EXPECT_LE(SegmentGrid(cx, cy).Entries(), 4u * 20000);
}
