/*
 * Checks how the printer choice shared between print calls is set and kept. PrintSetup stores what
 * its dialog accepted, Print and PrintPreview start from that stored choice, a cancelled dialog
 * leaves it untouched, and an accepted print dialog passes its orientation on to later jobs but
 * not its page range. Dialogs are answered by hooks set with SetPrinterDialogHook and
 * SetPreviewHook, and output goes to PDF files whose page size is read back with pdfinfo. The
 * fixture resets the choice before each test and clears both hooks after it, so no test inherits
 * another's state.
 */
#include "platform/DeviceContext.h"
#include "platform/Printing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Width and height in points of the first page of a PDF, from pdfinfo;
// (-1, -1) when it cannot be read.
QSizeF PdfPageSize(const QString& path)
{
    // The last output line of the form "Page size: W x H" wins; if none appears or the pipe cannot
    // open, the result stays (-1, -1).
    const std::string command = "pdfinfo '" + path.toStdString() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    QSizeF size(-1, -1);
    if (!pipe)
        return size;
    char line[512];
    double w = 0, h = 0;
    while (std::fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "Page size: %lf x %lf", &w, &h) == 2)
            size = QSizeF(w, h);
    pclose(pipe);
    return size;
}

class PrintSetupTest : public ::testing::Test {
protected:
    void SetUp() override { plat::ResetPrinterChoice(); }
    void TearDown() override
    {
        plat::SetPrinterDialogHook({});
        plat::SetPreviewHook({});
        plat::ResetPrinterChoice();
    }

    // Answers the setup dialog as a user who picks a PDF file and `orientation`.
    static plat::PrinterDialogHook ChooseInSetup(
        const QString& file, QPageLayout::Orientation orientation, bool ok, int* setups)
    {
        // The lambda copies file, orientation and ok but counts through setups, which must outlive
        // the hook. The printer is changed before ok is returned, so a cancelling hook lets a test
        // check that those changes are dropped.
        return [=](plat::PrinterDialogKind kind, QPrinter& printer) {
            EXPECT_EQ(kind, plat::PrinterDialogKind::Setup);
            ++*setups;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(orientation);
            return ok;
        };
    }

    // Draw calls record each page's rectangle.
    plat::PageDrawer Recorder()
    {
        // Captures this, so the drawer may be used only while the fixture lives; the recorded
        // rectangles are wider than tall on landscape paper.
        return [this](plat::DeviceContext& dc, QRect r, int page, int) {
            rects.push_back(r);
            dc.TextOut(50, 50, "Page " + std::to_string(page));
        };
    }

    QTemporaryDir dir;
    std::vector<QRect> rects;
};

TEST_F(PrintSetupTest, TheSetupChoiceIsWhereTheNextPrintStartsAndGoes)
{
    const QString file = dir.filePath("landscape.pdf");
    int setups = 0;
    plat::SetPrinterDialogHook(ChooseInSetup(file, QPageLayout::Landscape, true, &setups));
    ASSERT_TRUE(plat::PrintSetup(nullptr));
    EXPECT_EQ(setups, 1);

    // The print dialog opens on the chosen file and orientation; OK prints there.
    int printDialogs = 0;
    plat::SetPrinterDialogHook([&](plat::PrinterDialogKind kind, QPrinter& printer) {
        ++printDialogs;
        EXPECT_EQ(kind, plat::PrinterDialogKind::Print);
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer.outputFileName(), file);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        // A two-page job offers pages 1 to 2 in the print dialog.
        EXPECT_EQ(printer.fromPage(), 1);
        EXPECT_EQ(printer.toPage(), 2);
        return true;
    });
    ASSERT_TRUE(plat::Print(nullptr, 2, Recorder()));
    EXPECT_EQ(printDialogs, 1);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_GT(rects[0].width(), rects[0].height()); // the draw area lies across
    // A4 is about 595.28 x 841.89 points, and landscape swaps the two; the 1.0 tolerance absorbs
    // rounding in the tool's output.
    const QSizeF page = PdfPageSize(file);
    EXPECT_NEAR(page.width(), 841.89, 1.0);
    EXPECT_NEAR(page.height(), 595.28, 1.0);
}

