// Resource ids of the vertical alignment page and its files.
#pragma once

namespace res {

// Edits of the vertical alignment page (the chainage edit 1006 is in
// DesignIds.h).
constexpr int IDC_HEIGHT = 1015;
constexpr int IDC_VERTICAL_RADIUS = 1016;
constexpr int IDC_TANGENT_LENGTH = 1017;

// The import file cannot be opened or read; %s is the reason, naming the file.
constexpr int IDS_VERTICAL_READ_FAILED = 20305;
// The export could not write its file; %s is the reason, naming the file.
constexpr int IDS_VERTICAL_SAVE_FAILED = 20306;
// The file the export is about to write exists; %s is its path.
constexpr int IDS_VERTICAL_REPLACE_FILE = 20307;
// An import found more alignments than the page has slots; %d is that count.
constexpr int IDS_VERTICAL_TOO_MANY = 20308;

} // namespace res
