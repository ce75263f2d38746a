/*
 * Checks CGalvoraView's four pages, as selected from folder 1 of the frame's OutlookBar. Items 0
 * to 3 show a page, items 4 and 5 open a print preview, and item 6 opens the setting dialog. It
 * also covers keys and focus, and the save questions at program end. The preview hook records the
 * page count, the print mode, whether the current page was visible, and whether the wait cursor
 * was on. The app starts with a normal frame of 1100 by 760.
 */
#include "ScriptedPrompter.h"
#include "WhenModal.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "app/FrameRules.h"
#include "platform/OutlookBar.h"
#include "platform/Printing.h"
#include "res/AppIds.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The message id that each modified page's save question is expected to carry at program end.
constexpr int kAskSave = 10350;

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook reads `view`, which is set only later in SetUp. This works because previews
        // happen only in the test bodies.
        plat::SetPreviewHook([this](QPrintPreviewWidget& preview) {
            previews.push_back(preview.pageCount());
            modesAtPreview.push_back(view->PrintMode);
            // CurrentPage() can be null, as the menu-preview test shows, so it is checked before
            // isVisible().
            pageVisibleDuringPreview = view->CurrentPage() && view->CurrentPage()->isVisible();
            // overrideCursor() is null when no override cursor is set, so it is tested before its
            // shape is read.
            waitCursorWhileSettingUp
                = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
        ASSERT_TRUE(app->InitInstance());
        frame = app->MainFrame();
        view = frame->View();
        // Showing the frame as normal and then resizing it gives the view a fixed size that
        // Expected() can be measured against.
        frame->showNormal();
        frame->resize(1100, 760);
        (void)QTest::qWaitForWindowExposed(frame);
    }
    void TearDown() override
    {
        app.reset();
        plat::SetPreviewHook({});
    }
    void Click(int item)
    {
        plat::OutlookBar* bar = frame->OutBar();
        // Item rectangles are taken in the "Functions" folder, so Click first makes sure that
        // folder is open; the ASSERT returns only from this helper.
        ASSERT_EQ(bar->GetSelFolder(), 1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(item).center());
    }
    // The page's rectangle in the view as Qt places children: the client
    // origin lies inside the one-pixel static edge.
    QRect Expected() const { return app::PagePlacement(view->size()).translated(1, 1); }

    std::unique_ptr<CGalvoraApp> app;
    CMainFrame* frame = nullptr;
    CGalvoraView* view = nullptr;
    std::vector<int> previews;
    std::vector<int> modesAtPreview;
    bool pageVisibleDuringPreview = false;
    bool waitCursorWhileSettingUp = false;
};

TEST_F(ViewTest, PagesAreCreatedHiddenInTheView)
{
    // PageAt maps indices 0 to 3 to these pages in this order, and returns null past the last one.
    plat::Dialog* expected[]
        = { &view->HorizonPage, &view->VerticalPage, &view->TransectPage, &view->ComputePage };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view->PageAt(i), expected[i]);
        EXPECT_TRUE(expected[i]->isCreated());
        EXPECT_EQ(expected[i]->parentWidget(), view);
        EXPECT_FALSE(expected[i]->isVisible());
    }
    EXPECT_TRUE(view->ProjectSettingDlg.isCreated());
    EXPECT_FALSE(view->ProjectSettingDlg.isVisible());
    EXPECT_EQ(view->PageAt(4), nullptr);
}

TEST_F(ViewTest, EachFunctionItemShowsItsPageOverTheWholeView)
{
    // The sequence goes back to pages 2 and 0, so switching to an earlier page is covered as well
    // as moving forward.
    for (int item : { 0, 1, 2, 3, 2, 0 }) {
        Click(item);
        plat::Dialog* page = view->PageAt(item);
        ASSERT_EQ(view->CurrentPage(), page) << item;
        EXPECT_TRUE(page->isVisible()) << item;
        EXPECT_EQ(page->geometry(), Expected()) << item;
        for (int other = 0; other < 4; ++other) {
            if (other != item) {
                EXPECT_FALSE(view->PageAt(other)->isVisible()) << item << " " << other;
            }
        }
        // The bar's marked item is checked only after a repaint of the view. The setting-dialog
        // test shows that this repaint brings the bar's mark back to the current page.
        view->repaint();
        EXPECT_EQ(frame->OutBar()->GetSelectedItem(), item);
    }
    // the page follows a change of the view's size
    frame->resize(1300, 900);
    // The short wait lets the resize events reach the view before the page geometry is checked.
    QTest::qWait(10);
    view->repaint();
    EXPECT_EQ(view->CurrentPage()->geometry(), Expected());
    // The page is one pixel smaller than the view in each direction. It is the placement for the
    // view's size, moved by (1,1) inside the static edge.
    EXPECT_EQ(view->CurrentPage()->geometry().size(), view->size() - QSize(1, 1));
    view->grab().save("/tmp/galvora_view_page.png");
    frame->grab().save("/tmp/galvora_frame_page.png");
}

