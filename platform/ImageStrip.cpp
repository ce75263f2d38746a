/*
 * Cuts a strip into equal-width pixmaps with one key colour cleared to transparent. It also reads
 * the bottom-left pixel, which is the first pixel a bottom-up bitmap stores.
 */
#include "ImageStrip.h"

namespace plat {

std::vector<QPixmap> SplitImageStrip(const QImage& strip, int width, QColor key)
{
    std::vector<QPixmap> pictures;
    if (width <= 0 || strip.isNull())
        return pictures;
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    // Both sides are forced opaque, so only RGB is compared: a key of 255,0,255 matches that
    // colour at any alpha.
    const QRgb keyRgb = key.rgb() | 0xff000000u;
    for (int left = 0; left + width <= argb.width(); left += width) {
        QImage piece = argb.copy(left, 0, width, argb.height());
        for (int y = 0; y < piece.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
            for (int x = 0; x < piece.width(); ++x)
                if ((line[x] | 0xff000000u) == keyRgb)
                    line[x] = qRgba(0, 0, 0, 0);
        }
        pictures.push_back(QPixmap::fromImage(piece));
    }
    return pictures;
}

QColor FirstStoredPixel(const QImage& image)
{
    if (image.isNull())
        return QColor();
    return QColor::fromRgb(image.pixel(0, image.height() - 1));
}

} // namespace plat
