/*
 * Pushes the wait cursor on construction and pops it on destruction, so nested guards are restored
 * in order.
 */
#include "platform/WaitCursor.h"

#include <QApplication>

namespace plat {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

} // namespace plat
