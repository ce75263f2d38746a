/*
 * Draws a flat push button with an optional scaled icon to the left of its caption. The face
 * colour follows the button's state: pressed, then hovered, then focused, then plain. enterEvent
 * and leaveEvent keep the hover flag current and ask for a repaint. Both paintEvent and
 * ContentWidth use the same icon, gap and caption widths, so the contents stay centred.
 */
#include "platform/IconButton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace plat {

IconButton::IconButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // Enter must not press whichever button happens to be the default: the
    // dialog decides what Enter does.
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
}

void IconButton::SetIcon(int iconId, int drawnWidth, int secondIconId)
{
    iconId_ = iconId;
    drawnWidth_ = drawnWidth;
    // A resource that fails to load leaves pixmap_ null, so hasIcon() turns false and the icon,
    // the gap and the icon's width all drop out of the layout.
    pixmap_ = QPixmap(QStringLiteral(":/res/icon_%1.png").arg(iconId));
    // The icon is scaled only when its width differs, fitted inside a drawnWidth square with its
    // aspect kept.
    if (!pixmap_.isNull() && drawnWidth > 0 && pixmap_.width() != drawnWidth)
        pixmap_ = pixmap_.scaled(drawnWidth, drawnWidth, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    update();
}

QColor IconButton::faceColour() const
{
    // Pressed wins over hover, and hover wins over focus, so a focused button under the mouse
    // shows kHoverColour.
    if (isDown())
        return kPressedColour;
    if (hovered_)
        return kHoverColour;
    if (hasFocus())
        return kFocusColour;
    return palette().color(QPalette::Button);
}

int IconButton::captionWidth() const
{
    // Mnemonic ampersands are not drawn, so they are removed before the caption is measured.
    return fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
}

int IconButton::iconGap() const
{
    if (!hasIcon() || text().isEmpty())
        return 0;
    // Four pixels, narrowed down to one where a long caption would otherwise
    // run into the frame (a pixel of air kept inside it on each side).
    const int spare = width() - 4 - pixmap_.width() - captionWidth();
    // Example: with a button 80 wide, a 16-pixel icon and a 62-pixel caption, spare is 80-4-16-62
    // = -2, which is clamped to 1. A button 100 wide gives 18, which is clamped to 4.
    return std::clamp(spare, 1, 4);
}

int IconButton::ContentWidth() const
{
    return (hasIcon() ? pixmap_.width() : 0) + iconGap() + captionWidth();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    // A disabled button always shows the plain button colour, whatever its hover, press or focus
    // state.
    painter.fillRect(r, isEnabled() ? faceColour() : palette().color(QPalette::Button));
    // The fixed blue frame is shown unless an enabled button is under the mouse, which gets the
    // palette's dark colour instead.
    if (!hovered_ || !isEnabled()) {
        painter.setPen(kFrameColour);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }

    // While pressed, the icon and the caption move one pixel right and down.
    const int shift = isDown() ? 1 : 0;
    // Centred as a block: with a face 80 wide and contents 16+1+62 = 79 wide, x = (80-79)/2 = 0.
    int x = (r.width() - ContentWidth()) / 2 + shift;
    if (hasIcon()) {
        const int y = (r.height() - pixmap_.height()) / 2 + shift;
        if (isEnabled())
            painter.drawPixmap(x, y, pixmap_);
        else
            painter.drawPixmap(x, y, QIcon(pixmap_).pixmap(pixmap_.size(), QIcon::Disabled));
        x += pixmap_.width() + iconGap();
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Two spare pixels keep the measured caption from being clipped; the rectangle starts at
    // shift, so the text moves down with the press.
    painter.drawText(QRect(x, shift, captionWidth() + 2, r.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle sits 3 pixels inside the frame.
        focus.rect = r.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void IconButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    // The face colour and the frame depend on hovered_, so the button must repaint.
    update();
    QPushButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QPushButton::leaveEvent(event);
}

} // namespace plat
