/*
 * Runs the view's DXF export command end to end with scripted dialogs. A scripted prompter
 * supplies the save dialog's answer and expects the replace and finished messages in order. The
 * written file is then compared byte for byte with compute::ChartDxfText for the same model and
 * project profile. The fixture initializes the view and fills its compute model with one measured
 * cross-section and a project name, so every test exports the same chart. The cases cover the
 * extension rule, the overwrite question, origin markers taken from the measured-section combo,
 * and a cancelled dialog.
 */
#include "ScriptedPrompter.h"
#include "app/CGalvoraView.h"
#include "compute/DxfChartExport.h"
#include "compute/ProjectProfile.h"
#include "platform/ComboBox.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "res/ComputeCalcIds.h"
#include "res/ExportIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void FillSection(CGalvoraView& view)
{
    // The design, measured and foot outlines each have four points, and each measured point has
    // one deviation; one measured section, at chainage 350, is selected.
    compute::ComputeModel& m = view.ComputePage.Model();
    m.DesignX = { -4, -4, 4, 4 };
    m.DesignY = { 0, 6, 6, 0 };
    m.MeasuredCount = 1;
    m.SelectedMeasured = 0;
    m.MeasuredNames[0] = "K0+350.00";
    m.MeasuredChainages[0] = 350;
    m.MeasuredX = { -4.2, -4.1, 4.1, 4.3 };
    m.MeasuredY = { 1, 5, 6.2, 1 };
    m.FootX = { -4, -4, 4, 4 };
    m.FootY = { 1, 5, 6, 1 };
    m.Deviations = { 0.2, 0.1, -0.2, 0.3 };
    // The combo entry and its selection drive the origin marker in the export; the model alone is
    // not enough, as the marker test shows.
    view.ComputePage.MeasuredCombo()->AddString("K0+350.00");
    view.ComputePage.MeasuredCombo()->SetCurSel(0);
    // The project name goes into the profile store, where ProjectProfile::Load reads it for the
    // chart.
    plat::WriteProfileString("Project", "Name", "North Tunnel");
}

std::string ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // A missing file reads as empty, so the byte comparison fails rather than the test aborting.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

class DxfExportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The view is initialized before the model is filled, so the page and its combo exist.
        view.OnInitialUpdate();
        FillSection(view);
    }
    std::string PathOf(const std::string& name) const { return (dir.path() + "/").toStdString() + name; }

    // Declared before view, so the view is destroyed first and the temporary folder last.
    QTemporaryDir dir;
    CGalvoraView view;
};

} // namespace

TEST_F(DxfExportCommand, WritesTheChartUnderTheChosenName)
{
    struct Case {
        const char* chosen;
        const char* written;
        bool exists; // written before: the replace question comes first
    };
    // "chart.dxf" reuses the file the first case wrote, so the replace question is expected.
    // "CHART.DXF" keeps its upper-case suffix and still gets .dxf appended, which leaves two files
    // at the end.
    const Case cases[] = {
        { "chart", "chart.dxf", false },
        { "chart.dxf", "chart.dxf", true },
        { "CHART.DXF", "CHART.DXF.dxf", false },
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
                res::IDS_DXF_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information, plat::MsgButtons::Ok);
            view.OnSaveAsDxfFile();
            ASSERT_EQ(prompts.fileDialogs().size(), 1u);
            const plat::FileRequest& request = prompts.fileDialogs()[0];
            EXPECT_FALSE(request.open);
            EXPECT_FALSE(request.overwritePrompt); // the command asks about the file it writes
            EXPECT_EQ(request.filter, "DXF File(*.dxf)|*.dxf|All Files(*.*)|*.*||");
        }
        const std::string bytes = ReadAll(PathOf(c.written));
        // The file must equal the text built directly from the same model and profile.
        EXPECT_EQ(bytes, compute::ChartDxfText(view.ComputePage.Model(), compute::ProjectProfile::Load(), 0));
        EXPECT_NE(bytes.find("Project Name: North Tunnel"), std::string::npos);
        EXPECT_NE(bytes.find("350.000"), std::string::npos); // origin marker from the combo
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(DxfExportCommand, NoMarkersWithoutAComboSelection)
{
    // -1 clears the combo selection while the model still holds chainage 350.
    view.ComputePage.MeasuredCombo()->SetCurSel(-1);
    ScriptedPrompter prompts;
    prompts.ExpectSave(PathOf("a.dxf"));
    prompts.ExpectMessageId(res::IDS_DXF_EXPORT_FINISHED);
    view.OnSaveAsDxfFile();
    // Without an origin marker the chainage never appears in the file.
    EXPECT_EQ(ReadAll(PathOf("a.dxf")).find("350.000"), std::string::npos);
}

TEST_F(DxfExportCommand, CancelWritesNothingAndSaysNothing)
{
    ScriptedPrompter prompts;
    // The only scripted prompt is the cancelled save dialog, so any message would be unexpected.
    prompts.ExpectSaveCancel();
    view.OnSaveAsDxfFile();
    // The folder stays empty, with no partial file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
