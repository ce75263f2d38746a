#include "app/FrameRules.h"
#include "platform/Printing.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameRules, TooSmallFrameGrowsAtRightAndBottom)
{
    struct Case {
        QRect proposed;
        QRect expected;
    };
    const Case cases[] = {
        // dragging the left or top edge inwards: the right/bottom edges move out
        { QRect(300, 200, 400, 300), QRect(300, 200, 850, 610) },
        { QRect(-50, -20, 849, 609), QRect(-50, -20, 850, 610) },
        // only the dimension that is too small changes
        { QRect(0, 0, 1200, 500), QRect(0, 0, 1200, 610) },
        { QRect(10, 10, 600, 900), QRect(10, 10, 850, 900) },
        // large enough stays as proposed
        { QRect(5, 6, 850, 610), QRect(5, 6, 850, 610) },
        { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ApplyMinimumFrameSize(c.proposed), c.expected)
            << c.proposed.x() << "," << c.proposed.width();
}

TEST(FrameRules, PageCoversViewOnePixelShortOfItsWindow)
{
    EXPECT_EQ(app::PagePlacement(QSize(1000, 700)), QRect(-2, -2, 999, 699));
    EXPECT_EQ(app::PagePlacement(QSize(4, 4)), QRect(-2, -2, 3, 3));
    // a collapsed view gives an empty page, never a negative size
    EXPECT_EQ(app::PagePlacement(QSize(0, 0)), QRect(-2, -2, 0, 0));
}

TEST(FrameRules, StartPictureIsCentredInTheViewRectangle)
{
    // view rectangle = window less 2 on each side; division truncates toward zero
    EXPECT_EQ(app::StartPictureTop(QSize(800, 1004), 1000), 0);
    EXPECT_EQ(app::StartPictureTop(QSize(800, 700), 1000), -152);
    EXPECT_EQ(app::StartPictureTop(QSize(800, 703), 1000), -150); // -301/2
    EXPECT_EQ(app::StartPictureTop(QSize(800, 1205), 1000), 100); // 201/2
}

TEST(FrameRules, PrintPageCount)
{
    struct Case {
        int mode, points, pages;
    };
    const Case cases[] = {
        { 1, 0, 1 },
        { 1, 45, 1 },
        { 1, 46, 2 },
        { 1, 91, 2 },
        { 1, 92, 3 },
        { 1, 10000, 218 },
        { 1, -5, 1 },
        { 0, 0, 1 },
        { 0, 92, 1 },
        { 0, 10000, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::PrintPageCount(c.mode, c.points), c.pages)
            << "mode " << c.mode << " points " << c.points;
}

TEST(FrameRules, ViewportShowsTheLogicalPageAt96UnitsPerInch)
{
    EXPECT_EQ(plat::PrintViewportExtent(96, 96), QSize(800, 560));
    EXPECT_EQ(plat::PrintViewportExtent(120, 120), QSize(1000, 700));
    EXPECT_EQ(plat::PrintViewportExtent(600, 600), QSize(5000, 3500));
    // truncation toward zero, each axis on its own
    EXPECT_EQ(plat::PrintViewportExtent(97, 150), QSize(808, 875));
}

TEST(FrameRules, ToolPathComesFromTheProgramFolder)
{
    EXPECT_EQ(app::FolderOf("/opt/galvora/bin/Galvora"), "/opt/galvora/bin/");
    EXPECT_EQ(app::FolderOf("/Galvora"), "/");
    EXPECT_EQ(app::FolderOf("Galvora"), "");
    EXPECT_EQ(app::DefaultToolPath("/opt/galvora/bin/"), "/opt/galvora/bin/Kestrion");
    EXPECT_EQ(app::DefaultToolPath(""), "Kestrion");
}

TEST(FrameRules, ExecutableFilterAlsoShowsExtensionlessPrograms)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        { "Tools File(*.exe)|*.exe||", "Tools File(*.exe)|*.exe;*||" },
        { "Programs|*.EXE;*.com|Text|*.txt||", "Programs|*.EXE;*.com;*|Text|*.txt||" },
        // a label that mentions *.exe is left alone; other filters unchanged
        { "Run *.exe|*.bat||", "Run *.exe|*.bat||" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::WidenExecutablePatterns(c.in), c.out) << c.in;
}

} // namespace
