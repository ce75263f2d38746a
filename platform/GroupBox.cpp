#include "platform/GroupBox.h"

#include <QPainter>

namespace plat {

GroupBox::GroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
    // Only a frame: the mouse goes to the controls and the dialog beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    const QRect frame = rect().adjusted(0, top, -1, -1);
    // Etched: a dark line with a light one just inside it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const int textWidth = fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const QRect textRect(8, 0, std::min(textWidth + 4, width() - 10), fm.height());
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(
        textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
}

} // namespace plat
