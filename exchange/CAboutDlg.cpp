/*
 * Builds the about box from the IDD_ABOUTBOX dialog resource, with no state of its own.
 */
#include "exchange/CAboutDlg.h"

#include "res/kestrion/KestrionDialogIds.h"

CAboutDlg::CAboutDlg()
    : plat::Dialog(kres::IDD_ABOUTBOX)
{
}
