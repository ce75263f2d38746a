#include "CSplash.h"

bool CSplash::Create(int bitmapId)
{
    if (!Open(QStringLiteral(":/res/bitmap_%1.png").arg(bitmapId)))
        return false;
    repaint();
    return true;
}
