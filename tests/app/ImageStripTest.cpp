/*
 * Checks the cutting of a horizontal strip into equal pictures with the key colour made
 * see-through, and the reading of an image's first stored pixel. Strip gives picture i the colour
 * (10·i, 200, 30), so a cut at the wrong column shows up as a wrong colour.
 */
#include "platform/ImageStrip.h"

#include <gtest/gtest.h>

namespace {

// A strip of `count` pictures `width` wide, each filled with its own colour,
// with a magenta key pixel in the top-left corner of every picture.
QImage Strip(int count, int width, int height, int extra = 0)
{
    // The extra columns after the last whole picture make a partial one, filled with (1, 2, 3), a
    // colour no whole picture uses.
    QImage strip(count * width + extra, height, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                strip.setPixel(i * width + x, y, qRgb(10 * i, 200, 30));
    for (int i = 0; i < count; ++i)
        strip.setPixel(i * width, 0, qRgb(255, 0, 255));
    // Fills only the extra columns; none are filled when extra is 0.
    for (int x = count * width; x < strip.width(); ++x)
        for (int y = 0; y < height; ++y)
            strip.setPixel(x, y, qRgb(1, 2, 3));
    return strip;
}

TEST(ImageStrip, CutsEqualPicturesAndClearsOnlyTheKeyColour)
{
    // Five 24×23 pictures cut at width 24; in each, the former magenta pixel 0,0 must have alpha
    // 0, while pixels 1,0 and 23,22 keep the picture's colour, e.g. (30, 200, 30) for picture 3.
    const auto pictures = plat::SplitImageStrip(Strip(5, 24, 23), 24, QColor(255, 0, 255));
    ASSERT_EQ(pictures.size(), 5u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage image = pictures[i].toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), QSize(24, 23));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << i;
        EXPECT_EQ(image.pixel(1, 0), qRgb(10 * int(i), 200, 30)) << i;
        EXPECT_EQ(image.pixel(23, 22), qRgb(10 * int(i), 200, 30)) << i;
    }
}

TEST(ImageStrip, OddSizesGiveWholePicturesOnly)
{
    struct Case {
        QImage strip;
        int width;
        std::size_t count;
    };
    // 8·32+20 = 276 columns give 8 pictures, with the 20 extra columns dropped. A width of 33 over
    // 32 columns, a width of zero or below, and a null image each give none.
    const Case cases[] = {
        { Strip(8, 32, 32, 20), 32, 8 }, // a partial last picture is dropped
        { Strip(1, 32, 32), 33, 0 }, // narrower than one picture
        { Strip(2, 16, 16), 0, 0 }, // no width
        { Strip(2, 16, 16), -16, 0 }, { QImage(), 16, 0 }, // no strip
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::SplitImageStrip(c.strip, c.width, Qt::magenta).size(), c.count) << c.width;
}

TEST(ImageStrip, FirstStoredPixelIsTheBottomLeftOne)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    // In a QImage, row 1 of a two-row image is the bottom row, so the magenta pixel is the
    // bottom-left one that FirstStoredPixel must return.
    image.setPixel(0, 1, qRgb(255, 0, 255));
    EXPECT_EQ(plat::FirstStoredPixel(image), QColor(255, 0, 255));
    // A null image gives an invalid colour rather than black.
    EXPECT_FALSE(plat::FirstStoredPixel(QImage()).isValid());
}

} // namespace
