// String ids of what the block-file and measurement-file imports tell the
// user about lines they did not read.
#pragma once

namespace res {

// The reading of a file ended at a line before the file's end; "%s" is the
// file, the first "%d" the line, the second the number of lines after it.
constexpr int IDS_READ_STOPPED = 41100;
// Record lines that a saved file could not carry back were left out; "%d" is
// their number, "%s" the file.
constexpr int IDS_RECORDS_LEFT_OUT = 41101;
// The same for records that are not of the file's kind (a design cross-
// section line that is no element) or do not read back; "%d" is their
// number, the first "%s" the file, the second the lines where they are.
constexpr int IDS_RECORDS_LEFT_OUT_AT = 41102;

} // namespace res
