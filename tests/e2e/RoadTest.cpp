// A whole road through the running program: choose the compute page on the
// navigation bar, load a design section and a measured profile, compute,
// preview and print the chart and the data sheets, export the chart as BMP,
// and end the program.
#include "ScriptedPrompter.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "platform/OutlookBar.h"
#include "platform/Printing.h"
#include "res/AppIds.h"
#include "res/ComputeIds.h"
#include "res/PrintIds.h"

#include <QAction>
#include <QImageReader>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES) + "/app/" + name; }

// Pages of a PDF file as pdfinfo reads them; -1 when it cannot.
int PdfPages(const QString& path)
{
    QProcess info;
    info.start("pdfinfo", { path });
    if (!info.waitForFinished(30000))
        return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

TEST(Road, MeasuredProfileFromImportToPrintedPagesAndBitmap)
{
    QTemporaryDir dir;
    std::vector<int> previewPages;
    plat::SetPreviewHook([&](QPrintPreviewWidget& preview) { previewPages.push_back(preview.pageCount()); });

    {
        CGalvoraApp app(CGalvoraApp::Options { 0, true });
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.MainFrame();
        CGalvoraView* view = frame->View();
        plat::OutlookBar* bar = frame->OutBar();
        (void)QTest::qWaitForWindowExposed(frame);
        auto click
            = [&](int item) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(item).center()); };

        // 1-2: the compute page comes up over the view
        click(3);
        ASSERT_EQ(view->CurrentPage(), &view->ComputePage);
        CComputePage& page = view->ComputePage;

        // 3-5: design, measurement, compute
        {
            ScriptedPrompter prompts;
            prompts.ExpectOpen({ Fixture("road_horseshoe.TLN") });
            page.ClickButton(res::IDC_IMPORT_DESIGN);
            prompts.ExpectOpen({ Fixture("road_section.obs") });
            page.ClickButton(res::IDC_IMPORT_MEASURE);
            page.ClickButton(res::IDC_COMPUTE);
        }
        ASSERT_EQ(page.Model().MeasuredX.size(), 50u);
        EXPECT_EQ(page.Model().Deviations.size(), 50u);
        const double designArea = 10 * 5 + 3.14159265 * 25 / 2;
        EXPECT_NEAR(page.Model().DesignArea, designArea, 0.01);
        EXPECT_GT(page.Model().MeasureArea, 0.0);
        EXPECT_GT(page.Model().CutArea + page.Model().FillArea, 0.0);
        view->repaint();
        EXPECT_EQ(bar->GetSelectedItem(), 3);
        frame->grab().save("/tmp/galvora_road_compute.png");

        // 6-9: the bar's print items preview the chart and the data sheets
        click(4);
        click(5);
        EXPECT_EQ(previewPages, std::vector<int>({ 1, 2 }));
        view->repaint();
        EXPECT_TRUE(page.isVisible());

        // the same pages printed to PDF, as the preview lays them out
        auto draw = [view](plat::DeviceContext& dc, QRect rect, int p, int count) {
            view->DrawPrintPage(dc, rect, p, count);
        };
        for (int mode : { 0, 1 }) {
            view->PrintMode = mode;
            const QString pdf = dir.filePath(QString("road%1.pdf").arg(mode));
            ASSERT_TRUE(plat::PrintToPdf(pdf.toStdString(), view->OnPreparePrinting(), draw));
            EXPECT_EQ(PdfPages(pdf), mode == 0 ? 1 : 2);
            QProcess::execute("pdftoppm",
                { "-png", "-r", "50", "-f", "1", "-l", "1", pdf,
                    QString("/tmp/galvora_road_print%1").arg(mode) });
        }

        // the chart as a BMP image through the File menu, read back by Qt
        const QString bmp = dir.filePath("road.bmp");
        {
            ScriptedPrompter prompts;
            prompts.ExpectSave(bmp.toStdString());
            prompts.ExpectMessageId(res::IDS_BMP_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
            frame->Command(res::ID_SAVE_AS_BMP_IMAGE)->trigger();
        }
        EXPECT_EQ(view->PrintMode, 0);
        QImageReader reader(bmp);
        EXPECT_EQ(reader.format(), "bmp");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_GT(image.width(), 500);
        EXPECT_GT(image.height(), image.width());

        // the end: nothing was changed on the design pages, so nothing is asked
        ScriptedPrompter none;
        frame->Command(res::ID_APP_EXIT)->trigger();
        EXPECT_FALSE(frame->isVisible());
    }
    plat::SetPreviewHook({});
}

} // namespace
