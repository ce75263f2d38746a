// Identifiers of the print settings dialog, the printed pages and the BMP
// export.
#pragma once

namespace res {

// The "Print Setting" dialog and its controls.
constexpr int IDD_PROJECT_SETTING = 142;
constexpr int IDC_PROJECT_CHAINAGE = 1006;
constexpr int IDC_PROJECT_NAME = 1043;
constexpr int IDC_PROJECT_UNIT = 1044; // "Company:"
constexpr int IDC_PROJECT_CLASS = 1046; // "Rock Type:"
constexpr int IDC_PROJECT_TYPE = 1047; // "Supporting:"
constexpr int IDC_PROJECT_SURVEYOR = 1050;
constexpr int IDC_PROJECT_COMMENT = 1051;
constexpr int IDC_PROJECT_TIME = 1052; // "Date:"
constexpr int IDC_PROJECT_CHECK_UNIT = 1053; // "Supervisor:"
constexpr int IDC_SCALE_VALUE = 1066;
constexpr int IDC_RADIO_SELF_ADAPTION_SCALE = 1067;
constexpr int IDC_RADIO_FIXED_SCALE = 1068;
constexpr int IDI_PRINT_SETTING_OK = 159;
constexpr int IDI_PRINT_SETTING_CANCEL = 160;
// Refusal of a fixed scale of 0 or less.
constexpr int IDS_SCALE_NOT_POSITIVE = 10229; // "Enter a number greater than 0."

// Texts of the printed pages.
constexpr int IDS_PRINT_CUT_FILL = 10200; // "Cut/Fill(m)"
constexpr int IDS_PRINT_CHART_TITLE = 10201; // "Tunnel Cross Section Chart"
constexpr int IDS_PRINT_SCALE = 10202; // "Scale: 1 : %.0f"
constexpr int IDS_PRINT_UNITS = 10203;
constexpr int IDS_PRINT_UNITS_VALUE = 10204;
constexpr int IDS_PRINT_ROCK_TYPE = 10205;
constexpr int IDS_PRINT_SURVEYOR = 10206;
constexpr int IDS_PRINT_DATE = 10207;
constexpr int IDS_PRINT_COMPANY = 10208;
constexpr int IDS_PRINT_SUPERVISOR = 10209;
constexpr int IDS_PRINT_PROJECT_NAME = 10210;
constexpr int IDS_PRINT_SUPPORTING = 10211;
constexpr int IDS_PRINT_DESIGN_AREA = 10212;
constexpr int IDS_PRINT_MEASURE_AREA = 10213;
constexpr int IDS_PRINT_CUT_AREA = 10214;
constexpr int IDS_PRINT_FILL_AREA = 10215;
constexpr int IDS_PRINT_MEAN_CUT = 10216;
constexpr int IDS_PRINT_MEAN_FILL = 10217;
constexpr int IDS_PRINT_CHAINAGE = 10218;
constexpr int IDS_PRINT_COMMENT = 10219;
constexpr int IDS_PRINT_DATA_TITLE = 10220; // "Tunnel Cross Section Data"
constexpr int IDS_COLUMN_INDEX = 10301; // "Index"
constexpr int IDS_COLUMN_X = 10315; // "X(m)"
constexpr int IDS_COLUMN_Y = 10316; // "Y(m)"

// The BMP export.
constexpr int IDS_BMP_EXPORT_FINISHED = 10252; // "BMP image file export finished!"

} // namespace res
