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

} // namespace
