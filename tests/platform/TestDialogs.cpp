/*
 * Registers the two dialog templates that the platform tests create dialogs from. One is a child
 * page with edits, list and combo boxes, a list view, a draw area and buttons. The other is a
 * captioned popup with OK, Cancel, a radio pair and a multi-line edit. Tests call Register before
 * they create a dialog by kPage or kPopup, and then look up controls by the ids given here.
 */
#include "TestDialogs.h"

#include "platform/Resources.h"

namespace testdlg {

void Register()
{
    // The static flag makes every later call return at once, so each test can call Register
    // without adding the same templates again.
    static bool done = false;
    if (done)
        return;
    done = true;
    using plat::ControlKind;
    plat::DialogTemplate page;
    page.id = kPage;
    page.cx = 300;
    page.cy = 200;
    page.child = true;
    // Each entry gives id, kind, text, x, y, width, height and optional style flags; -1 serves for
    // a label no test looks up. Group box 1024 spans y 180 to 198 and so overlaps 1023, which runs
    // from 4 to 4 + 190 = 194.
    page.controls = {
        { 1023, ControlKind::GroupBox, "Entries", 5, 4, 100, 190 },
        { 1054, ControlKind::PushButton, "Import(&I)...", 10, 16, 90, 16 },
        { -1, ControlKind::Static, "Name:", 10, 38, 26, 15,
            plat::kStaticEdge | plat::kCentre | plat::kCentreV },
        { 1001, ControlKind::Edit, "", 40, 38, 60, 15, plat::kAutoHScroll | plat::kStaticEdge },
        { 1006, ControlKind::Edit, "", 40, 56, 60, 15 },
        { 1007, ControlKind::Edit, "", 40, 74, 60, 15 },
        { 1008, ControlKind::Edit, "", 40, 92, 60, 15 },
        { 1004, ControlKind::ListBox, "", 10, 112, 90, 75, plat::kNotify | plat::kVScroll },
        { 1009, ControlKind::ComboBox, "", 110, 10, 80, 100, plat::kDropDownList | plat::kVScroll },
        { 1010, ControlKind::ComboBox, "", 200, 10, 80, 100, plat::kDropDownList | plat::kSorted },
        { 1005, ControlKind::ListView, "", 110, 30, 180, 70,
            plat::kSingleSel | plat::kShowSelAlways | plat::kNoSortHeader | plat::kStaticEdge },
        { 1026, ControlKind::DrawArea, "", 110, 105, 180, 85 },
        { 1030, ControlKind::Static, "Measure Area:", 110, 191, 40, 9 },
        { 1024, ControlKind::GroupBox, "Overlapping", 5, 180, 100, 18 },
    };
    plat::AddDialogTemplate(page);

    plat::DialogTemplate popup;
    popup.id = kPopup;
    popup.caption = "Print Setting";
    popup.cx = 200;
    popup.cy = 100;
    // With child false the template is a top-level popup and shows its caption; the page sets
    // none.
    popup.child = false;
    // Ids 1 and 2 carry the OK and Cancel texts, 1067 carries kGroup with 1068 after it, and 1000
    // is the multi-line edit the CR LF test reads and writes.
    popup.controls = {
        { 1, ControlKind::PushButton, "OK(&O)", 80, 80, 52, 15, plat::kDefaultButton },
        { 2, ControlKind::PushButton, "Cancel(&C)", 140, 80, 52, 15 },
        { -1, ControlKind::GroupBox, "Chart Scale", 5, 5, 190, 40 },
        { 1066, ControlKind::Edit, "", 120, 18, 60, 15, plat::kAutoHScroll },
        { 1067, ControlKind::Radio, "Self-adaption Scale", 10, 20, 80, 10, plat::kGroup },
        { 1068, ControlKind::Radio, "Fixed Scale", 10, 32, 70, 10 },
        { 1043, ControlKind::Edit, "", 10, 55, 100, 15, plat::kAutoHScroll },
        { 1000, ControlKind::Edit, "", 115, 40, 80, 35,
            plat::kMultiLine | plat::kWantReturn | plat::kVScroll },
    };
    plat::AddDialogTemplate(popup);
}

} // namespace testdlg
