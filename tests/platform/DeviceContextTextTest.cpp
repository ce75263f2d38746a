// Text drawn through the device context is kept laid out between repaints;
// the pixels must be those QPainter::drawText gives at the same corner and
// turn, for the first drawing of a text and for every later one.
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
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

int DifferingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(DeviceContextText, KeptLayoutsDrawTheSamePixelsAsDrawText)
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
    const plat::Font fonts[] = { plat::Font::DefaultGui(), bold, large };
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
