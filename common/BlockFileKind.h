// Which kind of block file a file's records are: the design pages and the
// compute page refuse a file of another page's kind instead of filling a
// page with records it cannot use.
#pragma once

#include <string_view>

namespace common {

enum class BlockFileKind {
    Unknown,
    Alignment, // .HLN: chainage, type 0-3, radius, N, E
    Profile, // .VLN: chainage, height, radius, tangent length
    Section, // .TLN: ElementRecord lines
    Measurement, // .obs: ">>chainage,chainage,source" headers, "name,x,y,..." records
};

// A field holding one decimal number and nothing else (blanks around it
// allowed): "12", "-0.5", "1e3", "250."; not "", "12abc", "n/a".
bool IsNumberField(std::string_view field);

// An AlignmentRecord as the RoadFile reader keeps it: five fields, the
// chainage, N and E numbers and the type 0 to 3. The radius is left free:
// the page stores the text typed there.
bool IsAlignmentRecord(std::string_view record);
// A ProfileRecord: four fields, all numbers.
bool IsProfileRecord(std::string_view record);
// An ElementRecord: at least seven fields; the coordinates (fields 2, 3, 6
// and 7) numbers, the type "0" (line) or "1" (curve), and for a curve its
// central angle and radius (fields 8 and 9) numbers. Point names are free.
bool IsElementRecord(std::string_view record);
// A measurement header: ">>" and at least three fields, the first a number
// (a design header has two: a name and a count).
bool IsMeasurementHeader(std::string_view line);

// The kind the file's first lines plainly are, Unknown when they are not
// plainly one: measurement headers make a measurement file; otherwise the
// records decide when those of one kind outnumber the rest (a RoadFile's
// "BeginRoad" line alone leaves .HLN and .VLN open).
BlockFileKind KindOfBlockFile(std::string_view bytes);

// The kind the file's name gives by its extension (".HLN", ".VLN", ".TLN",
// ".obs", any case); Unknown for any other name.
BlockFileKind KindOfFileName(std::string_view path);

} // namespace common
