/*
 * Starts the whole application for each test and checks the main frame as a user meets it: title
 * and maximised start, the splitter with the bar left and the view right, menus, toolbar, status
 * prompts, lock indicators, minimum size, start failures and launching the data exchange tool.
 * FrameTest replaces shell opening with a hook that records each path and returns true, so a
 * launch is checked without running a program. SetUp also empties the stored tool path. TearDown
 * destroys the application before clearing the hook and the component-init override.
 * ScriptedPrompter objects answer the dialogs and messages each test expects.
 */
#include "ScriptedPrompter.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "platform/OutlookBar.h"
#include "platform/Profile.h"
#include "platform/ShellOpen.h"
#include "platform/SplashWindow.h"
#include "platform/StaticSplitter.h"
#include "platform/StatusBar.h"
#include "platform/TrueColorToolBar.h"
#include "res/AppIds.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A started Galvora without the splash pause, with shell opens recorded.
class FrameTest : public ::testing::Test {
protected:
    // Records every path the program asks the shell to open and reports success, so the program's
    // success path is taken.
    void SetUp() override
    {
        plat::SetShellOpenHook([this](const std::string& path) {
            opened.push_back(path);
            return true;
        });
        // Each test starts with an empty stored tool path; tests that need one write their own.
        plat::WriteProfileString("Tools", "DataExchange", "");
    }
    void TearDown() override
    {
        // The application goes first, so its frame is gone before the hook is cleared.
        app.reset();
        plat::SetShellOpenHook({});
        CGalvoraApp::SetComponentInit({});
    }
    // InitInstance is checked with EXPECT rather than ASSERT, so a failed start still returns the
    // frame pointer, possibly null, for the test to check.
    CMainFrame* Start(const QStringList& arguments = {})
    {
        app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
        EXPECT_TRUE(app->InitInstance(arguments));
        CMainFrame* frame = app->MainFrame();
        // Waits for exposure only when a frame exists.
        if (frame)
            (void)QTest::qWaitForWindowExposed(frame);
        return frame;
    }
    // A click on item `item` of folder `folder`, opening the folder first.
    static void ClickBarItem(CMainFrame* frame, int folder, int item)
    {
        plat::OutlookBar* bar = frame->OutBar();
        // Opens the folder only when it is closed; a click on the header of the open folder
        // changes nothing, so no animation would follow.
        if (bar->GetSelFolder() != folder) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->FolderHeaderRect(folder).center());
            // The item is looked up only after the folder animation ends, so its rectangle is that
            // of the opened folder.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->IsAnimatingFolders(); }, 5000));
        }
        // An empty rectangle means the item is not shown, and a click at its centre would hit
        // something else.
        ASSERT_FALSE(bar->ItemRect(item).isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(item).center());
    }

    // Held here so TearDown can destroy it; a test that needs it gone earlier resets it itself.
    std::unique_ptr<CGalvoraApp> app;
    // Paths passed to the shell-open hook, in call order.
    std::vector<std::string> opened;
};

TEST_F(FrameTest, StartsMaximisedWithFunctionsOpenAndNoPage)
{
    // Nothing is scripted, so any message or dialog during the start is unexpected.
    ScriptedPrompter prompts;
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), "Galvora - Corvanta Office");
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->View()->CurrentPage(), nullptr);
    EXPECT_EQ(frame->View()->PrintMode, 1);
    EXPECT_EQ(frame->StatusBar()->MessageText(), "Ready");
    EXPECT_EQ(frame->Splitter()->GetPane(0), frame->OutBar());
    EXPECT_EQ(frame->Splitter()->GetPane(1), frame->View());
    // The same 168-pixel width the bar fixture in the OutlookBar tests uses.
    EXPECT_EQ(frame->OutBar()->width(), 168);

    plat::OutlookBar* bar = frame->OutBar();
    // Folder 1, "Functions", is open at start.
    EXPECT_EQ(bar->GetSelFolder(), 1);
    ASSERT_EQ(bar->GetFolderCount(), 2);
    EXPECT_EQ(bar->FolderText(0), "Tools");
    EXPECT_EQ(bar->FolderText(1), "Functions");
    ASSERT_EQ(bar->GetItemCount(0), 1);
    EXPECT_EQ(bar->ItemText(0, 0), "Data Exchange Tools");
    // The Tools item uses image 7, the one after the seven function images 0–6 checked below.
    EXPECT_EQ(bar->ItemImage(0, 0), 7);
    const char* functions[] = { "Horizontal Alignment", "Vertical Alignment", "Cross Section",
        "Cut/Fill Compute", "Print Chart", "Print Data", "Print Setting" };
    ASSERT_EQ(bar->GetItemCount(1), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(bar->ItemText(1, i), functions[i]);
        EXPECT_EQ(bar->ItemImage(1, i), i);
    }
    // -1 means no item is selected, in line with no page being shown.
    EXPECT_EQ(bar->GetSelectedItem(), -1);
    // the splash window is gone once the start is over
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<plat::SplashWindow*>(top), nullptr);
}

