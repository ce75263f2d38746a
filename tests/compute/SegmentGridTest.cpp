// The nearest design segment found through the grid is the one a pass over
// every segment in order finds: same segment, foot and distance, bit for bit.
#include "compute/CutFillCompute.h"
#include "compute/DesignPolyline.h"
#include "compute/SegmentGrid.h"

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
    std::snprintf(text, sizeof text, "A,%.4f,%.4f,1,A,%.4f,%.4f,%.6f,5.0000", x0, y0, x0, y0, 2 * std::numbers::pi);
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
