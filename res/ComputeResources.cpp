/*
 * Registers the compute page's list headings and the page's child dialog template.
 * RegisterComputeResources adds the eight heading strings, then the template from
 * ComputePageTemplate. That template holds the design and measurement groups on the left and the
 * chart with its zoom buttons on the right.
 */
#include "ComputeIds.h"
#include "Groups.h"

#include "platform/Resources.h"

namespace res {

namespace {

    // Seven of these ids carry the same numbers and texts as the design pages' IDS_COL_ headings:
    // 10304 and 10310 to 10316, leaving out 10314. A text changed here should be changed in the
    // design table too. Only 10314, Point Name, belongs to this page alone.
    const plat::StringEntry kStrings[] = {
        { IDS_HEADING_RADIUS, "Radius(m)" },
        { IDS_HEADING_START_POINT, "Start Point" },
        { IDS_HEADING_END_POINT, "End Point" },
        { IDS_HEADING_ELEMENT_TYPE, "Element Type" },
        { IDS_HEADING_CENTRAL_ANGLE, "Central Angle(rad)" },
        { IDS_HEADING_POINT_NAME, "Point Name" },
        { IDS_HEADING_X, "X(m)" },
        { IDS_HEADING_Y, "Y(m)" },
    };

    // Set as a child template with no caption, like the design pages. The chart starts at 190 and
    // is 240 wide, reaching the full width of 430. The zoom row at the top places In at 190, Out
    // at 251, Pan at 312 and All at 373, each 58 wide with 3 between, although Pan is listed last.
    // The result edits step down by 17 from 98 to 183, each with its label at 11 and 3 lower.
    plat::DialogTemplate ComputePageTemplate()
    {
        using plat::ControlKind;
        constexpr unsigned kResult = plat::kReadOnly | plat::kStaticEdge;
        constexpr unsigned kCombo = plat::kDropDownList | plat::kVScroll;
        plat::DialogTemplate t;
        t.id = IDD_COMPUTE_PAGE;
        t.cx = 430;
        t.cy = 270;
        t.child = true;
        t.controls = {
            { IDC_DESIGN_GROUP, ControlKind::GroupBox, "Cross Section Design ", 5, 3, 180, 87 },
            { -1, ControlKind::GroupBox, "Cut/Fill Compute(m, m2)", 5, 85, 180, 121 },
            { IDC_ELEMENT_LIST, ControlKind::ListView, "List2", 12, 32, 166, 50,
                plat::kNoSortHeader | plat::kStaticEdge },
            { IDC_CHART, ControlKind::DrawArea, "", 190, 25, 240, 239 },
            { IDC_FILL_AREA, ControlKind::Edit, "", 52, 132, 55, 15, kResult },
            { IDC_CUT_AREA, ControlKind::Edit, "", 52, 149, 55, 15, kResult },
            { IDC_DESIGN_AREA, ControlKind::Edit, "", 52, 166, 55, 15, kResult },
            { -1, ControlKind::Static, "Fill Area:", 11, 135, 40, 9 },
            { IDC_MEASURE_AREA, ControlKind::Edit, "", 52, 183, 55, 15, kResult },
            { IDC_COMPUTE, ControlKind::PushButton, "Compute(&C)", 110, 182, 68, 15 },
            { -1, ControlKind::Static, "Cut Area:", 11, 152, 40, 9 },
            { -1, ControlKind::Static, "Design Area:", 11, 169, 40, 9 },
            { -1, ControlKind::Static, "Measure Area:", 11, 186, 40, 9 },
            { IDC_IMPORT_MEASURE, ControlKind::PushButton, "Import(&M)...", 110, 212, 68, 15 },
            { IDC_POINT_LIST, ControlKind::ListView, "List1", 12, 248, 166, 10,
                plat::kSingleSel | plat::kShowSelAlways | plat::kNoSortHeader | plat::kStaticEdge },
            { IDC_MEASURE_COMBO, ControlKind::ComboBox, "", 12, 213, 95, 114, kCombo },
            { IDC_DESIGN_COMBO, ControlKind::ComboBox, "", 12, 14, 95, 131, kCombo },
            { IDC_ZOOM_IN, ControlKind::PushButton, "Zoom In(&I)", 190, 7, 58, 16 },
            { IDC_ZOOM_OUT, ControlKind::PushButton, "Zoom Out(&O)", 251, 7, 58, 16 },
            { IDC_ZOOM_ALL, ControlKind::PushButton, "Zoom All(&E)", 373, 7, 58, 16 },
            { IDC_MEASURE_GROUP, ControlKind::GroupBox, "Cross Section Measurement", 5, 201, 180, 64 },
            { IDC_IMPORT_DESIGN, ControlKind::PushButton, "Import(&D)...", 110, 13, 68, 15 },
            { IDC_COMPUTE_SETTING, ControlKind::PushButton, "Setting(&T)", 110, 97, 68, 15 },
            { IDC_MEAN_CUT, ControlKind::Edit, "", 52, 115, 55, 15, kResult },
            { -1, ControlKind::Static, "Mean Cut:", 11, 118, 40, 9 },
            { IDC_MEAN_FILL, ControlKind::Edit, "", 52, 98, 55, 15, kResult },
            { -1, ControlKind::Static, "Mean Fill:", 11, 101, 40, 9 },
            { IDC_SAVE_MEASURE_AS, ControlKind::PushButton, "Save Measurement Data As(&S)...", 12, 230, 166,
                15 },
            { IDC_ZOOM_PAN, ControlKind::PushButton, "Zoom Pan(&P)", 312, 7, 58, 16 },
        };
        return t;
    }

} // namespace

void RegisterComputeResources()
{
    // The sizeof quotient gives 8, one per heading.
    plat::AddStrings(kStrings, sizeof kStrings / sizeof kStrings[0]);
    plat::AddDialogTemplate(ComputePageTemplate());
}

} // namespace res
