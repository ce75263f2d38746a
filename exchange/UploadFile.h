// Loading a file for upload to the instrument: its data type from the
// extension, its text for the data edit, and for alignment files the
// blocks that the user may send one at a time. Window-free.
#pragma once

#include "exchange/SplitText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kes {

struct UploadFile {
    int type = 99; // data type code chosen by the extension
    bool opened = false; // false when the file could not be read
    // True when the file was read but not loaded: what it would load (a
    // cross-section file repeats its section names on every line) outgrows
    // kMaxLoadGrowth times the file, or memory ran out. Nothing is loaded.
    bool tooLarge = false;
    std::string text; // the data edit's text; lines end CR LF
    std::vector<std::string> blockNames; // alignment files: block k's name ...
    std::vector<std::string> blockTexts; // ... and its record lines, CR LF after each (every block)
};

// What a load may hold, against the file's size: text, block names and
// block texts, each block also counted with the room its two strings take.
// Ordinary files load to about twice their size; the allowance lets a small
// file with a long section name through.
constexpr std::size_t kMaxLoadGrowth = 4;
constexpr std::size_t kLoadAllowance = 64 * 1024;
std::size_t MaxLoadBytes(std::size_t fileSize);

// The upload type of a path by its last four characters, case ignored:
// .CPT 10, .HLN 11, .VLN 12, .TLN 13, .UPT 20, .HSC 33, .DES 35, else 99.
int UploadTypeForPath(const std::string& path);

// Builds the upload text of file contents `bytes` (lines end LF, CR LF or
// CR CR LF; a leading UTF-8 byte-order mark is skipped) for data type `type`:
// - alignment files (11, 12): every line up to and including the first one
//   holding "EndRoad"; each ">>" header opens a block named by the text
//   before its first ',' that collects the following record lines;
// - cross-section files (13): the lines up to the first "EndRoad", each
//   record preceded by its section's name and ','; headers and empty lines
//   are not kept;
// - every other type: all lines.
// A load that would outgrow MaxLoadBytes(bytes.size()) stops there and gives
// tooLarge with nothing loaded.
UploadFile LoadUploadBytes(int type, std::string_view bytes);

// Reads the file at `path` (bytes) and loads it as above with the type of
// its extension. A file that cannot be read gives the type, no text and
// opened == false; one that runs out of memory gives tooLarge.
UploadFile LoadUploadFile(const std::string& path);

// The lines an upload sends for `text`: its non-empty lines (split at LF,
// CR removed, leading white space of the text dropped; a text without any
// LF has none), then "SENDFINISH".
TextPieces BuildUploadLines(const std::string& text);

} // namespace kes
