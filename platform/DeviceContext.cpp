#include "platform/DeviceContext.h"

#include "platform/DirectPixels.h"
#include "platform/LineRaster.h"
#include "platform/MemorySurface.h"
#include "platform/VectorState.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

namespace plat {

namespace {

    constexpr int kCoordinateLimit = (1 << 27) - 1;

    long long roundDiv(long long num, long long den)
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
    }

    // (v - fromOrg) * toExt / fromExt + toOrg, rounded, in 64 bits and kept
    // within what an int coordinate can hold.
    int mapAxis(int v, int fromOrg, int fromExt, int toExt, int toOrg)
    {
        const long long r = roundDiv((static_cast<long long>(v) - fromOrg) * toExt, fromExt)
            + static_cast<long long>(toOrg);
        const long long limit = 1LL << 30;
        return static_cast<int>(std::clamp(r, -limit, limit));
    }

    QString faceFor(const std::string& face)
    {
        // The faces the programs ask for, on the font every machine here has.
        static const char* const sans[]
            = { "Arial", "MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Tahoma", "System", "" };
        for (const char* s : sans)
            if (face == s)
                return QStringLiteral("DejaVu Sans");
        return QString::fromLocal8Bit(face);
    }

    QString qtext(const std::string& text) { return QString::fromLocal8Bit(text); }

    // Texts on pixel images laid out once and drawn again at every repaint:
    // a dense chart draws tens of thousands of labels, each shaped anew by
    // drawText. A kept QTextLayout draws through the same text item path as
    // drawText, so the pixels are the same, turned or not (a turn is the
    // painter's, not the layout's). Kept per font, by the text's bytes.
    // Where the pixels can be written directly, each glyph's coverage is kept
    // too, by font, turn, glyph and place in its text (a few thousand serve a
    // whole chart, and stay in the processor's cache), and each text's
    // glyphs at each turn (its stamp). Bounded: all are dropped when they
    // grow past the limits.
    constexpr std::size_t kLaidOutLimit = 40000;
    constexpr std::size_t kGlyphLimit = 100000;
    constexpr std::size_t kStampLimit = 200000;
    // Fonts larger than this (printing sizes) are drawn by the painter.
    constexpr int kStampedPixelLimit = 64;

    struct GlyphKey {
        const void* font = nullptr;
        int escapement = 0;
        quint32 glyph = 0;
        double x = 0, y = 0, baseline = 0;
        bool operator==(const GlyphKey&) const = default;
    };

    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& k) const
        {
            std::size_t h = std::hash<const void*>()(k.font);
            const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
            mix(static_cast<std::size_t>(k.escapement));
            mix(k.glyph);
            mix(std::hash<double>()(k.x));
            mix(std::hash<double>()(k.y));
            mix(std::hash<double>()(k.baseline));
            return h;
        }
    };

} // namespace

struct DeviceContext::KeptText {
    KeptText(const QString& text, const QFont& font)
        : layout(text, font)
    {
    }
    QTextLayout layout;
    QGlyphRun run; // its one run of glyphs, once stamped
};

// A text at one turn as the coverages of its glyphs in drawing order, with
// each glyph's place in its run (for one left to the painter).
struct DeviceContext::Stamp {
    static constexpr int kMaxGlyphs = 12;
    bool usable = false; // false: the painter draws the text
    int count = 0;
    std::array<const GlyphCoverage*, kMaxGlyphs> coverage {};
    std::array<std::uint8_t, kMaxGlyphs> index {};
    const KeptText* kept = nullptr;
};

namespace {

    // Stamps by font, turn and text, kept in the order they were first
    // asked for. A chart asks for them again in that order at every
    // repaint, so its lookups read the entries one after the other; the
    // open-addressed slots that find them are small enough to stay cached.
    class StampTable {
    public:
        static std::size_t Hash(const void* font, int escapement, const std::string& text)
        {
            return std::hash<std::string>()(text) ^ (reinterpret_cast<std::uintptr_t>(font) * 31)
                ^ (static_cast<std::size_t>(escapement) * 0x9e3779b97f4a7c15ULL);
        }

        DeviceContext::Stamp* Find(
            std::size_t hash, const void* font, int escapement, const std::string& text)
        {
            if (slots_.empty())
                return nullptr;
            const std::size_t mask = slots_.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const std::uint32_t slot = slots_[i];
                if (slot == 0)
                    return nullptr;
                Entry& e = entries_[slot - 1];
                if (e.hash == hash && e.escapement == escapement && e.font == font && e.text == text)
                    return &e.stamp;
            }
        }