TEST_F(FrameTest, ViewShowsTheStartPictureAtItsLeftEdgeCentredVertically)
{
    CMainFrame* frame = Start();
    frame->showNormal();
    frame->resize(1000, 700);
    QTest::qWait(20);
    CGalvoraView* view = frame->View();
    const QImage shown = view->grab().toImage();
    frame->grab().save("/tmp/galvora_frame.png");
    const QImage picture(QStringLiteral(":/res/bitmap_%1.png").arg(res::IDB_START_PICTURE));
    ASSERT_EQ(picture.size(), QSize(2000, 1000));
    // client (1,1) is the picture's column 0; rows are centred in the view
    // rectangle (the window less 2 on each side), so the picture is cut
    const int top = 1 + (view->height() - 4 - 1000) / 2;
    int compared = 0;
    // Sampling every 37th row and 41st column covers the whole client area with few reads; the
    // one-pixel border is skipped.
    for (int y = 1; y < view->height() - 1; y += 37)
        for (int x = 1; x < view->width() - 1; x += 41) {
            EXPECT_EQ(shown.pixel(x, y), picture.pixel(x - 1, y - top)) << x << "," << y;
            ++compared;
        }
    // Guards against a view so small that the loops compare almost nothing.
    EXPECT_GT(compared, 100);
}

