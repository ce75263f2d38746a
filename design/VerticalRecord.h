// The ProfileRecord of the vertical alignment page: one point of intersection
// per line, "chainage,height,radius,tangent length" (metres; radius 0: no
// vertical curve at this point). The page writes each field "%.4f"; files
// may hold any decimal text, read by its leading number.
#pragma once

#include <string>
#include <vector>

namespace design {

// Cells of a row (columns 1 to 4 of the list) and fields of a record.
inline constexpr int kProfileChainage = 0;
inline constexpr int kProfileHeight = 1;
inline constexpr int kProfileRadius = 2;
inline constexpr int kProfileTangent = 3;
inline constexpr int kProfileFieldCount = 4;

// The numbers of one point.
struct ProfilePoint {
    double chainage = 0;
    double height = 0;
    double radius = 0; // either sign; only its size matters to the drawing
    double tangentLength = 0;
};

// Splits a record at every comma. True only for exactly four fields (empty
// ones count), which are then in `fields`; an empty record gives false and
// leaves `fields` alone.
bool SplitProfileRecord(const std::string& record, std::vector<std::string>& fields);

// The four "%.4f" texts of a point, in field order.
std::vector<std::string> ProfileCells(const ProfilePoint& point);

// The point of a row's cells (or a record's fields), each read by its
// leading number; missing cells read as 0.
ProfilePoint ProfilePointOfCells(const std::vector<std::string>& cells);

// A point the record can hold and read back: every value finite.
bool IsStorablePoint(const ProfilePoint& point);

// The check of Add: storable, and not all four values 0.
bool IsNewPointValid(const ProfilePoint& point);

} // namespace design