        // Valid until the next Add.
        DeviceContext::Stamp& Add(std::size_t hash, const void* font, int escapement, const std::string& text)
        {
            if ((entries_.size() + 1) * 2 > slots_.size())
                Grow();
            entries_.push_back({ hash, font, escapement, text, {} });
            Place(entries_.size() - 1);
            return entries_.back().stamp;
        }

        std::size_t size() const { return entries_.size(); }

        void clear()
        {
            entries_.clear();
            std::fill(slots_.begin(), slots_.end(), 0);
        }

    private:
        struct Entry {
            std::size_t hash;
            const void* font;
            int escapement;
            std::string text;
            DeviceContext::Stamp stamp;
        };

        void Place(std::size_t entry)
        {
            const std::size_t mask = slots_.size() - 1;
            std::size_t i = entries_[entry].hash & mask;
            while (slots_[i] != 0)
                i = (i + 1) & mask;
            slots_[i] = static_cast<std::uint32_t>(entry + 1);
        }

        void Grow()
        {
            slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), 0);
            for (std::size_t e = 0; e < entries_.size(); ++e)
                Place(e);
        }

        std::vector<Entry> entries_;
        std::vector<std::uint32_t> slots_; // entry + 1; 0 is empty; a power of two of them
    };

    struct LayoutCache {
        std::map<std::string, DeviceContext::Layouts> byFont;
        std::size_t count = 0;
        std::unordered_map<GlyphKey, GlyphCoverage, GlyphKeyHash> glyphs;
        StampTable stamps;
    };

    LayoutCache& KeptLayouts()
    {
        static LayoutCache cache;
        return cache;
    }

    DeviceContext::KeptText& LaidOut(
        DeviceContext::Layouts& layouts, const std::string& text, const QFont& font)
    {
        auto it = layouts.find(text);
        if (it != layouts.end())
            return it->second;
        LayoutCache& cache = KeptLayouts();
        if (cache.count >= kLaidOutLimit || cache.glyphs.size() >= kGlyphLimit
            || cache.stamps.size() >= kStampLimit) {
            cache.stamps.clear();
            for (auto& entry : cache.byFont)
                entry.second.clear();
            cache.count = 0;
            cache.glyphs.clear();
        }
        DeviceContext::KeptText& kept = layouts
                                            .emplace(std::piecewise_construct, std::forward_as_tuple(text),
                                                std::forward_as_tuple(qtext(text), font))
                                            .first->second;
        QTextLayout& layout = kept.layout;
        layout.setCacheEnabled(true);
        layout.beginLayout();
        layout.createLine().setPosition(QPointF(0, 0));
        layout.endLayout();
        ++cache.count;
        return kept;
    }

    // `base` moved to the device point `at` and turned counter-clockwise by
    // `escapement` tenths of a degree, as QPainter::translate and rotate
    // would do it.
    QTransform Turned(const QTransform& base, QPoint at, int escapement)
    {
        QTransform turned = base;
        turned.translate(at.x(), at.y());
        if (escapement != 0)
            turned.rotate(-escapement / 10.0);
        return turned;
    }

    // Glyph `i` of `run` as a run of its own, at its place.
    QGlyphRun OneGlyph(const QGlyphRun& run, qsizetype i)
    {
        QGlyphRun one = run;
        one.setGlyphIndexes({ run.glyphIndexes()[i] });
        one.setPositions({ run.positions()[i] });
        return one;
    }

    // One line of text: line breaks and tabs lay out differently in a layout.
    bool SingleLine(const std::string& text) { return text.find_first_of("\n\r\t") == std::string::npos; }

    // Qt's raster drawing can leave the AVX upper state set (see
    // VectorState.h); each drawing call clears it on its way out, so the
    // page's numbers between two calls (label angles, texts) run at speed.
    struct ClearUpperStateOnReturn {
        ClearUpperStateOnReturn() = default;
        ClearUpperStateOnReturn(const ClearUpperStateOnReturn&) = delete;
        ClearUpperStateOnReturn& operator=(const ClearUpperStateOnReturn&) = delete;
        ~ClearUpperStateOnReturn() { ClearUpperVectorState(); }
    };

} // namespace

