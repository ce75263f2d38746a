/*
 * Registers the compute page's file filters and messages, and the Compute Setting dialog. The
 * string table and the template-building function are private to this file.
 * RegisterComputeCalcResources passes both to the platform resource calls in one go.
 */
#include "ComputeCalcIds.h"
#include "Groups.h"

#include "platform/Resources.h"

namespace res {

namespace {

    // The save filter offers only .obs, while the measurement import lists three filters: .obs,
    // .txt and all files. Messages with several placeholders take their arguments in text order.
    // For the left-out messages that order is the count, then the file, then the first line, so a
    // caller formatting them must pass its arguments in that order.
    const plat::StringEntry kStrings[] = {
        { IDS_MEASURE_SAVE_FILTER, "Cross section measurement file (*.obs)|*.obs||" },
        { IDS_DESIGN_FILE_FILTER, "Cross section design file(*.TLN)|*.TLN||" },
        { IDS_MEASURE_FILE_FILTER,
            "Cross section measurement file(*.obs)|*.obs|TXT file(*.txt)|*.txt|All files(*.*)|*.*||" },
        { IDS_NO_MEASURE_DATA, "No measurement data, can not save as!" },
        { IDS_FILE_FORMAT_WRONG, "File format is wrong!" },
        // The tables hold 1000 sections and 10000 points a section.
        { IDS_TOO_MANY_SECTIONS, "The file holds more than 1000 sections; only the first 1000 were read." },
        { IDS_TOO_MANY_POINTS, "A section holds more than 10000 points; only the first 10000 were read." },
        // Save As adds ".obs" after its dialog, which could only ask about the name typed.
        { IDS_REPLACE_FILE, "%s already exists.\nDo you want to replace it?" },
        { IDS_NOTHING_ABOVE_BOTTOM,
            "No measured point lies above the bottom height: the results compare the design with an "
            "empty section." },
        { IDS_MEASURE_READ_FAILED, "The measurement file could not be read:\n%s" },
        { IDS_MEASURE_NO_SECTION, "%s holds no measured section." },
        { IDS_MEASURE_NOT_POINTS,
            "%d lines of %s are not points (a name, then x and y) and were left out, the first at line %d." },
        { IDS_BEFORE_FIRST_HEADER,
            "%d lines of %s come before the first section header and were left out, the first at line %d." },
        { IDS_DESIGN_READ_FAILED, "The design file could not be read:\n%s" },
        { IDS_DESIGN_NO_SECTION, "%s holds no design section." },
        { IDS_DESIGN_NOT_ELEMENTS,
            "%d lines of %s are not section elements and were left out, the first at line %d." },
        { IDS_DESIGN_IS_MEASUREMENT,
            "%s seems to be a measurement file, not a design file: it was not read." },
    };

    // Two group boxes sit side by side: Offset spans 7 to 129 and Bottom Compute Height spans 135
    // to 253. Below them is the full-width Point Name Mark box. Each value edit has a unit label
    // "m" just to its right. Cancel starts at 201 and is 52 wide, ending at 253 in line with the
    // boxes' right edge. Both buttons start at 104 and are 15 high, ending at 119 inside the
    // height 126.
    plat::DialogTemplate ComputeSetTemplate()
    {
        using plat::ControlKind;
        constexpr unsigned kEditStyle = plat::kStaticEdge | plat::kAutoHScroll;
        plat::DialogTemplate t;
        t.id = IDD_COMPUTE_SET;
        t.caption = "Compute Setting";
        t.cx = 260;
        t.cy = 126;
        t.child = false;
        t.controls = {
            { -1, ControlKind::GroupBox, "Offset", 7, 4, 122, 55 },
            { -1, ControlKind::Static, "Horizontal Offset:", 13, 20, 62, 9 },
            { IDC_OFFSET_H, ControlKind::Edit, "", 76, 17, 38, 14, kEditStyle },
            { -1, ControlKind::Static, "m", 117, 20, 8, 9 },
            { -1, ControlKind::Static, "Vertical Offset:", 13, 39, 62, 9 },
            { IDC_OFFSET_V, ControlKind::Edit, "", 76, 36, 38, 14, kEditStyle },
            { -1, ControlKind::Static, "m", 117, 39, 8, 9 },
            { -1, ControlKind::GroupBox, "Bottom Compute Height", 135, 4, 118, 55 },
            { -1, ControlKind::Static, "Bottom Height:", 141, 29, 50, 9 },
            { IDC_MIN_HEIGHT, ControlKind::Edit, "", 192, 26, 44, 14, kEditStyle },
            { -1, ControlKind::Static, "m", 239, 29, 8, 9 },
            { -1, ControlKind::GroupBox, "Point Name Mark", 7, 63, 246, 34 },
            { IDC_MARK_POINT, ControlKind::CheckBox, "Mark Every Two Point", 16, 77, 120, 12 },
            { 1, ControlKind::PushButton, "OK(&O)", 143, 104, 52, 15, plat::kDefaultButton },
            { 2, ControlKind::PushButton, "Cancel(&C)", 201, 104, 52, 15 },
        };
        return t;
    }

} // namespace

void RegisterComputeCalcResources()
{
    // The sizeof quotient gives 17, one per message or filter in the table.
    plat::AddStrings(kStrings, sizeof kStrings / sizeof kStrings[0]);
    plat::AddDialogTemplate(ComputeSetTemplate());
}

} // namespace res
