// The plan points of a horizontal alignment: lines, arcs of either turn,
// curves that cannot be drawn.
#include "design/HorizonPlan.h"

#include "common/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace design;

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows LineCurveEnd(const std::string& radius)
{
    return {
        { "0", "Line", "99999999.999", "0", "0" },
        { "100", "Curve", radius, "0", "100" },
        { "178.54", "End Point", "99999999.999", "50", "150" },
    };
}

std::vector<int> NumberedRows(const std::vector<PlanPoint>& points)
{
    std::vector<int> rows;
    for (const PlanPoint& p : points)
        if (p.numbered)
            rows.push_back(p.row);
    return rows;
}

} // namespace

TEST(HorizonPlan, ArcTurnsBySignOfRadius)
{
    struct Case {
        const char* radius;
        double nc, ec;
    } cases[] = {
        { "50", 0, 150 }, // clockwise: to the right
        { "-50", 50, 100 }, // counter-clockwise
    };
    for (const Case& c : cases) {
        const std::vector<PlanPoint> points = BuildPlanPoints(LineCurveEnd(c.radius));
        const int n = common::GetArcSegmentCount(50, M_PI / 2);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(1 + (n + 1) + 1)) << c.radius;
        EXPECT_EQ(NumberedRows(points), (std::vector<int> { 0, 1, 2 }));
        double nc = 0, ec = 0;
        ASSERT_TRUE(ArcCentre(0, 100, 50, 150, std::stod(c.radius), nc, ec));
        EXPECT_NEAR(nc, c.nc, 1e-9);
        EXPECT_NEAR(ec, c.ec, 1e-9);
        // Every arc point lies on the circle, and the arc ends at the next point.
        for (int k = 1; k <= n + 1; ++k) {
            EXPECT_NEAR(std::hypot(points[k].n - c.nc, points[k].e - c.ec), 50, 1e-6) << k;
            EXPECT_EQ(points[k].row, 1);
        }
        EXPECT_NEAR(points[n + 1].n, 50, 1e-6);
        EXPECT_NEAR(points[n + 1].e, 150, 1e-6);
    }
    // Turning right (centre to the south-east) the arc bulges north-west of
    // its chord N = E - 100; turning left it bulges south-east.
    const std::vector<PlanPoint> cw = BuildPlanPoints(LineCurveEnd("50"));
    const std::vector<PlanPoint> ccw = BuildPlanPoints(LineCurveEnd("-50"));
    const std::size_t mid = cw.size() / 2;
    EXPECT_GT(cw[mid].n - cw[mid].e + 100, 10);
    EXPECT_LT(ccw[mid].n - ccw[mid].e + 100, -10);
}

TEST(HorizonPlan, UndrawableCurvesEndOrSkip)
{
    // A chord longer than twice the radius ends the plan there.
    Rows tooShort = LineCurveEnd("30");
    tooShort.push_back({ "300", "Line", "99999999.999", "80", "200" });
    const std::vector<PlanPoint> cut = BuildPlanPoints(tooShort);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].row, 0);

    // A curve in the last row adds nothing; the rows before it stay.
    const Rows lastCurve = { { "0", "Line", "", "0", "0" }, { "10", "Curve", "50", "0", "10" } };
    EXPECT_EQ(NumberedRows(BuildPlanPoints(lastCurve)), (std::vector<int> { 0 }));

    // A type digit the page does not know draws as a curve.
    const Rows unknown = { { "0", "", "50", "0", "0" }, { "10", "End Point", "", "0", "10" } };
    EXPECT_GT(BuildPlanPoints(unknown).size(), 2u);
}

TEST(HorizonPlan, DegenerateCurvesFinish)
{
    // Start and end equal (any radius, zero included), or a radius so large
    // the arc is nearly straight: the plan is built and ends.
    const char* radii[] = { "0", "50", "-50", "99999999.999", "1e300", "abc" };
    for (const char* r : radii) {
        const Rows rows = { { "0", "Curve", r, "5", "5" }, { "10", "End Point", "", "5", "5" } };
        const std::vector<PlanPoint> points = BuildPlanPoints(rows);
        ASSERT_FALSE(points.empty()) << r;
        for (const PlanPoint& p : points) {
            EXPECT_TRUE(std::isfinite(p.n) && std::isfinite(p.e)) << r;
        }
    }
    for (const char* r : { "99999999.999", "-1e300", "1e300" }) {
        const Rows flat = { { "0", "Curve", r, "0", "0" }, { "10", "End Point", "", "0", "100" } };
        const std::vector<PlanPoint> points = BuildPlanPoints(flat);
        ASSERT_GE(points.size(), 2u) << r;
        for (const PlanPoint& p : points) {
            EXPECT_NEAR(p.n, 0, 1e-3) << r;
            EXPECT_TRUE(std::isfinite(p.e)) << r;
        }
    }
}

TEST(HorizonPlan, ManyHalfCirclesStayWithinTheChordBudget)
{
    // Curves of radius 1 from point to point 2 m apart: half circles of
    // hundreds of points each by the rule alone.
    Rows rows;
    const int curves = 20000;
    for (int i = 0; i < curves; ++i)
        rows.push_back({ std::to_string(i), "Curve", "1", "0", i % 2 ? "2" : "0" });
    rows.push_back({ std::to_string(curves), "End Point", "99999999.999", "0", curves % 2 ? "2" : "0" });
    ASSERT_GT(common::GetArcSegmentCount(1, M_PI), 200);
    const std::vector<PlanPoint> points = BuildPlanPoints(rows);
    EXPECT_LE(points.size(), std::size_t(common::kMaxArcChords) + 2 * (curves + 1));
    EXPECT_EQ(NumberedRows(points).size(), std::size_t(curves + 1)); // every row still drawn
}