TEST_F(FrameTest, MenuToolbarAndPrompts)
{
    CMainFrame* frame = Start();
    QStringList menus;
    for (QAction* menu : frame->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({ "File(&F)", "Tools(&T)", "View(&V)", "Help(&H)" }));
    QStringList file;
    for (QAction* a : frame->menuBar()->actions()[0]->menu()->actions())
        file << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(file,
        QStringList({ "Print(&P)...\tCtrl+P", "Print Preview(&V)", "Print Setup(&R)...", "-",
            "Save As Excel File(&E)...", "Save As BMP Image(&B)...", "Save As DXF File(&F)...", "-",
            "Exit(&X)" }));

    // toolbar: tool, separator, the three exports, separator, about; all with pictures
    const QList<QAction*> buttons = frame->ToolBar()->actions();
    // 0 marks a separator slot. Every other button must be the very action Command returns for
    // that id, not a copy.
    const int expected[] = { res::ID_DATA_EXCHANGE_TOOLS, 0, res::ID_SAVE_AS_EXCEL_FILE,
        res::ID_SAVE_AS_BMP_IMAGE, res::ID_SAVE_AS_DXF_FILE, 0, res::ID_APP_ABOUT };
    ASSERT_EQ(buttons.size(), 7);
    for (int i = 0; i < 7; ++i) {
        if (expected[i] == 0) {
            EXPECT_TRUE(buttons[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(buttons[i], frame->Command(expected[i])) << i;
        EXPECT_FALSE(buttons[i]->icon().isNull()) << i;
    }
    // 24×23, the same picture size the image strip test cuts.
    EXPECT_EQ(frame->ToolBar()->iconSize(), QSize(24, 23));
    // the picture's magenta background is see-through
    const QImage tool = frame->Command(res::ID_DATA_EXCHANGE_TOOLS)->icon().pixmap(24, 23).toImage();
    // Corner pixel 0,0 holds the magenta key colour in the strip, so an alpha of 0 shows the key
    // was cleared.
    EXPECT_EQ(qAlpha(tool.pixel(0, 0)), 0);

    // status-bar prompts and tooltips come from the command's string
    struct Prompt {
        int id;
        const char* status;
        const char* tip;
    };
    // Each command's string gives both texts; the BMP prompt keeps its trailing space as written.
    const Prompt prompts[] = {
        { res::ID_DATA_EXCHANGE_TOOLS, "Data Exchange Between QVM", "Data Exchange" },
        { res::ID_SAVE_AS_BMP_IMAGE, "Save as BMP file ", "Export Chart" },
        { res::ID_SAVE_AS_EXCEL_FILE, "Save as Excel file", "Export Data" },
        { res::ID_SAVE_AS_DXF_FILE, "Save as Dxf file", "Export DXF" },
        { res::ID_FILE_PRINT_PREVIEW, "Display full pages", "Print Preview" },
    };
    for (const Prompt& p : prompts) {
        EXPECT_EQ(frame->Command(p.id)->statusTip(), p.status) << p.id;
        EXPECT_EQ(frame->Command(p.id)->toolTip(), p.tip) << p.id;
    }
    // hovering a command shows its prompt; the idle text comes back after
    QWidget* dxfButton = frame->ToolBar()->widgetForAction(frame->Command(res::ID_SAVE_AS_DXF_FILE));
    ASSERT_NE(dxfButton, nullptr);
    QTest::mouseMove(dxfButton, dxfButton->rect().center());
    EXPECT_EQ(frame->StatusBar()->MessageText(), "Save as Dxf file");
    // Clearing the message brings back the idle text "Ready" rather than leaving the bar empty.
    frame->StatusBar()->clearMessage();
    EXPECT_EQ(frame->StatusBar()->MessageText(), "Ready");

    // the view menu's toggles hide and show the bars
    frame->Command(res::ID_VIEW_TOOLBAR)->trigger();
    EXPECT_FALSE(frame->ToolBar()->isVisible());
    frame->Command(res::ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(frame->StatusBar()->isVisible());
    frame->Command(res::ID_VIEW_TOOLBAR)->trigger();
    frame->Command(res::ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_TRUE(frame->ToolBar()->isVisible());
    EXPECT_TRUE(frame->StatusBar()->isVisible());
}

TEST_F(FrameTest, LockKeysLightTheirIndicators)
{
    CMainFrame* frame = Start();
    plat::StatusBar* status = frame->StatusBar();
    frame->activateWindow();
    // Focus goes to the bar so the key clicks below are delivered inside the frame.
    frame->OutBar()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), frame->OutBar());
    for (int id : { res::IDS_INDICATOR_CAPS, res::IDS_INDICATOR_NUM, res::IDS_INDICATOR_SCRL })
        EXPECT_FALSE(status->IsIndicatorOn(id));
    // Each press toggles its indicator: the second Caps Lock press turns it off again, and Scroll
    // Lock, never pressed, stays off.
    QTest::keyClick(frame->OutBar(), Qt::Key_CapsLock);
    QTest::keyClick(frame->OutBar(), Qt::Key_NumLock);
    EXPECT_TRUE(status->IsIndicatorOn(res::IDS_INDICATOR_CAPS));
    EXPECT_TRUE(status->IsIndicatorOn(res::IDS_INDICATOR_NUM));
    EXPECT_FALSE(status->IsIndicatorOn(res::IDS_INDICATOR_SCRL));
    QTest::keyClick(frame->OutBar(), Qt::Key_CapsLock);
    EXPECT_FALSE(status->IsIndicatorOn(res::IDS_INDICATOR_CAPS));
}

TEST_F(FrameTest, FrameNeverGetsSmallerThanItsMinimum)
{
    CMainFrame* frame = Start();
    frame->showNormal();
    frame->move(40, 30);
    // A 300×200 request becomes the 850×610 minimum while the top-left corner stays at 40,30, so
    // the frame grows at right and bottom.
    frame->resize(300, 200);
    EXPECT_EQ(frame->size(), QSize(850, 610));
    EXPECT_EQ(frame->pos(), QPoint(40, 30));
    // Only the width is too small, so only it is raised: 400×900 becomes 850×900.
    frame->resize(400, 900);
    EXPECT_EQ(frame->size(), QSize(850, 900));
    // The same rule applied to a bare rectangle, with no window involved.
    EXPECT_EQ(CMainFrame::OnSizing(QRect(40, 30, 300, 200)), QRect(40, 30, 850, 610));
}

TEST_F(FrameTest, ComponentInitFailureStopsTheStart)
{
    // Both results stop the start with the same stop message and leave no frame.
    for (long result : { CGalvoraApp::kInitAlready, -2147467259L }) {
        CGalvoraApp::SetComponentInit([result] { return result; });
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(
            res::IDS_COM_INIT_FAILED, plat::IDOK, plat::MsgIcon::Stop, plat::MsgButtons::Ok);
        // A separate application, not the fixture's, so each failed start is destroyed at the end
        // of its loop pass.
        CGalvoraApp failing(CGalvoraApp::Options { 0, true });
        EXPECT_FALSE(failing.InitInstance());
        EXPECT_EQ(failing.MainFrame(), nullptr);
    }
}

TEST_F(FrameTest, DocumentOnTheCommandLine)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("road.off");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me\r\n");
    }
    {
        // an existing file is accepted and left as it is
        ScriptedPrompter prompts;
        CMainFrame* frame = Start({ existing });
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->windowTitle(), "Galvora - Corvanta Office");
        // Destroyed inside the block, so anything written at shutdown is on disk before the file
        // is read back.
        app.reset();
    }
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me\r\n"));

    ScriptedPrompter prompts;
    // A file named on the command line that does not exist fails the start with this message and
    // no frame.
    prompts.ExpectMessage("Failed to open document.");
    CGalvoraApp failing(CGalvoraApp::Options { 0, true });
    EXPECT_FALSE(failing.InitInstance({ dir.filePath("missing.off") }));
    EXPECT_EQ(failing.MainFrame(), nullptr);
}

