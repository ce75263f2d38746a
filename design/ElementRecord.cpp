/*
 * Converts a cross-section element between three forms: the entry fields, the nine row texts of
 * the list, and the comma-separated record line. CellsForAdd and CellsForUpdate go from fields to
 * cells, RecordFromCells and RecordForUpdate go from cells to a record, and CellsFromRecord goes
 * back. The type is a 0/1 number in the record and a string-table text in the cells.
 */
#include "design/ElementRecord.h"

#include "common/Angles.h"
#include "common/TextSplit.h"
#include "design/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"

#include <algorithm>
#include <vector>

namespace design {

// Any type other than kTypeCurve gives the line text.
std::string TypeText(int type) { return plat::LoadString(type == kTypeCurve ? kIdsCurve : kIdsLine); }

bool IsSafeFieldText(const std::string& text)
{
    // A comma would split the field and a line break the record when the file is read back.
    if (text.find_first_of(",\r\n") != std::string::npos)
        return false;
    // compare on a shorter text is still well defined, so "" and ">" pass.
    return text.compare(0, 2, ">>") != 0;
}

bool ValidateElement(const ElementFields& f)
{
    // Two empty names count as equal and are refused.
    if (f.startName == f.endName)
        return false;
    // Exact double comparison: only identical coordinates are refused.
    if (f.startX == f.endX && f.startY == f.endY)
        return false;
    // A line's radius and angle are not checked; a curve needs both non-zero.
    if (f.type == kTypeCurve && (f.radius == 0 || f.centralAngle == 0))
        return false;
    return IsSafeFieldText(f.startName) && IsSafeFieldText(f.endName);
}

ElementCells CellsForAdd(const ElementFields& f)
{
    ElementCells c;
    c[kCellStartName] = f.startName;
    c[kCellStartX] = plat::Format("%.4f", f.startX);
    c[kCellStartY] = plat::Format("%.4f", f.startY);
    c[kCellType] = TypeText(f.type);
    c[kCellEndName] = f.endName;
    c[kCellEndX] = plat::Format("%.4f", f.endX);
    c[kCellEndY] = plat::Format("%.4f", f.endY);
    if (f.type == kTypeCurve) {
        // The angle is entered as ddd.mmss and stored in radians, so 90.0000 gives "1.570796".
        c[kCellAngle] = plat::Format("%.6f", common::DmsToRadian(f.centralAngle));
        c[kCellRadius] = plat::Format("%.4f", f.radius);
    }
    return c;
}

ElementCells CellsForUpdate(const ElementFields& f)
{
    ElementCells c = CellsForAdd(f);
    // Only the coordinates and the radius are shortened; the names, the type text and the angle
    // stay as CellsForAdd wrote them.
    for (int i : { kCellStartX, kCellStartY, kCellEndX, kCellEndY, kCellRadius })
        c[i] = TrimNumberText(c[i]);
    return c;
}

std::string RecordFromCells(const ElementCells& cells)
{
    std::string record;
    for (int i = 0; i < kCellCount; ++i) {
        std::string text = cells[i];
        // The type text is compared with the string table's current texts; any other text goes
        // into the record unchanged.
        if (i == kCellType) {
            if (text == TypeText(kTypeLine))
                text = "0";
            else if (text == TypeText(kTypeCurve))
                text = "1";
        } else if (i == kCellStartX || i == kCellStartY || i == kCellEndX || i == kCellEndY
            || i == kCellRadius) {
            text = TrimNumberText(text);
        }
        if (i > 0)
            record += ',';
        record += text;
    }
    // Trailing LFs go first, then trailing CRs: "x\r\n" ends as "x", while "x\n\r" ends as "x\n".
    while (!record.empty() && record.back() == '\n')
        record.pop_back();
    while (!record.empty() && record.back() == '\r')
        record.pop_back();
    return record;
}

std::string RecordForUpdate(const ElementCells& cells, int type)
{
    // The cells are joined as they stand, with no shortening; only the type is replaced by its
    // number.
    return cells[kCellStartName] + ',' + cells[kCellStartX] + ',' + cells[kCellStartY] + ','
        + std::to_string(type) + ',' + cells[kCellEndName] + ',' + cells[kCellEndX] + ',' + cells[kCellEndY]
        + ',' + cells[kCellAngle] + ',' + cells[kCellRadius];
}

bool CellsFromRecord(const std::string& record, ElementCells& cells)
{
    std::vector<std::string> fields;
    if (!common::SplitRecord(record, fields))
        return false;
    // The cells are reset first, so a record with seven or eight fields leaves the later cells
    // empty.
    cells = {};
    for (int i = 0; i < kCellCount && i < static_cast<int>(fields.size()); ++i)
        cells[i] = fields[i];
    // A type field other than "0" or "1" shows as an empty cell.
    if (cells[kCellType] == "0")
        cells[kCellType] = TypeText(kTypeLine);
    else if (cells[kCellType] == "1")
        cells[kCellType] = TypeText(kTypeCurve);
    else
        cells[kCellType].clear();
    return true;
}

bool IsListedRecord(const std::string& record)
{
    // The splitter's rule (more than five commas) without building the fields:
    // this runs over a whole section for every row lookup.
    return std::count(record.begin(), record.end(), ',') > 5;
}

} // namespace design
