// Ids of the compute settings dialog and of the compute page's section-file
// messages (the computation, the settings, the imports and Save As).
#pragma once

namespace res {

// "Compute Setting" dialog.
constexpr int IDD_COMPUTE_SET = 143;
constexpr int IDC_OFFSET_H = 1061;
constexpr int IDC_OFFSET_V = 1062;
constexpr int IDC_MIN_HEIGHT = 1063;
constexpr int IDC_MARK_POINT = 1069;
constexpr int IDI_COMPUTE_SET_OK = 159;
constexpr int IDI_COMPUTE_SET_CANCEL = 160;

// File filters and messages.
constexpr int IDS_MEASURE_SAVE_FILTER = 20500;
constexpr int IDS_DESIGN_FILE_FILTER = 20501;
constexpr int IDS_MEASURE_FILE_FILTER = 20502;
constexpr int IDS_NO_MEASURE_DATA = 20550;
constexpr int IDS_FILE_FORMAT_WRONG = 20551;
constexpr int IDS_TOO_MANY_SECTIONS = 20560;
constexpr int IDS_TOO_MANY_POINTS = 20561;
// A file that a save or an export is about to write exists; %s is its path.
constexpr int IDS_REPLACE_FILE = 20562;
// Compute on a section that its bottom height left without a point.
constexpr int IDS_NOTHING_ABOVE_BOTTOM = 20563;
// Imports that read nothing, or left lines out. "%s" is the file (or, for
// a file that could not be read, the reason naming it); in the left-out
// texts the first "%d" is the number of lines and the second the first line.
constexpr int IDS_MEASURE_READ_FAILED = 20564;
constexpr int IDS_MEASURE_NO_SECTION = 20565;
constexpr int IDS_MEASURE_NOT_POINTS = 20566;
constexpr int IDS_BEFORE_FIRST_HEADER = 20567; // either import
constexpr int IDS_DESIGN_READ_FAILED = 20568;
constexpr int IDS_DESIGN_NO_SECTION = 20569;
constexpr int IDS_DESIGN_NOT_ELEMENTS = 20570;
constexpr int IDS_DESIGN_IS_MEASUREMENT = 20571;

} // namespace res
