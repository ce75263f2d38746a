/*
 * Turns the current section into text rows and saves them. ExcelSheetRows gives a row of column
 * names, one row per point-list row and a separator row, then six rows of paired label and value
 * cells. SaveExcelSheet makes the workbook bytes from those rows and writes them through the safe
 * save.
 */
#include "ExcelExport.h"

#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/SafeSave.h"
#include "res/PrintIds.h"

#include <QString>

namespace compute {

namespace {

    std::string Text(int id) { return plat::LoadString(id); }
    // Results are shown to 3 decimals, so 12.34567 reads "12.346".
    std::string Result(double v) { return plat::Format("%.3f", v); }

} // namespace

plat::WorkbookRows ExcelSheetRows(const ComputeModel& m, const ProjectProfile& p)
{
    plat::WorkbookRows rows;
    rows.push_back({ Text(res::IDS_COLUMN_INDEX), Text(res::IDS_COLUMN_X), Text(res::IDS_COLUMN_Y),
        Text(res::IDS_PRINT_CUT_FILL) });

    const int s = m.SelectedMeasured;
    const bool hasSection = s >= 0 && s < ComputeModel::kSectionSlots;
    if (hasSection) {
        // The rows the point list shows, in its order: after a trim these
        // are not the file's lines.
        for (std::size_t i = 0; i < m.PointRows.size(); ++i) {
            const PointRow& row = m.PointRows[i];
            // The index counts from 1. X and Y are the list's own texts, copied as shown, not
            // reformatted.
            std::vector<std::string> cells { plat::Format("%zu", i + 1), row.x, row.y };
            // A point without a deviation gets a row of only three cells.
            if (i < m.Deviations.size())
                cells.push_back(Result(m.Deviations[i]));
            rows.push_back(std::move(cells));
        }
    }
    rows.push_back({ " ", " ", " ", " " });
    rows.push_back({ Text(res::IDS_PRINT_PROJECT_NAME), p.Name, Text(res::IDS_PRINT_COMPANY), p.Unit });
    // With no section selected, the chainage cell is empty.
    rows.push_back({ Text(res::IDS_PRINT_CHAINAGE), hasSection ? m.MeasuredNames[s] : std::string(),
        Text(res::IDS_PRINT_DATE), p.Time });
    rows.push_back({ Text(res::IDS_PRINT_SURVEYOR), p.Surveyor, Text(res::IDS_PRINT_UNITS),
        Text(res::IDS_PRINT_UNITS_VALUE) });
    rows.push_back({ Text(res::IDS_PRINT_DESIGN_AREA), Result(m.DesignArea),
        Text(res::IDS_PRINT_MEASURE_AREA), Result(m.MeasureArea) });
    rows.push_back(
        { Text(res::IDS_PRINT_MEAN_FILL), Result(m.MeanFill), Text(res::IDS_PRINT_COMMENT), p.Comment });
    rows.push_back({ Text(res::IDS_PRINT_CUT_AREA), Result(m.CutArea), Text(res::IDS_PRINT_FILL_AREA),
        Result(m.FillArea) });
    return rows;
}

bool SaveExcelSheet(const std::string& path, const plat::WorkbookRows& rows, std::string* error)
{
    std::string file;
    // A failure to build the workbook returns before the file is touched.
    if (!plat::MakeWorkbook(kExcelSheetName, rows, file, error))
        return false;
    QString reason;
    if (!plat::SafeSaveBytes(QString::fromLocal8Bit(path.c_str()), file, &reason)) {
        // The safe save's reason is handed back in the local 8-bit encoding.
        if (error)
            *error = reason.toLocal8Bit().toStdString();
        return false;
    }
    return true;
}

std::string WithXlsExtension(const std::string& path) { return plat::WithExtension(path, ".xls"); }

} // namespace compute
