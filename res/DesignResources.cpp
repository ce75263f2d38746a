/*
 * Registers the texts and dialog templates of the horizontal, vertical and cross-section design
 * pages. DesignPageTemplate lays out the frame all three share, and ElementList builds the one
 * control whose size differs between them. TransectPageTemplate appends the cross-section point
 * and element fields to the frame. The horizontal and vertical templates go in bare, and
 * res::AddPageFields returns without change for an unregistered template, so it must run after
 * RegisterDesignResources to give them their fields.
 */
#include "DesignIds.h"
#include "Groups.h"

#include "platform/Resources.h"

namespace res {

namespace {

    using plat::ControlKind;
    using plat::ControlTemplate;
    using plat::DialogTemplate;

    // The same message ids serve all three pages, so each message names both alignment and
    // cross-section. The cross-section filter id, 20402, has no entry here; its text is registered
    // with the design file strings.
    const plat::StringEntry kStrings[] = {
        { IDS_ASK_SAVE, "Alignment / Cross-section changed, do you want to save it ?" },
        { IDS_ASK_DELETE_ELEMENT, "Are you sure to delete this element?" },
        { IDS_NEED_NAME, "Please input alignment / cross-section name!" },
        { IDS_NAME_EXISTS, "The alignment / cross-section is already exist!" },
        { IDS_ASK_DELETE_ENTRY,
            "The alignment / cross-section [ %s ] will be deleted, are you sure to do that?" },
        { IDS_SELECT_DELETE, "Please select the delete alignment /cross-section!" },
        { IDS_ASK_OVERWRITE, "The chainage is already exist, do you want to overwrite?" },
        { IDS_INVALID_DATA, "Data are not all valid, please check!" },
        { IDS_SELECT_ENTRY, "Please select alignment / cross-section to edit!" },
        { IDS_TABLE_FULL, "No more alignments / cross-sections can be added!" },
        { IDS_ALIGNMENT_NAME_UNSAVABLE,
            "The alignment name [ %s ] cannot be saved: a name may hold no comma, no line break and no "
            "\"EndRoad\", and may not begin with \">>\". Please edit the name." },
        { IDS_SECTION_NAME_UNSAVABLE,
            "The cross-section name [ %s ] cannot be saved: a name may hold no comma and no line break, "
            "and may not begin with \">>\". Please edit the name." },

        { IDS_COL_INDEX, "Index" },
        { IDS_COL_CHAINAGE, "Chainage(m)" },
        { IDS_COL_HEIGHT, "Height(m)" },
        { IDS_COL_RADIUS, "Radius(m)" },
        { IDS_COL_TANGENT, "Tangent Length(m)" },
        { IDS_COL_START_POINT, "Start Point" },
        { IDS_COL_END_POINT, "End Point" },
        { IDS_COL_ELEMENT_TYPE, "Element Type" },
        { IDS_COL_CENTRAL_ANGLE, "Central Angle(rad)" },
        { IDS_COL_X, "X(m)" },
        { IDS_COL_Y, "Y(m)" },
        { IDS_COL_N, "N(m)" },
        { IDS_COL_E, "E(m)" },

        { IDS_HORIZON_FILTER, "Horizontal Alignment File(*.HLN)|*.HLN|LandXML file(*.xml)|*.xml||" },
        { IDS_VERTICAL_FILTER, "Vertical alignment file(*.VLN)|*.VLN|LandXML file(*.xml)|*.xml||" },

        { IDS_TYPE_LINE, "Line" },
        { IDS_TYPE_CURVE, "Curve" },
    };

    // kEditStyle is shared by every text field. kLabelStyle right-aligns a label and centres it
    // vertically beside the edit to its right.
    constexpr unsigned kEditStyle = plat::kAutoHScroll | plat::kStaticEdge;
    constexpr unsigned kLabelStyle = plat::kRight | plat::kCentreV;

    // The controls every design page shares: the entry list on the left, the
    // element buttons, list and drawing area on the right.
    DialogTemplate DesignPageTemplate(
        int id, const char* entryCaption, const char* elementCaption, ControlTemplate elementList)
    {
        // The caller supplies the id, both group captions and the element list, so the pages
        // differ only in these and in what is appended afterwards. The left group spans 7 to 117
        // and the right group 120 to 397 of the width 403. The drawing area runs 128 to 388 across
        // and 180 to 235 down, and it is the last control of the returned frame.
        DialogTemplate t;
        t.id = id;
        t.cx = 403;
        t.cy = 250;
        t.child = true;
        t.controls = {
            { IDC_ENTRY_GROUP, ControlKind::GroupBox, entryCaption, 7, 4, 110, 238 },
            { IDC_IMPORT, ControlKind::PushButton, "Import Alignment(&I)...", 15, 16, 93, 16 },
            { IDC_EXPORT, ControlKind::PushButton, "Export Alignment(&O)...", 15, 36, 93, 16 },
            { -1, ControlKind::Static, "Name:", 15, 58, 26, 15,
                plat::kStaticEdge | plat::kCentre | plat::kCentreV },
            { IDC_ENTRY_NAME, ControlKind::Edit, "", 44, 58, 64, 15, kEditStyle },
            { IDC_ADD_ENTRY, ControlKind::PushButton, "Add Alignment(&O)", 15, 77, 93, 16 },
            { IDC_DELETE_ENTRY, ControlKind::PushButton, "Delete Alignment(&D)", 15, 96, 93, 16 },
            { IDC_EDIT_ENTRY_NAME, ControlKind::PushButton, "Edit Alignment Name(&E)", 15, 115, 93, 16 },
            { IDC_ENTRY_LIST, ControlKind::ListBox, "", 15, 135, 93, 99,
                plat::kNotify | plat::kVScroll | plat::kStaticEdge },
            { IDC_ELEMENT_GROUP, ControlKind::GroupBox, elementCaption, 120, 4, 277, 238 },
            { IDC_ADD_ELEMENT, ControlKind::PushButton, "Add(&I)", 333, 16, 55, 16 },
            { IDC_DELETE_ELEMENT, ControlKind::PushButton, "Delete(&R)", 333, 36, 55, 16 },
            { IDC_UPDATE_ELEMENT, ControlKind::PushButton, "Update(&U)", 333, 56, 55, 16 },
            elementList,
            { IDC_DRAW_AREA, ControlKind::DrawArea, "", 128, 180, 260, 55 },
        };
        return t;
    }

