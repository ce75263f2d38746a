// Pixel rules of the device context, checked on images.
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"
#include "platform/Printing.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The comparison is exact, so any tint, grey anti-aliasing included, counts as ink.
bool isWhite(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::white); }

// Pixels that are not white inside `r` (device pixels, inclusive).
int inked(const QImage& image, QRect r)
{
    // The rectangle is clipped to the image first, so boxes reaching past the edge count only real
    // pixels. Bottom and right are QRect's inclusive top+height-1 and left+width-1.
    int n = 0;
    r = r.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += !isWhite(image, x, y);
    return n;
}

// Each case inks `from` and the pixel one step short of `to`, and leaves `to` itself white. For
// example, (2,2)→(10,2) inks up to (9,2), and (12,2)→(2,12) stops at (3,11).
TEST(DeviceContext, LinesLeaveOutTheirEndPixel)
{
    const struct {
        QPoint from, to, lastDrawn;
    } lines[] = {
        { { 2, 2 }, { 10, 2 }, { 9, 2 } }, // right
        { { 10, 5 }, { 2, 5 }, { 3, 5 } }, // left
        { { 4, 1 }, { 4, 12 }, { 4, 11 } }, // down
        { { 6, 12 }, { 6, 1 }, { 6, 2 } }, // up
        { { 2, 2 }, { 12, 12 }, { 11, 11 } }, // diagonal
        { { 12, 2 }, { 2, 12 }, { 3, 11 } }, // anti-diagonal
    };
    // A fresh surface per line keeps ink from one direction from satisfying another case's checks.
    for (const auto& l : lines) {
        plat::MemorySurface surface(16, 16);
        surface.dc().MoveTo(l.from.x(), l.from.y());
        surface.dc().LineTo(l.to.x(), l.to.y());
        const QImage& image = surface.image();
        EXPECT_EQ(image.pixelColor(l.from), QColor(Qt::black)) << l.from.x() << "," << l.from.y();
        EXPECT_EQ(image.pixelColor(l.lastDrawn), QColor(Qt::black)) << l.to.x() << "," << l.to.y();
        EXPECT_TRUE(isWhite(image, l.to.x(), l.to.y())) << l.to.x() << "," << l.to.y();
        // The current position still moves to `to` although that pixel is left out. A following
        // LineTo therefore starts on the blank pixel and inks it, as the polyline test shows.
        EXPECT_EQ(surface.dc().GetCurrentPosition(), l.to);
    }
    // A one-step line draws its start only; a zero-length line draws nothing.
    plat::MemorySurface surface(8, 8);
    // (3,3)→(4,3) inks only (3,3). The second LineTo from (4,3) to (4,3) has zero length and adds
    // nothing, so exactly 1 pixel is inked.
    surface.dc().MoveTo(3, 3);
    surface.dc().LineTo(4, 3);
    surface.dc().LineTo(4, 3);
    EXPECT_EQ(inked(surface.image(), surface.image().rect()), 1);
    EXPECT_FALSE(isWhite(surface.image(), 3, 3));
}

TEST(DeviceContext, PolylineJoinsAndLeavesOutOnlyTheLastPoint)
{
    plat::MemorySurface surface(20, 20);
    // (10,2) ends the first segment, which leaves it out, but starts the second, which inks it.
    // Only the final point (10,10) stays white.
    surface.dc().Polyline({ { 2, 2 }, { 10, 2 }, { 10, 10 } });
    const QImage& image = surface.image();
    EXPECT_FALSE(isWhite(image, 10, 2)); // the corner is drawn by the second segment
    EXPECT_FALSE(isWhite(image, 10, 9));
    EXPECT_TRUE(isWhite(image, 10, 10));
}

