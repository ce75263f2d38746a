#include "compute/ChartDrawing.h"
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Dark pixels (text or marker) inside the box (l,t)-(r,b), both included.
int Ink(const QImage& image, int l, int t, int r, int b)
{
    int n = 0;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            n += qGray(image.pixel(x, y)) < 160;
    return n;
}

QImage Label(int x1, int y1, int x2, int y2)
{
    plat::MemorySurface surface(200, 200);
    plat::DeviceContext& dc = surface.dc();
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    compute::DrawPointLabel(dc, "0.123", x1, y1, x2, y2);
    return surface.image().copy();
}

TEST(ChartPointLabel, LabelLiesBeyondTheFootAndReadsLeftToRight)
{
    struct Case {
        const char* name;
        int x2, y2; // the measured point; the foot is (100,100)
        int inkL, inkT, inkR, inkB; // where the text must be
        int emptyL, emptyT, emptyR, emptyB; // where it must not be
    } cases[] = {
        // Point to the right: the text ends at the foot, 35 px before it.
        { "point_right", 180, 100, 66, 101, 97, 114, 104, 100, 140, 116 },
        // Point to the left: the text starts at the foot.
        { "point_left", 20, 100, 104, 101, 135, 114, 60, 100, 96, 116 },
        // Point up and right on the screen: the text runs up to the foot
        // from below left.
        { "point_up_right", 180, 20, 72, 104, 99, 130, 103, 70, 135, 97 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Label(100, 100, c.x2, c.y2);
        EXPECT_GT(Ink(image, c.inkL, c.inkT, c.inkR, c.inkB), 15);
        EXPECT_EQ(Ink(image, c.emptyL, c.emptyT, c.emptyR, c.emptyB), 0);
    }
}

TEST(ChartPointLabel, MarkerCircleAtTheFoot)
{
    const QImage image = Label(100, 100, 20, 100);
    EXPECT_GT(Ink(image, 98, 98, 101, 101), 0);
    // The font selected before is selected again.
    plat::MemorySurface surface(50, 50);
    const plat::Font before = surface.dc().GetFont();
    compute::DrawPointLabel(surface.dc(), "x", 10, 10, 40, 30);
    EXPECT_EQ(surface.dc().GetFont(), before);
}

} // namespace
