// A measured section trimmed at a bottom height, as the surveyor prints and
// exports it: the workbook (read back by Spreadsheet::ParseExcel) and every
// data sheet page (read back from the PDF by pdftotext) list the rows of the
// page's point list, in its order, whether the trim inserted points or
// dropped them.
#include "ScriptedPrompter.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "compute/PrintLayout.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/ListView.h"
#include "platform/OutlookBar.h"
#include "platform/Printing.h"
#include "res/ComputeCalcIds.h"
#include "res/ComputeIds.h"
#include "res/ExportIds.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace res;

namespace {

// Paths under the sample folder that the build passes in as GALVORA_REPO_SAMPLES.
std::string Sample(const char* name) { return std::string(GALVORA_REPO_SAMPLES) + "/" + name; }

// One row of the page's point list, kept as the texts the list shows, so the exports are compared
// with it text for text.
struct ListedPoint {
    std::string name, x, y;
};

// Runs a program and gives its standard output; nullopt when it could not
// run or failed.
std::optional<std::string> Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, an abnormal end and a nonzero exit code all give nullopt, so callers cannot tell
    // them apart.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

bool HasParseExcel()
{
    // The one-line program "1" exits 0 only when perl can load Spreadsheet::ParseExcel, so this
    // checks both the interpreter and the module.
    return QFile::exists("/usr/bin/perl")
        && Output("/usr/bin/perl", { "-MSpreadsheet::ParseExcel", "-e", "1" }).has_value();
}

// Splits on space, newline, form feed and tab and drops empty words, so runs of layout spaces
// count as one gap. The appended space flushes the last word: "a  b\fc" gives {"a", "b", "c"}.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n' || c == '\f' || c == '\t') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Gives the deviation with three decimals, or an empty string when the model has no deviation for
// that index.
std::string Deviation(const std::vector<double>& deviations, std::size_t i)
{
    if (i >= deviations.size())
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", deviations[i]);
    return text;
}

// SetUp leaves the compute page showing. Each test then calls TrimAndCompute before CheckOutputs,
// because the expected texts come from the point list and the model's Deviations as the last
// Compute left them.
class TrimmedSectionOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
        ASSERT_TRUE(app->InitInstance());
        frame = app->MainFrame();
        view = frame->View();
        frame->showNormal();
        frame->resize(1200, 800);
        (void)QTest::qWaitForWindowExposed(frame);
        plat::OutlookBar* bar = frame->OutBar();
        // Bar item 3 is the compute page. The assertion that follows relies on the click switching
        // pages at once.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(3).center());
        ASSERT_EQ(view->CurrentPage(), &view->ComputePage);
    }

    CComputePage& page() { return view->ComputePage; }

    // The sample design and survey, the first section trimmed at `bottom`
    // through the Setting dialog, then computed.
    void TrimAndCompute(const char* bottom)
    {
        // Each open is scripted before its click, since the import asks for its file during the
        // click.
        prompts.ExpectOpen({ Sample("Tunnel.TLN") });
        page().ClickButton(IDC_IMPORT_DESIGN);
        prompts.ExpectOpen({ Sample("Survey.obs") });
        page().ClickButton(IDC_IMPORT_MEASURE);
        // The Setting dialog is modal, so the click on IDC_COMPUTE_SETTING blocks. This zero-delay
        // timer must be queued before that click: it then runs inside the dialog's event loop,
        // fills the offsets and the bottom height, and presses OK. A failed ASSERT_NE here leaves
        // only the lambda.
        QTimer::singleShot(0, [bottom] {
            auto* dlg = qobject_cast<plat::Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->edit(IDC_OFFSET_H)->setText("0");
            dlg->edit(IDC_OFFSET_V)->setText("0");
            dlg->edit(IDC_MIN_HEIGHT)->setText(bottom);
            dlg->ClickButton(plat::kIdOk);
        });
        page().ClickButton(IDC_COMPUTE_SETTING);
        // Compute comes after the setting, so the trim is already applied to the section it
        // computes.
        page().ClickButton(IDC_COMPUTE);
    }

    std::vector<ListedPoint> Listed()
    {
        std::vector<ListedPoint> rows;
        plat::ListView* list = page().PointList();
        for (int r = 0; r < list->GetItemCount(); ++r)
            rows.push_back({ list->GetItemText(r, 0), list->GetItemText(r, 1), list->GetItemText(r, 2) });
        return rows;
    }

    // The workbook's point rows as ParseExcel reads them: "row col text"
    // lines of the rows after the column names and before the blank row.
    std::vector<std::string> WorkbookPointCells(const std::string& path)
    {
        // The script prints "row col text" lines. Lines starting with "sheet " are dropped and
        // every other complete line is kept in order.
        const auto text = Output("/usr/bin/perl",
            { QString(GALVORA_FIXTURES) + "/exports/read_xls.pl", QString::fromStdString(path) });
        // When perl fails, an empty list comes back, and the size assertion in CheckOutputs then
        // fails as well.
        EXPECT_TRUE(text.has_value());
        std::vector<std::string> cells;
        std::string line;
        for (char c : text.value_or("")) {
            if (c != '\n') {
                line += c;
                continue;
            }
            if (line.rfind("sheet ", 0) != 0)
                cells.push_back(line);
            line.clear();
        }
        return cells;
    }

    std::vector<std::string> ExpectedWorkbookCells()
    {
        const std::vector<ListedPoint> rows = Listed();
        const std::vector<double>& deviations = page().Model().Deviations;
        // Row 0 holds the four column names. Row i+1 holds the 1-based index, the X and Y texts of
        // list row i, and the deviation only when the model has one for i.
        std::vector<std::string> cells { "0 0 Index", "0 1 X(m)", "0 2 Y(m)", "0 3 Cut/Fill(m)" };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string r = std::to_string(i + 1) + " ";
            cells.push_back(r + "0 " + std::to_string(i + 1));
            cells.push_back(r + "1 " + rows[i].x);
            cells.push_back(r + "2 " + rows[i].y);
            if (i < deviations.size())
                cells.push_back(r + "3 " + Deviation(deviations, i));
        }
        return cells;
    }

    // The words of each data sheet page between the column headings and the
    // footer, as pdftotext lays them out: row j of the left half, then row j
    // of the right half.
    std::vector<std::vector<std::string>> DataSheetWords(const QString& pdf, int pages)
    {
        std::vector<std::vector<std::string>> out;
        for (int p = 1; p <= pages; ++p) {
            // Each page is extracted on its own with -layout and written to standard output ("-").
            const auto text = Output("/usr/bin/pdftotext",
                { "-layout", "-f", QString::number(p), "-l", QString::number(p), pdf, "-" });
            EXPECT_TRUE(text.has_value());
            const std::vector<std::string> words = Words(text.value_or(""));
            std::vector<std::string> rows;
            // The words after the second "Cut/Fill(m)" (one heading per half of the page) are row
            // words, up to "Design", where the footer starts.
            bool inRows = false;
            int headings = 0;
            for (const std::string& w : words) {
                if (w == "Design")
                    break;
                if (inRows)
                    rows.push_back(w);
                else if (w == "Cut/Fill(m)" && ++headings == 2)
                    inRows = true;
            }
            out.push_back(rows);
        }
        return out;
    }

    std::vector<std::vector<std::string>> ExpectedDataSheetWords(int pages)
    {
        const std::vector<ListedPoint> rows = Listed();
        const std::vector<double>& deviations = page().Model().Deviations;
        std::vector<std::vector<std::string>> out;
        for (int p = 1; p <= pages; ++p) {
            std::vector<std::string> words;
            for (int j = 0; j < compute::RowsPerColumn; ++j) {
                for (int half = 0; half < 2; ++half) {
                    const std::size_t i = static_cast<std::size_t>(
                        (p - 1) * 2 * compute::RowsPerColumn + half * compute::RowsPerColumn + j);
                    // Slots past the end of the list give no words, so the last page may have a
                    // short or empty right half.
                    if (i >= rows.size())
                        continue;
                    words.push_back(std::to_string(i + 1));
                    words.push_back(rows[i].x);
                    words.push_back(rows[i].y);
                    if (i < deviations.size())
                        words.push_back(Deviation(deviations, i));
                }
            }
            out.push_back(words);
        }
        return out;
    }

    void CheckOutputs()
    {
        // The counter gives each call new file names, so the loop in the second test does not
        // write over the first pass's workbook or PDF.
        ++outputs;
        const std::string book = dir.filePath(QString("rows%1.xls").arg(outputs)).toStdString();
        // The save path and the finished message are both scripted before the export asks for
        // them.
        prompts.ExpectSave(book);
        prompts.ExpectMessageId(IDS_EXCEL_EXPORT_FINISHED);
        view->OnSaveAsExcelFile();
        const std::vector<std::string> cells = WorkbookPointCells(book);
        const std::vector<std::string> expected = ExpectedWorkbookCells();
        // The cells go on past the point rows with the blank row, so only the leading cells are
        // compared.
        ASSERT_GE(cells.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + expected.size()), expected);
        // Then the blank row.
        EXPECT_EQ(cells[expected.size()], std::to_string(Listed().size() + 1) + " 0  ");

        // PrintMode 1 lays out the data sheets. OnPreparePrinting gives the page count for that
        // mode, which is used both for printing and for reading the pages back.
        view->PrintMode = 1;
        const int pages = view->OnPreparePrinting();
        const QString pdf = dir.filePath(QString("sheets%1.pdf").arg(outputs));
        ASSERT_TRUE(plat::PrintToPdf(
            pdf.toStdString(), pages, [this](plat::DeviceContext& dc, QRect r, int p, int count) {
                view->DrawPrintPage(dc, r, p, count);
            }));
        EXPECT_EQ(DataSheetWords(pdf, pages), ExpectedDataSheetWords(pages));
    }

    ScriptedPrompter prompts;
    QTemporaryDir dir;
    std::unique_ptr<CGalvoraApp> app;
    CMainFrame* frame = nullptr;
    CGalvoraView* view = nullptr;
    int outputs = 0;
};

} // namespace