TEST(DeviceContext, RectanglesAndEllipsesLeaveOutRightAndBottom)
{
    plat::MemorySurface surface(20, 20);
    plat::DeviceContext& dc = surface.dc();
    dc.SelectBrush(plat::Brush::Solid(QColor(255, 0, 0)));
    // The pen frame covers columns 2..7 and rows 2..5, so all four checked corners are black.
    // (8,3) and (3,6) just outside stay white, and the inside point (4,3) takes the red brush.
    dc.Rectangle(2, 2, 8, 6);
    const QImage& image = surface.image();
    for (QPoint p : { QPoint(2, 2), QPoint(7, 2), QPoint(2, 5), QPoint(7, 5) })
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    EXPECT_TRUE(isWhite(image, 8, 3));
    EXPECT_TRUE(isWhite(image, 3, 6));
    EXPECT_EQ(image.pixelColor(4, 3), QColor(255, 0, 0));

    dc.SelectBrush(plat::Brush::Hollow());
    // The box's right and bottom are left out as well: columns from 17 and rows from 17 stay
    // empty, while column 16 and row 16 carry the outline.
    dc.Ellipse(10, 10, 17, 17);
    EXPECT_EQ(inked(image, QRect(QPoint(17, 0), QPoint(19, 19))), 0);
    EXPECT_EQ(inked(image, QRect(QPoint(0, 17), QPoint(19, 19))), 0);
    EXPECT_GT(inked(image, QRect(QPoint(16, 10), QPoint(16, 16))), 0);
    EXPECT_GT(inked(image, QRect(QPoint(10, 16), QPoint(16, 16))), 0);
    EXPECT_TRUE(isWhite(image, 13, 13)); // hollow

    // The four numbers act as corners with the far ones excluded: (2,12) is blue, and (3,12) and
    // (2,13) are white.
    dc.FillSolidRect(0, 10, 3, 13, QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(2, 12), QColor(0, 0, 255));
    EXPECT_TRUE(isWhite(image, 3, 12));
    EXPECT_TRUE(isWhite(image, 2, 13));
}

TEST(DeviceContext, Draw3dRectFramesTheBox)
{
    plat::MemorySurface surface(12, 12);
    const QColor tl(255, 0, 0), br(0, 0, 255);
    // The bottom-right colour takes column 8 and row 6, (8,1) and (1,6) included, and 9 and 7 stay
    // white. The top-left colour runs along row 1 to x 7 and down column 1 to y 5. The inside
    // (4,3) gets no fill.
    surface.dc().Draw3dRect(1, 1, 8, 6, tl, br);
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(1, 1), tl);
    EXPECT_EQ(image.pixelColor(7, 1), tl);
    EXPECT_EQ(image.pixelColor(1, 5), tl);
    EXPECT_EQ(image.pixelColor(8, 1), br);
    EXPECT_EQ(image.pixelColor(8, 6), br);
    EXPECT_EQ(image.pixelColor(1, 6), br);
    EXPECT_TRUE(isWhite(image, 9, 3));
    EXPECT_TRUE(isWhite(image, 4, 7));
    EXPECT_TRUE(isWhite(image, 4, 3));
}

TEST(DeviceContext, TextHangsFromItsTopLeftCornerAndTurnsCounterClockwise)
{
    plat::MemorySurface surface(120, 120);
    plat::DeviceContext& dc = surface.dc();
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    dc.TextOut(20, 10, "HXH");
    const QImage& image = surface.image();
    const QSize extent = dc.GetTextExtent("HXH");
    EXPECT_GT(extent.width(), 10);
    EXPECT_GE(extent.height(), 11);
    // With the corner at (20,10), rows 0..9 and columns 0..19 must stay empty. The ink lies in the
    // extent-sized box hanging from the corner.
    EXPECT_EQ(inked(image, QRect(0, 0, 120, 10)), 0); // nothing above the top
    EXPECT_EQ(inked(image, QRect(0, 0, 20, 120)), 0); // nothing left of the corner
    EXPECT_GT(inked(image, QRect(20, 10, extent.width(), extent.height())), 20);

    // 90 degrees: the text runs upwards from the corner, its glyphs lying to
    // the right of the corner's column.
    plat::Font turned = plat::Font::DefaultGui();
    // The escapement is in tenths of a degree, so 900 turns the text by 90°. It runs upwards from
    // (60,100), which swaps width and height in the inked box checked below: x from 60 to
    // 60+height, y from 100-width to 100.
    turned.escapement = 900;
    dc.SelectFont(turned);
    dc.TextOut(60, 100, "HXH");
    EXPECT_EQ(inked(image, QRect(QPoint(30, 101), QPoint(119, 119))), 0); // nothing below
    EXPECT_EQ(inked(image, QRect(QPoint(30, 40), QPoint(59, 119))), 0); // nothing left
    EXPECT_GT(inked(image, QRect(QPoint(60, 100 - extent.width()), QPoint(60 + extent.height(), 100))), 20);
    image.save(QStringLiteral("/tmp/galvora_platform_text.png"));

    // Opaque background fills the text's cell.
    plat::MemorySurface opaque(60, 30);
    // The background mode is left at the surface's default, which this check shows to be opaque,
    // so the cell's top-left pixel takes the green.
    opaque.dc().SetBkColor(QColor(0, 255, 0));
    opaque.dc().TextOut(5, 5, "i");
    EXPECT_EQ(opaque.image().pixelColor(5, 5), QColor(0, 255, 0));
}

