// The README's first steps with the sample files, at the smallest frame: the
// alignments and design sections load on their pages, the design and the
// measured sections on the compute page, Compute gives the results, and the
// chart is previewed and printed to a file.
#include "LayoutCheck.h"
#include "ScriptedPrompter.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "app/FrameRules.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/OutlookBar.h"
#include "platform/Printing.h"
#include "res/AppIds.h"
#include "res/ComputeIds.h"

#include <QAction>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string Sample(const char* name) { return std::string(GALVORA_REPO_SAMPLES) + "/" + name; }

TEST(Samples, FirstStepsFromTheReadme)
{
    std::vector<int> previewPages;
    plat::SetPreviewHook([&](QPrintPreviewWidget& preview) { previewPages.push_back(preview.pageCount()); });
    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    plat::SetPrinterDialogHook([&](plat::PrinterDialogKind, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    {
        CGalvoraApp app(CGalvoraApp::Options { 0, true });
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.MainFrame();
        frame->showNormal();
        frame->resize(app::kMinFrameWidth, app::kMinFrameHeight);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        CGalvoraView* view = frame->View();
        plat::OutlookBar* bar = frame->OutBar();
        // A click on the bar's item, then the wait until `shown` holds: the view
        // shows the chosen page when it next paints.
        auto choose = [&](int item, const std::function<bool()>& shown) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(item).center());
            return QTest::qWaitFor(shown, 5000);
        };
        auto showing = [&](plat::Dialog* page) {
            return [view, page] { return view->CurrentPage() == page && page->isVisible(); };
        };

        // The design pages, each importing its own file.
        const struct {
            int item;
            design::CDesignPage* page;
            const char* file;
            int entries;
            int rows;
            const char* shot;
        } designs[] = {
            { 0, &view->HorizonPage, "Tunnel.HLN", 1, 4, "samples_horizontal" },
            { 1, &view->VerticalPage, "Tunnel.VLN", 1, 3, "samples_vertical" },
            { 2, &view->TransectPage, "Tunnel.TLN", 2, 4, "samples_cross_section" },
        };
        for (const auto& d : designs) {
            ASSERT_TRUE(choose(d.item, showing(d.page))) << d.file;
            ScriptedPrompter prompts;
            prompts.ExpectOpen({ Sample(d.file) }, 1);
            d.page->OnImportAlignment(); // "Import Alignment(&I)..."
            EXPECT_EQ(d.page->EntryList()->GetCount(), d.entries) << d.file;
            EXPECT_EQ(d.page->ElementList()->GetItemCount(), d.rows) << d.file;
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.page->ElementList()->isVisible(); }, 5000)) << d.file;
            SaveScreenshot(*frame, d.shot);
        }

        // The compute page: design sections, measured sections, Compute.
        CComputePage& compute = view->ComputePage;
        ASSERT_TRUE(choose(3, showing(&compute)));
        {
            ScriptedPrompter prompts;
            prompts.ExpectOpen({ Sample("Tunnel.TLN") });
            compute.ClickButton(res::IDC_IMPORT_DESIGN);
            prompts.ExpectOpen({ Sample("Survey.obs") });
            compute.ClickButton(res::IDC_IMPORT_MEASURE);
            compute.ClickButton(res::IDC_COMPUTE);
        }
        EXPECT_EQ(compute.DesignCombo()->GetCount(), 2);
        EXPECT_EQ(compute.MeasuredCombo()->GetCount(), 2);
        const auto& m = compute.Model();
        ASSERT_EQ(m.MeasuredX.size(), 23u);
        // The excavation outline: 9.6 m wide, walls 3.5 m, a half-circle crown.
        EXPECT_NEAR(m.DesignArea, 9.6 * 3.5 + M_PI * 4.8 * 4.8 / 2, 0.1);
        ASSERT_EQ(m.Deviations.size(), 23u);
        for (double d : m.Deviations)
            EXPECT_LT(std::abs(d), 0.2); // the survey lies within 12 cm of the outline per axis
        EXPECT_GT(m.CutArea, 0.0);
        EXPECT_GT(m.FillArea, 0.0);
        SaveScreenshot(*frame, "samples_compute");

        // Print Chart: the preview shows one page; File > Print writes it.
        EXPECT_TRUE(choose(4, [&] { return !previewPages.empty(); }));
        EXPECT_EQ(previewPages, std::vector<int>({ 1 }));
        frame->Command(res::ID_FILE_PRINT)->trigger();
        EXPECT_GT(QFileInfo(pdf).size(), 0);

        ScriptedPrompter none; // nothing was changed on the design pages
        frame->Command(res::ID_APP_EXIT)->trigger();
    }
    plat::SetPreviewHook({});
    plat::SetPrinterDialogHook({});
    plat::ResetPrinterChoice();
}

} // namespace
