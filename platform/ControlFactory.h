// Builds the widget for one control of a dialog template: its kind, caption,
// style flags and rectangle (dialog units). Signals are wired by the dialog.
#pragma once

#include "platform/Resources.h"

class QWidget;

namespace plat {

// The new control, a child of `parent`; nullptr for an unknown kind.
// Push buttons are IconButtons, combo boxes ComboBoxes, list boxes ListBoxes,
// list views ListViews, white rectangles DrawAreas; the others are the plain
// Qt widgets (QLineEdit or QPlainTextEdit, QLabel, QGroupBox, QRadioButton,
// QCheckBox).
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

} // namespace plat
