/*
 * Loads the splash bitmap resource with the given number and paints it at once, before the event
 * loop runs.
 */
#include "CSplash.h"

#include <QCoreApplication>

bool CSplash::Create(int bitmapId)
{
    if (!Open(QStringLiteral(":/res/bitmap_%1.png").arg(bitmapId)))
        return false;
    repaint();
    QCoreApplication::processEvents();
    return true;
}
