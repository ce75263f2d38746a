/*
 * Implements DeviceContext by keeping the selected pen, brush, font, colours, mapping, current
 * position and clip in one State value, with a stack of saved copies for SaveDC/RestoreDC. Each
 * drawing call maps its logical points through LPtoDP into device pixels, turns the selected
 * objects into a QPen and QBrush, and draws through the QPainter. Some calls first try
 * KeptDrawing's direct-pixel paths on the image from directTarget, and fall back to ordinary
 * QPainter drawing when those decline. The constructor saves the painter's state and the
 * destructor restores it, so drawing leaves the caller's painter as it was. applyClip and
 * painter() drop the cached direct target whenever the painter's state may have changed.
 */
#include "platform/DeviceContext.h"

#include "platform/DirectPixels.h"
#include "platform/KeptDrawing.h"
#include "platform/LineRaster.h"
#include "platform/MemorySurface.h"
#include "platform/VectorState.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <memory>

namespace plat {

namespace {

    // The largest magnitude ToLogical returns; any value at or beyond it, in either direction, is
    // clamped to it.
    constexpr int kCoordinateLimit = (1 << 27) - 1;

    // Divides and rounds to the nearest integer, with halves rounded away from zero; a negative
    // divisor is first moved onto the numerator. For example (7,2) gives 4, (-7,2) gives -4, and
    // (5,-2) becomes (-5,2), which gives -3. den must not be zero; the mapping extents never are,
    // because the Set*Ext setters reject zero.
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
        // Worked example: v=10, fromOrg=0, fromExt=3, toExt=2, toOrg=5 gives 20/3, rounded to 7,
        // plus 5, which is 12. The product of an int difference and an int extent fits in 64 bits.
        const long long r = roundDiv((static_cast<long long>(v) - fromOrg) * toExt, fromExt)
            + static_cast<long long>(toOrg);
        // Clamping to plus or minus 2^30 leaves room below the int limits for the later "-
        // QPoint(1, 1)" adjustments the callers make.
        const long long limit = 1LL << 30;
        return static_cast<int>(std::clamp(r, -limit, limit));
    }

    // Page text is bytes in the local 8-bit encoding; every string goes through this conversion
    // before Qt measures or draws it.
    QString qtext(const std::string& text) { return QString::fromLocal8Bit(text); }

    // Qt's raster drawing leaves the AVX upper state set (see
    // VectorState.h); each drawing call clears it on its way out, so the
    // SSE2 blending of the calls that write pixels directly runs at speed.
    struct ClearUpperStateOnReturn {
        ClearUpperStateOnReturn() = default;
        ClearUpperStateOnReturn(const ClearUpperStateOnReturn&) = delete;
        ClearUpperStateOnReturn& operator=(const ClearUpperStateOnReturn&) = delete;
        // The destructor runs on every way out of the drawing call, early returns included.
        ~ClearUpperStateOnReturn() { ClearUpperVectorState(); }
    };

} // namespace

// Worked example: 8 points at 96 dpi is 8*96/72 = 10.67, which rounds to 11, the same as the
// default Font height.
Font Font::FromPoints(const std::string& face, double points, int dpi)
{
    Font f;
    f.face = face;
    f.height = static_cast<int>(std::lround(points * dpi / 72.0));
    return f;
}

// Worked examples: -2.7 gives -2, and 1e9 gives kCoordinateLimit with *ok false.
int ToLogical(double value, bool* ok)
{
    if (std::isnan(value)) {
        if (ok)
            *ok = false;
        return 0;
    }
    // Infinities fail both strict comparisons, so they are clamped like any other out-of-range
    // value and also report ok false.
    bool inRange = value > -kCoordinateLimit && value < kCoordinateLimit;
    if (ok)
        *ok = inRange;
    if (!inRange)
        return value < 0 ? -kCoordinateLimit : kCoordinateLimit;
    return static_cast<int>(value); // truncation toward zero
}

// Saving here pairs with the restore in the destructor, so the pen, brush, font, clip and hints
// set while drawing do not outlive the device context. Antialiasing is off so that one-pixel lines
// and box edges land on whole pixels, while text stays smoothed.
DeviceContext::DeviceContext(QPainter& painter, int dpiX, int dpiY)
    : painter_(painter)
    , dpiX_(dpiX)
    , dpiY_(dpiY)
    , kept_(std::make_unique<KeptDrawing>())
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

DeviceContext::~DeviceContext() { painter_.restore(); }

// An explicit dpi wins over the device's logical dpi, and 96 is used when there is no device; the
// sizes are 0 without a device.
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

// Text mode forces 1:1 extents, but the origins are kept. Switching to Anisotropic keeps whatever
// extents are current.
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
    // Zero extents are ignored, which keeps scaleX/scaleY and mapAxis from dividing by zero. The
    // call does nothing outside Anisotropic mode.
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