TEST_F(FrameTest, NewOpenAndSaveKeysLeaveThePagesAndFilesAlone)
{
    QTemporaryDir dir;
    const QString document = dir.filePath("doc.off");
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    CMainFrame* frame = Start({ document });
    // Pages and child count are taken after the start, so the check below shows the keys created
    // or replaced nothing.
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i)
        pages[i] = frame->View()->PageAt(i);
    const int children = frame->View()->findChildren<QWidget*>().size();

    ScriptedPrompter prompts; // no prompt may appear
    frame->OutBar()->setFocus();
    // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+N again; any dialog they opened would be unexpected to the
    // prompter.
    for (int key : { Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_N })
        QTest::keyClick(frame, Qt::Key(key), Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame->View()->PageAt(i), pages[i]);
    EXPECT_EQ(frame->View()->findChildren<QWidget*>().size(), children);
    EXPECT_EQ(frame->windowTitle(), "Galvora - Corvanta Office");
    QFile f(document);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("data"));
    // No other file appeared in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({ "doc.off" }));
}

// ---- the data exchange tool -----------------------------------------------

TEST_F(FrameTest, ToolAtTheStoredPathStartsAtOnce)
{
    QTemporaryDir dir;
    // An empty file with the tool's name; a folder is tried as well below.
    const std::string tool = dir.filePath("Kestrion").toStdString();
    QFile(QString::fromStdString(tool)).open(QIODevice::WriteOnly);
    const std::string folder = dir.filePath("tools").toStdString();
    QDir().mkpath(QString::fromStdString(folder));

    CMainFrame* frame = Start();
    ScriptedPrompter prompts; // a file or a folder there: no dialog
    // For a file and for a folder at the stored path, both the bar item and the command open it at
    // once, one open each.
    for (const std::string& stored : { tool, folder }) {
        opened.clear();
        plat::WriteProfileString("Tools", "DataExchange", stored);
        ClickBarItem(frame, 0, 0);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], stored);
        frame->Command(res::ID_DATA_EXCHANGE_TOOLS)->trigger();
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[1], stored);
    }
    // clicking the Tools folder's item leaves the view as it was
    EXPECT_EQ(frame->View()->CurrentPage(), nullptr);
    // Folder 0 is open because ClickBarItem opened Tools.
    EXPECT_EQ(frame->OutBar()->GetSelFolder(), 0);
}

