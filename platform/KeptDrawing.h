// What a device context keeps between repaints so that a dense chart (tens
// of thousands of labels, one-pixel lines and small circles at every
// repaint) is drawn quickly, with the pixels QPainter itself would draw:
// - each text laid out once (a QTextLayout per font and text, process-wide,
//   bounded) and drawn again without shaping, turned or not;
// - on a plain 32-bit image (see DirectTarget), each text as the coverages
//   of its glyphs at its turn, blended straight into the pixels
//   (DirectPixels.h), one-pixel solid lines set pixel by pixel, and small
//   circles stamped from a kept image of the same circle;
// - turned texts in one of nine fonts that differ only in their style hint.
//
// Qt behaviour this relies on (checked by DeviceContextKept.*,
// DirectPixels.* and KeptDrawing.*, which compare with QPainter's own
// drawing):
// - a QTextLayout drawn by the painter goes through the same text item path
//   as drawText, so a kept layout gives drawText's pixels at any turn (a
//   QStaticText would place turned glyphs a little differently);
// - the raster engine draws a glyph from its coverage mask blended with
//   integer arithmetic, and the mask depends only on the glyph, the turn and
//   the fraction of a pixel the glyph starts at, so the same glyph drawn
//   alone a whole number of pixels away gives the same coverage; except
//   where the painter places it from a point left of or above the first
//   pixel (it rounds otherwise there), which is left to the painter;
// - each QFont with its own style hint gets a font engine of its own, and a
//   font engine keeps the glyph masks of only its last few transforms: nine
//   engines keep those of labels turned every which way;
// - without antialiasing, an ellipse with a one-pixel pen is whole pen and
//   brush pixels, the same wherever it stands.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QBrush;
class QPaintDevice;
class QPainter;
class QPen;

namespace plat {

struct Font;
struct Pen;
struct Brush;
struct KeptTexts;

// The device font of a selected font, with the metrics text drawing needs.
struct TextFont {
    std::string face;
    int pixels = 0, weight = 0;
    bool italic = false;
    QFont font;
    double ascent = 0, height = 0;
    KeptTexts* layouts = nullptr; // the texts kept laid out in it
    QString family; // of the face drawn
};

// `base` moved to the device point `at` and turned counter-clockwise by
// `escapement` tenths of a degree, as QPainter::translate and rotate would.
QTransform Turned(const QTransform& base, QPoint at, int escapement);

class KeptDrawing {
public:
    KeptDrawing();
    ~KeptDrawing();
    KeptDrawing(const KeptDrawing&) = delete;
    KeptDrawing& operator=(const KeptDrawing&) = delete;

    // The device font of `font`, `pixels` high, for `device`; made once and
    // kept while the same font is asked for at a turn of the same slot.
    const TextFont& FontFor(const Font& font, int pixels, const QPaintDevice* device);

    // The drawings below that write into pixels take `target`, the image
    // the painter draws on when DirectTarget allows it (null otherwise),
    // found once while the painter's state stays the same.

    // `text` in the opaque `colour` on a transparent background, its corner
    // at the device point `at`, turned by `escapement`, written into the
    // pixels of `target`. False (nothing drawn) when the painter or the text
    // does not allow it: the caller draws it then.
    bool TextIntoPixels(QPainter& painter, QImage* target, const TextFont& tf, QPoint at, int escapement,
        const std::string& text, QColor colour);

    // `text` from its kept layout, with the painter already moved to its
    // corner and turned, pen set. False (nothing drawn) where a layout would
    // not give drawText's pixels (not a raster engine, or more than a line).
    bool TextLaidOut(QPainter& painter, const TextFont& tf, const std::string& text);

    // The ellipse `shape` (QPainter's drawEllipse rectangle) stamped from a
    // kept image of it when it is small and the painter draws whole pixels
    // (raster, untransformed, not antialiased, one-pixel pen); `pen` and
    // `brush` are what `qpen` and `qbrush` were made from. False (nothing
    // drawn) otherwise.
    bool SmallEllipse(QPainter& painter, QImage* target, const QRect& shape, const Pen& pen,
        int devicePenWidth, const Brush& brush, const QPen& qpen, const QBrush& qbrush);

    // The pixels of the one-pixel line a-b (b left out, and drawn when
    // `endCut`) set to the opaque `colour` in `target`. False (nothing
    // drawn) without a target or colour that allows it.
    bool LineIntoPixels(QImage* target, QPoint a, QPoint b, bool endCut, QColor colour);

    struct KeptText;
    struct Stamp;

private:
    // `text` turned by `escapement` as the coverages of its glyphs, kept;
    // not usable when the text cannot be drawn from them.
    const Stamp& StampOf(const TextFont& tf, const std::string& text, int escapement);
    // One glyph of a stamped text drawn by the painter, where the text at
    // device point `at` would draw it.
    void GlyphByPainter(QPainter& painter, const TextFont& tf, const KeptText& kept, qsizetype index,
        QPoint at, int escapement, QColor colour);

    static constexpr std::size_t kFontSlots = 9;
    std::array<std::optional<TextFont>, kFontSlots> fonts_;
    // The face last asked for, and whether this machine has it.
    std::optional<std::pair<std::string, bool>> installedFace_;
    // Where glyphs are drawn alone to take their coverage (see StampOf).
    std::unique_ptr<QImage> scratch_;
    std::unique_ptr<QPainter> scratchPainter_;
};

} // namespace plat
