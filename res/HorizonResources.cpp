/*
 * Registers the horizontal alignment page's texts and fields. The element type names and the
 * import and export messages go into the string table. The chainage, N, E, element type and radius
 * controls are then appended to the page template by AddPageFields.
 */
#include "DesignIds.h"
#include "DesignPageFields.h"
#include "Groups.h"
#include "HorizonIds.h"

#include "platform/Resources.h"

namespace res {

namespace {

    using plat::ControlKind;
    using plat::ControlTemplate;

    // Each message carries exactly one %s or %d placeholder, and the two "already exists" and "too
    // many" texts read the same as the vertical page's.
    const plat::StringEntry kStrings[] = {
        { IDS_HORIZON_TYPE_LINE, "Line" },
        { IDS_HORIZON_TYPE_CURVE, "Curve" },
        { IDS_HORIZON_TYPE_CLOTHOID, "Clothoid" },
        { IDS_HORIZON_TYPE_END, "End Point" },
        { IDS_HORIZON_READ_FAILED, "The alignment file could not be read:\n%s" },
        { IDS_HORIZON_SAVE_FAILED, "The alignment file was not saved:\n%s" },
        { IDS_HORIZON_REPLACE_FILE, "%s already exists.\nDo you want to replace it?" },
        { IDS_HORIZON_TOO_MANY, "The file holds %d alignments; only the first 100 were imported." },
    };

    // The same flags as the vertical page's edits; the labels sit at x 128 and 234, the fields at
    // 165 and 270, on rows 17, 37 and 57.
    constexpr unsigned kEditStyle = plat::kAutoHScroll | plat::kStaticEdge;

    // The page's own fields, inside the element group above the list.
    const ControlTemplate kFields[] = {
        { -1, ControlKind::Static, "Chainage:", 128, 20, 35, 8 },
        { IDC_CHAINAGE, ControlKind::Edit, "", 165, 17, 60, 15, kEditStyle },
        { -1, ControlKind::Static, "N:", 128, 40, 35, 8 },
        { IDC_NORTH, ControlKind::Edit, "", 165, 37, 60, 15, kEditStyle },
        { -1, ControlKind::Static, "E:", 128, 60, 35, 8 },
        { IDC_EAST, ControlKind::Edit, "", 165, 57, 60, 15, kEditStyle },
        { -1, ControlKind::Static, "Element Type:", 234, 16, 35, 18 },
        { IDC_ELEMENT_TYPE, ControlKind::ComboBox, "", 270, 17, 60, 60,
            plat::kDropDownList | plat::kVScroll },
        { -1, ControlKind::Static, "Radius:", 234, 60, 35, 8 },
        { IDC_HORIZON_RADIUS, ControlKind::ComboBox, "", 270, 57, 60, 45,
            plat::kDropDown | plat::kSorted | plat::kVScroll },
    };

} // namespace

// Reached from RegisterResources inside its once-only block. The strings go in first, then the
// fields.
void RegisterHorizonResources()
{
    plat::AddStrings(kStrings, std::size(kStrings));
    // The frame's template 130 is registered with the design pages; the
    // horizontal page adds its fields to it.
    AddPageFields(IDD_HORIZON_PAGE, kFields, std::size(kFields));
}

} // namespace res
