// Window layout helpers of the pages: stretching controls when a page is
// resized, and repainting a page's drawing area.
#pragma once

#include <QRect>

class QWidget;

namespace plat {

// The rule of MoveCtrlWithParent on a rectangle in the parent's client
// coordinates: mode 0 moves the right edge by newWidth - oldWidth, mode 1 the
// bottom edge by newHeight - oldHeight, any other mode (the pages use 2) both.
// Left and top never move; width and height never go below 0.
QRect MovedControlRect(const QRect& rect, int oldWidth, int oldHeight, int newWidth, int newHeight, int mode);

// Moves `child` inside `parent` by MovedControlRect (the parent's client size
// before and after a resize) and repaints it. Null pointers, or a child that
// does not lie inside the parent, do nothing.
void MoveCtrlWithParent(
    QWidget* parent, QWidget* child, int oldWidth, int oldHeight, int newWidth, int newHeight, int mode);

// Repaints the rectangle of `page` that its drawing area (control 1026)
// covers, the drawing area included. Null pointers, or a drawing area that
// does not lie inside the page, do nothing.
void InvalidateDrawArea(QWidget* page, QWidget* drawArea);

} // namespace plat
