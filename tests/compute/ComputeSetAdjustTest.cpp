// The offsets and the bottom-height trimming that "Setting(&T)" applies to the
// current measured section, and the reading of the typed bottom height.
#include "compute/ComputeModel.h"
#include "compute/SectionAdjust.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

using namespace compute;

namespace {

std::string F4(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    return buffer;
}

// A current section P0, P1, ... at x = 0, 1, 2, ... with the given heights,
// its names, values and rows in step as after choosing it.
std::unique_ptr<ComputeModel> Section(const std::vector<double>& heights)
{
    auto m = std::make_unique<ComputeModel>();
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const std::string name = "P" + std::to_string(i);
        m->PointNames.push_back(name);
        m->MeasuredX.push_back(static_cast<double>(i));
        m->MeasuredY.push_back(heights[i]);
        m->PointRows.push_back({ name, F4(static_cast<double>(i)), F4(heights[i]) });
    }
    m->FootX = m->FootY = m->Deviations = std::vector<double>(heights.size(), 1.0);
    return m;
}

// Names, rows and values must tell the same story after a trim.
void ExpectInStep(const ComputeModel& m)
{
    ASSERT_EQ(m.PointNames.size(), m.MeasuredX.size());
    ASSERT_EQ(m.MeasuredY.size(), m.MeasuredX.size());
    ASSERT_EQ(m.PointRows.size(), m.MeasuredX.size());
    for (std::size_t i = 0; i < m.MeasuredX.size(); ++i) {
        EXPECT_EQ(m.PointRows[i].name, m.PointNames[i]) << i;
        EXPECT_EQ(m.PointRows[i].x, F4(m.MeasuredX[i])) << i;
        EXPECT_EQ(m.PointRows[i].y, F4(m.MeasuredY[i])) << i;
    }
}

} // namespace

TEST(ComputeSetTrim, RunOfFourBelowKeepsItsEndsOnTheCrossings)
{
    auto m = Section({ 5, 5, 5, 5, 5, -1, -2, -2, -1, 5, 5, 5 });
    TrimAtBottomHeight(*m, 0);
    ExpectInStep(*m);
    EXPECT_EQ(m->PointNames,
        (std::vector<std::string> { "P0", "P1", "P2", "P3", "P4", "P5", "P8", "P9", "P10", "P11" }));
    // P5 on edge 4->5, P8 on edge 8->9.
    EXPECT_NEAR(m->MeasuredX[5], 5 - 1.0 / 6, 1e-12);
    EXPECT_EQ(m->MeasuredY[5], 0);
    EXPECT_NEAR(m->MeasuredX[6], 9 - 5.0 / 6, 1e-12);
    EXPECT_EQ(m->MeasuredY[6], 0);
    EXPECT_TRUE(m->FootX.empty() && m->FootY.empty() && m->Deviations.empty());
}

TEST(ComputeSetTrim, SinglePointBelowGetsASecondCrossingWithItsOwnRow)
{
    auto m = Section({ 5, 5, -1, 5, 5 });
    TrimAtBottomHeight(*m, 0);
    ExpectInStep(*m);
    EXPECT_EQ(m->PointNames, (std::vector<std::string> { "P0", "P1", "P2", "", "P3", "P4" }));
    EXPECT_NEAR(m->MeasuredX[2], 2 - 1.0 / 6, 1e-12);
    EXPECT_NEAR(m->MeasuredX[3], 3 - 5.0 / 6, 1e-12);
    EXPECT_EQ(m->MeasuredY[2], 0);
    EXPECT_EQ(m->MeasuredY[3], 0);
    EXPECT_EQ(m->PointRows[4].x, "3.0000"); // P3's row moved along with it
}