TEST(DeviceContext, DrawTextCentresInItsBoxAndClips)
{
    plat::MemorySurface surface(200, 40);
    plat::DeviceContext& dc = surface.dc();
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    dc.DrawText("Title", 0, 0, 200, 40, plat::kDtCentre | plat::kDtVCentre | plat::kDtSingleLine);
    const QImage& image = surface.image();
    const QSize extent = dc.GetTextExtent("Title");
    // The text is centred in the 200-pixel box. For a 40-pixel extent, left is 80, so columns
    // 0..78 must be empty. Past left+width+2 must also be empty, which leaves a pixel of slack
    // each side for rounding and glyph overhang.
    const int left = (200 - extent.width()) / 2;
    EXPECT_EQ(inked(image, QRect(0, 0, left - 1, 40)), 0);
    EXPECT_EQ(inked(image, QRect(left + extent.width() + 2, 0, 200, 40)), 0);
    EXPECT_GT(inked(image, QRect(left, 0, extent.width(), 40)), 10);

    plat::MemorySurface clip(100, 30);
    // The box is 20 pixels wide, so any ink from column 20 on would mean the long text was not
    // clipped.
    clip.dc().DrawText("A long line of text", 0, 0, 20, 30, plat::kDtLeft | plat::kDtSingleLine);
    EXPECT_EQ(inked(clip.image(), QRect(20, 0, 80, 30)), 0);
}

TEST(DeviceContext, PenWidthIsLogicalAndTheDefaultPenOneDevicePixel)
{
    // Twice as many device pixels as logical units.
    plat::MemorySurface surface(100, 100);
    plat::DeviceContext& dc = surface.dc();
    // Window 50 on viewport 100 doubles every logical unit: (10,20)→(20,40), and DPtoLP reverses
    // it exactly.
    dc.SetMapMode(plat::MapMode::Anisotropic);
    dc.SetWindowExt(50, 50);
    dc.SetViewportExt(100, 100);
    EXPECT_EQ(dc.LPtoDP(QPoint(10, 20)), QPoint(20, 40));
    EXPECT_EQ(dc.DPtoLP(QPoint(20, 40)), QPoint(10, 20));
    dc.MoveTo(5, 10);
    dc.LineTo(40, 10); // default pen
    dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 3, Qt::black));
    dc.MoveTo(5, 30);
    dc.LineTo(40, 30);
    const QImage& image = surface.image();
    // Counts the inked pixels in one device column x between y0 and y1 inclusive.
    auto thickness = [&](int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += !isWhite(image, x, y);
        return n;
    };
    // Device column 40 is logical x 20, which lies on both lines. The default pen at logical y 10,
    // device y 20, is 1 pixel thick despite the scale. The 3-wide pen at logical y 30 becomes 6
    // device rows around y 60. The null pen at logical 45, device 90, inks nothing.
    EXPECT_EQ(thickness(40, 10, 30), 1);
    EXPECT_EQ(thickness(40, 50, 70), 6);
    dc.SelectPen(plat::Pen(plat::PenStyle::Null, 1, Qt::black));
    dc.MoveTo(5, 45);
    dc.LineTo(40, 45);
    EXPECT_EQ(thickness(40, 85, 95), 0);
}

