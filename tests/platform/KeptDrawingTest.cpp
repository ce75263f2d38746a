// The device context's kept drawing on its own: it writes into the pixels
// only where that gives QPainter's own pixels, says so, and leaves anything
// else to the painter untouched; turned texts keep one face at every turn.
#include "platform/KeptDrawing.h"
#include "ImageDiff.h"
#include "platform/DeviceContext.h"
#include "platform/DirectPixels.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::DifferingPixels;

// Every image starts as the same flat light grey, so any pixel written shows up in a diff, and two
// images built here match before drawing.
QImage Grey(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(120, 80, format);
    image.fill(QColor(233, 233, 233));
    return image;
}

// A label for SCOPED_TRACE and one change made to a fresh painter before the kept drawing is asked
// to write through it.
struct PainterChange {
    const char* what;
    std::function<void(QPainter&)> apply;
};

// Painters that must not be written around: each is refused with the image
// left as it was.
const PainterChange kRefusing[] = {
    { "turned", [](QPainter& p) { p.rotate(10); } },
    { "moved", [](QPainter& p) { p.translate(1, 0); } },
    { "clipped", [](QPainter& p) { p.setClipRect(0, 0, 60, 40); } },
    { "half opaque", [](QPainter& p) { p.setOpacity(0.5); } },
    { "another composition", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); } },
};

} // namespace

// Each change gets its own image and painter, and both the text and the line must return false.
// The image must also still equal the copy taken before the painter opened, so a refusal has to
// come before any pixel is touched.
TEST(KeptDrawing, RefusesPaintersItCannotWriteAround)
{
    plat::KeptDrawing kept;
    for (const PainterChange& s : kRefusing) {
        SCOPED_TRACE(s.what);
        QImage image = Grey();
        const QImage before = image.copy();
        QPainter painter(&image);
        // Text antialiasing is on so that the painter change alone causes the refusal; the next
        // test shows that a missing hint is refused by itself.
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        s.apply(painter);
        const plat::TextFont& tf = kept.FontFor(plat::Font::DefaultGui(), 11, &image);
        // The escapement is in tenths of a degree, as the turn in the pixel test below shows
        // (rotate by -escapement / 10), so 450 is a 45° label.
        EXPECT_FALSE(
            kept.TextIntoPixels(painter, plat::DirectTarget(painter), tf, { 10, 10 }, 450, "0.125", Qt::red));
        EXPECT_FALSE(
            kept.LineIntoPixels(plat::DirectTarget(painter), { 5, 5 }, { 100, 60 }, false, Qt::blue));
        // The painter is ended before the comparison so that anything it still held is in the
        // image; only then does an equal image prove nothing was written.
        painter.end();
        EXPECT_EQ(DifferingPixels(image, before), 0);
    }
}

// Each case leaves the painter plain and changes only the text, the colour or the antialiasing
// hint; each must be refused with the image unchanged.
TEST(KeptDrawing, RefusesTextsAndColoursItCannotBlend)
{
    plat::KeptDrawing kept;
    struct Case {
        const char* what;
        std::string text;
        QColor colour;
        bool antialiased;
    };
    const Case cases[] = {
        { "tab", "a\tb", Qt::red, true },
        { "line break", "a\nb", Qt::red, true },
        { "see-through colour", "P1", QColor(255, 0, 0, 128), true },
        { "no text antialiasing", "P1", Qt::red, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = Grey();
        const QImage before = image.copy();
        QPainter painter(&image);
        // The hint follows the case and is off only in the last one, so the first three are
        // refused because of their text or colour.
        painter.setRenderHint(QPainter::TextAntialiasing, c.antialiased);
        const plat::TextFont& tf = kept.FontFor(plat::Font::DefaultGui(), 11, &image);
        EXPECT_FALSE(
            kept.TextIntoPixels(painter, plat::DirectTarget(painter), tf, { 10, 10 }, 0, c.text, c.colour));
        painter.end();
        EXPECT_EQ(DifferingPixels(image, before), 0);
    }
}

TEST(KeptDrawing, TextsWrittenIntoThePixelsAreDrawTextsPixels)
{
    // Drawn by QPainter alone: corner at the point, turned about it, the
    // baseline one ascent below.
    plat::KeptDrawing kept;
    for (int escapement : { 0, 300, 1800, 2950 })
        for (QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
            SCOPED_TRACE(escapement);
            QImage expected = Grey(format);
            QImage drawn = Grey(format);
            {
                QPainter painter(&drawn);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                plat::Font font = plat::Font::DefaultGui();
                font.escapement = escapement;
                // The font is taken for the image that is drawn into, at pixel size 11. The
                // QPainter side below names "DejaVu Sans" at 11 pixels, so the pixels match only
                // if this font comes out as that face and size.
                const plat::TextFont& tf = kept.FontFor(font, 11, &drawn);
                // Twice over the same place: the second blends over the first.
                for (int k = 0; k < 2; ++k)
                    ASSERT_TRUE(kept.TextIntoPixels(painter, plat::DirectTarget(painter), tf, { 50, 40 },
                        escapement, "-12.345", Qt::blue));
            }
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(11);
                painter.setFont(font);
                painter.setPen(Qt::blue);
                // The ascent is measured on the expected image itself, so the baseline sits at the
                // same depth as on the drawn image.
                const double ascent = QFontMetricsF(font, &expected).ascent();
                painter.translate(50, 40);
                // The turn is negated because a positive QPainter rotation turns clockwise on a
                // y-down image. For example, escapement 300 becomes rotate(-30), a 30° turn the
                // other way.
                painter.rotate(-escapement / 10.0);
                for (int k = 0; k < 2; ++k)
                    painter.drawText(QPointF(0, ascent), QStringLiteral("-12.345"));
            }
            EXPECT_EQ(DifferingPixels(drawn, expected), 0);
        }
}

