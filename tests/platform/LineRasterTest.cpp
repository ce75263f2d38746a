/*
 * Checks the line raster. RasterLine lists the pixels from the start up to but not including the
 * end, and can thin them with an on/off dash pattern. ClipSegment cuts a segment to bounds first,
 * reporting whether the end was moved, so very distant ends still give a short pixel list.
 */
#include "platform/LineRaster.h"

#include <gtest/gtest.h>

namespace {

TEST(LineRaster, WalksFromTheStartAndLeavesOutTheEnd)
{
    // Example: (0,0) to (6,2) steps once per x, giving 6 pixels that end at (5,2).
    const struct {
        QPoint a, b;
        int count;
        QPoint last;
    } cases[] = {
        { { 0, 0 }, { 5, 0 }, 5, { 4, 0 } },
        { { 5, 0 }, { 0, 0 }, 5, { 1, 0 } },
        { { 0, 0 }, { 0, -3 }, 3, { 0, -2 } },
        { { 0, 0 }, { 4, 4 }, 4, { 3, 3 } },
        { { 0, 0 }, { 6, 2 }, 6, { 5, 2 } },
        { { 2, 2 }, { 3, 2 }, 1, { 2, 2 } },
    };
    for (const auto& c : cases) {
        const QPolygon p = plat::RasterLine(c.a, c.b);
        ASSERT_EQ(p.size(), c.count) << c.b.x() << "," << c.b.y();
        EXPECT_EQ(p.front(), c.a);
        EXPECT_EQ(p.back(), c.last);
        for (int i = 1; i < p.size(); ++i) // each step moves to a neighbouring pixel
            EXPECT_LE((p[i] - p[i - 1]).manhattanLength(), 2);
    }
    // A zero-length line gives no pixels at all, not even its start.
    EXPECT_TRUE(plat::RasterLine({ 3, 3 }, { 3, 3 }).isEmpty());
    // A dash pattern of 2 on, 1 off over 7 pixels: 0 1 _ 3 4 _ 6.
    const QPolygon dashed = plat::RasterLine({ 0, 0 }, { 7, 0 }, { 2, 1 });
    std::vector<int> xs;
    for (const QPoint& q : dashed)
        xs.push_back(q.x());
    EXPECT_EQ(xs, (std::vector<int> { 0, 1, 3, 4, 6 }));
}

TEST(LineRaster, ClipsToTheBoundsSoFarPointsCostNothing)
{
    const QRectF bounds(0, 0, 100, 50);
    // The ends lie 1e8 pixels apart; clipped to 0..100, the raster stays within 100 pixels. endCut
    // is set because b was moved onto the bounds.
    QPoint a(-100000000, 25), b(100000000, 25);
    bool endCut = false;
    ASSERT_TRUE(plat::ClipSegment(a, b, bounds, endCut));
    EXPECT_TRUE(endCut);
    EXPECT_EQ(a, QPoint(0, 25));
    EXPECT_EQ(b, QPoint(100, 25));
    EXPECT_LE(plat::RasterLine(a, b).size(), 100);

    QPoint c(10, 10), d(20, 20);
    ASSERT_TRUE(plat::ClipSegment(c, d, bounds, endCut));
    EXPECT_FALSE(endCut);
    EXPECT_EQ(d, QPoint(20, 20));

    // This segment stays left of the bounds (x ≤ -5), so nothing is kept and the call returns
    // false.
    QPoint e(-10, -10), f(-5, 200); // wholly outside
    EXPECT_FALSE(plat::ClipSegment(e, f, bounds, endCut));
}

} // namespace
