// Every page and dialog of the office program laid out at the smallest frame:
// each control whole inside what the user sees, each caption inside its
// control.
#include "LayoutCheck.h"
#include "app/CAboutDlg.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "app/FrameRules.h"
#include "compute/CComputeSetDlg.h"
#include "platform/DialogUnits.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class MinimumFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
        ASSERT_TRUE(app->InitInstance());
        frame = app->MainFrame();
        view = frame->View();
        frame->showNormal();
        frame->resize(app::kMinFrameWidth, app::kMinFrameHeight);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        const QSize minimum(app::kMinFrameWidth, app::kMinFrameHeight);
        (void)QTest::qWaitFor([&] { return frame->size() == minimum; }, 5000);
        ASSERT_EQ(frame->size(), minimum);
    }
    void TearDown() override { app.reset(); }

    std::unique_ptr<CGalvoraApp> app;
    CMainFrame* frame = nullptr;
    CGalvoraView* view = nullptr;
};

// The dialog font's base units are those the templates were designed with.
TEST(DialogFont, HasTheBaseUnitsTheTemplatesWereDesignedFor)
{
    EXPECT_EQ(plat::DialogBaseUnits(), QSize(6, 13));
    EXPECT_EQ(plat::MapDialogUnits(373, 7, 58, 16), QRect(560, 11, 87, 26));
}

TEST_F(MinimumFrame, EveryPageIsWholeInsideTheView)
{
    const char* names[] = { "horizontal", "vertical", "cross_section", "compute" };
    for (int item = 0; item < 4; ++item) {
        view->ShowFunctionPage(1, item);
        // What the user sees of the page: the view inside its static edge.
        auto seen = [this](const plat::Dialog& page) { return view->contentsRect().translated(-page.pos()); };
        // Shown and laid out; a layout that never comes whole fails below
        // once the wait is over.
        (void)QTest::qWaitFor(
            [&] {
                plat::Dialog* page = view->CurrentPage();
                return page && page->isVisible() && LayoutIsWhole(*page, seen(*page));
            },
            5000);
        plat::Dialog* page = view->CurrentPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        EXPECT_TRUE(LayoutIsWhole(*page, seen(*page))) << names[item];
        SaveScreenshot(*frame, std::string("page_") + names[item]);
    }
}

TEST_F(MinimumFrame, EveryDialogIsWhole)
{
    view->ShowFunctionPage(1, 6);
    CProjectSettingDlg& printSetting = view->ProjectSettingDlg;
    (void)QTest::qWaitFor([&] { return printSetting.isVisible(); }, 5000);
    ASSERT_TRUE(printSetting.isVisible());
    EXPECT_TRUE(LayoutIsWhole(printSetting, printSetting.rect())) << "print setting";
    SaveScreenshot(printSetting, "dialog_print_setting");

    CComputeSetDlg computeSetting(frame);
    ASSERT_TRUE(computeSetting.Create(frame));
    EXPECT_TRUE(LayoutIsWhole(computeSetting, computeSetting.rect())) << "compute setting";
    SaveScreenshot(computeSetting, "dialog_compute_setting");

    CAboutDlg about;
    ASSERT_TRUE(about.Create(frame));
    EXPECT_TRUE(LayoutIsWhole(about, about.rect())) << "about";
    SaveScreenshot(about, "dialog_about");
}

} // namespace