TEST_F(PrintSetupTest, CancelKeepsThePreviousChoiceWhateverTheDialogChanged)
{
    const QString kept = dir.filePath("kept.pdf");
    int setups = 0;
    plat::SetPrinterDialogHook(ChooseInSetup(kept, QPageLayout::Landscape, true, &setups));
    ASSERT_TRUE(plat::PrintSetup(nullptr));
    const plat::PrinterChoice chosen = plat::CurrentPrinterChoice();

    plat::SetPrinterDialogHook(
        ChooseInSetup(dir.filePath("other.pdf"), QPageLayout::Portrait, false, &setups));
    // This hook writes other.pdf and portrait into the printer and then cancels, yet the stored
    // choice still equals the one accepted before.
    EXPECT_FALSE(plat::PrintSetup(nullptr));
    EXPECT_EQ(setups, 2);
    EXPECT_TRUE(plat::CurrentPrinterChoice() == chosen);
    EXPECT_EQ(plat::CurrentPrinterChoice().outputFileName, kept);

    // The preview is laid out on the kept paper.
    QPageLayout::Orientation previewed = QPageLayout::Portrait;
    // The hook receives the preview widget instead of it being shown, so the test reads its
    // orientation without blocking.
    plat::SetPreviewHook([&](QPrintPreviewWidget& preview) { previewed = preview.orientation(); });
    plat::PrintPreview(nullptr, 1, Recorder());
    EXPECT_EQ(previewed, QPageLayout::Landscape);
    ASSERT_FALSE(rects.empty());
    EXPECT_GT(rects.back().width(), rects.back().height());
    EXPECT_FALSE(QFileInfo::exists(kept)); // a preview writes nothing
}

TEST_F(PrintSetupTest, ThePrintDialogKeepsItsChoiceButNotItsPageRange)
{
    const QString file = dir.filePath("job.pdf");
    int setups = 0;
    plat::SetPrinterDialogHook(ChooseInSetup(file, QPageLayout::Portrait, true, &setups));
    ASSERT_TRUE(plat::PrintSetup(nullptr));

    // This job: landscape, page 2 of 3 only.
    plat::SetPrinterDialogHook([](plat::PrinterDialogKind, QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPrintRange(QPrinter::PageRange);
        // A range of 2 to 2 out of 3 pages means the drawer runs once.
        printer.setFromTo(2, 2);
        return true;
    });
    ASSERT_TRUE(plat::Print(nullptr, 3, Recorder()));
    EXPECT_EQ(rects.size(), 1u);
    // The orientation set in an accepted print dialog is kept in the stored choice.
    EXPECT_EQ(plat::CurrentPrinterChoice().pageLayout.orientation(), QPageLayout::Landscape);

    // The next job starts on every page again, in the orientation kept;
    // a cancelled print dialog prints nothing and changes nothing.
    rects.clear();
    const plat::PrinterChoice before = plat::CurrentPrinterChoice();
    plat::SetPrinterDialogHook([](plat::PrinterDialogKind, QPrinter& printer) {
        // The range of the previous job is not carried over: the dialog offers all pages again, 1
        // to 3.
        EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
        EXPECT_EQ(printer.fromPage(), 1);
        EXPECT_EQ(printer.toPage(), 3);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        printer.setPageOrientation(QPageLayout::Portrait);
        return false;
    });
    EXPECT_FALSE(plat::Print(nullptr, 3, Recorder()));
    EXPECT_TRUE(rects.empty());
    // The portrait orientation set before returning false is dropped.
    EXPECT_TRUE(plat::CurrentPrinterChoice() == before);
}