// Negative when the two extents differ in sign, which flips the axis; callers that need a size
// take fabs.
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

// The inverse of LPtoDP, with the roles of window and viewport swapped. Because each direction
// rounds, a round trip can be off by one unit when the scale is not 1.
QPoint DeviceContext::DPtoLP(QPoint p) const
{
    return QPoint(mapAxis(p.x(), state_.viewportOrg.x(), state_.viewportExt.width(), state_.windowExt.width(),
                      state_.windowOrg.x()),
        mapAxis(p.y(), state_.viewportOrg.y(), state_.viewportExt.height(), state_.windowExt.height(),
            state_.windowOrg.y()));
}

// Only the two corners are mapped; nothing is normalized, so a flipped axis yields a rectangle
// whose corners are swapped.
QRect DeviceContext::LPtoDP(const QRect& r) const
{
    return QRect(LPtoDP(r.topLeft()), LPtoDP(QPoint(r.right(), r.bottom())));
}

// Each Select* returns the previous object by value; selecting it again restores it.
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

// Saves a full copy, clip and mapping included, and returns the new depth, so the first save
// returns 1.
int DeviceContext::SaveDC()
{
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

// A negative level counts back from the top: with 3 saved, -1 means 3 and -3 means 1. Restoring
// level k brings back the state saved at k and discards k and everything saved after it.
bool DeviceContext::RestoreDC(int level)
{
    if (level < 0)
        level = static_cast<int>(saved_.size()) + 1 + level;
    if (level < 1 || level > static_cast<int>(saved_.size()))
        return false;
    state_ = saved_[static_cast<std::size_t>(level - 1)];
    saved_.resize(static_cast<std::size_t>(level - 1));
    // The painter's clip is not part of the saved copy, so the restored state's clip has to be
    // pushed back to the painter here.
    applyClip();
    return true;
}

// Marking the direct target unknown makes the next pixel-writing call check the painter again,
// since the caller may have changed its transform or clip.
QPainter& DeviceContext::painter()
{
    // The caller may change the painter's state.
    directKnown_ = false;
    return painter_;
}

// The result of DirectTarget is cached until painter() or applyClip resets directKnown_; a cached
// null is kept just like an image.
QImage* DeviceContext::directTarget()
{
    if (!directKnown_) {
        direct_ = DirectTarget(painter_);
        directKnown_ = true;
    }
    return direct_;
}

void DeviceContext::applyClip()
{
    directKnown_ = false;
    // The clip is held in device pixels and is set without the painter's transform.
    if (state_.clipped)
        painter_.setClipRect(state_.clip);
    else
        painter_.setClipping(false);
}

// The corners are mapped and the bottom-right is moved in by one so that right and bottom are
// excluded: Box(0,0,10,10) at 1:1 becomes the 10x10 device rectangle from (0,0) to (9,9).
void DeviceContext::IntersectClipRect(const QRect& r)
{
    const QRect device = QRect(LPtoDP(r.topLeft()), LPtoDP(QPoint(r.right(), r.bottom())) - QPoint(1, 1));
    state_.clip = state_.clipped ? state_.clip.intersected(device) : device;
    state_.clipped = true;
    applyClip();
}

// Clearing the flag first makes the intersection replace the clip instead of narrowing it.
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

// Width 0 or less is one device pixel; otherwise it is the logical width times |scaleX|, rounded
// and at least 1. For example width 3 with extents 2 (window) to 1 (viewport) gives 1.5, which
// rounds to 2.
int DeviceContext::devicePenWidth() const
{
    if (state_.pen.width <= 0)
        return 1;
    return std::max(1, static_cast<int>(std::lround(state_.pen.width * std::fabs(scaleX()))));
}

QPen DeviceContext::qtPen() const
{
    if (state_.pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    const int width = devicePenWidth();
    QPen pen(state_.pen.colour);
    // A one-pixel pen becomes Qt's cosmetic width 0, so its dash lengths below count in device
    // pixels; wider pens get round caps and joins, and their dashes scale with the width.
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
    return pen;
}

void DeviceContext::setupPen(QPainter& p) const { p.setPen(qtPen()); }

QBrush DeviceContext::qtBrush() const
{
    // A hollow brush fills nothing; otherwise the fill is solid in the brush colour.
    return state_.brush.null ? QBrush(Qt::NoBrush) : QBrush(state_.brush.colour);
}

void DeviceContext::setupBrush(QPainter& p) const { p.setBrush(qtBrush()); }

// Only the logical position is stored; nothing is drawn and nothing is mapped until LineTo.
QPoint DeviceContext::MoveTo(int x, int y)
{
    const QPoint old = state_.position;
    state_.position = QPoint(x, y);
    return old;
}

void DeviceContext::drawDeviceLine(QPoint a, QPoint b)
{
    // A zero-length segment draws nothing, not even one pixel.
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
    // The bounds are the device rectangle expressed in the painter's coordinates: when the painter
    // has a transform, the rectangle is mapped back through its inverse.
    QRectF bounds(0, 0, device->width(), device->height());
    if (!painter_.transform().isIdentity())
        bounds = painter_.transform().inverted().mapRect(bounds);
    bool endCut = false;
    if (!ClipSegment(a, b, bounds.adjusted(-2, -2, 2, 2), endCut))
        return;
    // One-pixel lines are rasterised here, so that exactly the end pixel is
    // left out (the next segment draws it) whatever the direction.
    static const std::vector<int> solid;
    // These match the dash patterns in qtPen, so pixel-walked lines and lines Qt draws dash alike;
    // the empty pattern is solid.
    static const std::vector<int> dash { 18, 6 };
    static const std::vector<int> dot { 3, 3 };
    static const std::vector<int> dashDot { 9, 6, 3, 6 };
    const std::vector<int>& pattern = state_.pen.style == PenStyle::Dash ? dash
        : state_.pen.style == PenStyle::Dot                              ? dot
        : state_.pen.style == PenStyle::DashDot                          ? dashDot
                                                                         : solid;
    // An opaque one-pixel pen on an image sets the pixels it covers.
    if (state_.pen.style == PenStyle::Solid
        && kept_->LineIntoPixels(directTarget(), a, b, endCut, state_.pen.colour))
        return;
    // When ClipSegment reports endCut, b is added as well, so the end pixel that RasterLine leaves
    // out is drawn for this segment.
    QPolygon points = RasterLine(a, b, pattern);
    if (endCut)
        points << b;
    setupPen(painter_);
    painter_.drawPoints(points);
}

// The position moves to the logical end point even when nothing was drawn (null pen, zero length
// or off the device).
void DeviceContext::LineTo(int x, int y)
{
    const ClearUpperStateOnReturn clearOnReturn;
    drawDeviceLine(LPtoDP(state_.position), LPtoDP(QPoint(x, y)));
    state_.position = QPoint(x, y);
}

// Every segment leaves out its end pixel and the next segment starts on it, so each joint is drawn
// exactly once and the final point itself is not drawn. Fewer than two points draws nothing, and
// the current position is not changed.
void DeviceContext::Polyline(const std::vector<QPoint>& points)
{
    const ClearUpperStateOnReturn clearOnReturn;
    for (std::size_t i = 1; i < points.size(); ++i)
        drawDeviceLine(LPtoDP(points[i - 1]), LPtoDP(points[i]));
}

// Qt closes the polygon and fills it with the current brush; the end-pixel rule of lines does not
// apply here.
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
    // Normalizing makes reversed corners give the same box: Rectangle(10,0,0,5) at 1:1 covers x
    // 0..9 just as Rectangle(0,0,10,5) does. Equal corners give width 0 and draw nothing.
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
    // A cosmetic outline of the rectangle one pixel smaller lands on the box's last column and
    // row, so the frame covers exactly l..r-1 and t..b-1.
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
    // SmallEllipse may draw the shape itself and return true; otherwise Qt draws it with the same
    // one-pixel-smaller rectangle used by Rectangle.
    if (kept_->SmallEllipse(
            painter_, directTarget(), shape, state_.pen, devicePenWidth(), state_.brush, qtPen(), qtBrush()))
        return;
    setupPen(painter_);
    setupBrush(painter_);
    painter_.drawEllipse(shape);
}

void DeviceContext::Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QPoint a = LPtoDP(QPoint(left, top));
    const QPoint b = LPtoDP(QPoint(right, bottom));
    const QRect box = QRect(a, b - QPoint(1, 1)).normalized();
    // Without a pen an arc has nothing to draw, because arcs are never filled.
    if (box.width() < 1 || box.height() < 1 || state_.pen.style == PenStyle::Null)
        return;
    const QPoint s = LPtoDP(QPoint(xs, ys));
    const QPoint e = LPtoDP(QPoint(xe, ye));
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    // Screen angles, counter-clockwise from the positive x axis.
    const double start = std::atan2(-(s.y() - cy), s.x() - cx) * 180.0 / M_PI;
    const double end = std::atan2(-(e.y() - cy), e.x() - cx) * 180.0 / M_PI;
    // The span is forced into (0, 360]: start 90 with end 0 gives -90, which becomes 270, and
    // equal radials give 360, the whole ellipse.
    double span = end - start;
    while (span <= 0)
        span += 360.0;
    setupPen(painter_);
    painter_.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree.
    painter_.drawArc(QRect(box.topLeft(), box.size() - QSize(1, 1)),
        static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

void DeviceContext::FillSolidRect(int left, int top, int right, int bottom, QColor colour)
{
    const ClearUpperStateOnReturn clearOnReturn;
    const QRect box
        = QRect(LPtoDP(QPoint(left, top)), LPtoDP(QPoint(right, bottom)) - QPoint(1, 1)).normalized();
    // The empty test uses the logical coordinates, and the filled box is not shrunk:
    // FillSolidRect(0,0,4,2) at 1:1 fills the 4x2 pixels from (0,0) to (3,1).
    if (right == left || bottom == top)
        return;
    painter_.fillRect(box, colour);
}

// The top and left strips stop one pixel short, and the right and bottom strips are drawn last
// over the full length, so both the top-right and bottom-left corners take the bottomRight colour.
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
    // Exactly one device pixel is filled at the mapped point, whatever the scale.
    painter_.fillRect(QRect(p, QSize(1, 1)), colour);
}

QFont DeviceContext::deviceFont() const { return textFont().font; }

const TextFont& DeviceContext::textFont() const
{
    // Worked example: height 11 with scaleY 2 gives a 22-pixel device font; KeptDrawing keeps one
    // TextFont per font and pixel size.
    const int pixels = std::max(1, static_cast<int>(std::lround(std::abs(state_.font.height * scaleY()))));
    return kept_->FontFor(state_.font, pixels, painter_.device());
}

void DeviceContext::TextOut(int x, int y, const std::string& text)
{
    const ClearUpperStateOnReturn clearOnReturn;
    // Empty text draws nothing, not even an opaque background.
    if (text.empty())
        return;
    const TextFont& tf = textFont();
    const QPoint p = LPtoDP(QPoint(x, y));
    // Only transparent text can go straight into the image; opaque text needs the background fill
    // below.
    if (state_.bkMode == BackgroundMode::Transparent
        && kept_->TextIntoPixels(
            painter_, directTarget(), tf, p, state_.font.escapement, text, state_.textColour))
        return;
    // The turn on a copy of the transform, which alone is put back: cheaper
    // than save/restore, and every drawing call here sets its own pen.
    const QTransform base = painter_.transform();
    // Turned rotates about the mapped point p, so the text is then drawn at the origin and its
    // top-left corner lands on p.
    painter_.setTransform(Turned(base, p, state_.font.escapement));
    painter_.setFont(tf.font);
    if (state_.bkMode == BackgroundMode::Opaque) {
        const QFontMetricsF fm(tf.font, painter_.device());
        // The background covers the text's advance by the font height in the turned coordinates,
        // so it rotates with the text.
        painter_.fillRect(QRectF(0, 0, fm.horizontalAdvance(qtext(text)), tf.height), state_.bkColour);
    }
    painter_.setPen(state_.textColour);
    if (!kept_->TextLaidOut(painter_, tf, text))
        painter_.drawText(QPointF(0, tf.ascent), qtext(text));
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
    // Centre takes precedence over right. Vertical placement applies only with kDtSingleLine, and
    // without it the text stays at the top. For example, a box 100 wide with text 40 wide and
    // kDtCentre starts at left + 30.
    if (flags & kDtCentre)
        x = box.left() + (box.width() - width) / 2.0;
    else if (flags & kDtRight)
        x = box.left() + box.width() - width;
    double y = box.top();
    if ((flags & kDtSingleLine) && (flags & kDtVCentre))
        y = box.top() + (box.height() - height) / 2.0;
    else if ((flags & kDtSingleLine) && (flags & kDtBottom))
        y = box.top() + box.height() - height;
    // Flooring starts the text on a whole pixel.
    x = std::floor(x);
    y = std::floor(y);
    // save/restore undoes the clip, font and pen set here; the opaque fill covers only the text's
    // own extent, not the whole box.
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
    // Device measurements are divided by the scale to get back to logical units: 44 pixels at
    // scaleX 2 is 22.
    const double w = fm.horizontalAdvance(qtext(text)) / std::fabs(scaleX());
    const double h = fm.height() / std::fabs(scaleY());
    return QSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
}

void DeviceContext::BitBlt(int x, int y, int width, int height, const MemorySurface& source, int sx, int sy)
{
    const ClearUpperStateOnReturn clearOnReturn;
    // The target spans the mapped corners, while the source block keeps its size unmapped, so
    // drawImage scales the block whenever the mapping is not 1:1.
    const QRect target = QRect(LPtoDP(QPoint(x, y)), LPtoDP(QPoint(x + width, y + height)) - QPoint(1, 1));
    painter_.drawImage(target, source.image(), QRect(sx, sy, width, height));
}

} // namespace plat
