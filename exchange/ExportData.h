// Export of received data: the text collected from the instrument becomes a
// file whose extension and layout follow the download's data type code.
// Building the bytes is separate from writing them, so every layout is
// tested as bytes in, bytes out. Window-free.
#pragma once

#include <string>

namespace kes {

// The text the class library gave for a bad argument; the survey export
// reports its malformed lines with it.
inline constexpr const char* kImproperArgumentText = "Encountered an improper argument.";

// The extension an export of `type` gets: ".CPT" (10), ".HLN" (11),
// ".VLN" (12), ".TLN" (13), ".OBS" (16), ".csv" (33, 34), ".des" (35),
// ".mes" (36), ".TXT" for every other value.
std::string ExportExtension(int type);

struct ExportContent {
    bool ok = true; // false: the text cannot be laid out; write nothing
    std::string bytes; // the file's bytes, lines ending CR LF
};

// Lays out `dataText` (the received text; its lines are its non-empty pieces
// between LF, CR removed) for `type`:
// - 10: the lines;
// - 11, 12: a one-block road file: "BeginRoad,1", ">>Default,<n>", the n
//   lines, "EndRoad";
// - 13: each line "<section>,<element>" regrouped under ">><section>,<count>"
//   headers, a new block whenever the section name changes; lines without
//   ',' are skipped;
// - 16: survey lines "x,<key>,<info>,...": one block ">><key>,<info>,<name>"
//   per key (repeated keys merged), points of fields 0, 4..8 of lines with
//   at least nine non-empty fields; a line with fewer than two fields, or
//   one that opens a section with fewer than three, makes ok false;
// - other types: the lines, or the whole text as one line when it has none.
// `downloadName` is the name carried by the download's header (type 16).
ExportContent BuildExport(int type, const std::string& dataText, const std::string& downloadName);

// The chosen path without the extension of its file name ("a/b.c/d.txt"
// gives "a/b.c/d"; a name without '.' is kept whole).
std::string ExportBasePath(const std::string& chosenPath);

} // namespace kes