TEST_F(PrintSetupTest, PrintWithoutDialogUsesTheChosenFileAndNeedsADestination)
{
    // A PDF destination without a file name is nowhere to print to.
    plat::PrinterChoice noFile = plat::CurrentPrinterChoice();
    noFile.outputFormat = QPrinter::PdfFormat;
    noFile.outputFileName.clear();
    plat::SetPrinterChoice(noFile);
    // With PDF output and an empty file name, the call fails before anything is drawn.
    EXPECT_FALSE(plat::PrintWithoutDialog(1, Recorder()));
    EXPECT_TRUE(rects.empty());

    const QString file = dir.filePath("direct.pdf");
    int setups = 0;
    plat::SetPrinterDialogHook(ChooseInSetup(file, QPageLayout::Landscape, true, &setups));
    ASSERT_TRUE(plat::PrintSetup(nullptr));
    // Any dialog from here on is a test failure, so PrintWithoutDialog has to print from the
    // stored choice alone.
    plat::SetPrinterDialogHook([](plat::PrinterDialogKind, QPrinter&) -> bool {
        ADD_FAILURE() << "no dialog expected";
        return false;
    });
    ASSERT_TRUE(plat::PrintWithoutDialog(2, Recorder()));
    EXPECT_EQ(rects.size(), 2u);
    // The file from the landscape setup is wider than tall.
    EXPECT_GT(PdfPageSize(file).width(), PdfPageSize(file).height());
}

TEST_F(PrintSetupTest, TheRealSetupDialogIsThePrinterDialogWithoutAPageRange)
{
    const plat::PrinterChoice before = plat::CurrentPrinterChoice();
    bool seen = false;
    // The zero-delay timer fires inside the modal loop of the real setup dialog; seen proves it
    // ran, because ASSERT_NE there ends only the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print Setup"));
        // The real setup dialog is a print dialog titled "Print Setup", without a page range, with
        // printing to file, and with an OK button in place of a Print one.
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        QStringList buttons;
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
        EXPECT_TRUE(buttons.contains(QStringLiteral("OK"))) << buttons.join(',').toStdString();
        EXPECT_FALSE(buttons.contains(QStringLiteral("&Print"))) << buttons.join(',').toStdString();
        // Changing the orientation and then rejecting checks that a cancelled dialog drops the
        // change.
        dialog->printer()->setPageOrientation(QPageLayout::Landscape);
        dialog->reject();
    });
    EXPECT_FALSE(plat::PrintSetup(nullptr));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(plat::CurrentPrinterChoice() == before);
}

TEST(PrinterChoice, RoundTripsThroughAPrinter)
{
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        int copies;
        bool collate;
        QPrinter::ColorMode colour;
    };
    const Case cases[] = {
        { QPageSize::A4, QPageLayout::Portrait, 1, true, QPrinter::Color },
        { QPageSize::Letter, QPageLayout::Landscape, 3, false, QPrinter::GrayScale },
        { QPageSize::A3, QPageLayout::Landscape, 2, true, QPrinter::Color },
    };
    for (const Case& c : cases) {
        QPrinter source(QPrinter::HighResolution);
        source.setOutputFormat(QPrinter::PdfFormat);
        source.setOutputFileName(QStringLiteral("/tmp/choice.pdf"));
        source.setPageSize(QPageSize(c.paper));
        source.setPageOrientation(c.orientation);
        source.setCopyCount(c.copies);
        source.setCollateCopies(c.collate);
        source.setColorMode(c.colour);
        // FromPrinter reads the printer's settings into a choice and ApplyTo writes them back;
        // each field set on source must reappear on target, and reading target again gives an
        // equal choice.
        const plat::PrinterChoice choice = plat::PrinterChoice::FromPrinter(source);

        QPrinter target(QPrinter::HighResolution);
        choice.ApplyTo(target);
        EXPECT_EQ(target.outputFormat(), QPrinter::PdfFormat) << c.paper;
        EXPECT_EQ(target.outputFileName(), QStringLiteral("/tmp/choice.pdf")) << c.paper;
        EXPECT_EQ(target.pageLayout().pageSize().id(), c.paper);
        EXPECT_EQ(target.pageLayout().orientation(), c.orientation) << c.paper;
        EXPECT_EQ(target.copyCount(), c.copies) << c.paper;
        EXPECT_EQ(target.collateCopies(), c.collate) << c.paper;
        EXPECT_EQ(target.colorMode(), c.colour) << c.paper;
        EXPECT_TRUE(plat::PrinterChoice::FromPrinter(target) == choice) << c.paper;
    }
}

} // namespace
