#include "platform/DirectPixels.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

    // Each 8-bit channel of `x` times a/255, rounded as the raster engine
    // rounds it (two channels at a time, x*a/255 by shifts).
    inline std::uint32_t ChannelsTimes(std::uint32_t x, std::uint32_t a)
    {
        std::uint32_t t = (x & 0xff00ff) * a;
        t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return x | t;
    }

    // Premultiplied `source` over `dest`.
    inline void Over(std::uint32_t& dest, std::uint32_t source)
    {
        if (source >= 0xff000000)
            dest = source;
        else if (source != 0)
            dest = source + ChannelsTimes(dest, 255 - (source >> 24));
    }

} // namespace

QImage* DirectTarget(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (!painter.transform().isIdentity() || painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

namespace {

    // One row of a glyph: `count` pixels of `colour` at the coverages given.
    void BlendRow(std::uint32_t* d, const std::uint8_t* coverage, int count, std::uint32_t colour)
    {
        int x = 0;
#if defined(__SSE2__)
        // A channel in each 16-bit lane: the products of a channel and a
        // coverage stay below 2^16, so the lanes give what ChannelsTimes
        // gives for each channel.
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(255);
        const __m128i half = _mm_set1_epi16(0x80);
        const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
        const auto times = [&](__m128i v, __m128i a) {
            const __m128i p = _mm_mullo_epi16(v, a);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), half), 8);
        };
        const auto blend = [&](__m128i dest, __m128i a) {
            return _mm_add_epi16(times(c, a), times(dest, _mm_sub_epi16(full, a)));
        };
        // Four pixels at a time; all-zero coverage leaves them as they are.
        for (; x + 4 <= count; x += 4) {
            std::uint32_t four = 0;
            std::memcpy(&four, coverage + x, sizeof four);
            if (four == 0)
                continue;
            __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
            a = _mm_unpacklo_epi16(a, a);
            const __m128i d4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i low = blend(_mm_unpacklo_epi8(d4, zero), _mm_unpacklo_epi32(a, a));
            const __m128i high = blend(_mm_unpackhi_epi8(d4, zero), _mm_unpackhi_epi32(a, a));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(low, high));
        }
#endif
        for (; x < count; ++x) {
            // The glyph's coverage taken as the opacity of its colour.
            const std::uint32_t a = coverage[x];
            if (a == 255)
                d[x] = colour;
            else if (a != 0)
                d[x] = ChannelsTimes(colour, a) + ChannelsTimes(d[x], 255 - a);
        }
    }

} // namespace

GlyphDraw HowToDraw(const PixelRows& image, QPoint origin, const GlyphCoverage& glyph)
{
    // The painter's own drawing of a glyph may reach a pixel or two beyond
    // the kept coverage; only glyphs this far off are sure to draw nothing.
    constexpr int kSlack = 4;
    const int left = origin.x() + glyph.left, top = origin.y() + glyph.top;
    const int right = left + glyph.width, bottom = top + glyph.height;
    if (right <= -kSlack || bottom <= -kSlack || left >= image.width + kSlack || top >= image.height + kSlack)
        return GlyphDraw::Skip;
    if (origin.x() + glyph.anchorX < 1 || origin.y() + glyph.anchorY < 1)
        return GlyphDraw::ByPainter;
    return GlyphDraw::Blend;
}

void BlendGlyph(const PixelRows& image, QPoint origin, const GlyphCoverage& glyph, QRgb colour)
{
    const int left = origin.x() + glyph.left, top = origin.y() + glyph.top;
    const int x0 = std::max(0, left), x1 = std::min(image.width, left + glyph.width);
    const int y0 = std::max(0, top), y1 = std::min(image.height, top + glyph.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    const std::uint32_t c = colour | 0xff000000;
    for (int y = y0; y < y1; ++y)
        BlendRow(image.Row(y) + x0,
            glyph.alpha.data() + static_cast<std::size_t>(y - top) * glyph.width + (x0 - left), x1 - x0, c);
}

void BlendImage(QImage& image, QPoint at, const QImage& stamp)
{
    const int x0 = std::max(0, at.x()), x1 = std::min(image.width(), at.x() + stamp.width());
    const int y0 = std::max(0, at.y()), y1 = std::min(image.height(), at.y() + stamp.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const PixelRows rows(image);
    const uchar* source = stamp.constBits();
    const qsizetype stride = stamp.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* d = rows.Row(y);
        const auto* s = reinterpret_cast<const std::uint32_t*>(source + (y - at.y()) * stride);
        for (int x = x0; x < x1; ++x)
            Over(d[x], s[x - at.x()]);
    }
}

GlyphCoverage CoverageOf(const QImage& scratch, QPoint origin)
{
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (s[x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    GlyphCoverage g;
    if (right < 0)
        return g;
    g.left = left - origin.x();
    g.top = top - origin.y();
    // Rows padded with no coverage to whole groups of four, as they are blended.
    g.width = (right - left + 1 + 3) / 4 * 4;
    g.height = bottom - top + 1;
    g.alpha.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int y = top; y <= bottom; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        for (int x = left; x <= right; ++x)
            g.alpha[static_cast<std::size_t>(y - top) * g.width + (x - left)]
                = static_cast<std::uint8_t>(s[x] >> 24);
    }
    return g;
}

} // namespace plat
