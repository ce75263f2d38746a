/*
 * Builds mouse, wheel and key events and delivers them with QApplication::sendEvent, so each is
 * handled before the call returns. Click and the drag helpers share one mouse helper that also
 * fills in the global position. ClickRow lays out its list first, then picks a point inside the
 * row or below the rows. Choose sets the index and emits activated by hand.
 */
#include "UserActions.h"

#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace user {

namespace {
    void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The global position comes from mapToGlobal, so handlers that read global coordinates
        // agree with the local ones.
        QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
        QApplication::sendEvent(w, &event);
    }
} // namespace

void Click(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
    // After the release no button is held, so the buttons state is NoButton.
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
}

void Press(QWidget* widget, QPoint pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void Move(QWidget* widget, QPoint pos, Qt::MouseButtons buttons)
{
    // With the default NoButton the move is a hover; pass Qt::LeftButton to drag.
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void Release(QWidget* widget, QPoint pos)
{
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void Wheel(QWidget* widget, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), widget->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

void ClickRow(plat::ListView* view, int row)
{
    // Laying out first makes RowRect reflect rows added just before the click.
    view->doItemsLayout();
    QPoint pos;
    if (row >= 0 && row < view->GetItemCount()) {
        pos = view->RowRect(row).center();
        // Four pixels in from the row's left edge falls in its first cell.
        pos.setX(view->RowRect(row).left() + 4);
    } else {
        const int n = view->GetItemCount();
        // If the last row's bottom is at 37, the click lands at y 41, but never lower than two
        // pixels above the viewport's bottom.
        const int below = n > 0 ? view->RowRect(n - 1).bottom() + 4 : 4;
        pos = QPoint(4, std::min(below, view->viewport()->height() - 2));
    }
    Click(view->viewport(), pos);
}

void ClickRow(plat::ListBox* box, int row)
{
    box->doItemsLayout();
    QPoint pos;
    if (row >= 0 && row < box->count())
        pos = box->visualItemRect(box->item(row)).center();
    else
        pos = QPoint(4, box->viewport()->height() - 2);
    Click(box->viewport(), pos);
}

void Choose(plat::ComboBox* box, int index)
{
    // The drop-down list reports its choice through the box's activated().
    box->setCurrentIndex(index);
    // setCurrentIndex alone does not send activated(), which only user choices send.
    emit box->activated(index);
}

} // namespace user
