/*
 * Tests the view's Excel export command. A scripted prompter answers the save dialog and expects
 * the replace and finished messages. The written file is compared with a workbook built directly
 * by plat::MakeWorkbook from compute::ExcelSheetRows, using the same model and project profile.
 * The fixture seeds one measured section with two point rows and their deviations. A replaceable
 * driver check lets one test simulate a missing workbook driver, and TearDown clears it so the
 * override cannot reach later tests.
 */
#include "ScriptedPrompter.h"
#include "app/CGalvoraView.h"
#include "compute/ExcelExport.h"
#include "compute/ProjectProfile.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "platform/Workbook.h"
#include "res/ComputeCalcIds.h"
#include "res/ExportIds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

class ExcelExportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.OnInitialUpdate();
        compute::ComputeModel& m = view.ComputePage.Model();
        m.MeasuredCount = 1;
        m.SelectedMeasured = 0;
        m.MeasuredNames[0] = "K0+350.00";
        // Two point rows, each with a deviation, make up the sheet content being exported.
        m.MeasuredRows[0] = { "a", "b" };
        m.PointRows = { { "a", "1.0000", "2.0000" }, { "b", "3.0000", "4.0000" } };
        m.Deviations = { 0.25, -0.125 };
        plat::WriteProfileString("Project", "Name", "North Tunnel");
    }
    // Clearing the driver check after each test keeps a simulated missing driver from affecting
    // later tests.
    void TearDown() override { plat::SetWorkbookDriverCheck({}); }
    std::string PathOf(const std::string& name) const { return (dir.path() + "/").toStdString() + name; }
    // Builds the expected bytes from the current model and the stored project profile; a failed
    // build is reported without stopping the test.
    std::string Expected() const
    {
        std::string file;
        EXPECT_TRUE(plat::MakeWorkbook("Sheet1",
            compute::ExcelSheetRows(view.ComputePage.Model(), compute::ProjectProfile::Load()), file));
        return file;
    }

    QTemporaryDir dir;
    CGalvoraView view;
};

} // namespace

TEST_F(ExcelExportCommand, WritesTheWorkbookUnderTheChosenName)
{
    struct Case {
        const char* chosen;
        const char* written;
        bool exists; // written before: the replace question comes first
    };
    // "result.xls" repeats the first case's file, so the replace question comes first. Upper-case
    // "RESULT.XLS" and dotless "resultxls" both get .xls appended.
    const Case cases[] = {
        { "result", "result.xls", false },
        { "result.xls", "result.xls", true },
        { "RESULT.XLS", "RESULT.XLS.xls", false },
        { "resultxls", "resultxls.xls", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        {
            ScriptedPrompter prompts;
            prompts.ExpectSave(PathOf(c.chosen));
            if (c.exists)
                prompts.ExpectMessage(
                    plat::LoadStringWith(res::IDS_REPLACE_FILE, PathOf(c.written)), plat::IDYES);
            prompts.ExpectMessageId(
                res::IDS_EXCEL_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information, plat::MsgButtons::Ok);
            view.OnSaveAsExcelFile();
            ASSERT_EQ(prompts.fileDialogs().size(), 1u);
            const plat::FileRequest& request = prompts.fileDialogs()[0];
            EXPECT_FALSE(request.open);
            EXPECT_FALSE(request.overwritePrompt); // the command asks about the file it writes
            // No default extension and no initial name are passed, so the command itself must add
            // .xls.
            EXPECT_TRUE(request.defaultExt.empty());
            EXPECT_TRUE(request.initialName.empty());
            EXPECT_EQ(request.filter, "Excel File(*.xls)|*.xls|All Files(*.*)|*.*||");
        }
        EXPECT_EQ(ReadAll(PathOf(c.written)), Expected());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3); // result.xls twice
}

TEST_F(ExcelExportCommand, ReplacesAnExistingWorkbookWhole)
{
    QFile old(QString::fromStdString(PathOf("result.xls")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A 100000-byte file, larger than the new workbook, shows whether the replacement truncates
    // it.
    old.write(std::string(100000, 'x').c_str());
    old.close();
    ScriptedPrompter prompts;
    prompts.ExpectSave(PathOf("result.xls"));
    prompts.ExpectMessage(plat::LoadStringWith(res::IDS_REPLACE_FILE, PathOf("result.xls")), plat::IDYES);
    prompts.ExpectMessageId(res::IDS_EXCEL_EXPORT_FINISHED);
    view.OnSaveAsExcelFile();
    // Equality shows that no trailing bytes of the old file survive.
    EXPECT_EQ(ReadAll(PathOf("result.xls")), Expected());
}

TEST_F(ExcelExportCommand, FailuresWriteNothingAndNeverClaimSuccess)
{
    {
        ScriptedPrompter prompts;
        prompts.ExpectSaveCancel();
        view.OnSaveAsExcelFile();
    }
    {
        // Simulates a missing workbook driver; after the save dialog, the export must stop with
        // the driver message.
        plat::SetWorkbookDriverCheck([] { return false; });
        ScriptedPrompter prompts;
        prompts.ExpectSave(PathOf("result.xls"));
        prompts.ExpectMessage(plat::kWorkbookNoDriverText, plat::IDOK, plat::MsgIcon::Stop);
        view.OnSaveAsExcelFile();
        // Cleared here too, so the next block uses the normal check.
        plat::SetWorkbookDriverCheck({});
    }
    {
        ScriptedPrompter prompts;
        // The missing folder makes the write fail. Exactly one stop message, naming the file, is
        // allowed, so no finished message follows.
        prompts.ExpectSave(PathOf("missing/result.xls"));
        prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
        view.OnSaveAsExcelFile();
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_NE(prompts.messages()[0].text.find("result.xls"), std::string::npos);
    }
    // None of the failures left a file or folder behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