TEST(ComputeSetTrim, SingleLowPointAtTheEndGetsBothCrossings)
{
    // The crossing back to point 0 must not hide the crossing on the edge
    // into the last point.
    auto m = Section({ 5, 5, 5, -1 });
    TrimAtBottomHeight(*m, 0);
    ExpectInStep(*m);
    EXPECT_EQ(m->PointNames, (std::vector<std::string> { "P0", "P1", "P2", "P3", "" }));
    EXPECT_NEAR(m->MeasuredX[3], 3 - 1.0 / 6, 1e-12);
    EXPECT_NEAR(m->MeasuredX[4], 2.5, 1e-12);
    EXPECT_EQ(m->MeasuredY[3], 0);
    EXPECT_EQ(m->MeasuredY[4], 0);

    // Two low points at the end: each moves onto its crossing.
    m = Section({ 5, 5, -1, -1 });
    TrimAtBottomHeight(*m, 0);
    ExpectInStep(*m);
    EXPECT_EQ(m->PointNames, (std::vector<std::string> { "P0", "P1", "P2", "P3" }));
    EXPECT_NEAR(m->MeasuredX[2], 2 - 1.0 / 6, 1e-12);
    EXPECT_NEAR(m->MeasuredX[3], 3 - 3 * 1.0 / 6, 1e-12);
}

TEST(ComputeSetTrim, RunBelowAtTheEndWrapsToTheFirstPoint)
{
    auto m = Section({ -1, 5, 5, 5, -1, -1, -1 });
    TrimAtBottomHeight(*m, 0);
    ExpectInStep(*m);
    EXPECT_EQ(m->PointNames, (std::vector<std::string> { "P0", "P1", "P2", "P3", "P4" }));
    EXPECT_NEAR(m->MeasuredX[0], 1 - 5.0 / 6, 1e-12);
    EXPECT_NEAR(m->MeasuredX[4], 4 - 1.0 / 6, 1e-12);
    EXPECT_EQ(m->MeasuredY[0], 0);
    EXPECT_EQ(m->MeasuredY[4], 0);
}

TEST(ComputeSetTrim, NothingBelowOrNoHeight)
{
    // A point exactly at the bottom height makes no crossing.
    auto m = Section({ 5, 0, 5, 6 });
    TrimAtBottomHeight(*m, 0);
    ExpectInStep(*m);
    EXPECT_EQ(m->MeasuredY, (std::vector<double> { 5, 0, 5, 6 }));

    m = Section({ 5, -1, 5 });
    TrimAtBottomHeight(*m, std::numeric_limits<double>::infinity());
    EXPECT_EQ(m->MeasuredY, (std::vector<double> { 5, -1, 5 }));
    EXPECT_TRUE(m->Deviations.empty());

    m = Section({});
    TrimAtBottomHeight(*m, 0);
    EXPECT_TRUE(m->MeasuredX.empty());
}

TEST(ComputeSetTrim, PointZeroIsTrimmedLikeAnyOther)
{
    // Heights of P0, P1, ... at x = 0, 1, ...; trimmed at 0.
    struct Case {
        std::string name;
        std::vector<double> heights;
        std::vector<std::string> names;
        std::vector<double> x;
    };
    const std::vector<Case> cases {
        // P0 in the middle of the run P4, P0, P1 below: it is dropped, P4
        // and P1 move onto the crossings into and out of the run.
        { "P0 inside a run below", { -1, -1, 5, 5, -1 }, { "P1", "P2", "P3", "P4" },
            { 1 + 1.0 / 6, 2, 3, 4 - 1.0 / 6 } },
        // P0 alone below: it takes the crossing from the last point and
        // gets the crossing towards P1 inserted after it.
        { "P0 alone below", { -1, 5, 5, 5 }, { "P0", "", "P1", "P2", "P3" }, { 0.5, 1.0 / 6, 1, 2, 3 } },
        // A point exactly at the height makes no crossing: the points below
        // next to it do not move, they go.
        { "run below next to a point at the height", { 5, 0, -1, -1, 5 }, { "P0", "P1", "P3", "P4" },
            { 0, 1, 4 - 5.0 / 6, 4 } },
        { "all below", { -1, -2, -1 }, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Section(c.heights);
        TrimAtBottomHeight(*m, 0);
        ExpectInStep(*m);
        EXPECT_EQ(m->PointNames, c.names);
        ASSERT_EQ(m->MeasuredX.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(m->MeasuredX[i], c.x[i], 1e-12) << i;
            EXPECT_GE(m->MeasuredY[i], 0) << i;
        }
    }
}

namespace {

// Twice the signed area of the ring cut off at `bottom` by clipping it edge
// by edge against the half-plane y >= bottom: the area that any trim must
// leave, whatever points it keeps.
double TwiceAreaAbove(const std::vector<double>& x, const std::vector<double>& y, double bottom)
{
    std::vector<std::pair<double, double>> out;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (y[i] >= bottom)
            out.push_back({ x[i], y[i] });
        if ((y[i] < bottom) != (y[j] < bottom) && y[i] != bottom && y[j] != bottom) {
            const double t = (bottom - y[i]) / (y[j] - y[i]);
            out.push_back({ x[i] + t * (x[j] - x[i]), bottom });
        }
    }
    double sum = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& a = out[i];
        const auto& b = out[(i + 1) % out.size()];
        sum += a.first * b.second - b.first * a.second;
    }
    return sum;
}

} // namespace

