// The group code / value pairs of an ASCII DXF file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace design {

struct DxfPair {
    int code = 0;
    std::string value; // trimmed of surrounding white space
};

struct DxfPairList {
    std::vector<DxfPair> pairs;
    // True when the text stopped making sense as pairs (a group code line
    // that holds no integer): the pairs before it are kept, the rest ignored.
    bool malformed = false;
};

// Splits the text into lines (LF, CR LF and CR CR LF alike), trims each, and
// takes them two by two as group code and value. A last code without its
// value is dropped.
DxfPairList ReadDxfPairs(std::string_view text);

} // namespace design