TEST(DeviceContext, PrintMappingOfTheView)
{
    const struct {
        int dpi;
        QSize viewport;
    } cases[]
        = { { 96, { 800, 560 } }, { 120, { 1000, 700 } }, { 600, { 5000, 3500 } }, { 144, { 1200, 840 } } };
    for (const auto& c : cases)
        EXPECT_EQ(plat::PrintViewportExtent(c.dpi, c.dpi), c.viewport) << c.dpi;

    plat::MemorySurface surface(1000, 700, 120);
    plat::DeviceContext& dc = surface.dc();
    EXPECT_EQ(dc.GetDeviceCaps(plat::DeviceCap::LogPixelsX), 120);
    EXPECT_EQ(dc.GetDeviceCaps(plat::DeviceCap::HorzRes), 1000);
    EXPECT_EQ(dc.GetDeviceCaps(plat::DeviceCap::VertRes), 700);
    // The logical 800×560 page now fills the 1000×700 device, a factor of 1.25, so (400,280) lands
    // on (500,350).
    plat::PreparePrintMapping(dc);
    EXPECT_EQ(dc.LPtoDP(QPoint(800, 560)), QPoint(1000, 700));
    EXPECT_EQ(dc.LPtoDP(QPoint(400, 280)), QPoint(500, 350));
    EXPECT_EQ(plat::PrintDrawRect(QSize(1000, 700), 120, 120), plat::DeviceContext::Box(0, 0, 800, 560));
    // The frame reaches the last device pixel (999,699), and the centre stays white under the
    // default brush.
    dc.Rectangle(0, 0, 800, 560);
    const QImage& image = surface.image();
    EXPECT_FALSE(isWhite(image, 999, 699));
    EXPECT_FALSE(isWhite(image, 0, 0));
    EXPECT_TRUE(isWhite(image, 500, 350));
}

TEST(DeviceContext, DoublesBecomeCoordinatesOnlyWhenFinite)
{
    // The cases show the rules: truncation toward zero (3.9→3, -3.9→-3), a clamp to ±(2^27-1) =
    // ±134217727 with ok false, and NaN giving 0 with ok false.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int coordinate;
        bool ok;
    } cases[] = {
        { 3.9, 3, true },
        { -3.9, -3, true },
        { 0.0, 0, true },
        { 1e12, (1 << 27) - 1, false },
        { -1e12, -((1 << 27) - 1), false },
        { inf, (1 << 27) - 1, false },
        { -inf, -((1 << 27) - 1), false },
        { std::nan(""), 0, false },
    };
    for (const auto& c : cases) {
        // ok starts as the opposite of the expected flag, so a call that never writes it fails the
        // check.
        bool ok = !c.ok;
        EXPECT_EQ(plat::ToLogical(c.value, &ok), c.coordinate) << c.value;
        EXPECT_EQ(ok, c.ok) << c.value;
    }
    // Far-away coordinates map and draw (clipped) without trouble, also
    // through a large viewport.
    plat::MemorySurface big(10, 10, 2400);
    plat::PreparePrintMapping(big.dc());
    const QPoint far = big.dc().LPtoDP(QPoint(plat::ToLogical(inf), plat::ToLogical(-inf)));
    EXPECT_GT(far.x(), 1000000000);
    EXPECT_LT(far.y(), -1000000000);
    plat::MemorySurface surface(20, 20);
    // The line from the clamped left end to the clamped right end is clipped to the 20-pixel
    // surface and still inks its middle.
    surface.dc().MoveTo(plat::ToLogical(-inf), 5);
    surface.dc().LineTo(plat::ToLogical(inf), 5);
    EXPECT_FALSE(isWhite(surface.image(), 10, 5));
}

