// Draws the program's pictures and icons and writes them as PNG files next to
// this source. Not part of the build: run it by hand when a picture changes.
//   g++ -std=c++20 -fPIC MakeArtwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkart
//   QT_QPA_PLATFORM=offscreen /tmp/mkart res/images
// Bitmaps whose key colour is magenta are written opaque with RGB(255,0,255)
// where they are transparent; icons keep an alpha channel.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Output folder for every PNG. main sets it from the first argument, or "." by default, before any
// picture is saved, and save() joins it with each file name.
QString g_out;
// Colour that keyed() writes where a picture is clear; it matches the RGB(255,0,255) key named at
// the top of the file.
const QColor kKey(255, 0, 255);

using Draw = std::function<void(QPainter&)>;

// Renders `draw` in a size x size logical square, four times oversampled.
QImage render(int w, int h, const Draw& draw)
{
    // Draws on a canvas four times larger each way, cleared to transparent, and scales the painter
    // by 4 so the callback works in w by h units; a 16 by 16 icon is painted on 64 by 64 pixels.
    QImage big(w * 4, h * 4, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(4, 4);
    draw(p);
    p.end();
    // Smooth scaling back to w by h averages each 4 by 4 block into one pixel, so edges come out
    // soft and partly covered pixels get partial alpha.
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Alpha image to a 24-bit picture with the magenta key where it is clear.
QImage keyed(const QImage& src)
{
    // Straight, non-premultiplied ARGB is read, so an edge pixel's red, green and blue keep their
    // full values instead of being darkened by its alpha.
    QImage in = src.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const QColor c = QColor::fromRgba(in.pixel(x, y));
            // Alpha below 110 of 255, about 43% coverage, becomes the key, and every other pixel
            // turns opaque in its own colour. A pixel at alpha 100 is dropped, while one at 120 is
            // kept whole.
            out.setPixel(x, y, c.alpha() < 110 ? kKey.rgb() : QColor(c.red(), c.green(), c.blue()).rgb());
        }
    return out;
}

void save(const QImage& img, const QString& name)
{
    // File names are fixed per picture, such as icon_144.png or bitmap_131.png.
    const QString path = g_out + "/" + name;
    // A failed write is only reported on stderr; the run goes on with the next picture and main
    // still returns 0.
    if (!img.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Round caps and joins keep short strokes at 16 pixels from ending in hard corners.
QPen pen(const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A tunnel's horseshoe outline: a half circle on two walls and a flat invert.
QPainterPath tunnel(QRectF r)
{
    // The outline starts at the bottom-left corner, climbs the left wall to top plus half the
    // width, arcs over the crown and comes down the right wall; closing the path draws the invert.
    // For QRectF(4, 4, 8, 8.5) the radius is 4, the walls run from y 12.5 up to 8, and the crown
    // is at y 4.
    QPainterPath path;
    const double rad = r.width() / 2;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + rad);
    // Qt counts angles counter-clockwise from three o'clock, so starting at 180 and sweeping -180
    // passes over the top. The arc's square is width by width, so the wall's end at top plus
    // radius meets the arc's start.
    path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

void magnifier(QPainter& p)
{
    // The handle is drawn first so the filled lens covers its inner end; the lens centre (6.5,
    // 6.5) is where the zoom icons put their plus and minus.
    p.setPen(pen(QColor(90, 60, 30), 2.4));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(pen(QColor(40, 70, 120), 1.3));
    p.setBrush(QColor(215, 235, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
}

void gear(QPainter& p, QPointF c, double r, const QColor& col)
{
    // Builds 16 sectors of 22.5 degrees, alternating tip radius r and root radius 0.72r. Each
    // sector adds a chord at its radius, and the lineTo to the next sector's start forms the tooth
    // flank; with r = 7, tips are at 7 and roots at 5.04.
    QPainterPath g;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double rr = (i % 2 == 0) ? r : r * 0.72;
        const QPointF p0 = c + QPointF(std::cos(a0) * rr, std::sin(a0) * rr);
        const QPointF p1 = c + QPointF(std::cos(a1) * rr, std::sin(a1) * rr);
        if (i == 0)
            g.moveTo(p0);
        else
            g.lineTo(p0);
        g.lineTo(p1);
    }
    g.closeSubpath();
    // With the odd-even rule the centre circle of radius 0.3r, 2.1 for r = 7, is left unfilled as
    // the hub hole.
    g.addEllipse(c, r * 0.3, r * 0.3);
    g.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(col.darker(160), 0.8));
    p.setBrush(col);
    p.drawPath(g);
}

void printer(QPainter& p, double s, const Draw& sheet)
{
    // sheet coming out of the printer, then the printer body
    p.save();
    // Everything is drawn on a 16-unit grid scaled by s; save and restore keep the scale, pen and
    // brush from reaching the caller's later drawing.
    p.scale(s, s);
    p.setPen(pen(QColor(90, 90, 90), 0.6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1, 8, 9));
    // The sheet callback draws on the same scaled grid after the paper and before the body, so the
    // body hides the paper's lower part and anything the callback put there.
    sheet(p);
    p.setBrush(QColor(120, 130, 150));
    p.drawRoundedRect(QRectF(1, 8, 14, 6), 1.2, 1.2);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(4, 12, 8, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 220, 80));
    p.drawEllipse(QPointF(13, 10), 0.7, 0.7);
    p.restore();
}

void theodolite(QPainter& p, double s)
{
    // Uses the same 16-unit grid scaled by s as printer(). The legs are drawn first, then the
    // body, the bar across its top and the blue window.
    p.save();
    p.scale(s, s);
    // tripod
    p.setPen(pen(QColor(120, 80, 40), 1.0));
    p.drawLine(QPointF(8, 9), QPointF(3, 15.5));
    p.drawLine(QPointF(8, 9), QPointF(13, 15.5));
    p.drawLine(QPointF(8, 9), QPointF(8, 15.5));
    // instrument body and telescope
    p.setPen(pen(QColor(40, 40, 40), 0.6));
    p.setBrush(QColor(250, 200, 40));
    p.drawRoundedRect(QRectF(5, 4, 6, 5), 1, 1);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(3, 2.5, 10, 2));
    p.setBrush(QColor(120, 200, 255));
    p.drawRect(QRectF(6.5, 5.5, 3, 2));
    p.restore();
}

// ---- 16-pixel button icons -------------------------------------------------

void icons()
{
    struct Icon {
        int id;
        Draw draw;
    };
    // Each entry's id becomes its file name icon_<id>.png.
    const Icon list[] = {
        { 144,
            [](QPainter& p) { // import: open folder with an arrow in
                p.setPen(pen(QColor(150, 110, 20), 0.8));
                p.setBrush(QColor(250, 210, 90));
                p.drawRect(QRectF(1, 5, 12, 9));
                p.setBrush(QColor(255, 230, 130));
                p.drawPolygon(QPolygonF({ QPointF(1, 14), QPointF(4, 8), QPointF(15, 8), QPointF(13, 14) }));
                p.setPen(pen(QColor(0, 140, 40), 1.8));
                p.drawLine(QPointF(9, 1), QPointF(9, 6));
                p.drawLine(QPointF(6.5, 4), QPointF(9, 6.5));
                p.drawLine(QPointF(11.5, 4), QPointF(9, 6.5));
            } },
        { 145,
            [](QPainter& p) { // export: disk
                p.setPen(pen(QColor(20, 50, 110), 0.8));
                p.setBrush(QColor(60, 110, 200));
                p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(4, 2, 8, 5));
                p.setBrush(QColor(200, 200, 210));
                p.drawRect(QRectF(4.5, 9.5, 7, 5));
                p.setBrush(QColor(20, 50, 110));
                p.drawRect(QRectF(9, 3, 2, 3));
            } },
        { 146,
            [](QPainter& p) { // add
                p.setPen(pen(QColor(0, 120, 30), 3.2));
                p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
                p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
            } },
        { 147,
            [](QPainter& p) { // delete
                p.setPen(pen(QColor(200, 30, 30), 3.2));
                p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
            } },
        { 148,
            [](QPainter& p) { // update: two turning arrows
                p.setPen(pen(QColor(20, 90, 180), 1.8));
                p.setBrush(Qt::NoBrush);
                // drawArc angles are in sixteenths of a degree. The two arcs cover 30 to 180 and
                // 210 to 360 degrees, leaving 30-degree gaps where the arrowheads sit.
                p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
                p.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(20, 90, 180));
                p.drawPolygon(QPolygonF({ QPointF(10.5, 1), QPointF(15, 4.5), QPointF(10, 6.5) }));
                p.drawPolygon(QPolygonF({ QPointF(5.5, 15), QPointF(1, 11.5), QPointF(6, 9.5) }));
            } },
        { 149,
            [](QPainter& p) { // edit name: pencil
                p.setPen(pen(QColor(60, 60, 60), 0.7));
                p.setBrush(QColor(250, 190, 40));
                p.drawPolygon(
                    QPolygonF({ QPointF(3, 10.5), QPointF(11, 2.5), QPointF(13.5, 5), QPointF(5.5, 13) }));
                p.setBrush(QColor(240, 210, 170));
                p.drawPolygon(QPolygonF({ QPointF(3, 10.5), QPointF(5.5, 13), QPointF(1.5, 14.5) }));
                p.setBrush(QColor(230, 120, 140));
                p.drawPolygon(QPolygonF(
                    { QPointF(11, 2.5), QPointF(12.2, 1.3), QPointF(14.7, 3.8), QPointF(13.5, 5) }));
            } },
        { 151,
            [](QPainter& p) { // zoom in
                magnifier(p);
                p.setPen(pen(QColor(20, 60, 140), 1.4));
                p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
                p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
            } },
        { 152,
            [](QPainter& p) { // zoom out
                magnifier(p);
                p.setPen(pen(QColor(20, 60, 140), 1.4));
                p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
            } },
        { 153,
            [](QPainter& p) { // pan: four arrows
                p.setPen(pen(QColor(30, 100, 60), 1.4));
                p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
                p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 100, 60));
                p.drawPolygon(QPolygonF({ QPointF(8, 0.5), QPointF(5.5, 3.5), QPointF(10.5, 3.5) }));
                p.drawPolygon(QPolygonF({ QPointF(8, 15.5), QPointF(5.5, 12.5), QPointF(10.5, 12.5) }));
                p.drawPolygon(QPolygonF({ QPointF(0.5, 8), QPointF(3.5, 5.5), QPointF(3.5, 10.5) }));
                p.drawPolygon(QPolygonF({ QPointF(15.5, 8), QPointF(12.5, 5.5), QPointF(12.5, 10.5) }));
            } },
        { 154,
            [](QPainter& p) { // zoom all: the drawing inside its extents
                p.setPen(pen(QColor(40, 40, 40), 0.8));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(1.5, 1.5, 13, 13));
                p.setPen(pen(QColor(200, 40, 40), 1.2));
                p.setBrush(Qt::NoBrush);
                p.drawPath(tunnel(QRectF(4, 4, 8, 8.5)));
                p.setPen(pen(QColor(20, 90, 180), 1.2));
                for (QPointF c :
                    { QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(1.5, 14.5), QPointF(14.5, 14.5) }) {
                    // sx and sy turn each corner's two 3-unit strokes inward. The corner (14.5,
                    // 1.5) gets sx = -1 and sy = 1, so it strokes to (11.5, 1.5) and (14.5, 4.5).
                    const double sx = c.x() < 8 ? 1 : -1, sy = c.y() < 8 ? 1 : -1;
                    p.drawLine(c, c + QPointF(3 * sx, 0));
                    p.drawLine(c, c + QPointF(0, 3 * sy));
                }
            } },
        { 157, [](QPainter& p) { gear(p, QPointF(8, 8), 7, QColor(150, 160, 175)); } },
        { 158,
            [](QPainter& p) { // compute: calculator
                p.setPen(pen(QColor(40, 40, 60), 0.8));
                p.setBrush(QColor(90, 100, 120));
                p.drawRoundedRect(QRectF(2.5, 1, 11, 14), 1.2, 1.2);
                p.setBrush(QColor(190, 230, 190));
                p.drawRect(QRectF(4, 2.5, 8, 3));
                p.setPen(Qt::NoPen);
                // Three rows of three keys at steps of 2.8 across and 2.6 down. Only the
                // bottom-right key is orange; it ends at (11.7, 14.1), inside the body that ends
                // at 15.
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c) {
                        p.setBrush(c == 2 && r == 2 ? QColor(240, 140, 40) : QColor(235, 235, 235));
                        p.drawRect(QRectF(4 + c * 2.8, 7 + r * 2.6, 2.1, 1.9));
                    }
            } },
        { 159,
            [](QPainter& p) { // OK
                p.setPen(pen(QColor(0, 150, 40), 2.8));
                p.drawPolyline(QPolygonF({ QPointF(2, 8.5), QPointF(6, 12.5), QPointF(14, 3.5) }));
            } },
        { 160,
            [](QPainter& p) { // Cancel
                p.setPen(pen(QColor(210, 30, 30), 2.8));
                p.drawLine(QPointF(3, 3), QPointF(13, 13));
                p.drawLine(QPointF(13, 3), QPointF(3, 13));
            } },
    };
    // Icons are rendered at 16 by 16 and saved with their alpha channel, not keyed.
    for (const Icon& icon : list)
        save(render(16, 16, icon.draw), QString("icon_%1.png").arg(icon.id));

    // program icon: a tunnel portal with the survey axis
    auto programIcon = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 95, 80));
        p.drawRoundedRect(QRectF(0.5, 1, 15, 14.5), 2, 2);
        p.setBrush(QColor(30, 30, 40));
        // The dark portal is filled first, then the yellow axis runs up from the bottom edge, and
        // a thinner red outline inset inside the portal is drawn over it.
        p.drawPath(tunnel(QRectF(3, 4, 10, 11.5)));
        p.setPen(pen(QColor(255, 210, 40), 0.9));
        p.drawLine(QPointF(8, 15.5), QPointF(8, 6.5));
        p.setPen(pen(QColor(230, 40, 40), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tunnel(QRectF(4.2, 5.2, 7.6, 10.3)));
    };
    // The program icon uses the same 16-unit grid, scaled by 2 into a 32 by 32 image saved as
    // icon_128.png.
    save(render(32, 32,
             [&](QPainter& p) {
                 p.scale(2, 2);
                 programIcon(p);
             }),
        "icon_128.png");
}

