// The platform's workbook writer: an Excel 97-2003 workbook (.xls, BIFF8 in
// a compound file) with one worksheet whose cells all hold text. It stands in
// for the spreadsheet driver the programs once reached through ODBC.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QIODevice;

namespace plat {

// Rows of text cells; rows[0] is the first row of the sheet (the column
// names). Cells are bytes in the local 8-bit encoding.
using WorkbookRows = std::vector<std::vector<std::string>>;

// A worksheet holds at most this many rows and columns.
constexpr std::size_t kWorkbookMaxRows = 65536;
constexpr std::size_t kWorkbookMaxColumns = 256;
// A cell holds at most this many characters (UTF-16 units), Excel's own
// limit; a longer text is refused.
constexpr std::size_t kWorkbookMaxCellChars = 32767;

// The bytes of a workbook with the single sheet `sheetName` (at most 31
// characters) holding `rows`, every cell text kept whole in the shared string
// table. False, with `error` set, when the rows or a cell's text do not fit a
// sheet or the file would be too large.
bool MakeWorkbook(
    const std::string& sheetName, const WorkbookRows& rows, std::string& file, std::string* error = nullptr);

// The same written to `out`; false when the workbook cannot be made or a
// write failed.
bool WriteWorkbook(
    QIODevice& out, const std::string& sheetName, const WorkbookRows& rows, std::string* error = nullptr);

// Whether a workbook driver is installed. Our own writer always is; a test
// replaces the answer to take the refusal path. An empty function restores
// the real answer.
bool WorkbookDriverInstalled();
// The error text of a connection without a driver.
constexpr const char* kWorkbookNoDriverText = "Data source name not found and no default driver specified";
void SetWorkbookDriverCheck(std::function<bool()> check);

} // namespace plat