TEST(DeviceContext, ArcRunsCounterClockwiseFromStartToEnd)
{
    plat::MemorySurface surface(40, 40);
    // Box 0..40 (centre 20,20); from the radial through (40,20) (east) to
    // the one through (20,0) (north): the upper-right quarter only.
    surface.dc().Arc(0, 0, 41, 41, 40, 20, 20, 0);
    const QImage& image = surface.image();
    EXPECT_GT(inked(image, QRect(21, 0, 19, 19)), 10);
    EXPECT_EQ(inked(image, QRect(0, 0, 18, 40)), 0);
    EXPECT_EQ(inked(image, QRect(0, 22, 40, 18)), 0);
}

TEST(DeviceContext, SavedStateAndBitBlt)
{
    plat::MemorySurface chart(30, 30);
    chart.dc().FillSolidRect(0, 0, 30, 30, QColor(0, 128, 0));
    chart.dc().SetPixel(5, 6, QColor(255, 0, 0));

    plat::MemorySurface screen(40, 40);
    plat::DeviceContext& dc = screen.dc();
    // RestoreDC(level) brings back the default pen, the black text colour and the unclipped state.
    // The saved level is then gone, so a second restore with it fails.
    const int level = dc.SaveDC();
    dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 2, QColor(255, 0, 0)));
    dc.SetTextColor(QColor(0, 0, 255));
    dc.IntersectClipRect(plat::DeviceContext::Box(0, 0, 10, 10));
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetPen(), plat::Pen());
    EXPECT_EQ(dc.GetTextColor(), QColor(Qt::black));
    EXPECT_FALSE(dc.RestoreDC(level)); // already restored
    // Copies a 20×20 block from the chart's origin to (10,10). The chart's red (5,6) lands at
    // (15,16), and chart (19,19) lands at (29,29). (30,30) and (9,9) lie outside the block.
    dc.BitBlt(10, 10, 20, 20, chart, 0, 0);
    const QImage& image = screen.image();
    // Had the 0..10 clip survived, the whole block at (10,10) would have been cut away.
    EXPECT_EQ(image.pixelColor(15, 16), QColor(255, 0, 0)); // clip was restored away
    EXPECT_EQ(image.pixelColor(29, 29), QColor(0, 128, 0));
    EXPECT_TRUE(isWhite(image, 30, 30));
    EXPECT_TRUE(isWhite(image, 9, 9));
}

} // namespace

namespace {

TEST(DeviceContext, PolygonFillsWithTheBrushAndDashedPensLeaveGaps)
{
    plat::MemorySurface surface(60, 40);
    plat::DeviceContext& dc = surface.dc();
    dc.SelectBrush(plat::Brush::Solid(QColor(0, 0, 255)));
    dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, QColor(255, 0, 0)));
    // The pen draws the edges and the brush fills inside. (18,18) lies beyond the hypotenuse x+y =
    // 22, so it stays white.
    dc.Polygon({ { 2, 2 }, { 20, 2 }, { 2, 20 } }); // the flag triangle of the charts
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(0, 0, 255));
    EXPECT_TRUE(isWhite(image, 18, 18));

    // The checks pin the first dash from x 0 to 17, a gap from 18 to 23, and the next dash
    // starting at 24.
    dc.SelectPen(plat::Pen(plat::PenStyle::Dash, 0, Qt::black));
    dc.MoveTo(0, 30);
    dc.LineTo(60, 30);
    EXPECT_FALSE(isWhite(image, 0, 30));
    EXPECT_FALSE(isWhite(image, 17, 30));
    EXPECT_TRUE(isWhite(image, 18, 30));
    EXPECT_TRUE(isWhite(image, 23, 30));
    EXPECT_FALSE(isWhite(image, 24, 30));
}

} // namespace

