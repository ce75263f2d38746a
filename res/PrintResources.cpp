/*
 * Registers the printed pages' labels, the refusal of a non-positive scale and the BMP message,
 * then the Print Setting dialog. RegisterPrintResources adds the strings first and then the
 * template that ProjectSettingTemplate builds.
 */
#include "Groups.h"
#include "PrintIds.h"

#include "platform/Resources.h"

namespace res {

namespace {

    // IDS_PRINT_SCALE is a printf format with no decimals: a scale of 249.6 prints as "Scale: 1 :
    // 250". The IDS_COLUMN_* headings sit here although their ids are in the 10300 range.
    const plat::StringEntry kStrings[] = {
        { IDS_PRINT_CUT_FILL, "Cut/Fill(m)" },
        { IDS_PRINT_CHART_TITLE, "Tunnel Cross Section Chart" },
        { IDS_PRINT_SCALE, "Scale: 1 : %.0f" },
        { IDS_PRINT_UNITS, "Units:" },
        { IDS_PRINT_UNITS_VALUE, "(m, m2)" },
        { IDS_PRINT_ROCK_TYPE, "Rock Type:" },
        { IDS_PRINT_SURVEYOR, "Surveyor:" },
        { IDS_PRINT_DATE, "Date:" },
        { IDS_PRINT_COMPANY, "Company:" },
        { IDS_PRINT_SUPERVISOR, "Supervisor:" },
        { IDS_PRINT_PROJECT_NAME, "Project Name:" },
        { IDS_PRINT_SUPPORTING, "Supporting:" },
        { IDS_PRINT_DESIGN_AREA, "Design Area:" },
        { IDS_PRINT_MEASURE_AREA, "Measure Area:" },
        { IDS_PRINT_CUT_AREA, "Cut Area:" },
        { IDS_PRINT_FILL_AREA, "Fill Area:" },
        { IDS_PRINT_MEAN_CUT, "Mean Cut:" },
        { IDS_PRINT_MEAN_FILL, "Mean Fill:" },
        { IDS_PRINT_CHAINAGE, "Chainage:" },
        { IDS_PRINT_COMMENT, "Comment:" },
        { IDS_PRINT_DATA_TITLE, "Tunnel Cross Section Data" },
        // Column headings shared with the pages' lists; the data sheets use them too.
        { IDS_COLUMN_INDEX, "Index" },
        { IDS_COLUMN_X, "X(m)" },
        { IDS_COLUMN_Y, "Y(m)" },
        { IDS_SCALE_NOT_POSITIVE, "Enter a number greater than 0." },
        { IDS_BMP_EXPORT_FINISHED, "BMP image file export finished!" },
    };

    // Builds a fresh template by value on each call. It holds the OK and Cancel buttons with ids 1
    // and 2, a Project Setting group of nine labelled edits, and a Chart Scale group with the
    // scale edit and two radio buttons.
    plat::DialogTemplate ProjectSettingTemplate()
    {
        using plat::ControlKind;
        constexpr unsigned kEditStyle = plat::kStaticEdge | plat::kAutoHScroll;
        plat::DialogTemplate t;
        t.id = IDD_PROJECT_SETTING;
        t.caption = "Print Setting";
        t.cx = 260;
        t.cy = 245;
        t.child = false;
        // The edits stack by their y values, not by list order: Project Name 16, Company 33,
        // Supervisor 50, Rock Type 67, Supporting 84, Surveyor 101, Comment 118, Date 135 and
        // Chainage 152, each 17 below the last. Each label sits 3 lower than its edit, and the
        // scale edit at x 173 is right of both radios.
        t.controls = {
            { 1, ControlKind::PushButton, "OK(&O)", 143, 224, 52, 15, plat::kDefaultButton },
            { 2, ControlKind::PushButton, "Cancel(&C)", 201, 224, 52, 15 },
            { -1, ControlKind::GroupBox, "Project Setting", 7, 3, 246, 173 },
            { IDC_PROJECT_NAME, ControlKind::Edit, "", 73, 16, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Project Name:", 13, 19, 55, 11 },
            { IDC_PROJECT_UNIT, ControlKind::Edit, "", 73, 33, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Company:", 13, 36, 60, 11 },
            { IDC_PROJECT_CLASS, ControlKind::Edit, "", 73, 67, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Rock Type:", 13, 70, 55, 11 },
            { IDC_PROJECT_TYPE, ControlKind::Edit, "", 73, 84, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Supporting:", 13, 87, 55, 11 },
            { IDC_PROJECT_SURVEYOR, ControlKind::Edit, "", 73, 101, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Surveyor:", 13, 104, 55, 11 },
            { IDC_PROJECT_COMMENT, ControlKind::Edit, "", 73, 118, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Comment:", 13, 121, 55, 11 },
            { IDC_PROJECT_TIME, ControlKind::Edit, "", 73, 135, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Date:", 13, 138, 55, 11 },
            { IDC_PROJECT_CHECK_UNIT, ControlKind::Edit, "", 73, 50, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Supervisor:", 13, 53, 55, 11 },
            { IDC_PROJECT_CHAINAGE, ControlKind::Edit, "", 73, 152, 170, 15, kEditStyle },
            { -1, ControlKind::Static, "Chainage:", 13, 155, 55, 11 },
            { -1, ControlKind::GroupBox, "Chart Scale", 7, 181, 246, 37 },
            { IDC_SCALE_VALUE, ControlKind::Edit, "", 173, 194, 70, 15, kEditStyle },
            { IDC_RADIO_SELF_ADAPTION_SCALE, ControlKind::Radio, "Self-adaption Scale", 15, 197, 80, 10,
                plat::kGroup },
            { IDC_RADIO_FIXED_SCALE, ControlKind::Radio, "Fixed Scale", 100, 197, 70, 10 },
        };
        return t;
    }

} // namespace

// Reached from RegisterResources inside its once-only block.
void RegisterPrintResources()
{
    plat::AddStrings(kStrings, sizeof kStrings / sizeof kStrings[0]);
    plat::AddDialogTemplate(ProjectSettingTemplate());
}

} // namespace res
