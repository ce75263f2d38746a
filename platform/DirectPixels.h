// Drawing straight into the pixels of a 32-bit image, for the small things a
// dense chart draws tens of thousands of times at every repaint (the glyphs
// of its labels, one-pixel lines, stamped circles). Each writes what
// QPainter's raster engine writes for the same thing, with the same integer
// blending, so a picture is the same pixel for pixel whichever way it was
// drawn; only the painter's overhead per call is gone.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace plat {

// The coverage of one glyph (0-255 per pixel) as the raster engine drew it,
// placed relative to the integer device point its text hangs from.
struct GlyphCoverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> alpha; // width x height, row by row
    // Where the painter places the glyph from, relative to that point.
    double anchorX = 0, anchorY = 0;
};

// The image `painter` draws on when its drawing may go straight to the
// pixels: a raster engine on a 32-bit image (RGB32 or premultiplied ARGB32)
// with no transform, clip, opacity or composition but source-over. Null
// otherwise (widgets, printers, previews, turned or clipped painters).
QImage* DirectTarget(const QPainter& painter);

// The pixels of a 32-bit image, taken once for many small drawings.
struct PixelRows {
    explicit PixelRows(QImage& image)
        : bits(image.bits())
        , stride(image.bytesPerLine())
        , width(image.width())
        , height(image.height())
    {
    }
    std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(bits + y * stride); }
    uchar* bits;
    qsizetype stride;
    int width, height;
};

// How a glyph hanging from `origin` is drawn on the image. One well off the
// image draws nothing (Skip). One placed from a point left of or above the
// image's first pixel comes out of the painter otherwise than elsewhere
// (its rounding there is not the same), so the caller leaves it to the
// painter (ByPainter). Any other is its kept coverage, cut at the image's
// edges (Blend).
enum class GlyphDraw { Blend, Skip, ByPainter };
GlyphDraw HowToDraw(const PixelRows& image, QPoint origin, const GlyphCoverage& glyph);

// A glyph of the opaque `colour` over the pixels, hanging from `origin`,
// cut at the image's edges.
void BlendGlyph(const PixelRows& image, QPoint origin, const GlyphCoverage& glyph, QRgb colour);

// A pixel set to the opaque `colour`; one off the image is left out.
inline void PutPixel(const PixelRows& image, QPoint p, QRgb colour)
{
    if (p.x() >= 0 && p.x() < image.width && p.y() >= 0 && p.y() < image.height)
        image.Row(p.y())[p.x()] = colour | 0xff000000;
}

// A premultiplied ARGB32 `stamp` over the pixels, its corner at `at`.
void BlendImage(QImage& image, QPoint at, const QImage& stamp);

// The coverage of the glyph drawn on `scratch` (premultiplied ARGB32,
// transparent but for it) that hangs from `origin` there; its rows are
// padded with no coverage to a multiple of four pixels.
GlyphCoverage CoverageOf(const QImage& scratch, QPoint origin);

} // namespace plat
