// The start-up window: the splash picture, centred, painted at once.
#pragma once

#include "platform/SplashWindow.h"

class CSplash : public plat::SplashWindow {
    Q_OBJECT
public:
    // Opens the window with bitmap `bitmapId` and paints it before returning.
    bool Create(int bitmapId);
};
