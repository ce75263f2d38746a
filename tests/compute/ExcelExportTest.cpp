/*
 * Tests the export of a computed section to a spreadsheet. ExcelSheetRows turns a ComputeModel and
 * a ProjectProfile into rows of text cells, and SaveExcelSheet writes those rows as the workbook
 * plat::MakeWorkbook builds for "Sheet1". WithXlsExtension settles the file name. The rows are the
 * headings, one row per point of the selected section, a blank row and six rows of project and
 * area labels. Saving must replace the file only after a full write, and plat::WriteWorkbook must
 * report a device that stops accepting bytes.
 */
#include "compute/ExcelExport.h"
#include "common/FailingDevice.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Row = std::vector<std::string>;

compute::ProjectProfile Project()
{
    compute::ProjectProfile p;
    p.Name = "North Tunnel";
    p.Unit = "Corvanta";
    p.Time = "2016-5-7  9:5";
    p.Surveyor = "Lin";
    p.Comment = "after blast 12";
    // Class is set only to show that it reaches no cell of the sheet.
    p.Class = "not exported";
    return p;
}

// A current section of `n` points as the page lists them.
compute::ComputeModel Section(int n, bool computed)
{
    compute::ComputeModel m;
    // Slot 2 of three is the current section, and its name becomes the chainage cell of the label
    // rows.
    m.MeasuredCount = 3;
    m.SelectedMeasured = 2;
    m.MeasuredNames[2] = "K0+350.00";
    for (int i = 0; i < n; ++i) {
        // These records only fill the section; the sheet takes its point cells from PointRows.
        m.MeasuredRows[2].push_back("record");
        m.PointRows.push_back({ "P" + std::to_string(i), std::to_string(i) + ".5000", "-1.2500" });
        if (computed)
            m.Deviations.push_back(0.0005 * (i + 1));
    }
    // Areas and means are shown with three decimals. MeanCut has no cell among the label rows.
    m.DesignArea = 48;
    m.MeasureArea = 50.5;
    m.MeanFill = 0.0625;
    m.MeanCut = 9.5;
    m.CutArea = 2.75;
    m.FillArea = 0.25;
    return m;
}

std::vector<Row> Tail(const std::string& chainage, const std::string& comment = "after blast 12")
{
    // The blank row holds four single spaces. 0.0625 prints as "0.062", and the units cell is the
    // fixed "(m, m2)".
    return {
        { " ", " ", " ", " " },
        { "Project Name:", "North Tunnel", "Company:", "Corvanta" },
        { "Chainage:", chainage, "Date:", "2016-5-7  9:5" },
        { "Surveyor:", "Lin", "Units:", "(m, m2)" },
        { "Design Area:", "48.000", "Measure Area:", "50.500" },
        { "Mean Fill:", "0.062", "Comment:", comment },
        { "Cut Area:", "2.750", "Fill Area:", "0.250" },
    };
}

const Row kHeadings { "Index", "X(m)", "Y(m)", "Cut/Fill(m)" };

} // namespace

TEST(ExcelExport, RowsOfTheSheet)
{
    // No current section: headings, the blank row, the six label rows.
    {
        compute::ComputeModel m = Section(3, true);
        // With no selection the sheet has 1 + 7 = 8 rows and an empty chainage cell.
        m.SelectedMeasured = -1;
        std::vector<Row> expected { kHeadings };
        for (const Row& r : Tail(""))
            expected.push_back(r);
        EXPECT_EQ(compute::ExcelSheetRows(m, Project()), expected);
    }
    // Ten points without deviations: three cells each, blank row 12.
    {
        const auto rows = compute::ExcelSheetRows(Section(10, false), Project());
        // One heading row, 10 point rows and 7 tail rows make 18.
        ASSERT_EQ(rows.size(), 18u);
        EXPECT_EQ(rows[0], kHeadings);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(rows[1 + i], (Row { std::to_string(i + 1), std::to_string(i) + ".5000", "-1.2500" }));
        EXPECT_EQ(std::vector<Row>(rows.begin() + 11, rows.end()), Tail("K0+350.00"));
    }
    // Computed: the deviation "%.3f" in the fourth cell.
    {
        const auto rows = compute::ExcelSheetRows(Section(2, true), Project());
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[1], (Row { "1", "0.5000", "-1.2500", "0.001" }));
        EXPECT_EQ(rows[2], (Row { "2", "1.5000", "-1.2500", "0.001" }));
    }
}

