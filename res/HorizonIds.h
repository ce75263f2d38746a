// Resource ids of the horizontal alignment page and its files.
#pragma once

namespace res {

// Controls of the horizontal alignment page (the chainage edit 1006 and the
// element type combo 1009 are in DesignIds.h).
constexpr int IDC_NORTH = 1011;
constexpr int IDC_EAST = 1012;
constexpr int IDC_HORIZON_RADIUS = 1010; // drop-down with an edit

// Element type names; the type digit is the offset from IDS_HORIZON_TYPE_LINE.
constexpr int IDS_HORIZON_TYPE_LINE = 20200;
constexpr int IDS_HORIZON_TYPE_CURVE = 20201;
constexpr int IDS_HORIZON_TYPE_CLOTHOID = 20202;
constexpr int IDS_HORIZON_TYPE_END = 20203;

// The import file cannot be opened or read; %s is the reason, naming the file.
constexpr int IDS_HORIZON_READ_FAILED = 20205;
// The export could not write its file; %s is the reason, naming the file.
constexpr int IDS_HORIZON_SAVE_FAILED = 20206;
// The file the export is about to write exists; %s is its path.
constexpr int IDS_HORIZON_REPLACE_FILE = 20207;
// An import found more alignments than the page has slots; %d is that count.
constexpr int IDS_HORIZON_TOO_MANY = 20208;

} // namespace res
