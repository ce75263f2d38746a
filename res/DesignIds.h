// Resource ids of the three design pages: dialog templates, controls, strings
// and button icons.
#pragma once

namespace res {

// Dialog templates.
constexpr int IDD_HORIZON_PAGE = 130;
constexpr int IDD_VERTICAL_PAGE = 133;
constexpr int IDD_TRANSECT_PAGE = 136;

// Controls shared by the three pages.
constexpr int IDC_ENTRY_NAME = 1001; // name field
constexpr int IDC_ADD_ENTRY = 1002; // "Add Alignment(&O)"
constexpr int IDC_DELETE_ENTRY = 1003; // "Delete Alignment(&D)"
constexpr int IDC_ENTRY_LIST = 1004; // list box of entry names
constexpr int IDC_ELEMENT_LIST = 1005; // list view of element rows
constexpr int IDC_ELEMENT_GROUP = 1008;
constexpr int IDC_ADD_ELEMENT = 1013; // "Add(&I)"
constexpr int IDC_DELETE_ELEMENT = 1014; // "Delete(&R)"
constexpr int IDC_ENTRY_GROUP = 1023;
constexpr int IDC_DRAW_AREA = 1026;
constexpr int IDC_UPDATE_ELEMENT = 1039; // "Update(&U)"
constexpr int IDC_EDIT_ENTRY_NAME = 1048; // "Edit Alignment Name(&E)"
constexpr int IDC_IMPORT = 1054; // "Import Alignment(&I)..."
constexpr int IDC_EXPORT = 1055; // "Export Alignment(&O)..."

// The chainage edit of the alignment pages: the key of their overwrite question.
constexpr int IDC_CHAINAGE = 1006;

// Controls of the cross-section page.
constexpr int IDC_END_NAME = 1007;
constexpr int IDC_ELEMENT_TYPE = 1009;
constexpr int IDC_RADIUS = 1018;
constexpr int IDC_CENTRAL_ANGLE = 1019;
constexpr int IDC_START_NAME = 1020;
constexpr int IDC_START_X = 1021;
constexpr int IDC_START_Y = 1022;
constexpr int IDC_END_X = 1024;
constexpr int IDC_END_Y = 1025;

// Messages of the design pages.
constexpr int IDS_ASK_SAVE = 10350; // "Alignment / Cross-section changed, do you want to save it ?"
constexpr int IDS_ASK_DELETE_ELEMENT = 10351; // "Are you sure to delete this element?"
constexpr int IDS_NEED_NAME = 10352; // "Please input alignment / cross-section name!"
constexpr int IDS_NAME_EXISTS = 10353; // "The alignment / cross-section is already exist!"
constexpr int IDS_ASK_DELETE_ENTRY = 10354; // "... [ %s ] will be deleted, are you sure to do that?"
constexpr int IDS_SELECT_DELETE = 10355; // "Please select the delete alignment /cross-section!"
constexpr int IDS_ASK_OVERWRITE = 10356; // "The chainage is already exist, do you want to overwrite?"
constexpr int IDS_INVALID_DATA = 10357; // "Data are not all valid, please check!"
constexpr int IDS_SELECT_ENTRY = 10358; // "Please select alignment / cross-section to edit!"
constexpr int IDS_TABLE_FULL = 10359; // "No more alignments / cross-sections can be added!"
// A name the page's file cannot read back; %s is the name.
constexpr int IDS_ALIGNMENT_NAME_UNSAVABLE = 10360; // .HLN and .VLN: comma, line break, "EndRoad", ">>"
constexpr int IDS_SECTION_NAME_UNSAVABLE = 10361; // .TLN: comma, line break, ">>"

// Column headings.
constexpr int IDS_COL_INDEX = 10301;
constexpr int IDS_COL_CHAINAGE = 10302;
constexpr int IDS_COL_HEIGHT = 10303;
constexpr int IDS_COL_RADIUS = 10304;
constexpr int IDS_COL_TANGENT = 10305;
constexpr int IDS_COL_START_POINT = 10310;
constexpr int IDS_COL_END_POINT = 10311;
constexpr int IDS_COL_ELEMENT_TYPE = 10312;
constexpr int IDS_COL_CENTRAL_ANGLE = 10313;
constexpr int IDS_COL_X = 10315;
constexpr int IDS_COL_Y = 10316;
constexpr int IDS_COL_N = 10317;
constexpr int IDS_COL_E = 10318;

// Import filters of the alignment pages (the cross-section page's is 20402).
constexpr int IDS_HORIZON_FILTER = 20204;
constexpr int IDS_VERTICAL_FILTER = 20300;
constexpr int IDS_TRANSECT_FILTER = 20402;

// Element type texts of the cross-section page.
constexpr int IDS_TYPE_LINE = 20400;
constexpr int IDS_TYPE_CURVE = 20401;

// Button icons.
constexpr int IDI_IMPORT = 144;
constexpr int IDI_EXPORT = 145;
constexpr int IDI_ADD = 146;
constexpr int IDI_DELETE = 147;
constexpr int IDI_UPDATE = 148;
constexpr int IDI_RENAME = 149;

} // namespace res