TEST(ExcelExport, PointsAreThePointListsRows)
{
    // Fewer deviations than points: only those points get the fourth cell;
    // fewer list rows than the file's lines (a trim dropped one): the rows
    // of the list, no empty one for the line.
    compute::ComputeModel m = Section(4, true);
    // One deviation and three list rows for four records give this layout: row 1 has four cells,
    // rows 2 and 3 have three, and row 4 is already the blank row, 1 + 3 + 7 = 11 in all.
    m.Deviations.resize(1);
    m.PointRows.resize(3);
    const auto rows = compute::ExcelSheetRows(m, Project());
    ASSERT_EQ(rows.size(), 1u + 3 + 7);
    EXPECT_EQ(rows[1].size(), 4u);
    EXPECT_EQ(rows[2].size(), 3u);
    EXPECT_EQ(rows[3], (Row { "3", m.PointRows[2].x, m.PointRows[2].y }));
    EXPECT_EQ(rows[4], (Row { " ", " ", " ", " " }));

    // A selection beyond the section table reads as no section.
    m.SelectedMeasured = compute::ComputeModel::kSectionSlots;
    EXPECT_EQ(compute::ExcelSheetRows(m, Project()).size(), 8u);
}

TEST(ExcelExport, EditedSectionNameShows)
{
    compute::ComputeModel m = Section(1, false);
    m.MeasuredNames[2] = "K0+351.00 edited";
    const auto rows = compute::ExcelSheetRows(m, Project());
    // Row 4 is the chainage row, after the headings, the single point, the blank row and the
    // project row. The edited name is used as it stands.
    EXPECT_EQ(rows[1 + 1 + 1 + 1][1], "K0+351.00 edited");
}

TEST(ExcelExport, SaveReplacesTheFileOnlyWhenWritten)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/result.xls").toStdString();
    const auto rows = compute::ExcelSheetRows(Section(3, true), Project());
    std::string error;
    ASSERT_TRUE(compute::SaveExcelSheet(path, rows, &error)) << error;
    std::string expected;
    // The saved file must match, byte for byte, the workbook built in memory from the same rows.
    ASSERT_TRUE(plat::MakeWorkbook("Sheet1", rows, expected));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected);
    file.close();

    // A workbook that does not fit leaves the old file as it was.
    EXPECT_FALSE(compute::SaveExcelSheet(path, plat::WorkbookRows(70000, { "x" }), &error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected);

    error.clear();
    // A folder that does not exist fails the save, and the error names the file.
    EXPECT_FALSE(compute::SaveExcelSheet((dir.path() + "/no/result.xls").toStdString(), rows, &error));
    EXPECT_NE(error.find("result.xls"), std::string::npos) << error;
}

TEST(ExcelExport, DeviceWriteFailureIsReported)
{
    const auto rows = compute::ExcelSheetRows(Section(3, true), Project());
    std::string full;
    ASSERT_TRUE(plat::MakeWorkbook("Sheet1", rows, full));
    // Devices that accept no bytes, 511 bytes, or one byte short of the whole workbook each make
    // the write report failure.
    for (qint64 limit : { qint64(0), qint64(511), qint64(full.size() - 1) }) {
        common::FailingDevice device(limit);
        EXPECT_FALSE(plat::WriteWorkbook(device, "Sheet1", rows)) << limit;
    }
    // A device that accepts exactly the workbook's size succeeds and receives the same bytes
    // MakeWorkbook gives.
    common::FailingDevice device(static_cast<qint64>(full.size()));
    EXPECT_TRUE(plat::WriteWorkbook(device, "Sheet1", rows));
    EXPECT_EQ(device.written(), full);
}

TEST(ExcelExport, ExtensionRule)
{
    // Only a lowercase ".xls" ending is kept. "RESULT.XLS" and "resultxls", which lacks the dot,
    // both get ".xls" appended.
    const std::pair<const char*, const char*> cases[] = {
        { "/d/result", "/d/result.xls" },
        { "/d/result.xls", "/d/result.xls" },
        { "/d/RESULT.XLS", "/d/RESULT.XLS.xls" },
        { "/d/resultxls", "/d/resultxls.xls" },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(compute::WithXlsExtension(in), out) << in;
}
