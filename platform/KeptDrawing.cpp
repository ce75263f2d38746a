#include "platform/KeptDrawing.h"

#include "platform/DeviceContext.h"
#include "platform/DirectPixels.h"
#include "platform/LineRaster.h"

#include <QBrush>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {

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

struct KeptDrawing::KeptText {
    KeptText(const QString& text, const QFont& font)
        : layout(text, font)
    {
    }
    QTextLayout layout;
    QGlyphRun run; // its one run of glyphs, once stamped
};

// A text at one turn as the coverages of its glyphs in drawing order, with
// each glyph's place in its run (for one left to the painter).
struct KeptDrawing::Stamp {
    static constexpr int kMaxGlyphs = 12;
    bool usable = false; // false: the painter draws the text
    int count = 0;
    std::array<const GlyphCoverage*, kMaxGlyphs> coverage {};
    std::array<std::uint8_t, kMaxGlyphs> index {};
    const KeptText* kept = nullptr;
};

// The texts kept laid out in one font, by their bytes.
struct KeptTexts {
    std::unordered_map<std::string, KeptDrawing::KeptText> byText;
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

        KeptDrawing::Stamp* Find(std::size_t hash, const void* font, int escapement, const std::string& text)
        {
            if (slots_.empty())
                return nullptr;
            const std::size_t mask = slots_.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const std::uint32_t slot = slots_[i];
                if (slot == 0)
                    return nullptr;
                Entry& e = entries_[slot - 1];
                if (e.hash == hash && e.escapement == escapement && e.font == font && e.text == text) {
                    next_ = slot;
                    return &e.stamp;
                }
            }
        }

        // Valid until the next Add.
        KeptDrawing::Stamp& Add(std::size_t hash, const void* font, int escapement, const std::string& text)
        {
            if ((entries_.size() + 1) * 2 > slots_.size())
                Grow();
            entries_.push_back({ hash, font, escapement, text, {} });
            Place(entries_.size() - 1);
            next_ = entries_.size();
            return entries_.back().stamp;
        }

        // The entry after the one found last, when it is the one asked for:
        // a chart asks for the same labels in the same order at every
        // repaint, so each is found without hashing its text.
        KeptDrawing::Stamp* FindNext(const void* font, int escapement, const std::string& text)
        {
            if (next_ >= entries_.size())
                return nullptr;
            Entry& e = entries_[next_];
            if (e.escapement != escapement || e.font != font || e.text != text)
                return nullptr;
            ++next_;
            return &e.stamp;
        }

        std::size_t size() const { return entries_.size(); }

        void clear()
        {
            entries_.clear();
            std::fill(slots_.begin(), slots_.end(), 0);
            next_ = 0;
        }

    private:
        struct Entry {
            std::size_t hash;
            const void* font;
            int escapement;
            std::string text;
            KeptDrawing::Stamp stamp;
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
        std::size_t next_ = 0; // the entry after the one found or added last
    };

    struct LayoutCache {
        std::map<std::string, KeptTexts> byFont;
        std::size_t count = 0;
        std::unordered_map<GlyphKey, GlyphCoverage, GlyphKeyHash> glyphs;
        StampTable stamps;
    };

    LayoutCache& KeptLayouts()
    {
        static LayoutCache cache;
        return cache;
    }

    KeptDrawing::KeptText& LaidOut(KeptTexts& layouts, const std::string& text, const QFont& font)
    {
        auto it = layouts.byText.find(text);
        if (it != layouts.byText.end())
            return it->second;
        LayoutCache& cache = KeptLayouts();
        if (cache.count >= kLaidOutLimit || cache.glyphs.size() >= kGlyphLimit
            || cache.stamps.size() >= kStampLimit) {
            cache.stamps.clear();
            for (auto& entry : cache.byFont)
                entry.second.byText.clear();
            cache.count = 0;
            cache.glyphs.clear();
        }
        KeptDrawing::KeptText& kept = layouts.byText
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
} // namespace

QTransform Turned(const QTransform& base, QPoint at, int escapement)
{
    QTransform turned = base;
    turned.translate(at.x(), at.y());
    if (escapement != 0)
        turned.rotate(-escapement / 10.0);
    return turned;
}

KeptDrawing::KeptDrawing() = default;

KeptDrawing::~KeptDrawing()
{
    scratchPainter_.reset();
    scratch_.reset();
}

const TextFont& KeptDrawing::FontFor(const Font& f, int pixels, const QPaintDevice* device)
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
    static_assert(std::size(kHints) == kFontSlots);
    const int escapement = f.escapement;
    if (!installedFace_ || installedFace_->first != f.face)
        installedFace_.emplace(f.face, QFontDatabase::hasFamily(faceFor(f.face)));
    const std::size_t turnSlots = installedFace_->second ? kFontSlots - 1 : 1;
    const std::size_t slot = escapement == 0
        ? 0
        : 1 + static_cast<std::size_t>(((escapement / 10) % 360 + 360) % 360) % turnSlots;
    std::optional<TextFont>& cached = fonts_[slot];
    if (cached && cached->pixels == pixels && cached->face == f.face && cached->weight == f.weight
        && cached->italic == f.italic)
        return *cached;
    QFont font(faceFor(f.face));
    font.setPixelSize(pixels);
    font.setWeight(f.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    font.setStyleHint(installedFace_->second ? kHints[slot] : kHints[0], QFont::PreferMatch);
    const QFontMetricsF fm(font, const_cast<QPaintDevice*>(device));
    std::string key = f.face;
    key.push_back('\0');
    key += std::to_string(pixels) + "," + std::to_string(f.weight) + (f.italic ? "i" : "") + "/"
        + std::to_string(slot);
    cached = TextFont { f.face, pixels, f.weight, f.italic, font, fm.ascent(), fm.height(),
        &KeptLayouts().byFont[key], QFontInfo(font).family() };
    return *cached;
}

