/*
 * Checks that Print Setup, Print Preview and Print share one printer choice in a started Galvora.
 * The printer dialogs and the preview are replaced by hooks that record what they are given and
 * answer for the user. Commands are run by triggering the frame's actions. SetUp clears any
 * earlier printer choice and installs the preview hook before the app starts. TearDown destroys
 * the app before it removes the hooks.
 */
#include "LayoutCheck.h"
#include "ScriptedPrompter.h"
#include "WhenModal.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "platform/Printing.h"
#include "res/AppIds.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A started Galvora whose printer dialogs and preview are answered by the test.
class PrintSetupCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts every test from no chosen printer, so a choice left by an earlier test cannot
        // decide what the setup and preview see here.
        plat::ResetPrinterChoice();
        // Records one orientation per preview, in order, so a test can count the previews and read
        // what each one used.
        plat::SetPreviewHook(
            [this](QPrintPreviewWidget& preview) { previewOrientations.push_back(preview.orientation()); });
        app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an app
        // that did not start.
        ASSERT_TRUE(app->InitInstance());
        frame = app->MainFrame();
        (void)QTest::qWaitForWindowExposed(frame);
    }
    void TearDown() override
    {
        // The app goes first, while the hooks and the vectors they write to still exist; the hooks
        // are then removed, because they capture this fixture.
        app.reset();
        plat::SetPreviewHook({});
        plat::SetPrinterDialogHook({});
        plat::ResetPrinterChoice();
    }
    // The setup dialog answered as a user who picks a PDF file in `orientation`.
    void AnswerSetup(const QString& file, QPageLayout::Orientation orientation, bool ok)
    {
        // Replaces any earlier dialog hook. It counts every dialog of any kind and fills the
        // printer as the user would. Returning `ok` plays OK or Cancel, and the cancel test shows
        // that a false return must discard what was filled in.
        plat::SetPrinterDialogHook([=, this](plat::PrinterDialogKind kind, QPrinter& printer) {
            dialogs.push_back(kind);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageOrientation(orientation);
            return ok;
        });
    }
    void Run(int command)
    {
        // An ASSERT in a void helper returns only from this helper, so an unknown command id fails
        // the test without triggering anything.
        QAction* action = frame->Command(command);
        ASSERT_NE(action, nullptr) << command;
        // The command's handler runs inside trigger(), so its dialogs and hooks have run by the
        // time Run returns.
        action->trigger();
    }

    std::unique_ptr<CGalvoraApp> app;
    CMainFrame* frame = nullptr;
    // Holds the PDF files the dialogs choose; the directory is removed together with the fixture.
    QTemporaryDir dir;
    std::vector<plat::PrinterDialogKind> dialogs;
    std::vector<QPageLayout::Orientation> previewOrientations;
};

TEST_F(PrintSetupCommandTest, PrintAndPreviewFollowTheSetupChoice)
{
    const QString file = dir.filePath("sheets.pdf");
    AnswerSetup(file, QPageLayout::Landscape, true);
    Run(res::ID_FILE_PRINT_SETUP);
    // Print Setup opens exactly one dialog, of the setup kind.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], plat::PrinterDialogKind::Setup);

    Run(res::ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(previewOrientations.size(), 1u);
    EXPECT_EQ(previewOrientations[0], QPageLayout::Landscape);

    // Print: its dialog starts on the chosen file and orientation, and OK
    // writes the view's pages there.
    QString printedTo;
    // Starts as Portrait, so if the Print dialog never runs, the Landscape check below fails.
    QPageLayout::Orientation printedAs = QPageLayout::Portrait;
    plat::SetPrinterDialogHook([&](plat::PrinterDialogKind kind, QPrinter& printer) {
        dialogs.push_back(kind);
        printedTo = printer.outputFileName();
        printedAs = printer.pageLayout().orientation();
        return true;
    });
    Run(res::ID_FILE_PRINT);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1], plat::PrinterDialogKind::Print);
    EXPECT_EQ(printedTo, file);
    EXPECT_EQ(printedAs, QPageLayout::Landscape);
    // A non-empty file shows that OK really printed to the file chosen in setup, not only that the
    // dialog was offered it.
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

// The second setup dialog is filled with second.pdf and Portrait but answers Cancel. The choice,
// the preview and the file system must all still reflect first.pdf and Landscape.
TEST_F(PrintSetupCommandTest, CancelledSetupLeavesTheEarlierChoice)
{
    const QString first = dir.filePath("first.pdf");
    AnswerSetup(first, QPageLayout::Landscape, true);
    Run(res::ID_FILE_PRINT_SETUP);
    AnswerSetup(dir.filePath("second.pdf"), QPageLayout::Portrait, false);
    Run(res::ID_FILE_PRINT_SETUP);
    ASSERT_EQ(dialogs.size(), 2u);

    EXPECT_EQ(plat::CurrentPrinterChoice().outputFileName, first);
    Run(res::ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(previewOrientations.size(), 1u);
    EXPECT_EQ(previewOrientations[0], QPageLayout::Landscape);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("second.pdf")));
}

