// Compute on the model: the six results, the deviations and the means.
#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

using namespace compute;

namespace {

// The 10 m square design as a closed clockwise polyline, and the measured
// rectangle x 1..9, y -2..8 in clockwise order.
std::unique_ptr<ComputeModel> SquareAgainstRectangle()
{
    auto m = std::make_unique<ComputeModel>();
    m->DesignX = { 0, 0, 10, 10, 0 };
    m->DesignY = { 0, 10, 10, 0, 0 };
    m->MeasuredX = { 1, 1, 9, 9 };
    m->MeasuredY = { -2, 8, 8, -2 };
    return m;
}

} // namespace

TEST(CutFillRun, SquareDesignGivesExactAreasDeviationsAndMeans)
{
    auto m = SquareAgainstRectangle();
    RunCompute(*m);
    EXPECT_DOUBLE_EQ(m->DesignArea, 100);
    EXPECT_DOUBLE_EQ(m->MeasureArea, 80);
    EXPECT_DOUBLE_EQ(m->CutArea, 36);
    EXPECT_DOUBLE_EQ(m->FillArea, 16);
    ASSERT_EQ(m->Deviations.size(), 4u);
    ASSERT_EQ(m->FootX.size(), 4u);
    const double deviations[] = { 2, -1, -1, 2 };
    const double footX[] = { 1, 0, 10, 9 };
    const double footY[] = { 0, 8, 8, 0 };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(m->Deviations[i], deviations[i], 1e-12) << i;
        EXPECT_NEAR(m->FootX[i], footX[i], 1e-12) << i;
        EXPECT_NEAR(m->FootY[i], footY[i], 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(m->MeanCut, 1);
    EXPECT_DOUBLE_EQ(m->MeanFill, 2);
}

TEST(CutFillRun, BottomHeightComparesOnlyWhatLiesAboveIt)
{
    // Above 2 m: the design's 80 m2 against the measured 48 m2 inside it. The
    // measured part below the height counts for nothing (it once gave cut
    // 36 - 20 = 16 and fill 16).
    auto m = SquareAgainstRectangle();
    m->BottomHeight = 2;
    RunCompute(*m);
    EXPECT_DOUBLE_EQ(m->CutArea, 32);
    EXPECT_DOUBLE_EQ(m->FillArea, 0);
    EXPECT_DOUBLE_EQ(m->DesignArea, 100);
    EXPECT_DOUBLE_EQ(m->MeasureArea, 80);

    m = SquareAgainstRectangle();
    m->BottomHeight = -5; // below the whole outline: nothing changes
    RunCompute(*m);
    EXPECT_DOUBLE_EQ(m->CutArea, 36);

    // A measured outline wholly inside the design: cut 64 - 20 below.
    m = SquareAgainstRectangle();
    m->MeasuredX = { 2, 2, 8, 8 };
    m->MeasuredY = { 2, 8, 8, 2 };
    m->BottomHeight = 2;
    RunCompute(*m);
    EXPECT_DOUBLE_EQ(m->CutArea, 44);
}

TEST(CutFillRun, TinyFillShowsAsZero)
{
    // The design square with a bulge of 0.0009 m2 below its bottom edge.
    auto m = SquareAgainstRectangle();
    m->MeasuredX = { 0, 0, 10, 10, 5 };
    m->MeasuredY = { 0, 10, 10, 0, -0.00018 };
    RunCompute(*m);
    EXPECT_EQ(m->FillArea, 0);
    EXPECT_DOUBLE_EQ(m->MeasureArea, 100.0009);
    EXPECT_EQ(m->Deviations.size(), 5u);
}

TEST(CutFillRun, EmptySectionsKeepNoResultOfTheSectionBefore)
{
    // Results of another section stand on the model. An empty measured
    // section reaches none of the design: all of it is cut, nothing is fill,
    // and there is no point to take a mean of.
    auto m = SquareAgainstRectangle();
    m->CutArea = 1;
    m->FillArea = 2;
    m->MeanCut = 3;
    m->MeanFill = 4;
    m->Deviations = { 5 };
    m->MeasuredX.clear();
    m->MeasuredY.clear();
    RunCompute(*m);
    EXPECT_EQ(m->MeasureArea, 0);
    EXPECT_DOUBLE_EQ(m->DesignArea, 100);
    EXPECT_DOUBLE_EQ(m->CutArea, 100);
    EXPECT_EQ(m->FillArea, 0);
    EXPECT_EQ(m->MeanCut, 0);
    EXPECT_EQ(m->MeanFill, 0);
    EXPECT_TRUE(m->Deviations.empty());
    // Above a bottom height of 2 m only the 80 m2 there are cut.
    m->BottomHeight = 2;
    RunCompute(*m);
    EXPECT_DOUBLE_EQ(m->CutArea, 80);

    // A triangle measured against no design at all: its area, truncated
    // like every other result.
    m = SquareAgainstRectangle();
    m->DesignX.clear();
    m->DesignY.clear();
    m->MeasuredX = { 0, 0, 1 };
    m->MeasuredY = { 0, 1.00003, 0 };
    RunCompute(*m);
    EXPECT_DOUBLE_EQ(m->MeasureArea, 0.5);
    EXPECT_EQ(m->DesignArea, 0);
    EXPECT_EQ(m->CutArea, 0);
    EXPECT_DOUBLE_EQ(m->FillArea, 0.5);
}

namespace {

// CPU seconds of Compute (best of three) for a design of `teeth` line
// elements in a zigzag between y = +1e6 and -1e6, 0.1 mm apart, against 200
// measured points about it.
double ZigzagComputeSeconds(int teeth)
{
    auto m = std::make_unique<ComputeModel>();
    for (int i = 0; i <= teeth; ++i) {
        m->DesignX.push_back(i / 10000.0);
        m->DesignY.push_back(i % 2 ? -1e6 : 1e6);
    }
    for (int i = 0; i < 200; ++i) {
        const double a = -2 * 3.14159265358979323846 * i / 200;
        m->MeasuredX.push_back(0.1 + 0.2 * std::cos(a));
        m->MeasuredY.push_back(2e6 * std::sin(a));
    }
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        const std::clock_t start = std::clock();
        RunCompute(*m);
        best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
    }
    EXPECT_EQ(m->Deviations.size(), 200u);
    return best;
}

} // namespace

TEST(CutFillRun, ComputeOnALongThinZigzagGrowsWithTheDesignNotItsSquare)
{
    // Each element spans the whole height; a segment grid of bounding boxes
    // grew with the square of the elements (and wrote past its table once
    // its 32-bit counts wrapped). Four times the elements: about four times
    // the work, never sixteen.
    const double small = ZigzagComputeSeconds(1000);
    const double large = ZigzagComputeSeconds(4000);
    EXPECT_LT(large / small, 8) << small << " s against " << large << " s";
}
