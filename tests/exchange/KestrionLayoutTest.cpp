// Kestrion's dialogs laid out in the dialog font: each control whole inside
// the dialog, each caption inside its control.
#include "LayoutCheck.h"
#include "exchange/CAboutDlg.h"
#include "exchange/CKestrionDlg.h"

#include <gtest/gtest.h>

TEST(KestrionLayout, EveryControlIsWholeWithItsCaption)
{
    CKestrionDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    EXPECT_TRUE(LayoutIsWhole(dlg, dlg.rect())) << "main dialog";
    SaveScreenshot(dlg, "kestrion");

    CAboutDlg about;
    ASSERT_TRUE(about.Create(&dlg));
    EXPECT_TRUE(LayoutIsWhole(about, about.rect())) << "about";
    SaveScreenshot(about, "kestrion_about");
}