TEST_F(TrimmedSectionOutput, ATrimThatInsertsAPointKeepsEveryRealPoint)
{
    // The test is skipped rather than failed when either reader of the outputs is missing.
    if (!HasParseExcel() || !QFile::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "Spreadsheet::ParseExcel or pdftotext is missing";
    // 23 points in the file; the crossing the trim inserts has a row of its own.
    TrimAndCompute("-0.05");
    // The trimmed list has 24 rows for the 23 points in the file. The point at (1.0457, 0.0526) is
    // looked for by its shown texts to prove it was kept.
    const std::vector<ListedPoint> rows = Listed();
    ASSERT_EQ(rows.size(), 24u);
    bool kept = false;
    for (const ListedPoint& p : rows)
        kept = kept || (p.x == "1.0457" && p.y == "0.0526");
    EXPECT_TRUE(kept);
    CheckOutputs();
}

TEST_F(TrimmedSectionOutput, ATrimThatDropsPointsLeavesNoEmptyRows)
{
    if (!HasParseExcel() || !QFile::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "Spreadsheet::ParseExcel or pdftotext is missing";
    // Each height imports the files again on the same page and trims the first section. The list
    // must come out shorter than the 23 points in the file.
    for (const char* bottom : { "0.3", "1.0" }) {
        // Labels any failure in this pass with the bottom height being tried.
        SCOPED_TRACE(bottom);
        TrimAndCompute(bottom);
        EXPECT_LT(Listed().size(), 23u);
        CheckOutputs();
    }
}
