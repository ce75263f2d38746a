#include "platform/IconButton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>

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
    pixmap_ = QPixmap(QStringLiteral(":/res/icon_%1.png").arg(iconId));
    if (!pixmap_.isNull() && drawnWidth > 0 && pixmap_.width() != drawnWidth)
        pixmap_ = pixmap_.scaled(drawnWidth, drawnWidth, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    update();
}

QColor IconButton::faceColour() const
{
    if (isDown())
        return kPressedColour;
    if (hovered_)
        return kHoverColour;
    if (hasFocus())
        return kFocusColour;
    return palette().color(QPalette::Button);
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, isEnabled() ? faceColour() : palette().color(QPalette::Button));
    if (!hovered_ || !isEnabled()) {
        painter.setPen(kFrameColour);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }

    const int shift = isDown() ? 1 : 0;
    const QFontMetrics fm(font());
    const QString caption = text();
    const int textWidth = fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const int gap = hasIcon() && !caption.isEmpty() ? 4 : 0;
    const int iconWidth = hasIcon() ? pixmap_.width() : 0;
    const int total = iconWidth + gap + textWidth;
    int x = (r.width() - total) / 2 + shift;
    if (hasIcon()) {
        const int y = (r.height() - pixmap_.height()) / 2 + shift;
        if (isEnabled())
            painter.drawPixmap(x, y, pixmap_);
        else
            painter.drawPixmap(x, y, QIcon(pixmap_).pixmap(pixmap_.size(), QIcon::Disabled));
        x += iconWidth + gap;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(x, shift, textWidth + 2, r.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void IconButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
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
