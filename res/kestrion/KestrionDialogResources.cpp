/*
 * Builds the Kestrion string table and two dialog templates, the about box and the main
 * data-exchange dialog, as plain data, and hands them to the platform layer in
 * RegisterDialogResources. Strings are id and text pairs in a static array. Each template is built
 * by a function that returns a plat::DialogTemplate by value. The template lists its controls as
 * id, kind, text, x, y, width, height and optional style flags. The ids come from
 * KestrionDialogIds.h, so code that looks a control or string up by id must use the same
 * constants. RegisterResources in KestrionRegistry.cpp calls the register function inside a
 * std::call_once.
 */
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionGroups.h"

#include "platform/Resources.h"

namespace kres {

namespace {

    using plat::ControlKind;

    // The fifteen type descriptions use literal ids 171 to 185, which run on from IDS_TYPE_UNKNOWN
    // (170) with no gap, as that constant's comment in the header states. Renumbering or removing
    // one breaks that run.
    const plat::StringEntry kStrings[] = {
        { IDS_ABOUTBOX, "About Kestrion(&A)..." },
        { IDS_PARITY_NONE, "None" },
        { IDS_PARITY_ODD, "Odd" },
        { IDS_PARITY_EVEN, "Even" },
        { IDS_PORT_OPEN_FAILED, "Port open failed!" },
        { IDS_FIRMWARE_REFUSED, "FW version in the QVM does not be supported!" },
        { IDS_DOWNLOAD_FINISHED, "Data download finished!" },
        { IDS_TYPE_UNKNOWN, "Unkonwn file type" },
        { 171, "Corvanta Application -> Fixed Point File" },
        { 172, "Corvanta Application -> Horizental Alignment File" },
        { 173, "Corvanta Application -> Vertical Alignment File" },
        { 174, "Corvanta Application -> Cross Section File" },
        { 175, "Corvanta Application -> Cross Section Check File" },
        { 176, "Corvanta Application -> Cross Section Stakeout File" },
        { 177, "Corvanta Application -> Corss Section Survey" },
        { 178, "Corvanta Application -> Stake Stakeout File" },
        { 179, "Halvesk Application -> Fixed Point File" },
        { 180, "Ostrelin  Application -> Format 1 File" },
        { 181, "Ostrelin  Application -> Format 2 File" },
        { 182, "Pavrique Application -> Stakeout File" },
        { 183, "Pavrique Application -> Check File" },
        { 184, "Zendrell Application -> Design File" },
        { 185, "Zendrell Application -> Measurement File" },
    };

    // Built on each call and returned by value; the about box has only two static lines and the OK
    // button, which is flagged with kDefaultButton.
    plat::DialogTemplate AboutBox()
    {
        plat::DialogTemplate d;
        d.id = IDD_ABOUTBOX;
        d.caption = "About Kestrion";
        d.cx = 235;
        d.cy = 55;
        d.child = false;
        d.controls = {
            { -1, ControlKind::Static, "Kestrion Version 1.00", 40, 10, 119, 8 },
            { -1, ControlKind::Static, "Data exchange with the QVM instrument", 40, 25, 140, 8 },
            { 1, ControlKind::PushButton, "OK", 178, 7, 50, 14, plat::kDefaultButton },
        };
        return d;
    }

