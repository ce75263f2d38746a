// Checks of a dialog's layout as the user sees it: every control of the
// template whole inside the visible area, and every caption inside its
// control in the font the control shows it with.
#pragma once

#include <QRect>
#include <gtest/gtest.h>
#include <string>

class QWidget;

// Success when every control built from `dialog`'s template lies inside
// `visible` (in `dialog`'s coordinates) and shows its caption whole; the
// failure lists each fault. EXPECT_TRUE(LayoutIsWhole(page, seen)) << "page";
::testing::AssertionResult LayoutIsWhole(const QWidget& dialog, const QRect& visible);

// Writes `widget` as it is drawn to <folder>/<name>.png when the environment
// variable GALVORA_SCREENSHOTS names a folder; does nothing otherwise.
void SaveScreenshot(QWidget& widget, const std::string& name);
