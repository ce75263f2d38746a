// What the device context keeps between repaints (texts laid out, small
// circles as stamps) must draw the pixels QPainter itself draws: text as
// drawText gives it at the same corner and turn, circles as drawEllipse,
// for the first drawing and for every later one.
#include "ImageDiff.h"
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Label {
    int x, y;
    std::string text;
    int escapement; // tenths of a degree
};

// The labels as QPainter draws them itself: the corner at (x, y), turned
// counter-clockwise, the baseline one ascent below the corner.
QImage DrawnByQPainter(const std::vector<Label>& labels, const plat::Font& f, QColor colour)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QString::fromStdString(f.face));
    font.setPixelSize(f.height);
    font.setWeight(f.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    font.setStyleStrategy(QFont::PreferMatch);
    const double ascent = QFontMetricsF(font, &image).ascent();
    painter.setFont(font);
    painter.setPen(colour);
    for (const Label& l : labels) {
        painter.save();
        painter.translate(l.x, l.y);
        if (l.escapement != 0)
            painter.rotate(-l.escapement / 10.0);
        painter.drawText(QPointF(0, ascent), QString::fromLocal8Bit(l.text));
        painter.restore();
    }
    return image;
}

QImage DrawnByDeviceContext(const std::vector<Label>& labels, const plat::Font& f, QColor colour)
{
    plat::MemorySurface surface(400, 300);
    plat::DeviceContext& dc = surface.dc();
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    dc.SetTextColor(colour);
    plat::Font font = f;
    for (const Label& l : labels) {
        font.escapement = l.escapement;
        dc.SelectFont(font);
        dc.TextOut(l.x, l.y, l.text);
    }
    return surface.image().convertToFormat(QImage::Format_RGB32);
}

using testing_support::DifferingPixels;

} // namespace

TEST(DeviceContextKept, LaidOutTextsDrawTheSamePixelsAsDrawText)
{
    // Texts repeated at other places and turns, overlapping, in the order a
    // chart draws its names and deviation labels.
    std::vector<Label> labels;
    const char* texts[] = { "P1", "0.123", "-0.087", "K12+5.50", "12005.500", "W", "P1" };
    const int turns[] = { 0, 3450, 900, 1800, 2700, 3590, 10, 450, 1230 };
    int k = 0;
    for (int round = 0; round < 3; ++round)
        for (const char* text : texts)
            for (int turn : turns) {
                labels.push_back({ 30 + (k * 37) % 340, 30 + (k * 53) % 240, text, turn });
                ++k;
            }

    plat::Font bold = plat::Font::DefaultGui();
    bold.weight = 700;
    plat::Font large = plat::Font::DefaultGui();
    large.height = 19;
    // A face this machine lacks: the stand-in face must be the same at every turn.
    plat::Font missing = plat::Font::DefaultGui();
    missing.face = "Galvora Missing Face";
    const plat::Font fonts[] = { plat::Font::DefaultGui(), bold, large, missing };
    for (const plat::Font& font : fonts) {
        const QImage expected = DrawnByQPainter(labels, font, QColor(255, 0, 0));
        // Twice: laid out while drawing, then drawn from what was kept.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage drawn = DrawnByDeviceContext(labels, font, QColor(255, 0, 0));
            EXPECT_EQ(DifferingPixels(drawn, expected), 0)
                << "font height " << font.height << " weight " << font.weight << " pass " << pass;
        }
    }
}

TEST(DeviceContextKept, StampedCirclesDrawTheSamePixelsAsDrawEllipse)
{
    struct Case {
        const char* what;
        plat::Pen pen;
        plat::Brush brush;
    };
    const Case cases[] = {
        { "default pen, white brush", plat::Pen(), plat::Brush::Solid(Qt::white) },
        { "red pen of width 1, blue brush", plat::Pen(plat::PenStyle::Solid, 1, QColor(255, 0, 0)),
            plat::Brush::Solid(QColor(0, 0, 255)) },
        { "wide pen, hollow", plat::Pen(plat::PenStyle::Solid, 3, QColor(0, 128, 0)), plat::Brush::Hollow() },
        { "dotted pen", plat::Pen(plat::PenStyle::Dot, 0, QColor(0, 0, 0)), plat::Brush::Solid(Qt::yellow) },
        { "no pen", plat::Pen(plat::PenStyle::Null, 0, Qt::black), plat::Brush::Solid(QColor(200, 10, 10)) },
    };
    for (const Case& c : cases) {
        QImage expected(420, 300, QImage::Format_RGB32);
        expected.fill(QColor(240, 240, 240));
        plat::MemorySurface surface(420, 300);
        plat::DeviceContext& dc = surface.dc();
        dc.FillSolidRect(0, 0, 420, 300, QColor(240, 240, 240));
        dc.SelectPen(c.pen);
        dc.SelectBrush(c.brush);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, false);
            if (c.pen.style == plat::PenStyle::Null) {
                painter.setPen(Qt::NoPen);
            } else {
                QPen pen(c.pen.colour);
                if (c.pen.width <= 1) {
                    pen.setWidth(0);
                    pen.setCapStyle(Qt::FlatCap);
                } else {
                    pen.setWidth(c.pen.width);
                    pen.setCapStyle(Qt::RoundCap);
                    pen.setJoinStyle(Qt::RoundJoin);
                }
                if (c.pen.style == plat::PenStyle::Dot)
                    pen.setDashPattern({ 3, 3 });
                painter.setPen(pen);
            }
            if (c.brush.null)
                painter.setBrush(Qt::NoBrush);
            else
                painter.setBrush(c.brush.colour);
            // Sizes up to past the largest stamp, each at several places,
            // overlapping their neighbours; twice over.
            for (int round = 0; round < 2; ++round)
                for (int size = 1; size <= 36; ++size)
                    for (int k = 0; k < 3; ++k) {
                        const int left = 5 + (size * 11 + k * 3 + round) % 380, top = 5 + k * 90 + size % 7;
                        painter.drawEllipse(QRect(left, top, size - 1, size - 1));
                        dc.Ellipse(left, top, left + size, top + size);
                    }
        }
        EXPECT_EQ(DifferingPixels(surface.image().convertToFormat(QImage::Format_RGB32), expected), 0)
            << c.what;
    }
}
