// Cuts a horizontal strip of equal-width pictures (toolbar buttons, bar icons)
// into separate pixmaps, with one colour of the strip made transparent.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <vector>

namespace plat {

// The pictures of `strip`, each `width` pixels wide and as high as the strip,
// left to right; pixels of colour `key` become transparent. A strip narrower
// than one picture, or a width <= 0, gives no pictures; a last partial picture
// is dropped.
std::vector<QPixmap> SplitImageStrip(const QImage& strip, int width, QColor key);

// The colour of the first pixel a bottom-up bitmap file stores: the
// bottom-left pixel. An empty image gives an invalid colour.
QColor FirstStoredPixel(const QImage& image);

} // namespace plat
