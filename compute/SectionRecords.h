// Which record lines of the compute page's two imports hold what they must:
// a design element, or a measured point. Lines that do not are left out and
// told, never read as numbers they do not hold. No window needed.
#pragma once

#include "common/Block.h"

#include <string>
#include <string_view>
#include <vector>

namespace compute {

// True when the text begins (after blanks) with a number as strtod reads one
// in the C locale: an optional sign, then a digit, or a point and a digit.
bool HasLeadingNumber(std::string_view text);

// A measured point: a name that is not blank, then an x and a y that begin
// with numbers (further fields are kept and not looked at).
bool IsPointRecord(std::string_view line);

// The design sections of a read .TLN file, with the records that are no
// element (common::IsElementRecord, the cross-section page's rule) left out.
struct DesignSections {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> records; // per section, the elements
    int leftOut = 0; // records that are no element
    int firstLeftOutLine = 0; // 1-based line of the first of them in `bytes`; 0 unknown
    int firstBeforeHeaderLine = 0; // 1-based line of the first record before any header; 0 none
    // No record is an element and some are measured points: the file seems
    // to be a measurement file.
    bool seemsMeasurement = false;
};

// Takes the blocks that the block reader found in `bytes` (its views point
// into them).
DesignSections TakeDesignSections(const common::BlockViewResult& read, std::string_view bytes);

// True when the path ends in ".obs" in any letter case: the measurement
// file's own extension.
bool HasMeasurementExtension(const std::string& path);

} // namespace compute
