// One element of a design cross-section: a line or a clockwise circular arc
// between two named points, kept as one comma-separated record line
//   start name, start X, start Y, type (0 line, 1 curve), end name, end X,
//   end Y, central angle (radians, "%.6f"), radius
// A line leaves the last two fields empty: "A,0,0,0,B,3,0,,".
#pragma once

#include <array>
#include <string>

namespace design {

inline constexpr int kTypeLine = 0;
inline constexpr int kTypeCurve = 1;

// String ids of the type texts shown in the list and the type combo box.
inline constexpr int kIdsLine = 20400;
inline constexpr int kIdsCurve = 20401;

// The radius field's value for a line: shown, never stored.
inline constexpr double kLineRadius = 99999999.0;

// The nine texts of one element row, list columns 1 to 9.
enum ElementCell {
    kCellStartName,
    kCellStartX,
    kCellStartY,
    kCellType,
    kCellEndName,
    kCellEndX,
    kCellEndY,
    kCellAngle,
    kCellRadius,
    kCellCount
};
using ElementCells = std::array<std::string, kCellCount>;

// The entry fields of the page.
struct ElementFields {
    std::string startName;
    double startX = 0, startY = 0;
    int type = kTypeLine;
    std::string endName;
    double endX = 0, endY = 0;
    double radius = kLineRadius;
    double centralAngle = 0; // DmsAngle ddd.mmss
};

// "Line" or "Curve" from the string table.
std::string TypeText(int type);

// A point name the .TLN file reads back unchanged: no comma, no line break,
// and not beginning with ">>" (such a record line would read as a header).
bool IsSafeFieldText(const std::string& text);

// The checks before an element is added: distinct names, distinct points,
// a curve with a radius and an angle, and names the file can hold.
bool ValidateElement(const ElementFields& f);

// The row texts of a new element: "%.4f" numbers kept unshortened; for a
// curve the angle in radians "%.6f" and the radius "%.4f"; a line leaves
// both empty.
ElementCells CellsForAdd(const ElementFields& f);

// The row texts written by Update: as CellsForAdd with the coordinates and
// the radius shortened.
ElementCells CellsForUpdate(const ElementFields& f);

// The record of a row: type texts turned back into 0/1 (other texts kept),
// coordinates and radius shortened, trailing LF and then CR removed.
std::string RecordFromCells(const ElementCells& cells);

// The record of a row as Update stores it, with the type as a number.
std::string RecordForUpdate(const ElementCells& cells, int type);

// Splits a record into row texts, the type shown as "Line" / "Curve" (empty
// for any other type text). False when the record has fewer than seven
// fields: such a record gets no row. Fields after the ninth are not shown.
bool CellsFromRecord(const std::string& record, ElementCells& cells);
bool IsListedRecord(const std::string& record);

} // namespace design