TEST_F(ViewTest, ChoosingTheShownPageAgainKeepsItAndItsData)
{
    Click(2);
    view->TransectPage.EntryName = "K1+250";
    view->TransectPage.Modified = 1;
    Click(2);
    EXPECT_EQ(view->CurrentPage(), &view->TransectPage);
    EXPECT_TRUE(view->TransectPage.isVisible());
    EXPECT_EQ(view->TransectPage.EntryName, "K1+250");
    EXPECT_EQ(view->TransectPage.Modified, 1);
    // Marks the page unchanged again, because a modified page makes program end ask to save it.
    view->TransectPage.Modified = 0;
}

TEST_F(ViewTest, OpeningTheToolsFolderLeavesThePageShown)
{
    Click(2);
    plat::OutlookBar* bar = frame->OutBar();
    // Opens the Tools folder, header 0; the page shown must not change.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->FolderHeaderRect(0).center());
    EXPECT_EQ(bar->GetSelFolder(), 0);
    view->repaint();
    EXPECT_EQ(view->CurrentPage(), &view->TransectPage);
    EXPECT_TRUE(view->TransectPage.isVisible());
    // back to "Functions": the bar still marks the page shown
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->IsAnimatingFolders(); }, 5000));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->FolderHeaderRect(1).center());
    view->repaint();
    EXPECT_EQ(bar->GetSelFolder(), 1);
    EXPECT_EQ(bar->GetSelectedItem(), 2);
}

TEST_F(ViewTest, PrintSettingOpensBesideTheCurrentPage)
{
    Click(3);
    // The setting dialog opens while the compute page stays current. The bar marks item 6 until
    // the repaint moves the mark back to 3. No preview runs.
    Click(6);
    EXPECT_TRUE(view->ProjectSettingDlg.isVisible());
    EXPECT_EQ(view->CurrentPage(), &view->ComputePage);
    EXPECT_EQ(frame->OutBar()->GetSelectedItem(), 6);
    view->repaint();
    EXPECT_TRUE(view->ComputePage.isVisible());
    EXPECT_EQ(frame->OutBar()->GetSelectedItem(), 3);
    EXPECT_TRUE(previews.empty());
}

