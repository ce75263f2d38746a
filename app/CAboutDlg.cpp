/*
 * Sets up the about box after the base dialog's initialisation: it gives OK a 16-pixel icon and
 * draws the program icon at 32 x 32 into its label.
 */
#include "CAboutDlg.h"

#include "platform/IconButton.h"
#include "res/AppIds.h"

#include <QIcon>
#include <QLabel>

CAboutDlg::CAboutDlg()
    : plat::Dialog(res::IDD_ABOUTBOX)
{
}

bool CAboutDlg::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    if (plat::IconButton* ok = button(plat::kIdOk))
        ok->SetIcon(res::IDI_OK, 16, 0);
    if (QLabel* icon = staticText(res::IDC_ABOUT_ICON))
        icon->setPixmap(QIcon(QStringLiteral(":/res/icon_%1.png").arg(res::IDI_PROGRAM)).pixmap(32, 32));
    return true;
}
