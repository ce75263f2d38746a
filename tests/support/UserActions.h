// Acting on controls as the user does, through real mouse and key events, so
// the notifications that only user actions send do fire.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace plat {
class ComboBox;
class ListBox;
class ListView;
}

namespace user {

// A left click (press and release) at `pos` in `widget`'s coordinates.
void Click(QWidget* widget, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Mouse press / move / release with the left button, for drags.
void Press(QWidget* widget, QPoint pos);
void Move(QWidget* widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton);
void Release(QWidget* widget, QPoint pos);
void Wheel(QWidget* widget, QPoint pos, int delta);
// A key press and release sent to `widget`.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks row `row` of a list view (its first cell); row -1 clicks the empty
// space below the last row.
void ClickRow(plat::ListView* view, int row);
// Clicks entry `row` of a list box.
void ClickRow(plat::ListBox* box, int row);
// Chooses entry `index` of a combo box as from its drop-down list.
void Choose(plat::ComboBox* box, int index);

} // namespace user