namespace {

TEST(DeviceContext, TextScalesWithThePrintMapping)
{
    // Both surfaces get the print mapping, so logical units are 1 device pixel at 96 dpi and 2 at
    // 192 dpi.
    plat::MemorySurface screen(400, 200, 96);
    plat::MemorySurface printer(800, 400, 192);
    plat::PreparePrintMapping(screen.dc());
    plat::PreparePrintMapping(printer.dc());
    const plat::Font font = plat::Font::FromPoints("Arial", 10);
    // 13 is 10 × 96 / 72 = 13.3 rounded, a logical height shared by both surfaces.
    EXPECT_EQ(font.height, 13);
    for (plat::MemorySurface* s : { &screen, &printer }) {
        s->dc().SelectFont(font);
        s->dc().SetBkMode(plat::BackgroundMode::Transparent);
        s->dc().TextOut(100, 50, "Scale: 1 : 500");
    }
    const QSize small = screen.dc().GetTextExtent("Scale: 1 : 500");
    const QSize large = printer.dc().GetTextExtent("Scale: 1 : 500");
    // Extents come back in logical units, so both devices agree within 10% (plus 1 pixel) in width
    // and 2 in height.
    EXPECT_NEAR(large.width(), small.width(), small.width() / 10 + 1); // the same in logical units
    EXPECT_NEAR(large.height(), small.height(), 2);
    // On the 192 dpi device the text starts at twice the position and is twice as big.
    EXPECT_EQ(inked(printer.image(), QRect(0, 0, 800, 100)), 0);
    EXPECT_EQ(inked(printer.image(), QRect(0, 0, 200, 400)), 0);
    EXPECT_GT(inked(printer.image(), QRect(200, 100, 2 * small.width(), 2 * small.height())), 100);
}

} // namespace

namespace {

// Drawing into the pixels must follow every later change of the painter:
// a clip or a transform set through the device context or its painter
// after something was already drawn.
TEST(DeviceContext, PainterChangedAfterDrawingIsHonoured)
{
    struct Case {
        const char* what;
        std::function<void(plat::DeviceContext&)> change;
        // With the painter translated by 30, the mark lands at (50,20). The ellipse is checked 4
        // rows below it and the text 8 rows below it.
        QPoint drawnAt; // where the mark at (20, 20) lands; none when clipped away
        bool drawn;
    };
    const Case cases[] = {
        { "moved painter", [](plat::DeviceContext& dc) { dc.painter().translate(30, 0); }, { 50, 20 }, true },
        { "clip",
            [](plat::DeviceContext& dc) { dc.IntersectClipRect(plat::DeviceContext::Box(0, 0, 10, 10)); },
            { 20, 20 }, false },
        { "clip removed",
            [](plat::DeviceContext& dc) {
                dc.IntersectClipRect(plat::DeviceContext::Box(0, 0, 10, 10));
                dc.RemoveClip();
            },
            { 20, 20 }, true },
        { "saved clip restored",
            [](plat::DeviceContext& dc) {
                const int saved = dc.SaveDC();
                dc.IntersectClipRect(plat::DeviceContext::Box(0, 0, 10, 10));
                dc.RestoreDC(saved);
            },
            { 20, 20 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh surface per case keeps one change from leaking into the next.
        plat::MemorySurface surface(80, 40);
        plat::DeviceContext& dc = surface.dc();
        dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, Qt::black));
        dc.SetBkMode(plat::BackgroundMode::Transparent);
        dc.MoveTo(0, 0);
        // Something is drawn before the change, so the later change has to reach a context that
        // has already painted.
        dc.LineTo(5, 0); // drawn before the change
        c.change(dc);
        dc.MoveTo(20, 20);
        dc.LineTo(24, 20);
        dc.SelectBrush(plat::Brush::Solid(Qt::black));
        dc.Ellipse(20, 24, 24, 28);
        dc.TextOut(20, 28, "W");
        const QImage& image = surface.image();
        const QPoint at = c.drawnAt;
        EXPECT_EQ(!isWhite(image, at.x(), at.y()), c.drawn);
        EXPECT_EQ(inked(image, QRect(at.x(), at.y() + 4, 4, 4)) > 0, c.drawn);
        EXPECT_EQ(inked(image, QRect(at.x(), at.y() + 8, 12, 11)) > 0, c.drawn);
        // Only the moved case lands elsewhere. There, the area where an unmoved painter would have
        // drawn the line, ellipse and text must stay blank.
        if (at.x() != 20) { // nothing left where the unmoved painter would draw
            EXPECT_EQ(inked(image, QRect(20, 20, 12, 19)), 0);
        }
    }
}

} // namespace
