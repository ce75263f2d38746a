/*
 * Holds equal-sized images cut left to right from strip bitmaps. Add appends each full-width slice
 * with one colour cleared; Icon and Image fetch a slice by index and give null results when the
 * index is out of range.
 */
#include "platform/ImageList.h"

#include <QPixmap>

namespace plat {

ImageList::ImageList(int width, int height)
    : width_(width)
    , height_(height)
{
}

int ImageList::Add(const QImage& strip, QColor transparent)
{
    if (strip.isNull() || width_ <= 0 || height_ <= 0)
        return -1;
    const int first = Count();
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    // Only the RGB bits are compared, so any pixel of the key colour becomes all zero, fully
    // transparent, whatever its alpha.
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    for (int x = 0; x + width_ <= source.width(); x += width_) {
        QImage image = source.copy(x, 0, width_, height_);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int i = 0; i < image.width(); ++i)
                if ((line[i] & 0xFFFFFF) == key)
                    line[i] = 0;
        }
        images_.push_back(image);
    }
    // Index of the first slice this call added; a strip narrower than width() adds nothing and
    // gives -1.
    return Count() > first ? first : -1;
}

QIcon ImageList::Icon(int index) const
{
    if (index < 0 || index >= Count())
        return QIcon();
    return QIcon(QPixmap::fromImage(images_[static_cast<std::size_t>(index)]));
}

QImage ImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        return QImage();
    return images_[static_cast<std::size_t>(index)];
}

} // namespace plat