// ---- strips and pictures ----------------------------------------------------

void smallImage()
{
    // the list views' point marker
    save(keyed(render(16, 16,
             [](QPainter& p) {
                 // The marker is keyed, so it ends up opaque with magenta around the triangle
                 // instead of with an alpha channel.
                 p.setPen(pen(QColor(150, 0, 0), 1.0));
                 p.setBrush(QColor(230, 40, 40));
                 p.drawPolygon(QPolygonF({ QPointF(8, 2), QPointF(14, 13), QPointF(2, 13) }));
                 p.setPen(pen(Qt::white, 1.0));
                 p.drawPoint(QPointF(8, 9.5));
             })),
        "bitmap_150.png");
}

void barImages()
{
    // Eight 32 by 32 pictures, in the order they are placed from left to right in the strip.
    const Draw items[8] = {
        [](QPainter& p) { // horizontal alignment: plan of a straight, a curve and chainage ticks
            p.setPen(pen(QColor(20, 90, 180), 2.2));
            QPainterPath path;
            path.moveTo(2, 26);
            path.lineTo(12, 20);
            path.quadTo(22, 14, 24, 4);
            p.drawPath(path);
            p.setPen(pen(QColor(200, 40, 40), 1.2));
            p.drawLine(QPointF(5, 21), QPointF(8, 27));
            p.drawLine(QPointF(13, 15.5), QPointF(16, 21.5));
            p.drawLine(QPointF(19.5, 8), QPointF(26, 11));
            p.setPen(pen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(12, 20), 1.8, 1.8);
            p.drawEllipse(QPointF(24, 4), 1.8, 1.8);
        },
        [](QPainter& p) { // vertical alignment: grade line with a vertical curve
            p.setPen(pen(QColor(170, 170, 170), 0.6));
            // Vertical grid lines at x 4, 10, 16, 22 and 28.
            for (int x = 4; x <= 28; x += 6)
                p.drawLine(QPointF(x, 4), QPointF(x, 28));
            p.setPen(pen(QColor(90, 90, 90), 1.0));
            p.drawLine(QPointF(2, 28), QPointF(30, 28));
            p.setPen(pen(QColor(40, 140, 60), 1.0));
            // The green polyline shows the two tangents meeting at (16, 8); the blue path follows
            // them but rounds the top with a quadratic curve from (9, 16) to (23, 14).
            p.drawPolyline(QPolygonF({ QPointF(2, 24), QPointF(16, 8), QPointF(30, 20) }));
            p.setPen(pen(QColor(20, 90, 180), 2.2));
            QPainterPath path;
            path.moveTo(2, 24);
            path.lineTo(9, 16);
            path.quadTo(16, 8, 23, 14);
            path.lineTo(30, 20);
            p.drawPath(path);
        },
        [](QPainter& p) { // cross-section: the design outline with its axes
            p.setPen(pen(QColor(150, 150, 150), 0.7));
            p.drawLine(QPointF(16, 2), QPointF(16, 30));
            p.drawLine(QPointF(2, 26), QPointF(30, 26));
            p.setPen(pen(QColor(200, 40, 40), 2.2));
            p.setBrush(QColor(255, 235, 225));
            p.drawPath(tunnel(QRectF(5, 4, 22, 24)));
        },
        [](QPainter& p) { // cut/fill: measured outline against the design, cut and fill shaded
            // Three nested outlines. The band between wider and design is shaded orange on the
            // left half, and the band between design and narrower green on the right half.
            const QPainterPath design = tunnel(QRectF(6, 5, 20, 23));
            const QPainterPath wider = tunnel(QRectF(3.5, 2.5, 25, 25.5));
            const QPainterPath narrower = tunnel(QRectF(9, 8, 14, 20));
            p.setPen(Qt::NoPen);
            p.save();
            // Clipping to x below 16 keeps the orange band on the left half, and the next block
            // clips to the right half. Each restore drops its clip before the design outline is
            // drawn across both halves.
            p.setClipRect(QRectF(0, 0, 16, 32));
            p.setBrush(QColor(255, 170, 80));
            p.drawPath(wider.subtracted(design));
            p.restore();
            p.save();
            p.setClipRect(QRectF(16, 0, 16, 32));
            p.setBrush(QColor(110, 200, 110));
            p.drawPath(design.subtracted(narrower));
            p.restore();
            p.setPen(pen(QColor(200, 40, 40), 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(design);
            p.setPen(pen(QColor(20, 90, 180), 1.0));
            p.drawLine(QPointF(16, 28), QPointF(16, 2));
        },
        [](QPainter& p) { // print chart
            // Sheet content is in the printer's 16-unit grid, doubled to fill the 32-pixel cell.
            printer(p, 2, [](QPainter& q) {
                q.setPen(pen(QColor(200, 40, 40), 0.5));
                q.setBrush(Qt::NoBrush);
                q.drawPath(tunnel(QRectF(5.5, 2, 5, 5.5)));
            });
        },
        [](QPainter& p) { // print data sheets
            printer(p, 2, [](QPainter& q) {
                q.setPen(pen(QColor(60, 60, 200), 0.35));
                for (double y = 2.5; y < 8; y += 1.1)
                    q.drawLine(QPointF(5, y), QPointF(11, y));
                q.drawLine(QPointF(8, 2), QPointF(8, 8));
            });
        },
        [](QPainter& p) { // print setting: page with a gear
            p.setPen(pen(QColor(90, 90, 90), 1.0));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 2, 18, 24));
            p.setPen(pen(QColor(150, 150, 150), 0.8));
            // Six text lines at y 7, 10, up to 22; the gear of radius 8 is drawn last so it
            // overlaps the page's lower-right corner.
            for (int y = 7; y < 24; y += 3)
                p.drawLine(QPointF(7, y), QPointF(19, y));
            gear(p, QPointF(22, 22), 8, QColor(150, 160, 175));
        },
        [](QPainter& p) { // data exchange: total station with arrows
            theodolite(p, 1.6);
            p.setPen(pen(QColor(0, 140, 40), 1.8));
            p.drawLine(QPointF(22, 6), QPointF(30, 6));
            p.drawLine(QPointF(27, 3), QPointF(30, 6));
            p.drawLine(QPointF(27, 9), QPointF(30, 6));
            p.setPen(pen(QColor(20, 90, 180), 1.8));
            p.drawLine(QPointF(30, 13), QPointF(22, 13));
            p.drawLine(QPointF(25, 10), QPointF(22, 13));
            p.drawLine(QPointF(25, 16), QPointF(22, 13));
        },
    };
    // Eight 32-pixel cells make the 256-pixel width. Each picture is rendered on its own and
    // placed at x = i * 32, and the whole strip is keyed once when saved.
    QImage strip(256, 32, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int i = 0; i < 8; ++i)
        p.drawImage(i * 32, 0, render(32, 32, items[i]));
    p.end();
    save(keyed(strip), "bitmap_131.png");
}