bool KeptDrawing::TextIntoPixels(QPainter& painter, QImage* target, const TextFont& tf, QPoint at,
    int escapement, const std::string& text, QColor colour)
{
    // On an image, the kept glyph coverages are blended straight into its
    // pixels, as the painter would blend them one glyph after the other.
    if (!target || colour.alpha() != 255 || !painter.testRenderHint(QPainter::TextAntialiasing)
        || !SingleLine(text))
        return false;
    const Stamp& stamp = StampOf(tf, text, escapement);
    if (!stamp.usable)
        return false;
    PixelRows rows(*target);
    const QRgb rgb = colour.rgb();
    for (int i = 0; i < stamp.count; ++i) {
        switch (HowToDraw(rows, at, *stamp.coverage[i])) {
        case GlyphDraw::Blend:
            BlendGlyph(rows, at, *stamp.coverage[i], rgb);
            break;
        case GlyphDraw::Skip:
            break;
        case GlyphDraw::ByPainter:
            GlyphByPainter(painter, tf, *stamp.kept, stamp.index[i], at, escapement, colour);
            break;
        }
    }
    return true;
}

bool KeptDrawing::TextLaidOut(QPainter& painter, const TextFont& tf, const std::string& text)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !SingleLine(text))
        return false;
    const QTextLayout& layout = LaidOut(*tf.layouts, text, tf.font).layout;
    // The baseline where drawText puts it: tf.ascent below the corner.
    layout.draw(&painter, QPointF(0, tf.ascent - layout.lineAt(0).ascent()));
    return true;
}

const KeptDrawing::Stamp& KeptDrawing::StampOf(const TextFont& tf, const std::string& text, int escapement)
{
    if (Stamp* next = KeptLayouts().stamps.FindNext(tf.layouts, escapement, text))
        return *next;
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
    // Each glyph is drawn alone on the scratch image, turned as the text is
    // turned, and its coverage taken. Its place there is a whole number of
    // pixels from where it would stand on the page, so it falls on the same
    // pixel fractions and comes out the same.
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

void KeptDrawing::GlyphByPainter(QPainter& painter, const TextFont& tf, const KeptText& kept, qsizetype index,
    QPoint at, int escapement, QColor colour)
{
    // As the text is turned, with the one glyph of the laid-out run.
    const QTransform base = painter.transform();
    painter.setTransform(Turned(base, at, escapement));
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, tf.ascent - kept.layout.lineAt(0).ascent()), OneGlyph(kept.run, index));
    painter.setTransform(base);
}

bool KeptDrawing::SmallEllipse(QPainter& painter, QImage* target, const QRect& shape, const Pen& pen,
    int devicePenWidth, const Brush& brush, const QPen& qpen, const QBrush& qbrush)
{
    // Small circles (a chart marks every point with one) are stamped from a
    // kept image of the same circle: without antialiasing and with a
    // one-pixel pen its pixels are whole pen or brush pixels, the same
    // wherever it stands (a wide pen's outline may fall a pixel apart).
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter.transform().isIdentity()
        || painter.testRenderHint(QPainter::Antialiasing) || devicePenWidth > 1 || shape.width() + 1 > 32
        || shape.height() + 1 > 32)
        return false;
    struct Kept {
        QSize size;
        Pen pen;
        Brush brush;
        QImage image;
    };
    static std::vector<Kept> stamps;
    const QImage* image = nullptr;
    for (const Kept& s : stamps)
        if (s.size == shape.size() && s.pen == pen && s.brush == brush) {
            image = &s.image;
            break;
        }
    if (!image) {
        if (stamps.size() >= 64)
            stamps.clear();
        QImage made(shape.size() + QSize(5, 5), QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter p(&made);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(qpen);
        p.setBrush(qbrush);
        p.drawEllipse(QRect(QPoint(2, 2), shape.size()));
        p.end();
        stamps.push_back({ shape.size(), pen, brush, made });
        image = &stamps.back().image;
    }
    if (target)
        BlendImage(*target, shape.topLeft() - QPoint(2, 2), *image);
    else
        painter.drawImage(shape.topLeft() - QPoint(2, 2), *image);
    return true;
}

bool KeptDrawing::LineIntoPixels(QImage* target, QPoint a, QPoint b, bool endCut, QColor colour)
{
    if (!target || colour.alpha() != 255)
        return false;
    const PixelRows rows(*target);
    const QRgb rgb = colour.rgb();
    static const std::vector<int> solid;
    ForEachLinePixel(a, b, solid, [&rows, rgb](QPoint p) { PutPixel(rows, p, rgb); });
    if (endCut)
        PutPixel(rows, b, rgb);
    return true;
}

} // namespace plat