    // Single selection that stays shown, with a header that does not sort. The horizontal list
    // starts at 77 and is 94 high, ending at 171. The transect list starts at 95 and is 78 high,
    // ending at 173. Both end above the drawing area at 180.
    ControlTemplate ElementList(int x, int y, int cx, int cy)
    {
        return { IDC_ELEMENT_LIST, ControlKind::ListView, "", x, y, cx, cy,
            plat::kSingleSel | plat::kShowSelAlways | plat::kNoSortHeader | plat::kStaticEdge };
    }

    DialogTemplate TransectPageTemplate()
    {
        DialogTemplate t = DesignPageTemplate(IDD_TRANSECT_PAGE, "Crosss Section",
            "Cross Section Element (In Clockwise)", ElementList(128, 95, 261, 78));
        // Two columns hold name, X and Y for the start and end points, in rows 19 apart at 18, 37
        // and 56. One more row at 75 holds type, radius and angle. Its two-line labels are 19 high
        // and start at 73, 2 above their fields.
        const ControlTemplate fields[] = {
            { -1, ControlKind::Static, "Start Point:", 124, 18, 39, 15, kLabelStyle },
            { IDC_START_NAME, ControlKind::Edit, "", 165, 18, 60, 15, kEditStyle },
            { -1, ControlKind::Static, "X:", 124, 37, 39, 15, kLabelStyle },
            { IDC_START_X, ControlKind::Edit, "", 165, 37, 60, 15, kEditStyle },
            { -1, ControlKind::Static, "Y:", 124, 56, 39, 15, kLabelStyle },
            { IDC_START_Y, ControlKind::Edit, "", 165, 56, 60, 15, kEditStyle },
            { -1, ControlKind::Static, "End Point:", 229, 18, 39, 15, kLabelStyle },
            { IDC_END_NAME, ControlKind::Edit, "", 270, 18, 60, 15, kEditStyle },
            { -1, ControlKind::Static, "X:", 229, 37, 39, 15, kLabelStyle },
            { IDC_END_X, ControlKind::Edit, "", 270, 37, 60, 15, kEditStyle },
            { -1, ControlKind::Static, "Y:", 229, 56, 39, 15, kLabelStyle },
            { IDC_END_Y, ControlKind::Edit, "", 270, 56, 60, 15, kEditStyle },
            { -1, ControlKind::Static, "Element Type:", 121, 73, 42, 19, plat::kRight }, // wraps when narrow
            { IDC_ELEMENT_TYPE, ControlKind::ComboBox, "", 165, 75, 45, 60,
                plat::kDropDownList | plat::kVScroll },
            { -1, ControlKind::Static, "Radius:", 212, 75, 30, 15, kLabelStyle },
            { IDC_RADIUS, ControlKind::Edit, "", 244, 75, 45, 15, kEditStyle },
            { -1, ControlKind::Static, "Central Angle\n(ddd.mmss):", 291, 73, 50, 19, kLabelStyle },
            { IDC_CENTRAL_ANGLE, ControlKind::Edit, "", 343, 75, 45, 15, kEditStyle },
        };
        // Appended after the drawing area, so these fields come after all the frame's controls in
        // the list.
        t.controls.insert(t.controls.end(), std::begin(fields), std::end(fields));
        return t;
    }

} // namespace

void RegisterDesignResources()
{
    plat::AddStrings(kStrings, std::size(kStrings));
    // Only the frame goes in for the horizontal and vertical pages; their list heights differ by
    // one, 94 against 93.
    plat::AddDialogTemplate(DesignPageTemplate(IDD_HORIZON_PAGE, "Horizontal Alignment",
        "Horiontal Alignment Element", ElementList(128, 77, 260, 94)));
    plat::AddDialogTemplate(DesignPageTemplate(IDD_VERTICAL_PAGE, "Vertical Alignment",
        "Vertical Alignment Element", ElementList(128, 77, 260, 93)));
    plat::AddDialogTemplate(TransectPageTemplate());
}

} // namespace res
