/*
 * Finds layout faults among a dialog's direct children named "ctl...": a rectangle not wholly
 * inside the visible area, a font under nine pixels, or a caption whose measured size exceeds the
 * control's geometry. CaptionRoom measures each caption by the kind of control. Describe and
 * RectText turn each fault into one line of text. LayoutIsWhole folds those lines into a gtest
 * assertion. SaveScreenshot writes a PNG only when GALVORA_SCREENSHOTS is set.
 */
#include "LayoutCheck.h"

#include "platform/IconButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

constexpr int kSmallestLegible = 9; // pixels

// Room a caption needs inside its control; an empty size when the control
// shows no caption (or one that needs no checking).
QSize CaptionRoom(const QWidget& w)
{
    if (auto* b = qobject_cast<const plat::IconButton*>(&w))
        // The one-pixel frame and a pixel of air on each side.
        return QSize(b->ContentWidth() + 4, b->fontMetrics().height());
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty())
            return QSize();
        const int frame = 2 * l->frameWidth();
        const QFontMetrics fm = l->fontMetrics();
        // An ampersand marks a mnemonic and is not drawn, so "&Open" is measured as "Open".
        const QString text = QString(l->text()).remove('&');
        // A single line needs only its advance; wrapped or multi-line text needs the label's own
        // width to find where lines break.
        if (!l->wordWrap() && !text.contains('\n'))
            return QSize(fm.horizontalAdvance(text) + frame, fm.height() + frame);
        // The box has the label's inner width and a height large enough never to cut the text, so
        // the height returned is what the wrapped lines take. TextShowMnemonic lets boundingRect
        // drop the ampersands itself.
        const QRect box(0, 0, l->width() - frame, 100000);
        const int flags = Qt::TextShowMnemonic | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return fm.boundingRect(box, flags, l->text()).size() + QSize(frame, frame);
    }
    if (auto* c = qobject_cast<const QAbstractButton*>(&w)) {
        // Check boxes and radios: the box, the gap and the caption beside it.
        const bool radio = qobject_cast<const QRadioButton*>(c);
        const QStyle* style = c->style();
        const int box = style->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, c);
        const int gap = style->pixelMetric(
            radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
        const int boxHeight = style->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, c);
        // For example, a 13-pixel box, a 4-pixel gap and a 60-pixel caption need 77 pixels of
        // width.
        return QSize(box + gap + c->fontMetrics().horizontalAdvance(QString(c->text()).remove('&')),
            std::max(c->fontMetrics().height(), boxHeight));
    }
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        // The caption sits past the frame's corner, with a little air.
        return QSize(g->fontMetrics().horizontalAdvance(QString(g->title()).remove('&')) + 16,
            g->fontMetrics().height());
    // Width 0 leaves only the height checked, since a line edit scrolls text that is wider than
    // it.
    if (auto* e = qobject_cast<const QLineEdit*>(&w))
        return QSize(0, e->fontMetrics().height() + 4);
    if (auto* c = qobject_cast<const QComboBox*>(&w))
        return c->count() > 0 ? c->sizeHint() : QSize(0, c->sizeHint().height());
    return QSize();
}

std::string Describe(const QWidget& w)
{
    QString caption;
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        caption = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(&w))
        caption = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(&w))
        caption = g->title();
    // A fault names the control by its object name, with the caption after it on the same line so
    // each fault stays one line.
    QString text = w.objectName();
    if (!caption.isEmpty())
        text += QStringLiteral(" (%1)").arg(caption.replace('\n', ' '));
    return text.toStdString();
}

std::string RectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// One line per fault: a control reaching past `visible`, a caption wider or
// taller than its control.
std::vector<std::string> LayoutFaults(const QWidget& dialog, const QRect& visible)
{
    std::vector<std::string> faults;
    // Only direct children whose names start with "ctl" are checked; nested widgets and unnamed
    // helpers are skipped.
    for (const QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().startsWith(QStringLiteral("ctl")))
            continue;
        const QRect r = w->geometry();
        // The whole rectangle must fit: a control at 0,0 100x20 is reported when the visible area
        // is 0,0 100x19.
        if (!visible.contains(r))
            faults.push_back(
                Describe(*w) + " at " + RectText(r) + " reaches past the visible area " + RectText(visible));
        // A label may take a smaller font to fit, but not one too small to read.
        if (w->font().pixelSize() < kSmallestLegible)
            faults.push_back(Describe(*w) + " shows its text at " + std::to_string(w->font().pixelSize())
                + " pixels to make it fit");
        const QSize need = CaptionRoom(*w);
        // One control can add up to three faults, one from each check.
        if (need.width() > r.width() || need.height() > r.height())
            faults.push_back(Describe(*w) + " is " + RectText(r) + " but its text needs "
                + std::to_string(need.width()) + "x" + std::to_string(need.height()));
    }
    return faults;
}

} // namespace

::testing::AssertionResult LayoutIsWhole(const QWidget& dialog, const QRect& visible)
{
    const std::vector<std::string> faults = LayoutFaults(dialog, visible);
    if (faults.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    // Each fault goes on its own indented line after the gtest failure header.
    for (const std::string& fault : faults)
        result << "\n  " << fault;
    return result << "\n";
}

void SaveScreenshot(QWidget& widget, const std::string& name)
{
    const QString folder = qEnvironmentVariable("GALVORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // mkpath creates any missing parent folders before the image is saved.
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".png")));
}
