/*
 * Tests for ChartView, which reads and writes the window kept in ComputeModel (ViewXMin to
 * ViewYMax). It builds its chart rectangle from the client size and maps between world metres and
 * pixels, with screen y growing downwards while world y grows upwards. ZoomAll, ZoomIn, ZoomOut
 * and Pan change only that window, and Pick finds a measured point near a pixel. The mouse tests
 * call Move, Press and Release in turn and check that hovering, panning, dragging a point and
 * rewriting its row follow from the state each call leaves.
 */
#include "compute/ChartView.h"
#include "compute/ComputeModel.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace compute;

namespace {

struct ChartFixture : ::testing::Test {
    ComputeModel model;
    ChartView view { model };

    // A 430 x 430 drawing area: chart rectangle (15,15)-(415,415), 400 pixels
    // for 20 metres.
    void SetUp() override
    {
        view.SetClientSize(430, 430);
        SetWindow(-10, -10, 10, 10);
    }
    // Writes the window straight into the model, which is where the view reads it from, without
    // going through any zoom call.
    void SetWindow(double x0, double y0, double x1, double y1)
    {
        model.ViewXMin = x0;
        model.ViewYMin = y0;
        model.ViewXMax = x1;
        model.ViewYMax = y1;
    }
    double ExtentX() const { return model.ViewXMax - model.ViewXMin; }
    double ExtentY() const { return model.ViewYMax - model.ViewYMin; }
};

TEST_F(ChartFixture, ChartRectIsTheClientDeflatedByFifteen)
{
    EXPECT_EQ(view.ChartRect, (PixelRect { 15, 15, 415, 415 }));
    EXPECT_DOUBLE_EQ(view.Scale(), 0.05);
}

TEST_F(ChartFixture, WorldToScreenTruncatesTowardZero)
{
    struct Case {
        double x, y;
        int sx, sy;
    } cases[] = {
        { 0, 0, 215, 215 },
        { -10, -10, 15, 415 },
        { 10, 10, 415, 15 },
        { 1.049, -1.049, 235, 235 }, // 20.98 px: truncated, not rounded
        { -10.99, 10.99, -4, -4 }, // -4.8 px: toward zero
        { -11, 0, -5, 215 },
    };
    // Each case works out as sx = 15 + (x + 10) / 0.05 and sy = 415 - (y + 10) / 0.05. For x =
    // -10.99 this is 15 - 19.8 = -4.8, which is kept as -4, whereas rounding would give -5.
    for (const Case& c : cases) {
        int sx = 0, sy = 0;
        view.WorldToScreen(c.x, c.y, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.x;
        EXPECT_EQ(sy, c.sy) << c.y;
    }
}

TEST_F(ChartFixture, ScreenToWorldInvertsTheTransform)
{
    double x = 0, y = 0;
    view.ScreenToWorld(215, 215, x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // The inverse uses the same scale: x = -10 + (35 - 15) * 0.05 = -9 and y = 10 - (55 - 15) *
    // 0.05 = 8.
    view.ScreenToWorld(35, 55, x, y);
    EXPECT_DOUBLE_EQ(x, -9);
    EXPECT_DOUBLE_EQ(y, 8);
}

TEST_F(ChartFixture, NoExtentNeverDividesByZero)
{
    // Before the first paint: no window and no rectangle.
    ComputeModel fresh;
    ChartView first(fresh);
    EXPECT_DOUBLE_EQ(first.Scale(), 1);
    int sx = 1, sy = 1;
    // With no window set, huge coordinates must still land at positive pixels: x grows rightwards
    // and y is flipped, so -1e300 lies far down the screen.
    first.WorldToScreen(1e300, -1e300, sx, sy);
    EXPECT_GT(sx, 0);
    EXPECT_GT(sy, 0);
    // No expectation follows: with NaN and infinity the call must only return.
    first.WorldToScreen(NAN, INFINITY, sx, sy);

    // The default window: centred on the origin at a metre per pixel.
    first.SetClientSize(430, 330);
    // 430 x 330 less the margins is 400 x 300, so the window becomes ±200 by ±150 at a metre per
    // pixel. EnsureWindow returns true when it sets the window and false on the second call.
    EXPECT_TRUE(first.EnsureWindow());
    EXPECT_EQ(fresh.ViewXMin, -200);
    EXPECT_EQ(fresh.ViewXMax, 200);
    EXPECT_EQ(fresh.ViewYMin, -150);
    EXPECT_EQ(fresh.ViewYMax, 150);
    EXPECT_DOUBLE_EQ(first.Scale(), 1);
    EXPECT_FALSE(first.EnsureWindow());

    // A drawing area squeezed below its margins: an empty rectangle, a
    // metre per pixel, and nothing to fit into.
    first.SetClientSize(20, 10);
    EXPECT_EQ(first.ChartRect.Width(), 0);
    EXPECT_EQ(first.ChartRect.Height(), 0);
    EXPECT_DOUBLE_EQ(first.Scale(), 1);
    fresh.MeasuredX = { 1, 2 };
    fresh.MeasuredY = { 1, 2 };
    // Even with points to fit, an empty chart rectangle makes ZoomAll return false.
    EXPECT_FALSE(first.ZoomAll(true, false));
}

TEST_F(ChartFixture, ZoomAllFitsTheBoxCentred)
{
    struct Case {
        int width, height; // drawing area
        double x0, y0, x1, y1;
        double scale;
    } cases[] = {
        // 20 x 10 m into 400 x 400 pixels: 0.05 m per pixel, a 20 x 20 window.
        { 430, 430, 100, 50, 120, 60, 0.05 },
        // Taller than wide: the height sets the scale.
        { 430, 230, 0, 0, 10, 40, 0.2 },
    };
    // The scale is the larger of box width / pixel width and box height / pixel height. In the
    // second case 10 / 400 = 0.025 and 40 / 200 = 0.2, so 0.2 wins and the window is 80 x 40.
    for (const Case& c : cases) {
        view.SetClientSize(c.width, c.height);
        model.MeasuredX = { c.x0, c.x1, c.x1, c.x0 };
        model.MeasuredY = { c.y0, c.y0, c.y1, c.y1 };
        ASSERT_TRUE(view.ZoomAll(true, false));
        EXPECT_NEAR(view.Scale(), c.scale, 1e-12);
        EXPECT_NEAR((model.ViewXMin + model.ViewXMax) / 2, (c.x0 + c.x1) / 2, 1e-9);
        EXPECT_NEAR((model.ViewYMin + model.ViewYMax) / 2, (c.y0 + c.y1) / 2, 1e-9);
        EXPECT_NEAR(ExtentX(), c.scale * (c.width - 30), 1e-9);
        EXPECT_NEAR(ExtentY(), c.scale * (c.height - 30), 1e-9);
    }
}

TEST_F(ChartFixture, ZoomAllTakesOnlyWhatIsChosen)
{
    model.MeasuredX = { 0, 4 };
    model.MeasuredY = { 0, 4 };
    model.DesignX = { -6, 10 };
    model.DesignY = { -6, 10 };

    // The first flag takes the measured points and the second the design. The design alone spans
    // 16 m, the measured points 4 m, and both together 16 m again.
    ASSERT_TRUE(view.ZoomAll(false, true));
    EXPECT_NEAR(ExtentX(), 16, 1e-9);
    ASSERT_TRUE(view.ZoomAll(true, false));
    EXPECT_NEAR(ExtentX(), 4, 1e-9);
    ASSERT_TRUE(view.ZoomAll(true, true));
    EXPECT_NEAR(ExtentX(), 16, 1e-9);

    // Nothing chosen, or chosen but empty: the window stays.
    SetWindow(-1, -2, 3, 4);
    EXPECT_FALSE(view.ZoomAll(false, false));
    model.MeasuredX.clear();
    model.MeasuredY.clear();
    model.DesignX.clear();
    model.DesignY.clear();
    EXPECT_FALSE(view.ZoomAll(true, true));
    EXPECT_EQ(model.ViewXMin, -1);
    EXPECT_EQ(model.ViewYMax, 4);
}

TEST_F(ChartFixture, ZoomAllOnOnePointGivesAUsableWindow)
{
    model.MeasuredX = { 3 };
    model.MeasuredY = { 4 };
    // A single point gives a zero-sized box, yet the window must get a positive extent with the
    // point at the centre pixel 215.
    ASSERT_TRUE(view.ZoomAll(true, false));
    EXPECT_GT(ExtentX(), 0);
    int sx = 0, sy = 0;
    view.WorldToScreen(3, 4, sx, sy);
    EXPECT_EQ(sx, 215);
    EXPECT_EQ(sy, 215);
}

TEST_F(ChartFixture, ZoomInThenOutGivesNineEighthsOfTheExtent)
{
    // The 16 x 8 window becomes 12 x 6 on ZoomIn (three quarters), then 18 x 9 on ZoomOut (one and
    // a half times), about the unchanged centre (10, 8).
    SetWindow(2, 4, 18, 12);
    view.ZoomIn();
    EXPECT_DOUBLE_EQ(ExtentX(), 12);
    EXPECT_DOUBLE_EQ(ExtentY(), 6);
    view.ZoomOut();
    EXPECT_DOUBLE_EQ(ExtentX(), 16 * 9.0 / 8);
    EXPECT_DOUBLE_EQ(ExtentY(), 8 * 9.0 / 8);
    EXPECT_DOUBLE_EQ((model.ViewXMin + model.ViewXMax) / 2, 10);
    EXPECT_DOUBLE_EQ((model.ViewYMin + model.ViewYMax) / 2, 8);
}

TEST_F(ChartFixture, EndlessZoomingKeepsAFiniteWindow)
{
    // 1.5 to the 3000th power overflows a double and 0.75 to the 6000th underflows to zero. The
    // extent must therefore stay at most 1e9 after zooming out and above zero after zooming in.
    for (int i = 0; i < 3000; ++i)
        view.ZoomOut();
    EXPECT_TRUE(std::isfinite(ExtentX()) && std::isfinite(ExtentY()));
    EXPECT_LE(ExtentX(), 1e9);
    for (int i = 0; i < 6000; ++i)
        view.ZoomIn();
    EXPECT_GT(ExtentX(), 0);
    int sx = 0, sy = 0;
    // The check here is only that the transform returns at this extent.
    view.WorldToScreen(1, 1, sx, sy);
}

TEST_F(ChartFixture, PanFollowsTheMouse)
{
    // Moving 10 pixels right shifts the window 10 * 0.05 = 0.5 m left, so the content follows the
    // mouse. Moving 20 pixels up (dy = -20) shifts the window 1 m down.
    view.Pan(10, -20);
    EXPECT_DOUBLE_EQ(model.ViewXMin, -10.5);
    EXPECT_DOUBLE_EQ(model.ViewXMax, 9.5);
    EXPECT_DOUBLE_EQ(model.ViewYMin, -11);
    EXPECT_DOUBLE_EQ(model.ViewYMax, 9);
}

TEST_F(ChartFixture, PickTakesTheFirstPointCloserThanTenPixels)
{
    // Point 0 lands at (215,215), point 1 at (225,215), point 2 at (221,221).
    model.MeasuredX = { 0, 0.5, 0.3 };
    model.MeasuredY = { 0, 0, -0.3 };
    // A point is picked only when strictly nearer than 10 pixels, and the lowest index wins. At
    // (221,225), point 0 is 11.7 px away and point 1 is 10.8 px away, so only point 2, 4 px away,
    // is picked.
    EXPECT_EQ(view.Pick(215, 215), 0);
    EXPECT_EQ(view.Pick(224, 215), 0); // 9 px from point 0, 1 px from point 1: 0 comes first
    EXPECT_EQ(view.Pick(225, 215), 1); // exactly 10 px from point 0: not picked
    EXPECT_EQ(view.Pick(215, 200), -1);
    EXPECT_EQ(view.Pick(221, 225), 2);
}

// Move takes page coordinates and the drawing area; Page turns a chart pixel into the page pixel
// it sits at.
struct MouseFixture : ChartFixture {
    // The drawing area sits at (100, 50) in the page.
    const PixelRect area { 100, 50, 530, 480 };
    PixelPoint Page(int x, int y) const { return { x + area.left, y + area.top }; }
};

TEST_F(MouseFixture, PressAwayFromPointsPansUntilRelease)
{
    model.MeasuredX = { 0 };
    model.MeasuredY = { 0 };
    // No point is near (50,50), so hovering there changes no hot point.
    EXPECT_FALSE(view.Move(Page(50, 50), area).hotChanged);
    // A press away from every point sets PanState to 2. Each later move inside the area then pans
    // by its pixel step until Release sets PanState back to 0.
    view.Press(Page(50, 50));
    EXPECT_EQ(view.PanState, 2);
    const auto moved = view.Move(Page(60, 50), area);
    EXPECT_TRUE(moved.panned);
    EXPECT_DOUBLE_EQ(model.ViewXMin, -10.5);
    // Outside the drawing area the window stays.
    EXPECT_FALSE(view.Move(PixelPoint { 0, 0 }, area).panned);
    view.Release();
    EXPECT_EQ(view.PanState, 0);
    EXPECT_FALSE(view.Move(Page(80, 50), area).panned);
    EXPECT_DOUBLE_EQ(model.ViewXMin, -10.5);
}

TEST_F(MouseFixture, HoverThenDragMovesThePointAndItsRow)
{
    model.MeasuredX = { 0, 5 };
    model.MeasuredY = { 0, 5 };
    model.PointRows = { { "P1", "0.0000", "0.0000" }, { "P2", "5.0000", "5.0000" } };

    // (217,213) is 2 pixels from point 0 at (215,215) on each axis, so point 0 becomes the hot
    // point.
    const auto hover = view.Move(Page(217, 213), area);
    EXPECT_TRUE(hover.hotChanged);
    EXPECT_EQ(view.HotPoint, 0);

    // Pressing on the hot point sets DraggingPoint to 1 and starts no pan; the moved point's index
    // comes back in dragged.
    view.Press(Page(217, 213));
    EXPECT_EQ(view.DraggingPoint, 1);
    EXPECT_NE(view.PanState, 2);
    // (255,175) maps to x = -10 + 240 * 0.05 = 2 and y = 10 - 160 * 0.05 = 2. The dragged point's
    // row is rewritten with three decimals, while the other row keeps its text.
    const auto drag = view.Move(Page(255, 175), area);
    EXPECT_EQ(drag.dragged, 0);
    EXPECT_DOUBLE_EQ(model.MeasuredX[0], 2);
    EXPECT_DOUBLE_EQ(model.MeasuredY[0], 2);
    EXPECT_EQ(model.PointRows[0].x, "2.000");
    EXPECT_EQ(model.PointRows[0].y, "2.000");
    EXPECT_EQ(model.PointRows[1].x, "5.0000");
    // The window did not move while dragging.
    EXPECT_DOUBLE_EQ(model.ViewXMin, -10);

    view.Release();
    EXPECT_EQ(view.DraggingPoint, 0);
    // After Release, a move far from both points sets the hot point to -1.
    view.Move(Page(0, 0), area);
    EXPECT_EQ(view.HotPoint, -1);
}

TEST_F(MouseFixture, ZoomPanArmedBeforeAPressOnAPointPansAndDrags)
{
    model.MeasuredX = { 0 };
    model.MeasuredY = { 0 };
    view.Move(Page(215, 215), area);
    ASSERT_EQ(view.HotPoint, 0);
    // ArmPan before the press on a point makes that press both pan and drag, so one move reports
    // both.
    view.ArmPan();
    view.Press(Page(215, 215));
    EXPECT_EQ(view.PanState, 2);
    EXPECT_EQ(view.DraggingPoint, 1);
    const auto r = view.Move(Page(225, 215), area);
    EXPECT_TRUE(r.panned);
    EXPECT_EQ(r.dragged, 0);
}

TEST_F(MouseFixture, AHotPointBeyondThePointsIsNeverUsed)
{
    // The section changed under a hot point: it must neither drag nor write.
    model.MeasuredX = { 0, 1 };
    model.MeasuredY = { 0, 1 };
    // A hot point index past the end of the points counts as none, so the press pans instead of
    // dragging and nothing is written.
    view.HotPoint = 7;
    EXPECT_EQ(view.ValidHotPoint(), -1);
    view.Press(Page(215, 215));
    EXPECT_EQ(view.DraggingPoint, 0);
    EXPECT_EQ(view.PanState, 2);
    const auto r = view.Move(Page(230, 215), area);
    EXPECT_EQ(r.dragged, -1);
    EXPECT_EQ(model.MeasuredX.size(), 2u);

    view.Release();
    view.HotPoint = 1;
    // (235,195) is point 1 at (1,1). Shrinking the points under the drag must make the next move
    // drag nothing rather than write past the end.
    view.Press(Page(235, 195));
    model.MeasuredX.resize(1);
    model.MeasuredY.resize(1);
    EXPECT_EQ(view.Move(Page(250, 200), area).dragged, -1);
}

} // namespace
