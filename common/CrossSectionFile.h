// The CrossSectionFile (.TLN): blocks alone, no first or last line:
//   >>name,<record count>   CR CR LF   for each section with records
//   ElementRecord           CR CR LF   ... its records in order
// A file without sections is empty.
#pragma once

#include "common/Block.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace common {

class CrossSectionFile {
public:
    // Slots of the cross-section page and of the compute page's design list.
    static constexpr int kSlotCount = 1000;

    // Reads a CrossSectionFile from its bytes (LF, CR LF and CR CR LF lines
    // alike; CR alone in a file without LF; a leading UTF-8 byte-order mark
    // skipped): no line is skipped; a line shorter than 2 characters (a
    // trailing CR counted) ends the reading (notRead.stopLine, and unreadLines when
    // text follows); a ">>" line opens the next block; any other line is a
    // record with its trailing LFs, then CRs removed (trailing commas stay).
    // A record that nothing is left of is counted in notRead.skippedRecords: written
    // again it would end the reading. There is no "EndRoad" test. At most
    // `slotCount` blocks are kept; later ones are counted in droppedBlocks.
    // The views point into `bytes`.
    static BlockViewResult ReadViews(std::string_view bytes, int slotCount = kSlotCount);
    static BlockReadResult Read(std::string_view bytes, int slotCount = kSlotCount);
    static BlockReadResult Read(QIODevice& device, int slotCount = kSlotCount);
    static BlockReadResult ReadFile(const QString& path, int slotCount = kSlotCount);
    // The named file read into `bytes`, its blocks in place.
    static BlockViewResult ReadFileViews(const QString& path, std::string& bytes, int slotCount = kSlotCount);

    // As ReadViews, for the pages that use the records: a record that is no
    // element (IsElementRecord: a ",,,,,,,," line, a coordinate that is no
    // number, a type other than 0 or 1) is left out and counted in
    // notRead.skippedRecords, its line in notRead.skippedLines.
    static BlockViewResult ReadElementViews(std::string_view bytes, int slotCount = kSlotCount);
    static BlockViewResult ReadElementFileViews(
        const QString& path, std::string& bytes, int slotCount = kSlotCount);

    // True when a record written by Format reads back as the same record:
    // not empty, not a header, no LF, no trailing CR.
    static bool RecordReadsBack(std::string_view record);

    // The file's bytes: a block for each section that has records.
    static std::string Format(const std::vector<Block>& sections);
    static bool Write(QIODevice& device, const std::vector<Block>& sections, QString* error = nullptr);
    static bool WriteFile(const QString& path, const std::vector<Block>& sections, QString* error = nullptr);
};

} // namespace common
