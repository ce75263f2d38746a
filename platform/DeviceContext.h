// A device context over QPainter with the drawing rules the pages were
// written for, so the same drawing code paints a widget, an off-screen
// image, the print preview and a printer or PDF:
// - positions are integer logical units; a mapping (SetMapMode and the
//   window/viewport extents) turns them into device pixels (rounded);
// - lines leave out their end pixel; rectangles and ellipses leave out their
//   right and bottom edges (the box (l,t,r,b) covers l..r-1, t..b-1);
// - a pen of width w is w logical units wide; width 0 (the default pen) is one
//   device pixel;
// - text is placed by its top-left corner; a font's escapement (tenths of a
//   degree) turns the text counter-clockwise about that corner;
// - objects are values: Select* returns the one selected before, so a page
//   restores it by selecting that again (or with SaveDC/RestoreDC).
// Doubles become logical coordinates only through ToLogical(), which
// truncates toward zero and never converts infinity or NaN.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class MemorySurface;
class KeptDrawing;
struct TextFont;

enum class PenStyle { Solid, Dash, Dot, DashDot, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0; // logical units; 0 = one device pixel
    QColor colour = Qt::black;
    Pen() = default;
    Pen(PenStyle s, int w, QColor c)
        : style(s)
        , width(w)
        , colour(c)
    {
    }
    bool operator==(const Pen&) const = default;
};

struct Brush {
    bool null = false; // hollow: fills nothing
    QColor colour = Qt::white;
    static Brush Solid(QColor c) { return Brush { false, c }; }
    static Brush Hollow() { return Brush { true, Qt::white }; }
    bool operator==(const Brush&) const = default;
};

struct Font {
    std::string face = "DejaVu Sans";
    int height = 11; // em height in logical units
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    // The default GUI font (what "MS Shell Dlg" 8 pt is on screen).
    static Font DefaultGui() { return Font(); }
    // A font of `points` at `dpi` pixels per inch (96: the screen's), as a
    // point-size font is made without a reference device.
    static Font FromPoints(const std::string& face, double points, int dpi = 96);
    bool operator==(const Font&) const = default;
};

enum class MapMode { Text, Anisotropic };
enum class BackgroundMode { Transparent, Opaque };

// Flags of DrawText.
enum DrawTextFlags : unsigned {
    kDtLeft = 0,
    kDtCentre = 0x1,
    kDtRight = 0x2,
    kDtVCentre = 0x4,
    kDtBottom = 0x8,
    kDtSingleLine = 0x20,
    kDtNoClip = 0x100,
};

// Device capabilities.
enum class DeviceCap { LogPixelsX, LogPixelsY, HorzRes, VertRes };

// A double to a logical coordinate: truncation toward zero, clamped to the
// range a device accepts (+-2^27); NaN gives 0. `ok` (when given) is false for
// non-finite or clamped values so a caller can skip them.
int ToLogical(double value, bool* ok = nullptr);

class DeviceContext {
public:
    // Draws with `painter` (active on its device). `dpiX`/`dpiY` override the
    // device's resolution (0: take the device's).
    explicit DeviceContext(QPainter& painter, int dpiX = 0, int dpiY = 0);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // The painter, for drawing the device context does not offer. Change
    // its state (transform, clip, opacity, composition) only through this:
    // the device context checks that state again after it was handed out.
    QPainter& painter();
    int GetDeviceCaps(DeviceCap cap) const;

    // Mapping (only what the view uses: text and anisotropic).
    void SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return state_.mapMode; }
    void SetWindowExt(int cx, int cy);
    void SetViewportExt(int cx, int cy);
    void SetWindowOrg(int x, int y);
    void SetViewportOrg(int x, int y);
    QPoint LPtoDP(QPoint p) const;
    QPoint DPtoLP(QPoint p) const;
    QRect LPtoDP(const QRect& r) const; // (l,t,r,b) corners mapped

    // Objects.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& GetPen() const { return state_.pen; }
    const Brush& GetBrush() const { return state_.brush; }
    const Font& GetFont() const { return state_.font; }
    QColor SetTextColor(QColor colour);
    QColor GetTextColor() const { return state_.textColour; }
    QColor SetBkColor(QColor colour);
    BackgroundMode SetBkMode(BackgroundMode mode);
    int SaveDC(); // returns the saved level (1, 2, ...)
    bool RestoreDC(int level); // -1: the last saved

    // Clipping (logical rectangle l,t,r,b; right and bottom excluded).
    void IntersectClipRect(const QRect& r);
    void SelectClipRect(const QRect& r);
    void RemoveClip();

    // Lines and shapes. QRect arguments are read as QRect(QPoint(l,t), QPoint(r,b))
    // helpers: use Box(l,t,r,b) to make them.
    static QRect Box(int left, int top, int right, int bottom)
    {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    QPoint MoveTo(int x, int y); // returns the previous position
    QPoint GetCurrentPosition() const { return state_.position; }
    void LineTo(int x, int y);
    void Polyline(const std::vector<QPoint>& points);
    void Polygon(const std::vector<QPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Counter-clockwise from the radial through (xs,ys) to that through (xe,ye)
    // on the ellipse in the box; equal radials draw the whole ellipse.
    void Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
    void FillSolidRect(int left, int top, int right, int bottom, QColor colour);
    // The frame of the box (x, y, cx, cy): top and left in `topLeft`, right
    // and bottom in `bottomRight`.
    void Draw3dRect(int x, int y, int cx, int cy, QColor topLeft, QColor bottomRight);
    void SetPixel(int x, int y, QColor colour);

    // Text (bytes in the local 8-bit encoding).
    void TextOut(int x, int y, const std::string& text);
    // Single-line text in the box (l,t,r,b) with kDt* flags.
    void DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned flags);
    QSize GetTextExtent(const std::string& text) const; // logical units

    // Copies the `width` x `height` block at (sx, sy) of `source` to (x, y).
    void BitBlt(int x, int y, int width, int height, const MemorySurface& source, int sx, int sy);

private:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        QColor textColour = Qt::black;
        QColor bkColour = Qt::white;
        BackgroundMode bkMode = BackgroundMode::Opaque;
        QPoint position;
        MapMode mapMode = MapMode::Text;
        QSize windowExt { 1, 1 }, viewportExt { 1, 1 };
        QPoint windowOrg, viewportOrg;
        bool clipped = false;
        QRect clip; // device pixels
    };

    double scaleX() const;
    double scaleY() const;
    int devicePenWidth() const;
    QFont deviceFont() const;
    void applyClip();
    void drawDeviceLine(QPoint a, QPoint b); // end pixel left out
    QPen qtPen() const;
    QBrush qtBrush() const;
    void setupPen(QPainter& p) const;
    void setupBrush(QPainter& p) const;
    // The device font of the selected font (see KeptDrawing).
    const TextFont& textFont() const;
    // The image to write pixels into (DirectTarget), checked once while the
    // painter's state is the device context's own.
    QImage* directTarget();

    QPainter& painter_;
    int dpiX_, dpiY_;
    State state_;
    std::vector<State> saved_;
    // Glyphs, layouts, fonts and stamps kept for the next repaint.
    std::unique_ptr<KeptDrawing> kept_;
    bool directKnown_ = false;
    QImage* direct_ = nullptr;
};

} // namespace plat
