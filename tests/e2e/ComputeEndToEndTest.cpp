// The main road of the cut/fill computation in the running program: the
// compute page chosen in the navigation bar, a design file and a measurement
// file imported through the file dialogs, Compute, the six results and the
// deviations, then the measured section saved and imported again.
#include "ScriptedPrompter.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "platform/ComboBox.h"
#include "platform/ListView.h"
#include "platform/OutlookBar.h"
#include "platform/Profile.h"
#include "res/ComputeIds.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace res;

namespace {

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES) + "/compute/" + name; }

TEST(ComputeEndToEnd, ImportComputeSaveAndImportAgain)
{
    ScriptedPrompter prompts;
    auto app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->MainFrame();
    CGalvoraView* view = frame->View();
    frame->showNormal();
    frame->resize(1200, 800);
    (void)QTest::qWaitForWindowExposed(frame);

    plat::OutlookBar* bar = frame->OutBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(3).center());
    CComputePage& page = view->ComputePage;
    ASSERT_EQ(view->CurrentPage(), &page);

    prompts.ExpectOpen({ Fixture("calc_square.TLN") });
    page.ClickButton(IDC_IMPORT_DESIGN);
    prompts.ExpectOpen({ Fixture("calc_rect.obs") });
    page.ClickButton(IDC_IMPORT_MEASURE);
    ASSERT_EQ(page.DesignCombo()->GetLBText(0), "Square");
    ASSERT_EQ(page.MeasuredCombo()->GetLBText(0), "K12+5.50");
    ASSERT_EQ(page.PointList()->GetItemCount(), 4);

    page.ClickButton(IDC_COMPUTE);
    struct Shown {
        int id;
        const char* text;
    };
    const Shown results[] = {
        { IDC_MEASURE_AREA, "80" },
        { IDC_DESIGN_AREA, "100" },
        { IDC_CUT_AREA, "36" },
        { IDC_FILL_AREA, "16" },
        { IDC_MEAN_CUT, "1" },
        { IDC_MEAN_FILL, "2" },
    };
    for (const Shown& r : results)
        EXPECT_EQ(page.GetItemText(r.id), r.text) << r.id;

    // One deviation per listed point, in list order: M2 and M3 at the top
    // lie 1 m inside the side walls (cut), M4 and M1 2 m below the bottom
    // edge (fill).
    const compute::ComputeModel& m = page.Model();
    ASSERT_EQ(m.Deviations.size(), 4u);
    ASSERT_EQ(m.FootX.size(), 4u);
    const char* names[] = { "M2", "M3", "M4", "M1" };
    const double deviations[] = { -1, -1, 2, 2 };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page.PointList()->GetItemText(i, 0), names[i]);
        EXPECT_NEAR(m.Deviations[static_cast<std::size_t>(i)], deviations[i], 1e-9) << names[i];
    }
    page.grab().save("/tmp/ccalc_compute_page.png");

    // Save the section and import it again: same name, chainage and results.
    QTemporaryDir dir;
    prompts.ExpectSave(dir.filePath("again").toStdString());
    page.ClickButton(IDC_SAVE_MEASURE_AS);
    prompts.ExpectOpen({ dir.filePath("again.obs").toStdString() });
    page.ClickButton(IDC_IMPORT_MEASURE);
    EXPECT_EQ(page.MeasuredCombo()->GetLBText(0), "K12+5.50");
    EXPECT_DOUBLE_EQ(m.MeasuredChainages[0], 12005.5);
    page.ClickButton(IDC_COMPUTE);
    for (const Shown& r : results)
        EXPECT_EQ(page.GetItemText(r.id), r.text) << r.id;
    EXPECT_EQ(m.Deviations.size(), 4u);
}

TEST(ComputeEndToEnd, SectionExportedByTheCrossSectionPageIsComputed)
{
    ScriptedPrompter prompts;
    auto app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->MainFrame();
    CGalvoraView* view = frame->View();
    frame->showNormal();
    frame->resize(1200, 800);
    (void)QTest::qWaitForWindowExposed(frame);
    plat::OutlookBar* bar = frame->OutBar();
    QTemporaryDir dir;

    // The design sections pass through the cross-section page's own import
    // and .TLN export, as the surveyor's do.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(2).center());
    plat::WriteProfileInt("Transect", "FileFilter", 1);
    prompts.ExpectOpen({ Fixture("calc_square.TLN") }, 1);
    view->TransectPage.OnImportAlignment();
    ASSERT_EQ(view->TransectPage.SectionTable().Count(), 2);
    prompts.ExpectSave(dir.filePath("design").toStdString());
    view->TransectPage.OnExportAlignment();

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(3).center());
    CComputePage& page = view->ComputePage;
    prompts.ExpectOpen({ dir.filePath("design.TLN").toStdString() });
    page.ClickButton(IDC_IMPORT_DESIGN);
    ASSERT_EQ(page.DesignCombo()->GetCount(), 2);
    page.DesignCombo()->SetCurSel(1); // "Horseshoe": walls, a half-circle crown, a flat invert
    page.OnSelchangeDesign();
    prompts.ExpectOpen({ Fixture("calc_horseshoe.obs") });
    page.ClickButton(IDC_IMPORT_MEASURE);
    const int points = page.PointList()->GetItemCount();
    ASSERT_EQ(points, 14);

    page.ClickButton(IDC_COMPUTE);
    const compute::ComputeModel& m = page.Model();
    // Every point was measured 0.1 m outside the outline.
    ASSERT_EQ(m.Deviations.size(), static_cast<std::size_t>(points));
    for (std::size_t i = 0; i < m.Deviations.size(); ++i)
        EXPECT_NEAR(m.Deviations[i], 0.1, 1e-3) << m.PointNames[i];
    EXPECT_EQ(page.GetItemText(IDC_MEAN_CUT), "0");
    EXPECT_NEAR(m.MeanFill, 0.1, 1e-3);
    // 10 m x 5 m below a crown of radius 5, its arc in chords.
    EXPECT_NEAR(m.DesignArea, 50 + 12.5 * M_PI, 0.01);
    // What the measured outline gains over the design is fill less cut.
    EXPECT_NEAR(m.MeasureArea - m.DesignArea, m.FillArea - m.CutArea, 1e-3);
    EXPECT_GT(m.FillArea, m.CutArea);
    page.grab().save("/tmp/ccalc_horseshoe_page.png");
}

} // namespace