// The preview's Print button, as the user presses it.
void PressPrint(QWidget* preview)
{
    // Searches every QAction below the preview, at any depth, and triggers the first one whose
    // text is "Print".
    for (QAction* action : preview->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Print")) {
            action->trigger();
            return;
        }
    // ADD_FAILURE does not stop the caller, so a modal handler that uses this still reaches its
    // close() and cannot leave the dialog blocking.
    ADD_FAILURE() << "the preview has no Print button";
}

TEST_F(PrintSetupCommandTest, ThePreviewCoversTheFrameWithinTheScreenWithThePageFitted)
{
    // Removes the recording hook so that the real preview dialog opens as a modal window that
    // WhenModal can inspect.
    plat::SetPreviewHook({});
    // The smallest frame, on a test screen narrower than the frame with its
    // border: the preview covers the frame's height and as much of its width
    // as the screen has, and no part of its window leaves the screen.
    frame->setGeometry(40, 30, 850, 610);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // These preconditions make sure the screen really is narrower than the framed window and tall
    // enough for it; on any other screen the test stops instead of checking a different case.
    ASSERT_GT(frame->frameGeometry().width(), available.width());
    ASSERT_LE(frame->frameGeometry().bottom(), available.bottom());
    // `seen` is the client area and `whole` includes the window border. The height and top are
    // checked on the client area, and the fit on the screen with the border.
    QRect seen, whole;
    // Starts as CustomZoom, so if no preview widget is found, the FitInView check fails.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    WhenModal([&](QWidget* modal) {
        ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(modal), nullptr);
        seen = modal->geometry();
        whole = modal->frameGeometry();
        if (auto* preview = modal->findChild<QPrintPreviewWidget*>())
            zoom = preview->zoomMode();
        SaveScreenshot(*modal, "print_preview");
        // Closing ends the dialog's modal loop, which lets Run return.
        modal->close();
    });
    Run(res::ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(available.contains(whole));
    // The framed preview takes the full available width and no more, so it is narrower than the
    // framed window it opened over.
    EXPECT_EQ(whole.width(), available.width());
    EXPECT_EQ(seen.top(), frame->geometry().top());
    EXPECT_EQ(seen.height(), frame->geometry().height());
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitInView);
}

TEST_F(PrintSetupCommandTest, APrinterChosenInThePreviewBecomesTheSessionsChoice)
{
    plat::SetPreviewHook({});
    const QString before = dir.filePath("before.pdf");
    AnswerSetup(before, QPageLayout::Portrait, true);
    Run(res::ID_FILE_PRINT_SETUP);

    // In the preview the user first cancels the print dialog (the preview
    // stays), then picks another file and prints.
    const QString chosen = dir.filePath("from_preview.pdf");
    bool openAfterCancel = false;
    // Both presses happen inside the preview's own event loop. The first answers Cancel, and the
    // preview must still be open afterwards. The second answers with `chosen` and prints. The hook
    // is swapped between the presses, so each press gets its own answer.
    WhenModal([&](QWidget* modal) {
        AnswerSetup(dir.filePath("cancelled.pdf"), QPageLayout::Landscape, false);
        PressPrint(modal);
        openAfterCancel = modal->isVisible();
        AnswerSetup(chosen, QPageLayout::Landscape, true);
        PressPrint(modal);
    });
    Run(res::ID_FILE_PRINT_PREVIEW);
    // The three dialogs are the setup, the cancelled print and the accepted print, so dialogs[1]
    // is the first print dialog opened from the preview.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[1], plat::PrinterDialogKind::Print);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_GT(QFileInfo(chosen).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cancelled.pdf")));

    // Print Setup now starts from the preview's choice.
    QString setupStartsOn;
    QPageLayout::Orientation setupOrientation = QPageLayout::Portrait;
    // Answers Cancel, so this setup only reads the starting values and leaves the session's choice
    // as the preview left it.
    plat::SetPrinterDialogHook([&](plat::PrinterDialogKind, QPrinter& printer) {
        setupStartsOn = printer.outputFileName();
        setupOrientation = printer.pageLayout().orientation();
        return false;
    });
    Run(res::ID_FILE_PRINT_SETUP);
    EXPECT_EQ(setupStartsOn, chosen);
    EXPECT_EQ(setupOrientation, QPageLayout::Landscape);
}

} // namespace
