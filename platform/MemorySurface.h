// An off-screen drawing surface: an image with its own device context, drawn
// once and copied to a window with DeviceContext::BitBlt (flicker-free
// repaints), or saved (the BMP export).
#pragma once

#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace plat {

class MemorySurface {
public:
    // A white RGB image of `width` x `height` pixels at `dpi` pixels per inch.
    MemorySurface(int width, int height, int dpi = 96);
    ~MemorySurface();
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;

    DeviceContext& dc() { return *dc_; }
    // The pixels drawn so far (shared; valid while the surface lives).
    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<DeviceContext> dc_;
};

} // namespace plat
