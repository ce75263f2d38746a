/*
 * Registers the application's shared strings and its About dialog. A file-scope table pairs ids
 * with texts, and AboutBox builds the dialog template by value. RegisterAppResources hands both to
 * the platform resource calls; nothing in this file reads them back.
 */
#include "AppIds.h"
#include "Groups.h"

#include "platform/Resources.h"

namespace res {

namespace {

    // Each entry pairs an id with its text. The navigation bar's ids, 10100 to 10109, are written
    // as plain numbers rather than named constants. Entries holding "\n" keep two or more fields
    // in one string, and the tools filter separates description and pattern with "|" and ends with
    // "||".
    const plat::StringEntry kStrings[] = {
        { IDS_COM_INIT_FAILED, "COM initialization failed!" },
        { IDS_MAIN_TITLE, "Galvora - Corvanta Office" },
        { IDR_MAINFRAME, "Galvora\n\nOffice\n\n\nGalvora.Document\nOffice Document" },
        { IDS_APP_TITLE, "Galvora" },
        { IDS_IDLE_MESSAGE, "Ready" },
        { IDS_INDICATOR_CAPS, "CAPS" },
        { IDS_INDICATOR_NUM, "NUM" },
        { IDS_INDICATOR_SCRL, "SCRL" },
        // the navigation bar
        { 10100, "Tools" },
        { 10101, "Functions" },
        { 10102, "Horizontal Alignment" },
        { 10103, "Vertical Alignment" },
        { 10104, "Cross Section" },
        { 10105, "Cut/Fill Compute" },
        { 10106, "Print Chart" },
        { 10107, "Print Data" },
        { 10108, "Print Setting" },
        { 10109, "Data Exchange Tools" },
        { IDS_TOOLS_FILTER, "Tools File(*.exe)|*.exe||" },
        // status-bar prompts and tooltips: prompt, then the tooltip after "\n"
        { ID_DATA_EXCHANGE_TOOLS, "Data Exchange Between QVM\nData Exchange" },
        { ID_SAVE_AS_BMP_IMAGE, "Save as BMP file \nExport Chart" },
        { ID_SAVE_AS_EXCEL_FILE, "Save as Excel file\nExport Data" },
        { ID_SAVE_AS_DXF_FILE, "Save as Dxf file\nExport DXF" },
        { ID_FILE_NEW, "Create a new document\nNew" },
        { ID_FILE_OPEN, "Open an existing document\nOpen" },
        { ID_FILE_SAVE, "Save the active document\nSave" },
        { ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup" },
        { ID_FILE_PRINT, "Print the active document\nPrint" },
        { ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview" },
        { ID_APP_ABOUT, "Display program information, version number and copyright\nAbout" },
        { ID_APP_EXIT, "Quit the application; prompts to save documents\nExit" },
        { ID_NEXT_PANE, "Switch to the next window pane\nNext Pane" },
        { ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane" },
        { ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar" },
        { ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar" },
    };

    // Built fresh on each call. Child is false here, while the page templates set it true. In each
    // control, -1 marks a control with no id, and the four numbers give position then size. The
    // icon starts at 11 and is 20 wide, ending at 31, so the texts start at 40. OK starts at 178
    // and is 50 wide, ending at 228 of the width 235.
    plat::DialogTemplate AboutBox()
    {
        plat::DialogTemplate d;
        d.id = IDD_ABOUTBOX;
        d.caption = "About Galvora";
        d.cx = 235;
        d.cy = 70;
        d.child = false;
        d.controls = {
            { IDC_ABOUT_ICON, plat::ControlKind::Static, "", 11, 17, 20, 20, plat::kIcon },
            { -1, plat::ControlKind::Static, "Galvora Version 1.0", 40, 10, 119, 8 },
            { -1, plat::ControlKind::Static, "Copyright (C) 2026 Torvalen", 40, 25, 119, 8 },
            { -1, plat::ControlKind::Static, "Tunnel survey office suite", 40, 40, 119, 8 },
            { 1, plat::ControlKind::PushButton, "OK", 178, 7, 50, 16, plat::kDefaultButton },
        };
        return d;
    }

} // namespace

void RegisterAppResources()
{
    // The sizeof quotient gives 35, the table's entry count, so entries can be added without
    // touching this call.
    plat::AddStrings(kStrings, sizeof kStrings / sizeof kStrings[0]);
    plat::AddDialogTemplate(AboutBox());
}

} // namespace res
