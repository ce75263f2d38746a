// A device context on a plain 32-bit image writes labels, one-pixel lines
// and small circles straight into the pixels. The same drawing through the
// painter (here forced by a clip that covers the whole image) must give the
// same pixels, over any background, for any text, turn, colour and place.
#include "platform/DirectPixels.h"
#include "ImageDiff.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>

namespace {

constexpr int kWidth = 360, kHeight = 260;

QImage NoisyImage(QImage::Format format, unsigned seed)
{
    QImage image(kWidth, kHeight, format);
    std::mt19937 rng(seed);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, rng() | 0xff000000u);
    return image;
}

// `draw` on a device context over a fresh noisy image; `throughPainter`
// clips to the whole image, which keeps every call on the painter's path.
QImage Drawn(QImage::Format format, bool throughPainter,
    const std::function<void(plat::DeviceContext&)>& draw, bool* direct = nullptr)
{
    QImage image = NoisyImage(format, 5);
    {
        QPainter painter(&image);
        plat::DeviceContext dc(painter, 96, 96);
        if (throughPainter)
            dc.IntersectClipRect(plat::DeviceContext::Box(-10, -10, kWidth + 10, kHeight + 10));
        if (direct)
            *direct = plat::DirectTarget(painter) != nullptr;
        draw(dc);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

using testing_support::DifferingPixels;

// Labels as a chart draws them, names and deviations at every turn, some
// running off the image (or all of them about its edges); with lines and
// marked points between them.
void RandomChart(plat::DeviceContext& dc, unsigned seed, bool atEdges)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> anyX(-40, kWidth + 40), anyY(-40, kHeight + 40), turn(0, 3599);
    std::uniform_int_distribution<int> band(-30, 30);
    // At the edges: every place within 30 pixels of one of the four edges.
    const auto x
        = [&](std::mt19937& r) { return atEdges ? (r() % 2 ? band(r) : kWidth + band(r)) : anyX(r); };
    const auto y
        = [&](std::mt19937& r) { return atEdges ? (r() % 2 ? band(r) : kHeight + band(r)) : anyY(r); };
    const QColor colours[] = { QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(12, 34, 56),
        QColor(255, 255, 255), QColor(0, 0, 0) };
    plat::Font bold = plat::Font::DefaultGui();
    bold.weight = 700;
    plat::Font large = plat::Font::DefaultGui();
    large.height = 17;
    const plat::Font fonts[] = { plat::Font::DefaultGui(), bold, large };
    dc.SetBkMode(plat::BackgroundMode::Transparent);
    for (int i = 0; i < 600; ++i) {
        const QColor colour = colours[rng() % std::size(colours)];
        switch (rng() % 4) {
        case 0: {
            dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 0, colour));
            dc.MoveTo(x(rng), y(rng));
            dc.LineTo(x(rng), y(rng));
            break;
        }
        case 1: {
            dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, colour));
            dc.SelectBrush(plat::Brush::Solid(colours[rng() % std::size(colours)]));
            const int cx = x(rng), cy = y(rng);
            dc.Ellipse(cx - 2, cy - 2, cx + 2, cy + 2);
            break;
        }
        default: {
            plat::Font font = fonts[rng() % std::size(fonts)];
            // Names unturned, deviations at any turn, whole degrees as a chart turns them.
            font.escapement = rng() % 3 == 0 ? 0 : (turn(rng) / 10) * 10;
            if (rng() % 5 == 0)
                font.escapement = turn(rng);
            char text[32];
            if (rng() % 2)
                std::snprintf(text, sizeof text, "%.3f", (static_cast<int>(rng() % 4001) - 2000) / 1000.0);
            else
                std::snprintf(text, sizeof text, "P%u", static_cast<unsigned>(rng() % 10000));
            dc.SelectFont(font);
            dc.SetTextColor(colour);
            dc.TextOut(x(rng), y(rng), text);
            break;
        }
        }
    }
}

} // namespace

TEST(DirectPixels, ChartDrawingMatchesThePainterPixelForPixel)
{
    for (QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied })
        for (unsigned seed : { 1u, 2u, 3u, 4u, 5u, 6u }) {
            const bool atEdges = seed > 3;
            const auto draw = [seed, atEdges](plat::DeviceContext& dc) { RandomChart(dc, seed, atEdges); };
            bool direct = false;
            // Twice: first with the coverages taken while drawing, then from
            // those kept.
            for (int pass = 0; pass < 2; ++pass) {
                const QImage expected = Drawn(format, true, draw);
                const QImage drawn = Drawn(format, false, draw, &direct);
                ASSERT_TRUE(direct);
                EXPECT_EQ(DifferingPixels(drawn, expected), 0)
                    << "format " << format << " seed " << seed << " pass " << pass;
            }
        }
}

TEST(DirectPixels, OnlyPlainImagesAreWrittenDirectly)
{
    QImage rgb(10, 10, QImage::Format_RGB32), other(10, 10, QImage::Format_RGB888);
    {
        QPainter painter(&rgb);
        EXPECT_NE(plat::DirectTarget(painter), nullptr);
        painter.translate(1, 0);
        EXPECT_EQ(plat::DirectTarget(painter), nullptr);
        painter.resetTransform();
        painter.setOpacity(0.5);
        EXPECT_EQ(plat::DirectTarget(painter), nullptr);
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        EXPECT_EQ(plat::DirectTarget(painter), nullptr);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(0, 0, 5, 5);
        EXPECT_EQ(plat::DirectTarget(painter), nullptr);
    }
    QPainter painter(&other);
    EXPECT_EQ(plat::DirectTarget(painter), nullptr);
}