void toolbarImages()
{
    // Five buttons of 24 by 23; the first reuses the instrument drawing at scale 1.4.
    const Draw buttons[5] = {
        [](QPainter& p) { theodolite(p, 1.4); },
        [](QPainter& p) { // workbook
            p.setPen(pen(QColor(20, 110, 50), 1.0));
            p.setBrush(QColor(235, 250, 235));
            p.drawRect(QRectF(3, 2, 18, 19));
            p.setPen(pen(QColor(20, 110, 50), 0.6));
            // Rows at y 6, 9, 12, 15 and 18 and column lines at x 9 and 15; the green header band
            // is drawn last over the top 4 units.
            for (double y = 6; y < 21; y += 3)
                p.drawLine(QPointF(3, y), QPointF(21, y));
            for (double x = 9; x < 21; x += 6)
                p.drawLine(QPointF(x, 2), QPointF(x, 21));
            p.setBrush(QColor(20, 130, 60));
            p.drawRect(QRectF(3, 2, 18, 4));
        },
        [](QPainter& p) { // picture
            p.setPen(pen(QColor(70, 70, 70), 1.0));
            p.setBrush(QColor(200, 230, 255));
            p.drawRect(QRectF(2, 3, 20, 17));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 160, 60));
            p.drawPolygon(QPolygonF({ QPointF(2.5, 19.5), QPointF(9, 10), QPointF(14, 16), QPointF(17, 12),
                QPointF(21.5, 19.5) }));
            p.setBrush(QColor(255, 200, 0));
            p.drawEllipse(QPointF(17, 7.5), 2.2, 2.2);
        },
        [](QPainter& p) { // drawing: outline on a sheet with a dimension line
            p.setPen(pen(QColor(70, 70, 70), 1.0));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2, 2, 20, 19));
            p.setPen(pen(QColor(200, 40, 40), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tunnel(QRectF(6, 5, 12, 13)));
            p.setPen(pen(QColor(20, 90, 180), 0.8));
            p.drawLine(QPointF(5, 19.5), QPointF(19, 19.5));
        },
        [](QPainter& p) { // about
            p.setPen(pen(QColor(20, 60, 140), 1.0));
            p.setBrush(QColor(60, 120, 210));
            p.drawEllipse(QPointF(12, 11.5), 9.5, 9.5);
            p.setPen(pen(Qt::white, 2.4));
            p.drawLine(QPointF(12, 10.5), QPointF(12, 17));
            p.drawPoint(QPointF(12, 6.5));
        },
    };
    // Five cells 24 pixels wide make the 120-pixel width, and its height of 23 matches each
    // rendered button.
    QImage strip(120, 23, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int i = 0; i < 5; ++i)
        p.drawImage(i * 24, 0, render(24, 23, buttons[i]));
    p.end();
    save(keyed(strip), "bitmap_161.png");
}