// Each case counts the pixels that have exactly the line colour on a grey image. For example,
// (2,3) to (12,3) colours x = 2..11, which is 10 pixels, and (1,1) to (9,9) colours 8 pixels, or 9
// when the end lies on a cut. From (-30,5) to (5,5) only x = 0..4 land on the image, giving 5.
TEST(KeptDrawing, LinesWrittenIntoThePixelsLeaveOutTheirEnd)
{
    struct Case {
        QPoint a, b;
        bool endCut;
        int pixels; // drawn
    };
    const Case cases[] = {
        { { 2, 3 }, { 12, 3 }, false, 10 }, { { 12, 3 }, { 2, 3 }, false, 10 },
        { { 4, 2 }, { 4, 9 }, false, 7 }, { { 1, 1 }, { 9, 9 }, false, 8 },
        { { 1, 1 }, { 9, 9 }, true, 9 }, // the end lies on a cut: drawn
        { { -30, 5 }, { 5, 5 }, false, 5 }, // off the image: left out
    };
    plat::KeptDrawing kept;
    for (const Case& c : cases) {
        QImage image = Grey();
        QPainter painter(&image);
        // A plain RGB32 painter is accepted even when part of the line lies off the image; the
        // off-image part is just not written.
        ASSERT_TRUE(kept.LineIntoPixels(plat::DirectTarget(painter), c.a, c.b, c.endCut, QColor(10, 20, 30)));
        painter.end();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) == qRgb(10, 20, 30);
        EXPECT_EQ(drawn, c.pixels) << c.a.x() << "," << c.a.y() << " to " << c.b.x() << "," << c.b.y();
        // The end pixel has the line colour exactly when endCut is set.
        EXPECT_EQ(image.pixel(c.b) == qRgb(10, 20, 30), c.endCut);
        // The start is checked only when it lies on the image; the (-30,5) case starts outside.
        if (image.rect().contains(c.a)) {
            EXPECT_EQ(image.pixel(c.a), qRgb(10, 20, 30));
        }
    }
}

// A circle is stamped only with a one-pixel pen, no antialiasing and a box under 32 pixels: 31 is
// stamped and 32 is not. A stamped circle must equal QPainter's own drawEllipse with a cosmetic
// red pen and a white brush. A refused one must leave the grey image untouched.
TEST(KeptDrawing, OnlySmallOnePixelCirclesAreStamped)
{
    plat::KeptDrawing kept;
    const plat::Pen thin(plat::PenStyle::Solid, 1, Qt::red);
    const plat::Brush white = plat::Brush::Solid(Qt::white);
    struct Case {
        const char* what;
        QRect shape;
        int penWidth;
        bool antialiased;
        bool stamped;
    };
    const Case cases[] = {
        { "radius 5", QRect(10, 10, 10, 10), 1, false, true },
        { "31 pixels", QRect(10, 10, 31, 31), 1, false, true },
        { "32 pixels", QRect(10, 10, 32, 32), 1, false, false },
        { "wide pen", QRect(10, 10, 10, 10), 3, false, false },
        { "antialiased", QRect(10, 10, 10, 10), 1, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = Grey();
        QImage expected = Grey();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
        // The plat pen `thin` always has width 1, so the "wide pen" refusal follows the separate
        // penWidth argument. The Qt pen and brush passed alongside are the ones the stamped pixels
        // are compared against.
        EXPECT_EQ(kept.SmallEllipse(painter, plat::DirectTarget(painter), c.shape, thin, c.penWidth, white,
                      QPen(Qt::red, 0), QBrush(Qt::white)),
            c.stamped);
        painter.end();
        // When the call refuses, `expected` stays plain grey, so any pixel written by a refused
        // call fails the comparison.
        if (c.stamped) {
            QPainter p(&expected);
            p.setPen(QPen(Qt::red, 0));
            p.setBrush(Qt::white);
            p.drawEllipse(c.shape);
        }
        EXPECT_EQ(DifferingPixels(image, expected), 0);
    }
}

// For each face name, the family chosen at escapement 0 must also be chosen at every turn. The
// turns run 1°, 8°, and so on up to 358°, 52 in all, and the font must keep its 11-pixel size each
// time.
TEST(KeptDrawing, TurnedTextsKeepOneFaceAtEveryTurn)
{
    plat::KeptDrawing kept;
    QImage image = Grey();
    // The last name may have to be met by a substitute family; the test only requires that the
    // same family is kept across turns.
    for (const char* face : { "DejaVu Sans", "Arial", "Galvora Missing Face" }) {
        SCOPED_TRACE(face);
        plat::Font font = plat::Font::DefaultGui();
        font.face = face;
        const QString unturned = kept.FontFor(font, 11, &image).family;
        for (int degrees = 1; degrees < 360; degrees += 7) {
            font.escapement = degrees * 10;
            const plat::TextFont& tf = kept.FontFor(font, 11, &image);
            EXPECT_EQ(tf.family, unturned) << degrees;
            EXPECT_EQ(QFontInfo(tf.font).pixelSize(), 11);
        }
    }
}