Font Font::FromPoints(const std::string& face, double points, int dpi)
{
    Font f;
    f.face = face;
    f.height = static_cast<int>(std::lround(points * dpi / 72.0));
    return f;
}

int ToLogical(double value, bool* ok)
{
    if (std::isnan(value)) {
        if (ok)
            *ok = false;
        return 0;
    }
    bool inRange = value > -kCoordinateLimit && value < kCoordinateLimit;
    if (ok)
        *ok = inRange;
    if (!inRange)
        return value < 0 ? -kCoordinateLimit : kCoordinateLimit;
    return static_cast<int>(value); // truncation toward zero
}

DeviceContext::DeviceContext(QPainter& painter, int dpiX, int dpiY)
    : painter_(painter)
    , dpiX_(dpiX)
    , dpiY_(dpiY)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

DeviceContext::~DeviceContext() { painter_.restore(); }

int DeviceContext::GetDeviceCaps(DeviceCap cap) const
{
    const QPaintDevice* device = painter_.device();
    switch (cap) {
    case DeviceCap::LogPixelsX:
        return dpiX_ > 0 ? dpiX_ : (device ? device->logicalDpiX() : 96);
    case DeviceCap::LogPixelsY:
        return dpiY_ > 0 ? dpiY_ : (device ? device->logicalDpiY() : 96);
    case DeviceCap::HorzRes:
        return device ? device->width() : 0;
    case DeviceCap::VertRes:
        return device ? device->height() : 0;
    }
    return 0;
}

void DeviceContext::SetMapMode(MapMode mode)
{
    state_.mapMode = mode;
    if (mode == MapMode::Text) {
        state_.windowExt = QSize(1, 1);
        state_.viewportExt = QSize(1, 1);
    }
}

void DeviceContext::SetWindowExt(int cx, int cy)
{
    if (state_.mapMode == MapMode::Anisotropic && cx != 0 && cy != 0)
        state_.windowExt = QSize(cx, cy);
}

void DeviceContext::SetViewportExt(int cx, int cy)
{
    if (state_.mapMode == MapMode::Anisotropic && cx != 0 && cy != 0)
        state_.viewportExt = QSize(cx, cy);
}

void DeviceContext::SetWindowOrg(int x, int y) { state_.windowOrg = QPoint(x, y); }
void DeviceContext::SetViewportOrg(int x, int y) { state_.viewportOrg = QPoint(x, y); }

double DeviceContext::scaleX() const
{
    return static_cast<double>(state_.viewportExt.width()) / state_.windowExt.width();
}

double DeviceContext::scaleY() const
{
    return static_cast<double>(state_.viewportExt.height()) / state_.windowExt.height();
}

QPoint DeviceContext::LPtoDP(QPoint p) const
{
    return QPoint(mapAxis(p.x(), state_.windowOrg.x(), state_.windowExt.width(), state_.viewportExt.width(),
                      state_.viewportOrg.x()),
        mapAxis(p.y(), state_.windowOrg.y(), state_.windowExt.height(), state_.viewportExt.height(),
            state_.viewportOrg.y()));
}

QPoint DeviceContext::DPtoLP(QPoint p) const
{
    return QPoint(mapAxis(p.x(), state_.viewportOrg.x(), state_.viewportExt.width(), state_.windowExt.width(),
                      state_.windowOrg.x()),
        mapAxis(p.y(), state_.viewportOrg.y(), state_.viewportExt.height(), state_.windowExt.height(),
            state_.windowOrg.y()));
}

QRect DeviceContext::LPtoDP(const QRect& r) const
{
    return QRect(LPtoDP(r.topLeft()), LPtoDP(QPoint(r.right(), r.bottom())));
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    Pen old = state_.pen;
    state_.pen = pen;
    return old;
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    Brush old = state_.brush;
    state_.brush = brush;
    return old;
}

Font DeviceContext::SelectFont(const Font& font)
{
    Font old = state_.font;
    state_.font = font;
    return old;
}

QColor DeviceContext::SetTextColor(QColor colour)
{
    QColor old = state_.textColour;
    state_.textColour = colour;
    return old;
}

QColor DeviceContext::SetBkColor(QColor colour)
{
    QColor old = state_.bkColour;
    state_.bkColour = colour;
    return old;
}

BackgroundMode DeviceContext::SetBkMode(BackgroundMode mode)
{
    BackgroundMode old = state_.bkMode;
    state_.bkMode = mode;
    return old;
}