// A large tunnel section drawing with survey points, used by both pictures.
void sectionDrawing(QPainter& p, QRectF r, const QColor& design, const QColor& measured, double w)
{
    // Draws the design outline, then a measured line that follows its arch with small radial
    // deviations, then dots on every fourth measured point. w scales the line widths and dot
    // sizes, so the same drawing serves the 600-pixel and 2000-pixel pictures.
    p.setPen(pen(design, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tunnel(r));
    QPolygonF line;
    const double rad = r.width() / 2;
    const QPointF c(r.center().x(), r.top() + rad);
    // Samples 41 points from angle 0 to pi. x = centre - cos(a)·rr runs from the left springing at
    // i = 0 over the crown at i = 20 to the right springing at i = 40, and subtracting sin keeps
    // every point above the arc centre.
    for (int i = 0; i <= 40; ++i) {
        const double a = M_PI * i / 40;
        // The radius stays within 3% of the design radius; for the start picture's width of 520,
        // radius 260, it stays between 252.2 and 267.8.
        const double rr = rad * (1.0 + 0.03 * std::sin(i * 1.3));
        line << QPointF(c.x() - std::cos(a) * rr, c.y() - std::sin(a) * rr);
    }
    p.setPen(pen(measured, w * 0.7));
    p.drawPolyline(line);
    p.setBrush(measured);
    // Indices 0, 4, up to 40 give 11 dots, the first and last on the springings.
    for (int i = 0; i < line.size(); i += 4)
        p.drawEllipse(line[i], w * 1.2, w * 1.2);
}

void splash()
{
    // An opaque image with no keying; the gradient fills every pixel before anything else is
    // drawn.
    QImage img(600, 350, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 350);
    bg.setColorAt(0, QColor(18, 40, 72));
    bg.setColorAt(1, QColor(40, 84, 130));
    p.fillRect(img.rect(), bg);
    // rock face and the portal
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(86, 74, 62));
    p.drawPolygon(QPolygonF({ QPointF(320, 350), QPointF(360, 120), QPointF(430, 60), QPointF(520, 40),
        QPointF(600, 70), QPointF(600, 350) }));
    // Centred low in the portal at (470, 280): bright at the middle, dark brown by a quarter of
    // the 120-pixel radius and near black at its edge.
    QRadialGradient hole(QPointF(470, 280), 120);
    hole.setColorAt(0, QColor(250, 220, 140));
    hole.setColorAt(0.25, QColor(60, 50, 40));
    hole.setColorAt(1, QColor(10, 10, 14));
    p.setBrush(hole);
    p.drawPath(tunnel(QRectF(390, 150, 160, 200)));
    p.setPen(pen(QColor(200, 190, 170), 6));
    p.setBrush(Qt::NoBrush);
    // The rim outline is 4 pixels larger on each side than the portal and drawn with a 6-pixel
    // pen, so it overlaps the portal's edge.
    p.drawPath(tunnel(QRectF(386, 146, 168, 204)));
    // The section sits 15 pixels in from each side of the portal, from x 405 to 535 inside 390 to
    // 550.
    sectionDrawing(p, QRectF(405, 165, 130, 185), QColor(255, 90, 70), QColor(120, 220, 255), 1.6);
    // texts
    p.setPen(Qt::white);
    // Texts are placed by their baseline points near x 40 to 44, on the plain left side away from
    // the rock face that starts at x 320.
    QFont title("DejaVu Sans", 40, QFont::Bold);
    p.setFont(title);
    p.drawText(QPointF(40, 120), "Galvora");
    QFont sub("DejaVu Sans", 16);
    p.setFont(sub);
    p.setPen(QColor(190, 215, 240));
    p.drawText(QPointF(44, 160), "Corvanta Office");
    QFont small("DejaVu Sans", 10);
    p.setFont(small);
    p.drawText(QPointF(44, 200), "Tunnel survey office suite");
    p.drawText(QPointF(44, 222), "Alignments - Cross sections - Cut/Fill");
    p.setPen(QColor(140, 170, 200));
    p.drawText(QPointF(44, 320), "Starting...");
    p.end();
    save(img, "bitmap_155.png");
}

