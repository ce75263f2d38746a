/*
 * Paints a page's drawing surface: it fills the area white unless erasing is turned off, then
 * gives the page's paint handler a device context over the painter.
 */
#include "platform/DrawArea.h"

#include "platform/DeviceContext.h"

#include <QPainter>

namespace plat {

DrawArea::DrawArea(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void DrawArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (erase_)
        painter.fillRect(rect(), Qt::white);
    if (handler_) {
        DeviceContext dc(painter);
        handler_(dc);
    }
}

} // namespace plat