int DeviceContext::SaveDC()
{
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

bool DeviceContext::RestoreDC(int level)
{
    if (level < 0)
        level = static_cast<int>(saved_.size()) + 1 + level;
    if (level < 1 || level > static_cast<int>(saved_.size()))
        return false;
    state_ = saved_[static_cast<std::size_t>(level - 1)];
    saved_.resize(static_cast<std::size_t>(level - 1));
    applyClip();
    return true;
}

void DeviceContext::applyClip()
{
    if (state_.clipped)
        painter_.setClipRect(state_.clip);
    else
        painter_.setClipping(false);
}

void DeviceContext::IntersectClipRect(const QRect& r)
{
    const QRect device = QRect(LPtoDP(r.topLeft()), LPtoDP(QPoint(r.right(), r.bottom())) - QPoint(1, 1));
    state_.clip = state_.clipped ? state_.clip.intersected(device) : device;
    state_.clipped = true;
    applyClip();
}

void DeviceContext::SelectClipRect(const QRect& r)
{
    state_.clipped = false;
    IntersectClipRect(r);
}

void DeviceContext::RemoveClip()
{
    state_.clipped = false;
    applyClip();
}

int DeviceContext::devicePenWidth() const
{
    if (state_.pen.width <= 0)
        return 1;
    return std::max(1, static_cast<int>(std::lround(state_.pen.width * std::fabs(scaleX()))));
}

void DeviceContext::setupPen(QPainter& p) const
{
    if (state_.pen.style == PenStyle::Null) {
        p.setPen(Qt::NoPen);
        return;
    }
    const int width = devicePenWidth();
    QPen pen(state_.pen.colour);
    if (width <= 1) {
        pen.setWidth(0); // cosmetic: exactly one device pixel
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    // Pixel patterns of the dashed styles (lengths in pen widths for wide pens).
    switch (state_.pen.style) {
    case PenStyle::Dash:
        pen.setDashPattern({ 18, 6 });
        break;
    case PenStyle::Dot:
        pen.setDashPattern({ 3, 3 });
        break;
    case PenStyle::DashDot:
        pen.setDashPattern({ 9, 6, 3, 6 });
        break;
    default:
        break;
    }
    p.setPen(pen);
}

void DeviceContext::setupBrush(QPainter& p) const
{
    if (state_.brush.null)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(state_.brush.colour);
}

QPoint DeviceContext::MoveTo(int x, int y)
{
    const QPoint old = state_.position;
    state_.position = QPoint(x, y);
    return old;
}

void DeviceContext::drawDeviceLine(QPoint a, QPoint b)
{
    if (a == b || state_.pen.style == PenStyle::Null)
        return;
    // Wide pens, and devices that are not pixel images (printer, PDF,
    // preview), take the line as a whole: at printer resolution a pixel walk
    // would only bloat the output.
    const QPaintEngine* engine = painter_.paintEngine();
    if (devicePenWidth() > 1 || !engine || engine->type() != QPaintEngine::Raster) {
        setupPen(painter_);
        painter_.drawLine(a, b);
        return;
    }
    // Only the part that can be seen is rasterised: a far-away point must not
    // cost a pixel walk of its whole distance.
    const QPaintDevice* device = painter_.device();
    if (!device)
        return;
    QRectF bounds(0, 0, device->width(), device->height());
    if (!painter_.transform().isIdentity())
        bounds = painter_.transform().inverted().mapRect(bounds);
    bool endCut = false;
    if (!ClipSegment(a, b, bounds.adjusted(-2, -2, 2, 2), endCut))
        return;
    // One-pixel lines are rasterised here, so that exactly the end pixel is
    // left out (the next segment draws it) whatever the direction.
    static const std::vector<int> solid;
    static const std::vector<int> dash { 18, 6 };
    static const std::vector<int> dot { 3, 3 };
    static const std::vector<int> dashDot { 9, 6, 3, 6 };
    const std::vector<int>& pattern = state_.pen.style == PenStyle::Dash ? dash
        : state_.pen.style == PenStyle::Dot                              ? dot
        : state_.pen.style == PenStyle::DashDot                          ? dashDot
                                                                         : solid;
    // An opaque one-pixel pen on an image sets the pixels it covers.
    if (state_.pen.style == PenStyle::Solid && state_.pen.colour.alpha() == 255) {
        if (QImage* target = DirectTarget(painter_)) {
            const PixelRows rows(*target);
            const QRgb colour = state_.pen.colour.rgb();
            ForEachLinePixel(a, b, pattern, [&rows, colour](QPoint p) { PutPixel(rows, p, colour); });
            if (endCut)
                PutPixel(rows, b, colour);
            return;
        }
    }
    QPolygon points = RasterLine(a, b, pattern);
    if (endCut)
        points << b;
    setupPen(painter_);
    painter_.drawPoints(points);
}

void DeviceContext::LineTo(int x, int y)
{
    const ClearUpperStateOnReturn clearOnReturn;
    drawDeviceLine(LPtoDP(state_.position), LPtoDP(QPoint(x, y)));
    state_.position = QPoint(x, y);
}

void DeviceContext::Polyline(const std::vector<QPoint>& points)
{
    const ClearUpperStateOnReturn clearOnReturn;
    for (std::size_t i = 1; i < points.size(); ++i)
        drawDeviceLine(LPtoDP(points[i - 1]), LPtoDP(points[i]));
}

void DeviceContext::Polygon(const std::vector<QPoint>& points)
{
    const ClearUpperStateOnReturn clearOnReturn;
    if (points.size() < 2)
        return;
    QPolygon polygon;
    for (const QPoint& p : points)
        polygon << LPtoDP(p);
    setupPen(painter_);
    setupBrush(painter_);
    painter_.drawPolygon(polygon);
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QPoint a = LPtoDP(QPoint(left, top));
    const QPoint b = LPtoDP(QPoint(right, bottom));
    const QRect box = QRect(a, b - QPoint(1, 1)).normalized();
    if (box.width() < 1 || box.height() < 1)
        return;
    if (state_.pen.style == PenStyle::Null) {
        // Without a pen the filled area is one pixel smaller each way.
        if (!state_.brush.null)
            painter_.fillRect(QRect(box.topLeft(), box.size() - QSize(1, 1)), state_.brush.colour);
        return;
    }
    setupPen(painter_);
    setupBrush(painter_);
    painter_.drawRect(QRect(box.topLeft(), box.size() - QSize(1, 1)));
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QPoint a = LPtoDP(QPoint(left, top));
    const QPoint b = LPtoDP(QPoint(right, bottom));
    const QRect box = QRect(a, b - QPoint(1, 1)).normalized();
    if (box.width() < 1 || box.height() < 1)
        return;
    const QRect shape(box.topLeft(), box.size() - QSize(1, 1));
    // Small circles (a chart marks every point with one) are stamped from a
    // kept image of the same circle: without antialiasing and with a
    // one-pixel pen its pixels are whole pen or brush pixels, the same
    // wherever it stands (a wide pen's outline may fall a pixel apart).
    const QPaintEngine* engine = painter_.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster && painter_.transform().isIdentity()
        && !painter_.testRenderHint(QPainter::Antialiasing) && devicePenWidth() <= 1 && box.width() <= 32
        && box.height() <= 32) {
        if (QImage* target = DirectTarget(painter_))
            BlendImage(*target, shape.topLeft() - QPoint(2, 2), ellipseStamp(shape.size()));
        else
            painter_.drawImage(shape.topLeft() - QPoint(2, 2), ellipseStamp(shape.size()));
        return;
    }
    setupPen(painter_);
    setupBrush(painter_);
    painter_.drawEllipse(shape);
}

const QImage& DeviceContext::ellipseStamp(QSize size) const
{
    struct Stamp {
        QSize size;
        Pen pen;
        Brush brush;
        QImage image;
    };
    static std::vector<Stamp> stamps;
    for (const Stamp& s : stamps)
        if (s.size == size && s.pen == state_.pen && s.brush == state_.brush)
            return s.image;
    if (stamps.size() >= 64)
        stamps.clear();
    QImage image(size + QSize(5, 5), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    setupPen(p);
    setupBrush(p);
    p.drawEllipse(QRect(QPoint(2, 2), size));
    p.end();
    stamps.push_back({ size, state_.pen, state_.brush, image });
    return stamps.back().image;
}

void DeviceContext::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QPoint a = LPtoDP(QPoint(left, top));
    const QPoint b = LPtoDP(QPoint(right, bottom));
    const QRect box = QRect(a, b - QPoint(1, 1)).normalized();
    if (box.width() < 1 || box.height() < 1 || state_.pen.style == PenStyle::Null)
        return;
    const QPoint s = LPtoDP(QPoint(xs, ys));
    const QPoint e = LPtoDP(QPoint(xe, ye));
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    // Screen angles, counter-clockwise from the positive x axis.
    const double start = std::atan2(-(s.y() - cy), s.x() - cx) * 180.0 / M_PI;
    const double end = std::atan2(-(e.y() - cy), e.x() - cx) * 180.0 / M_PI;
    double span = end - start;
    while (span <= 0)
        span += 360.0;
    setupPen(painter_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawArc(QRect(box.topLeft(), box.size() - QSize(1, 1)),
        static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

void DeviceContext::FillSolidRect(int left, int top, int right, int bottom, QColor colour)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QRect box
        = QRect(LPtoDP(QPoint(left, top)), LPtoDP(QPoint(right, bottom)) - QPoint(1, 1)).normalized();
    if (right == left || bottom == top)
        return;
    painter_.fillRect(box, colour);
}

void DeviceContext::Draw3dRect(int x, int y, int cx, int cy, QColor topLeft, QColor bottomRight)
{
    FillSolidRect(x, y, x + cx - 1, y + 1, topLeft);
    FillSolidRect(x, y, x + 1, y + cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, x + cx, y + cy, bottomRight);
    FillSolidRect(x, y + cy - 1, x + cx, y + cy, bottomRight);
}

void DeviceContext::SetPixel(int x, int y, QColor colour)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QPoint p = LPtoDP(QPoint(x, y));
    painter_.fillRect(QRect(p, QSize(1, 1)), colour);
}

QFont DeviceContext::deviceFont() const { return textFont().font; }

const DeviceContext::TextFont& DeviceContext::textFont() const
{
    // A chart draws thousands of labels in one font (the escapement turns
    // the painter, not the font): the font and its metrics are made once.
    // Turned texts take one of several fonts alike but for the style hint:
    // each is its own font engine, and each engine keeps the glyphs of its
    // last few turns, so labels turned every which way stay drawn from kept
    // glyphs. The hint only guides the choice of a face where the face asked
    // for is missing; then it would choose another face per turn, so such a
    // face takes one hint for every turn.
    static constexpr QFont::StyleHint kHints[]
        = { QFont::AnyStyle, QFont::SansSerif, QFont::Serif, QFont::TypeWriter, QFont::Decorative,
              QFont::Monospace, QFont::Fantasy, QFont::Cursive, QFont::System };
    static_assert(std::size(kHints) == kTextFontSlots);
    const int escapement = state_.font.escapement;
    if (!installedFace_ || installedFace_->first != state_.font.face)
        installedFace_.emplace(state_.font.face, QFontDatabase::hasFamily(faceFor(state_.font.face)));
    const std::size_t turnSlots = installedFace_->second ? kTextFontSlots - 1 : 1;
    const std::size_t slot = escapement == 0
        ? 0
        : 1 + static_cast<std::size_t>(((escapement / 10) % 360 + 360) % 360) % turnSlots;
    std::optional<TextFont>& cached = textFonts_[slot];
    const int pixels = std::max(1, static_cast<int>(std::lround(std::abs(state_.font.height * scaleY()))));
    if (cached && cached->pixels == pixels && cached->face == state_.font.face
        && cached->weight == state_.font.weight && cached->italic == state_.font.italic)
        return *cached;
    QFont font(faceFor(state_.font.face));
    font.setPixelSize(pixels);
    font.setWeight(state_.font.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(state_.font.italic);
    font.setStyleHint(installedFace_->second ? kHints[slot] : kHints[0], QFont::PreferMatch);
    const QFontMetricsF fm(font, painter_.device());
    std::string key = state_.font.face;
    key.push_back('\0');
    key += std::to_string(pixels) + "," + std::to_string(state_.font.weight) + (state_.font.italic ? "i" : "")
        + "/" + std::to_string(slot);
    cached = TextFont { state_.font.face, pixels, state_.font.weight, state_.font.italic, font, fm.ascent(),
        fm.height(), &KeptLayouts().byFont[key], QFontInfo(font).family() };
    return *cached;
}

void DeviceContext::TextOut(int x, int y, const std::string& text)
{
    const ClearUpperStateOnReturn clearOnReturn;
    if (text.empty())
        return;
    const TextFont& tf = textFont();
    const QPoint p = LPtoDP(QPoint(x, y));
    const QPaintEngine* engine = painter_.paintEngine();
    const bool laidOut = engine && engine->type() == QPaintEngine::Raster && SingleLine(text);
    // On an image, the kept glyph coverages are blended straight into its
    // pixels, as the painter would blend them one glyph after the other.
    if (laidOut && state_.bkMode == BackgroundMode::Transparent && state_.textColour.alpha() == 255
        && painter_.testRenderHint(QPainter::TextAntialiasing)) {
        if (QImage* target = DirectTarget(painter_)) {
            const Stamp& stamp = stampOf(tf, text, state_.font.escapement);
            if (stamp.usable) {
                PixelRows rows(*target);
                const QRgb colour = state_.textColour.rgb();
                for (int i = 0; i < stamp.count; ++i) {
                    switch (HowToDraw(rows, p, *stamp.coverage[i])) {
                    case GlyphDraw::Blend:
                        BlendGlyph(rows, p, *stamp.coverage[i], colour);
                        break;
                    case GlyphDraw::Skip:
                        break;
                    case GlyphDraw::ByPainter:
                        drawGlyphAlone(tf, *stamp.kept, stamp.index[i], p);
                        break;
                    }
                }
                return;
            }
        }
    }
    // The turn on a copy of the transform, which alone is put back: cheaper
    // than save/restore, and every drawing call here sets its own pen.
    const QTransform base = painter_.transform();
    painter_.setTransform(Turned(base, p, state_.font.escapement));
    painter_.setFont(tf.font);
    if (state_.bkMode == BackgroundMode::Opaque) {
        const QFontMetricsF fm(tf.font, painter_.device());
        painter_.fillRect(QRectF(0, 0, fm.horizontalAdvance(qtext(text)), tf.height), state_.bkColour);
    }
    painter_.setPen(state_.textColour);
    if (laidOut) {
        const QTextLayout& layout = LaidOut(*tf.layouts, text, tf.font).layout;
        // The baseline where drawText puts it: tf.ascent below the corner.
        layout.draw(&painter_, QPointF(0, tf.ascent - layout.lineAt(0).ascent()));
    } else {
        painter_.drawText(QPointF(0, tf.ascent), qtext(text));
    }
    painter_.setTransform(base);
}

const DeviceContext::Stamp& DeviceContext::stampOf(
    const TextFont& tf, const std::string& text, int escapement)
{
    const std::size_t hash = StampTable::Hash(tf.layouts, escapement, text);
    if (Stamp* found = KeptLayouts().stamps.Find(hash, tf.layouts, escapement, text))
        return *found;
    // May drop everything kept, so it comes before the new stamp is kept.
    KeptText& kept = LaidOut(*tf.layouts, text, tf.font);
    LayoutCache& cache = KeptLayouts();
    Stamp& stamp = cache.stamps.Add(hash, tf.layouts, escapement, text);
    stamp.kept = &kept;
    const QList<QGlyphRun> runs = kept.layout.glyphRuns();
    if (tf.pixels > kStampedPixelLimit || runs.size() != 1 || runs[0].rawFont().familyName() != tf.family
        || runs[0].glyphIndexes().size() > Stamp::kMaxGlyphs)
        return stamp;
    // Each glyph is drawn alone on the scratch image, turned as TextOut turns
    // it, and its coverage taken. Its place there is a whole number of pixels
    // from where it would stand on the page, so it falls on the same pixel
    // fractions and comes out the same.
    const int reach = 2 * tf.pixels + 4;
    const int side = 2 * reach + 1;
    if (!scratch_ || scratch_->width() != side) {
        scratchPainter_.reset();
        scratch_ = std::make_unique<QImage>(side, side, QImage::Format_ARGB32_Premultiplied);
        scratchPainter_ = std::make_unique<QPainter>(scratch_.get());
        scratchPainter_->setRenderHint(QPainter::Antialiasing, false);
        scratchPainter_->setRenderHint(QPainter::TextAntialiasing, true);
        scratchPainter_->setPen(Qt::white);
    }
    QTransform turn;
    if (escapement != 0)
        turn.rotate(-escapement / 10.0);
    const QPointF at(0, tf.ascent - kept.layout.lineAt(0).ascent());
    const QGlyphRun& run = runs[0];
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        const GlyphKey glyphKey { tf.layouts, escapement, indexes[i], positions[i].x(), positions[i].y(),
            at.y() };
        auto found = cache.glyphs.find(glyphKey);
        if (found == cache.glyphs.end()) {
            const QPointF anchor = turn.map(at + positions[i]);
            const QPoint place = anchor.toPoint();
            const QPoint origin(reach - place.x(), reach - place.y());
            QPainter& sp = *scratchPainter_;
            sp.resetTransform();
            sp.setCompositionMode(QPainter::CompositionMode_Source);
            sp.fillRect(scratch_->rect(), Qt::transparent);
            sp.setCompositionMode(QPainter::CompositionMode_SourceOver);
            sp.setTransform(Turned(QTransform(), origin, escapement));
            sp.drawGlyphRun(at, OneGlyph(run, i));
            GlyphCoverage coverage = CoverageOf(*scratch_, origin);
            coverage.anchorX = anchor.x();
            coverage.anchorY = anchor.y();
            // A glyph reaching the scratch's edge may have been cut.
            const int left = coverage.left + origin.x(), top = coverage.top + origin.y();
            if (!coverage.alpha.empty()
                && (left <= 0 || top <= 0 || left + coverage.width >= side
                    || top + coverage.height >= side)) {
                stamp.count = 0;
                return stamp;
            }
            found = cache.glyphs.emplace(glyphKey, std::move(coverage)).first;
        }
        if (!found->second.alpha.empty()) {
            stamp.coverage[static_cast<std::size_t>(stamp.count)] = &found->second;
            stamp.index[static_cast<std::size_t>(stamp.count)] = static_cast<std::uint8_t>(i);
            ++stamp.count;
        }
    }
    kept.run = run;
    stamp.usable = true;
    return stamp;
}

void DeviceContext::drawGlyphAlone(const TextFont& tf, const KeptText& kept, qsizetype index, QPoint p)
{
    // As TextOut turns the painter, with the one glyph of the laid-out run.
    const QTransform base = painter_.transform();
    painter_.setTransform(Turned(base, p, state_.font.escapement));
    painter_.setPen(state_.textColour);
    painter_.drawGlyphRun(QPointF(0, tf.ascent - kept.layout.lineAt(0).ascent()), OneGlyph(kept.run, index));
    painter_.setTransform(base);
}

void DeviceContext::DrawText(
    const std::string& text, int left, int top, int right, int bottom, unsigned flags)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QFont font = deviceFont();
    const QFontMetricsF fm(font, painter_.device());
    const QString s = qtext(text);
    const QRect box = QRect(LPtoDP(QPoint(left, top)), LPtoDP(QPoint(right, bottom)) - QPoint(1, 1));
    const double width = fm.horizontalAdvance(s);
    const double height = fm.height();
    double x = box.left();
    if (flags & kDtCentre)
        x = box.left() + (box.width() - width) / 2.0;
    else if (flags & kDtRight)
        x = box.left() + box.width() - width;
    double y = box.top();
    if ((flags & kDtSingleLine) && (flags & kDtVCentre))
        y = box.top() + (box.height() - height) / 2.0;
    else if ((flags & kDtSingleLine) && (flags & kDtBottom))
        y = box.top() + box.height() - height;
    x = std::floor(x);
    y = std::floor(y);
    painter_.save();
    if (!(flags & kDtNoClip))
        painter_.setClipRect(box, Qt::IntersectClip);
    painter_.setFont(font);
    if (state_.bkMode == BackgroundMode::Opaque)
        painter_.fillRect(QRectF(x, y, width, height), state_.bkColour);
    painter_.setPen(state_.textColour);
    painter_.drawText(QPointF(x, y + fm.ascent()), s);
    painter_.restore();
}

QSize DeviceContext::GetTextExtent(const std::string& text) const
{
    const QFontMetricsF fm(deviceFont(), painter_.device());
    const double w = fm.horizontalAdvance(qtext(text)) / std::fabs(scaleX());
    const double h = fm.height() / std::fabs(scaleY());
    return QSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
}

void DeviceContext::BitBlt(int x, int y, int width, int height, const MemorySurface& source, int sx, int sy)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QRect target = QRect(LPtoDP(QPoint(x, y)), LPtoDP(QPoint(x + width, y + height)) - QPoint(1, 1));
    painter_.drawImage(target, source.image(), QRect(sx, sy, width, height));
}

} // namespace plat
