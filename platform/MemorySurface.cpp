/*
 * Sets up a white image, a painter on it and a device context over that painter; the destructor
 * drops the context first, then ends the painter.
 */
#include "platform/MemorySurface.h"

#include <algorithm>

namespace plat {

MemorySurface::MemorySurface(int width, int height, int dpi)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    // 96 dpi gives 3779.5 + 0.5, stored as 3780.
    const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    painter_ = std::make_unique<QPainter>(&image_);
    dc_ = std::make_unique<DeviceContext>(*painter_, dpi, dpi);
}

MemorySurface::~MemorySurface()
{
    dc_.reset();
    painter_->end();
}

} // namespace plat