    // Controls with id -1 are labels and group boxes that have no named id; every control the
    // dialog code must reach uses an IDC_ constant from the header.
    plat::DialogTemplate MainDialog()
    {
        using namespace plat;
        // Shared by the two log boxes, the data text and the realtime status: multi-line, accepts
        // Enter, vertical scroll bar, horizontal auto-scroll and a border.
        const unsigned logEdit = kMultiLine | kWantReturn | kVScroll | kAutoHScroll | kBorder;
        DialogTemplate d;
        d.id = IDD_KESTRION_DIALOG;
        d.caption = "Kestrion - Data Exchange Tools";
        d.cx = 460;
        d.cy = 300;
        d.child = false;
        // IDC_RADIO_UPLOAD carries kGroup, and IDC_RADIO_DOWNLOAD comes directly after it.
        // Together they form the exchange type group that the header names the upload radio as
        // first of. Putting another control between them changes that grouping.
        d.controls = {
            { IDC_OPEN_PORT, ControlKind::PushButton, "Open Port(&O)", 235, 16, 55, 15 },
            // Drop-down with an edit: besides the listed ports the user may
            // type any device name or path.
            { IDC_PORT, ControlKind::ComboBox, "", 55, 18, 65, 143, kDropDown },
            { IDC_RADIO_UPLOAD, ControlKind::Radio, "Upload to QVM", 310, 19, 79, 10, kGroup },
            { IDC_RADIO_DOWNLOAD, ControlKind::Radio, "Download from QVM", 310, 40, 80, 10 },
            { IDC_DATA_TEXT, ControlKind::Edit, "", 15, 132, 216, 136, logEdit },
            { -1, ControlKind::GroupBox, "Download / Upload Data", 7, 103, 292, 191 },
            { -1, ControlKind::GroupBox, "Communication Protocol", 7, 4, 292, 55 },
            { IDC_BAUD, ControlKind::ComboBox, "", 55, 37, 65, 102, kDropDownList },
            { IDC_DATA_BITS, ControlKind::ComboBox, "", 166, 17, 65, 70, kDropDownList },
            { -1, ControlKind::Static, "Port:", 15, 20, 28, 8 },
            { -1, ControlKind::Static, "Baud rate:", 15, 39, 36, 8 },
            { -1, ControlKind::Static, "Data bits:", 127, 19, 37, 8 },
            { IDC_PARITY, ControlKind::ComboBox, "", 166, 37, 65, 64, kDropDownList },
            { -1, ControlKind::Static, "Parity:", 127, 39, 28, 8 },
            { IDC_CLOSE_PORT, ControlKind::PushButton, "Close Port(&C)", 235, 36, 55, 15 },
            { IDC_EXPORT_DATA, ControlKind::PushButton, "Export Data(&E)...", 15, 271, 65, 15 },
            { IDC_BROWSE, ControlKind::PushButton, "Browse(&B)...", 183, 75, 48, 15 },
            { IDC_UPLOAD_PATH, ControlKind::Edit, "", 15, 76, 165, 14, kAutoHScroll | kBorder },
            { -1, ControlKind::GroupBox, "Upload", 7, 64, 292, 35 },
            { IDC_UPLOAD, ControlKind::PushButton, "Upload(&U)", 235, 75, 55, 15 },
            { -1, ControlKind::GroupBox, "Realtime Status", 303, 64, 149, 230 },
            { IDC_STATUS_LOG, ControlKind::Edit, "", 311, 76, 133, 210, logEdit },
            { IDC_BLOCK_LIST, ControlKind::ListBox, "", 235, 132, 55, 136, kNotify | kVScroll | kBorder },
            { IDC_CLEAR_DATA, ControlKind::PushButton, "Clear Data(&R)", 235, 271, 55, 15 },
            { -1, ControlKind::GroupBox, "Exchange Type", 303, 4, 149, 55 },
            { IDC_PLAIN_MODE, ControlKind::CheckBox, "Just as download / upload tools", 90, 271, 131, 15 },
            { IDC_DATA_TYPE, ControlKind::Static, "", 15, 115, 275, 14, kCentreV | kStaticEdge },
        };
        return d;
    }

} // namespace

// The string count is taken from the array itself, 8 named entries plus 15 type descriptions
// giving 23, so adding an entry needs no count change.
void RegisterDialogResources()
{
    plat::AddStrings(kStrings, sizeof kStrings / sizeof kStrings[0]);
    // The about box is added before the main dialog; each template is passed as the temporary that
    // its builder function returns.
    plat::AddDialogTemplate(AboutBox());
    plat::AddDialogTemplate(MainDialog());
}

} // namespace kres
