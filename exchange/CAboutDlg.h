// The about box of Kestrion (dialog 100): program name, version, OK.
#pragma once

#include "platform/Dialog.h"

class CAboutDlg : public plat::Dialog {
    Q_OBJECT
public:
    CAboutDlg();
};
