// String ids of the design pages' imports: what an import found or left out.
#pragma once

namespace res {

// An alignment import found no alignment; %s is the file. The page stays.
constexpr int IDS_IMPORT_NO_ALIGNMENT = 41200;
// A cross-section import found no section; %s is the file. The page stays.
constexpr int IDS_IMPORT_NO_SECTION = 41201;
// Elements left out because their texts cannot be stored; %s is the file,
// the elements follow the text.
constexpr int IDS_IMPORT_ELEMENTS_LEFT_OUT = 41202;
// The cross-section file was opened but could not be read; %s is the reason,
// naming the file.
constexpr int IDS_SECTION_READ_FAILED = 41203;

} // namespace res
