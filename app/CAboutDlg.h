// The about box: program icon, name, version and copyright, and OK.
#pragma once

#include "platform/Dialog.h"

class CAboutDlg : public plat::Dialog {
    Q_OBJECT
public:
    CAboutDlg();

protected:
    bool OnInitDialog() override;
};