TEST_F(ViewTest, PrintItemsPreviewWithTheirModeAndPageCount)
{
    struct Case {
        int item;
        int points;
        int mode;
        int pages;
    };
    // Item 5 uses mode 1, whose page count rises with the number of points: 45 points fit on one
    // page, 46 need 2 and 92 need 3, and even 0 points give one page. Item 4 uses mode 0, always
    // one page.
    const Case cases[] = {
        { 5, 0, 1, 1 },
        { 5, 45, 1, 1 },
        { 5, 46, 1, 2 },
        { 5, 92, 1, 3 },
        { 4, 92, 0, 1 },
        { 4, 0, 0, 1 },
    };
    Click(3);
    for (const Case& c : cases) {
        previews.clear();
        modesAtPreview.clear();
        view->ComputePage.Model().MeasuredX.assign(c.points, 1.0);
        view->ComputePage.Model().MeasuredY.assign(c.points, 2.0);
        Click(c.item);
        ASSERT_EQ(previews.size(), 1u) << c.item << " " << c.points;
        EXPECT_EQ(previews[0], c.pages) << c.item << " " << c.points;
        EXPECT_EQ(modesAtPreview[0], c.mode);
        EXPECT_EQ(view->PrintMode, c.mode);
        // the compute page is hidden for the preview but stays current,
        // and the repaint after it shows the page again
        EXPECT_FALSE(pageVisibleDuringPreview);
        EXPECT_EQ(view->CurrentPage(), &view->ComputePage);
        view->repaint();
        EXPECT_TRUE(view->ComputePage.isVisible());
        // the wait cursor covers the setting up and then goes
        EXPECT_TRUE(waitCursorWhileSettingUp);
        // The wait lets the event loop run once, after which no override cursor may remain.
        QTest::qWait(1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ViewTest, MenuPreviewUsesTheModeLastSet)
{
    // The 50 points need 2 pages in the data-sheet mode, 1 page in mode 0, and 2 again after item
    // 5.
    view->ComputePage.Model().MeasuredX.assign(50, 0.0);
    // after construction the data sheets: 50 points on 2 pages
    frame->Command(res::ID_FILE_PRINT_PREVIEW)->trigger();
    Click(4);
    frame->Command(res::ID_FILE_PRINT_PREVIEW)->trigger();
    Click(5);
    frame->Command(res::ID_FILE_PRINT_PREVIEW)->trigger();
    // The menu preview uses the mode set last. Before any item it gives 2 pages, then item 4 gives
    // 1 and the menu keeps 1. Item 5 gives 2 and the menu keeps 2.
    EXPECT_EQ(previews, std::vector<int>({ 2, 1, 1, 2, 2 }));
    // previewed with no page chosen, the view shows its start picture again
    EXPECT_EQ(view->CurrentPage(), nullptr);
}

TEST_F(ViewTest, CtrlPOpensThePrintDialogAndCancelPrintsNothing)
{
    Click(3);
    // The focus is on the bar and not inside a page, so Ctrl+P reaches the frame's command; the
    // next test shows that a page field keeps the key for itself.
    frame->OutBar()->setFocus();
    bool asked = false;
    WhenModal([&](QWidget* modal) {
        asked = true;
        // Escape cancels the print dialog, and no preview or printing may follow.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(frame->OutBar(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(previews.empty());
    // the page is still the one shown
    view->repaint();
    EXPECT_TRUE(view->ComputePage.isVisible());
}

TEST_F(ViewTest, InsideAPageTheFrameKeysStayThePagesOwn)
{
    Click(0);
    frame->activateWindow();
    QLineEdit* field = view->HorizonPage.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);

    // Ctrl+P, F6: nothing happens while the focus is in the page
    bool modalSeen = false;
    // Every 10 ms for 100 ms the timer looks for a modal dialog. If one appears it is noted and
    // closed with Escape, so a wrongly opened dialog fails the test instead of hanging it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalSeen = true;
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    watch.start(10);
    QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_F6);
    QTest::qWait(100);
    watch.stop();
    EXPECT_FALSE(modalSeen);
    EXPECT_EQ(QApplication::focusWidget(), field);

    // Ctrl+C copies the field's selection
    field->setText("1250.5");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1250.5");
}

TEST_F(ViewTest, F6MovesTheFocusBetweenBarAndView)
{
    frame->activateWindow();
    frame->OutBar()->setFocus();
    ASSERT_TRUE(frame->OutBar()->hasFocus());
    QTest::keyClick(frame->OutBar(), Qt::Key_F6);
    EXPECT_FALSE(frame->OutBar()->hasFocus());
    // F6 sends the focus to the view or to any widget inside it, such as a page field.
    EXPECT_TRUE(view->isAncestorOf(QApplication::focusWidget()) || view->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(frame->OutBar()->hasFocus());
}

TEST_F(ViewTest, ProgramEndAsksTheDesignPagesInOrder)
{
    Click(0);
    view->HorizonPage.Modified = 1;
    view->VerticalPage.Modified = 1;
    view->TransectPage.Modified = 1;
    // Three measured points give the compute page data, so the export on Yes has something to
    // write.
    view->ComputePage.Model().MeasuredX.assign(3, 0.0);
    QTemporaryDir dir;
    {
        // The three modified pages are asked in order. The first question's icon and buttons are
        // checked, and only the third, answered Yes, leads to a save dialog. The prompter is
        // checked when its scope ends, before the app goes.
        ScriptedPrompter prompts;
        // horizontal No, vertical No, cross-section Yes: only the last
        // page's export runs, with its save dialog
        prompts.ExpectMessageId(kAskSave, plat::IDNO, plat::MsgIcon::Question, plat::MsgButtons::YesNoCancel)
            .ExpectMessageId(kAskSave, plat::IDNO)
            .ExpectMessageId(kAskSave, plat::IDYES)
            .ExpectSave(dir.path().toStdString() + "/end");
        frame->Command(res::ID_APP_EXIT)->trigger();
        EXPECT_FALSE(frame->isVisible());
    }
    // Only the cross-section page's export is written, with the .TLN extension added to the name
    // given in the save dialog.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "end.TLN" });
    // the pages asked once: the end of the program asks nothing more
    ScriptedPrompter none;
    app.reset();
}

TEST_F(ViewTest, UnchangedPagesEndWithoutAQuestion)
{
    // No page was modified, so neither closing the frame nor destroying the app may ask anything.
    ScriptedPrompter none;
    frame->close();
    app.reset();
}

} // namespace