TEST(ComputeSetTrim, RandomSectionsKeepExactlyTheirPartAboveTheHeight)
{
    std::mt19937 random(1103);
    std::uniform_real_distribution<double> coordinate(-5, 5);
    std::uniform_int_distribution<int> count(1, 40);
    for (int round = 0; round < 300; ++round) {
        const int n = count(random);
        auto m = std::make_unique<ComputeModel>();
        for (int i = 0; i < n; ++i) {
            // Heights on a coarse grid too, so that some points lie exactly
            // at the height.
            const double y = (round % 2 ? std::round(coordinate(random)) : coordinate(random)) + 0.0;
            const double x = coordinate(random);
            m->PointNames.push_back("P" + std::to_string(i));
            m->MeasuredX.push_back(x);
            m->MeasuredY.push_back(y);
            m->PointRows.push_back({ m->PointNames.back(), F4(x), F4(y) });
        }
        const double bottom = std::round(coordinate(random) / 2) + 0.0; // never -0
        const double want = TwiceAreaAbove(m->MeasuredX, m->MeasuredY, bottom);
        const std::vector<std::string> before = m->PointNames;
        TrimAtBottomHeight(*m, bottom);
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectInStep(*m);
        for (double y : m->MeasuredY)
            EXPECT_GE(y, bottom);
        EXPECT_NEAR(TwiceAreaAbove(m->MeasuredX, m->MeasuredY, bottom), want, 1e-9);
        // Named points keep their list order.
        std::vector<std::string> named;
        for (const std::string& name : m->PointNames)
            if (!name.empty())
                named.push_back(name);
        EXPECT_TRUE(std::includes(before.begin(), before.end(), named.begin(), named.end(),
            [](const std::string& a, const std::string& b) {
                return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
            }));
    }
}

TEST(ComputeSetOffsets, AppliedTwiceTheyAddUp)
{
    auto m = Section({ 1, 2.5, -3 });
    ApplyOffsets(*m, 0.1, -0.2);
    ApplyOffsets(*m, 0.1, -0.2);
    ExpectInStep(*m);
    EXPECT_EQ(m->PointRows[0].x, "0.2000");
    EXPECT_EQ(m->PointRows[0].y, "0.6000");
    EXPECT_EQ(m->PointRows[2].x, "2.2000");
    EXPECT_EQ(m->PointRows[2].y, "-3.4000");
    EXPECT_DOUBLE_EQ(m->MeasuredX[1], 1.2);
    EXPECT_DOUBLE_EQ(m->MeasuredY[1], 2.1);
}

TEST(ComputeSetBottomHeight, TypedTextTable)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        { "", true, inf },
        { "   ", true, inf },
        { "1.5", true, 1.5 },
        { " -2 ", true, -2 },
        { "1e3", true, 1000 },
        { "abc", false, 7 },
        { "12 m", true, 12 }, // as every number field reads it
        { "nan", false, 7 },
        { "inf", false, 7 },
        { "0x10", true, 0 }, // its leading number is 0
        { "-", false, 7 },
        { "m 12", false, 7 },
    };
    for (const Case& c : cases) {
        double value = 7;
        EXPECT_EQ(ParseBottomHeight(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}
