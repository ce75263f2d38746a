// A list of same-sized small images (16 x 16 for the list views), cut from a
// strip bitmap with one colour made transparent.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <vector>

namespace plat {

class ImageList {
public:
    ImageList(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Cuts `strip` into width()-wide images (a narrower rest is dropped),
    // `transparent` made see-through; returns the index of the first image
    // added, -1 when none.
    int Add(const QImage& strip, QColor transparent);
    int Count() const { return static_cast<int>(images_.size()); }
    QIcon Icon(int index) const; // null icon when out of range
    QImage Image(int index) const;

private:
    int width_;
    int height_;
    std::vector<QImage> images_;
};

} // namespace plat