void startPicture()
{
    // A 2000 by 1000 opaque picture. The diagonal gradient and the 50-pixel grid, 40 vertical and
    // 20 horizontal lines, cover it before the drawings.
    QImage img(2000, 1000, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 2000, 1000);
    bg.setColorAt(0, QColor(236, 241, 247));
    bg.setColorAt(1, QColor(205, 216, 230));
    p.fillRect(img.rect(), bg);
    // faint survey grid
    p.setPen(pen(QColor(212, 222, 236), 3));
    for (int x = 0; x < 2000; x += 50)
        p.drawLine(x, 0, x, 1000);
    for (int y = 0; y < 1000; y += 50)
        p.drawLine(0, y, 2000, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 240));
    // The view shows the picture from its left edge: keep the drawing there.
    p.drawPath(tunnel(QRectF(130, 220, 520, 600)));
    // The section's centre line is x 390, that is 130 + 520 / 2, and its invert is y 820, so the
    // two axis lines below cross there.
    sectionDrawing(p, QRectF(130, 220, 520, 600), QColor(210, 120, 110), QColor(110, 150, 200), 8);
    // the axes of the section
    p.setPen(pen(QColor(170, 180, 195), 2));
    p.drawLine(QPointF(390, 170), QPointF(390, 860));
    p.drawLine(QPointF(80, 820), QPointF(700, 820));
    // an alignment in plan to the right
    p.setPen(pen(QColor(150, 170, 200), 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath road;
    // The plan alignment is a straight from (800, 800) to (1000, 650), then a quadratic curve up
    // to (1250, 250), to the right of the section.
    road.moveTo(800, 800);
    road.lineTo(1000, 650);
    road.quadTo(1200, 500, 1250, 250);
    p.drawPath(road);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 140, 170));
    p.setFont(QFont("DejaVu Sans", 44, QFont::Bold));
    p.setPen(QColor(140, 155, 180));
    p.drawText(QPointF(760, 900), "Galvora");
    p.end();
    save(img, "bitmap_135.png");
}

} // namespace

int main(int argc, char** argv)
{
    // The QGuiApplication must exist before any QFont is made or any text is painted; the
    // offscreen platform named at the top lets it run without a display.
    QGuiApplication app(argc, argv);
    // The first argument is the output folder; without it the PNGs go to the current directory.
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    // The steps share only g_out and each writes its own files, so their order only sets the order
    // of any error messages.
    icons();
    smallImage();
    barImages();
    toolbarImages();
    splash();
    startPicture();
    return 0;
}
