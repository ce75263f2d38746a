// The compute page's current measured section as the rows of the workbook
// export: the points with their deviations, a blank row, then the project
// texts and the results. Every cell is text.
#pragma once

#include "compute/ComputeModel.h"
#include "compute/ProjectProfile.h"
#include "platform/Workbook.h"

#include <string>

namespace compute {

// The sheet the export writes.
constexpr const char* kExcelSheetName = "Sheet1";

// All rows of the sheet from row 1 (the column names) on. The points are
// the rows of the current section's point list (PointRows), in its order
// (none when SelectedMeasured is -1); X and Y are its texts, the fourth
// cell "%.3f" of the deviation, present only for points that have one.
plat::WorkbookRows ExcelSheetRows(const ComputeModel& model, const ProjectProfile& project);

// Writes the rows as a new workbook to `path` (local 8-bit encoding) through
// the safe save: the file is replaced only when the whole workbook was
// written. False, with `error` set, otherwise.
bool SaveExcelSheet(const std::string& path, const plat::WorkbookRows& rows, std::string* error = nullptr);

// The save dialog's name rule: ".xls" is appended unless the name already
// ends in exactly ".xls" (case-sensitive: "a.XLS" becomes "a.XLS.xls").
std::string WithXlsExtension(const std::string& path);

} // namespace compute
