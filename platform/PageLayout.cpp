/*
 * Resizes page controls along with their page and repaints drawing areas. MoveCtrlWithParent maps
 * a descendant's rectangle into the page's coordinates, lets MovedControlRect add the page's size
 * change, and maps the result back before applying it.
 */
#include "platform/PageLayout.h"

#include <QWidget>
#include <algorithm>

namespace plat {

QRect MovedControlRect(const QRect& rect, int oldWidth, int oldHeight, int newWidth, int newHeight, int mode)
{
    int width = rect.width();
    int height = rect.height();
    // Mode 0 grows only the width, 1 only the height, any other value both; width 100 with the
    // page going from 400 to 500 becomes 200, never below 0.
    if (mode != 1)
        width += newWidth - oldWidth;
    if (mode != 0)
        height += newHeight - oldHeight;
    return QRect(rect.x(), rect.y(), std::max(width, 0), std::max(height, 0));
}

void MoveCtrlWithParent(
    QWidget* parent, QWidget* child, int oldWidth, int oldHeight, int newWidth, int newHeight, int mode)
{
    // Nothing happens unless child lies inside parent.
    if (!parent || !child || !parent->isAncestorOf(child))
        return;
    // The child's rectangle in the parent's coordinates, also when it sits
    // inside an intermediate widget.
    QRect rect = child->geometry();
    QWidget* holder = child->parentWidget();
    if (holder && holder != parent)
        rect.moveTopLeft(holder->mapTo(parent, rect.topLeft()));
    QRect moved = MovedControlRect(rect, oldWidth, oldHeight, newWidth, newHeight, mode);
    if (holder && holder != parent)
        moved.moveTopLeft(holder->mapFrom(parent, moved.topLeft()));
    child->setGeometry(moved);
    child->update();
}

void InvalidateDrawArea(QWidget* page, QWidget* drawArea)
{
    if (!page || !drawArea || !page->isAncestorOf(drawArea))
        return;
    QRect rect = drawArea->rect();
    // The area's own rectangle is moved into page coordinates, so the page repaints just the part
    // it covers.
    rect.moveTopLeft(drawArea->mapTo(page, QPoint(0, 0)));
    page->update(rect);
    drawArea->update();
}

} // namespace plat
