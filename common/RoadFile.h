// The RoadFile container of the alignment files (.HLN with AlignmentRecord
// lines, .VLN with ProfileRecord lines):
//   BeginRoad,<entry count>            CR CR LF
//   >>name,<record count>              CR CR LF   for each entry with records
//   record                             CR CR LF   ... its records in order
//   EndRoad                            (no line end)
#pragma once

#include "common/Block.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace common {

class RoadFile {
public:
    // Slots of the alignment pages.
    static constexpr int kSlotCount = 100;

    // Reads a RoadFile from its bytes (LF, CR LF and CR CR LF lines alike;
    // CR alone in a file without LF; a leading UTF-8 byte-order mark skipped):
    // the first line is skipped whatever it holds; then a line shorter than 4
    // characters (a trailing CR counted) or containing "EndRoad" anywhere ends
    // the reading (notRead.stopLine, and unreadLines when text follows); a ">>" line
    // opens the next block; any other line is a record with its trailing
    // blanks, LFs, CRs and commas removed (in that order). A record that
    // does not read back (see RecordReadsBack: one of nothing but blanks and
    // commas, or one Format would write as a line that reads otherwise) is
    // left out and counted in notRead.skippedRecords. At most
    // `slotCount` blocks are kept; later ones are counted in droppedBlocks.
    // The views point into `bytes`.
    static BlockViewResult ReadViews(std::string_view bytes, int slotCount = kSlotCount);
    // The same with names and records copied out of the bytes.
    static BlockReadResult Read(std::string_view bytes, int slotCount = kSlotCount);
    // The same, reading the device to its end first.
    static BlockReadResult Read(QIODevice& device, int slotCount = kSlotCount);
    // The same for a named file; ok is false with an error naming the file
    // when it cannot be opened or read.
    static BlockReadResult ReadFile(const QString& path, int slotCount = kSlotCount);
    // The named file read into `bytes`, its blocks in place (views into
    // `bytes`, which the caller keeps while it uses them).
    static BlockViewResult ReadFileViews(const QString& path, std::string& bytes, int slotCount = kSlotCount);

    // True when a record written by Format reads back as the same record:
    // at least 3 characters (its line, with the CR that CR CR LF leaves, is
    // then not short enough to end the reading), not a header, no
    // "EndRoad", no LF, no trailing comma or CR (the reader trims them;
    // trailing blanks before the line's CR are kept), and something besides
    // blanks and commas (the reader leaves out such an empty record).
    static bool RecordReadsBack(std::string_view record);

    // The file's bytes: "BeginRoad,%d" with entries.size() (entries without
    // records counted), a block for each entry that has records, "EndRoad".
    static std::string Format(const std::vector<Block>& entries);
    // Writes Format(entries) to the device; false with *error set when the
    // device takes fewer bytes.
    static bool Write(QIODevice& device, const std::vector<Block>& entries, QString* error = nullptr);
    // Writes the named file anew through SafeSave: on failure an existing
    // file is left as it was and *error names the file.
    static bool WriteFile(const QString& path, const std::vector<Block>& entries, QString* error = nullptr);
};

} // namespace common