TEST_F(FrameTest, MissingToolIsAskedForStoredAndStarted)
{
    QTemporaryDir dir;
    const std::string chosen = dir.filePath("bin/Kestrion").toStdString();
    // The stored path is in a folder that does not exist, so the command has to ask.
    plat::WriteProfileString("Tools", "DataExchange", dir.filePath("gone/Kestrion").toStdString());
    CMainFrame* frame = Start();
    {
        ScriptedPrompter prompts;
        // The chosen path does not exist either; it is stored and opened without a check.
        prompts.ExpectOpen({ chosen });
        frame->Command(res::ID_DATA_EXCHANGE_TOOLS)->trigger();
        ASSERT_EQ(prompts.fileDialogs().size(), 1u);
        const plat::FileRequest& asked = prompts.fileDialogs()[0];
        EXPECT_TRUE(asked.open);
        EXPECT_FALSE(asked.multiSelect);
        EXPECT_TRUE(asked.hideReadOnly);
        // The filter is widened with ";*" so programs without an extension show too.
        EXPECT_EQ(asked.filter, "Tools File(*.exe)|*.exe;*||");
        EXPECT_EQ(asked.defaultExt, "");
        EXPECT_EQ(asked.initialName, "");
    }
    EXPECT_EQ(plat::GetProfileString("Tools", "DataExchange", ""), chosen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], chosen);

    // once the program is there, the next click starts it without asking
    QDir().mkpath(dir.filePath("bin"));
    // Now a file exists at the stored path.
    QFile(QString::fromStdString(chosen)).open(QIODevice::WriteOnly);
    // Nothing is scripted, so a second dialog would be unexpected.
    ScriptedPrompter none;
    ClickBarItem(frame, 0, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], chosen);
}

TEST_F(FrameTest, CancelledToolDialogDoesNothing)
{
    const std::string stored = "/nonexistent/galvora-test/Kestrion";
    // A cancelled dialog must leave this stored path unchanged and open nothing.
    plat::WriteProfileString("Tools", "DataExchange", stored);
    CMainFrame* frame = Start();
    ScriptedPrompter prompts;
    prompts.ExpectOpenCancel();
    ClickBarItem(frame, 0, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(plat::GetProfileString("Tools", "DataExchange", ""), stored);
}

TEST_F(FrameTest, DefaultToolPathIsBesideTheProgram)
{
    // with no stored entry the program's own folder is tried; nothing is
    // there in the test build, so the dialog asks
    plat::WriteProfileString("Tools", "DataExchange", "");
    CMainFrame* frame = Start();
    const QString beside = QCoreApplication::applicationDirPath() + "/Kestrion";
    ScriptedPrompter prompts;
    // A tool found beside the program is opened without a dialog; otherwise the dialog is
    // cancelled and nothing opens.
    if (!QFile::exists(beside))
        prompts.ExpectOpenCancel();
    frame->Command(res::ID_DATA_EXCHANGE_TOOLS)->trigger();
    EXPECT_EQ(opened.empty(), !QFile::exists(beside));
}

TEST_F(FrameTest, OtherBarNotificationsAnswerAsTheBarExpects)
{
    CMainFrame* frame = Start();
    ScriptedPrompter prompts;
    struct Case {
        int code;
        long answer;
    };
    // Codes 2, 3 and 4 answer 1; 5, 0, 6 and 99 answer 0. None of them shows a page or opens
    // anything.
    const Case cases[] = { { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 0 }, { 0, 0 }, { 6, 0 }, { 99, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(frame->OnOutBarNotify(c.code, 0), c.answer) << c.code;
    EXPECT_EQ(frame->View()->CurrentPage(), nullptr);
    EXPECT_TRUE(opened.empty());
}

} // namespace
