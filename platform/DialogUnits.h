// Dialog units: templates give positions in units of the dialog font, as
// the original's dialogs did, so the layout keeps its proportions with
// whatever font stands in for "MS Shell Dlg" 8 pt.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace plat {

// The dialog font: DejaVu Sans Condensed at 11 pixels (8 points at 96 pixels
// per inch), whose base units are 6 x 13 pixels.
QFont DialogFont();
// Its base units: the average width of the 52 letters (rounded) and its height.
QSize DialogBaseUnits();
// x px = dlu * baseX / 4, y px = dlu * baseY / 8, each rounded.
QRect MapDialogUnits(int x, int y, int cx, int cy);

} // namespace plat
