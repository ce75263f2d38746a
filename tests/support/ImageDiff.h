// Comparing drawn images pixel by pixel.
#pragma once

#include <QImage>

namespace testing_support {

// How many pixels of `a` differ from those of `b` at the same place (both
// the same size).
inline int DifferingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace testing_support
