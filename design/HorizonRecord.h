// The AlignmentRecord of the horizontal alignment page: one element per line,
// "chainage,type,radius,N,E", the type a digit (0 Line, 1 Curve, 2 Clothoid,
// 3 End Point). The page's rows hold the same five texts with the type shown
// by its name.
#pragma once

#include <string>
#include <vector>

namespace design {

inline constexpr int kHorizonLine = 0;
inline constexpr int kHorizonCurve = 1;
inline constexpr int kHorizonClothoid = 2;
inline constexpr int kHorizonEndPoint = 3;
inline constexpr int kHorizonTypeCount = 4;

// Cells of a row (columns 1 to 5 of the list) and fields of a record.
inline constexpr int kHorizonChainage = 0;
inline constexpr int kHorizonType = 1;
inline constexpr int kHorizonRadius = 2;
inline constexpr int kHorizonNorth = 3;
inline constexpr int kHorizonEast = 4;
inline constexpr int kHorizonFieldCount = 5;

// Splits a record at every comma into `fields`. True only for exactly five
// fields (empty ones count); an empty record gives false.
bool SplitAlignmentRecord(const std::string& record, std::vector<std::string>& fields);

// "Line", "Curve", "Clothoid" or "End Point" from the string table; "" for
// any other digit.
std::string HorizonTypeName(int type);
// The digit of a type name; -1 when the text is none of the four names.
int HorizonTypeOfName(const std::string& name);

// The row cells of a record: the type digit shown by its name (a type text
// other than the digits 0 to 3 is shown as written). False when the record
// has other than five fields: it gets no row.
bool HorizonCellsFromRecord(const std::string& record, std::vector<std::string>& cells);

// The record of a row: the cells joined by commas, the type cell written as
// the digit of its name (other texts kept), trailing LFs and CRs removed.
std::string HorizonRecordFromCells(const std::vector<std::string>& cells);

// The chainage text the overwrite question compares: the leading number of
// `text` formatted "%.4f" ("100.000000" and "100" both give "100.0000").
std::string ChainageKey(const std::string& text);

// A radius text the record and the .HLN file carry back unchanged: not
// empty, no comma, no line break, no "EndRoad".
bool IsStorableRadiusText(const std::string& text);

// The order of rows sorted by the leading numbers of their chainage texts,
// ascending; rows with equal chainages keep their order. order[k] is the
// index of the row that goes to place k.
std::vector<int> ChainageOrder(const std::vector<std::string>& chainages);

} // namespace design
