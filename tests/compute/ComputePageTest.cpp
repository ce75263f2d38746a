/*
 * Drives the compute page the way a user would, with key presses, mouse moves, presses, drags,
 * wheel turns, button clicks and list clicks from the user helpers. After each action it checks
 * the page's model, chart state, list rows and field texts. ChartPageFixture writes a three-point
 * measured section straight into the model, shows its rows and fits the view with Zoom All.
 * PagePoint can then turn world points into page pixels for the helpers. The last test imports
 * design sections into a page that is never shown, answering the open prompt through a scripted
 * prompter.
 */
#include "ScriptedPrompter.h"
#include "ShownComputePage.h"
#include "UserActions.h"
#include "compute/CComputePage.h"
#include "compute/CMorqArea.h"
#include "platform/ComboBox.h"
#include "platform/IconButton.h"
#include "platform/ListView.h"
#include "res/ComputeIds.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

using namespace res;

namespace {

struct ComputePageFixture : ShownComputePage { };

TEST_F(ComputePageFixture, StartsEmptyWithItsHeadingsAndResults)
{
    EXPECT_EQ(page.DesignCombo()->GetCount(), 0);
    EXPECT_EQ(page.MeasuredCombo()->GetCount(), 0);
    // -1 means no entry is selected, which follows from the combo being empty.
    EXPECT_EQ(page.DesignCombo()->GetCurSel(), -1);

    const char* elementHeadings[] = { "Start Point", "X(m)", "Y(m)", "Element Type", "End Point", "X(m)",
        "Y(m)", "Central Angle(rad)", "Radius(m)" };
    plat::ListView* elements = page.ElementList();
    ASSERT_EQ(elements->GetColumnCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(elements->GetColumnHeading(i), elementHeadings[i]);
        // Every column is 80 pixels wide except the central-angle column at index 7, which is 105.
        EXPECT_EQ(elements->GetColumnWidth(i), i == 7 ? 105 : 80) << i;
    }
    plat::ListView* points = page.PointList();
    ASSERT_EQ(points->GetColumnCount(), 3);
    EXPECT_EQ(points->GetColumnHeading(0), "Point Name");
    EXPECT_EQ(points->GetColumnWidth(0), 70);
    EXPECT_EQ(points->GetColumnWidth(1), 72);
    EXPECT_EQ(points->GetItemCount(), 0);

    for (int id :
        { IDC_MEASURE_AREA, IDC_CUT_AREA, IDC_FILL_AREA, IDC_DESIGN_AREA, IDC_MEAN_CUT, IDC_MEAN_FILL }) {
        EXPECT_EQ(page.GetItemText(id), "0") << id;
        EXPECT_TRUE(page.edit(id)->isReadOnly()) << id;
    }
    const auto& m = page.Model();
    EXPECT_EQ(m.SelectedMeasured, -1);
    // The bottom height starts at infinity, the value for which trimming leaves a section
    // untouched.
    EXPECT_TRUE(std::isinf(m.BottomHeight));
    // HotPoint -1 means no point is picked; PanState 0 means pan mode is off.
    EXPECT_EQ(page.Chart().HotPoint, -1);
    EXPECT_EQ(page.Chart().PanState, 0);
    EXPECT_EQ(page.button(IDC_ZOOM_ALL)->iconId(), IDI_ZOOM_ALL);
    EXPECT_EQ(page.button(IDC_IMPORT_MEASURE)->iconId(), IDI_IMPORT);
    EXPECT_EQ(page.button(IDC_COMPUTE)->iconId(), IDI_COMPUTE);
}

TEST_F(ComputePageFixture, EnterAndEscapeLeaveThePageOpen)
{
    page.Model().MeasureArea = 12.5;
    // This writes the model into the fields, so the text check after the two keys shows that
    // neither key reset them or closed the page.
    page.UpdateData(false);
    user::Key(&page, Qt::Key_Escape);
    user::Key(&page, Qt::Key_Return);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.GetItemText(IDC_MEASURE_AREA), "12.5");
}

// A section of three points on the page, the chart fitted to it.
struct ChartPageFixture : ComputePageFixture {
    void SetUp() override
    {
        ComputePageFixture::SetUp();
        auto& m = page.Model();
        m.PointNames = { "P1", "P2", "P3" };
        m.MeasuredX = { 0, 0, 8 };
        m.MeasuredY = { 0, 6, 0 };
        // The rows hold four-decimal texts; a dragged point's row is rewritten with three
        // decimals, so the two forms tell touched rows from untouched ones.
        m.PointRows
            = { { "P1", "0.0000", "0.0000" }, { "P2", "0.0000", "6.0000" }, { "P3", "8.0000", "0.0000" } };
        // Foot points and deviations get fixed values so the drag test can check that moving a
        // point leaves them alone.
        m.FootX = { 1, 1, 1 };
        m.FootY = { 1, 1, 1 };
        m.Deviations = { -0.5, -0.5, -0.5 };
        page.MeasuredCombo()->AddString("12.00");
        page.MeasuredCombo()->SetCurSel(0);
        // The combo entry and SelectedMeasured 0 make this section the current one, as choosing it
        // would.
        m.SelectedMeasured = 0;
        page.ShowPointRows();
        // Fitting the view to the three points puts them all inside the chart, which PagePoint
        // relies on.
        page.OnZoomAll();
    }

    // Page pixels of a world point.
    QPoint PagePoint(double x, double y)
    {
        int sx = 0, sy = 0;
        page.Chart().WorldToScreen(x, y, sx, sy);
        // WorldToScreen gives pixels relative to the chart, and adding the chart's top-left turns
        // them into page coordinates.
        return page.ItemRect(IDC_CHART).topLeft() + QPoint(sx, sy);
    }
    // This is the view width in world units, the measure the zoom test compares.
    double ExtentX() const { return page.Model().ViewXMax - page.Model().ViewXMin; }
};

TEST_F(ChartPageFixture, HoverPicksThePointAndMarksItsRow)
{
    // The offset (6, -6) is √72 ≈ 8.5 pixels and (8, -8) is √128 ≈ 11.3 pixels, so the pick
    // distance lies between the two. The hot point and the list's hot row both become index 1.
    user::Move(&page, PagePoint(0, 6) + QPoint(6, -6)); // 8.5 px away
    EXPECT_EQ(page.Chart().HotPoint, 1);
    EXPECT_EQ(page.PointList()->GetHotItem(), 1);
    user::Move(&page, PagePoint(0, 6) + QPoint(8, -8)); // 11.3 px away
    EXPECT_EQ(page.Chart().HotPoint, -1);
    // Outside the chart nothing is picked.
    user::Move(&page, QPoint(5, 5));
    EXPECT_EQ(page.Chart().HotPoint, -1);
}

TEST_F(ChartPageFixture, DraggingAPointMovesItAndRewritesItsRow)
{
    const QPoint from = PagePoint(8, 0);
    user::Move(&page, from);
    // The press must land on a hot point to start a drag rather than a pan.
    ASSERT_EQ(page.Chart().HotPoint, 2);
    user::Press(&page, from);
    // The mouse moves 40 pixels left and 30 up; screen y grows downward, so world y rises, hence
    // wx < 8 and wy > 0.
    const QPoint to = from + QPoint(-40, -30);
    user::Move(&page, to, Qt::LeftButton);
    user::Release(&page, to);

    double wx = 0, wy = 0;
    const QPoint local = to - page.ItemRect(IDC_CHART).topLeft();
    // The expected world position is the release pixel mapped back through the chart's inverse
    // transform.
    page.Chart().ScreenToWorld(local.x(), local.y(), wx, wy);
    const auto& m = page.Model();
    EXPECT_DOUBLE_EQ(m.MeasuredX[2], wx);
    EXPECT_DOUBLE_EQ(m.MeasuredY[2], wy);
    EXPECT_LT(wx, 8);
    EXPECT_GT(wy, 0);
    char x[32], y[32];
    std::snprintf(x, sizeof x, "%.3f", wx);
    std::snprintf(y, sizeof y, "%.3f", wy);
    EXPECT_EQ(page.PointList()->GetItemText(2, 1), x);
    EXPECT_EQ(page.PointList()->GetItemText(2, 2), y);
    EXPECT_EQ(page.PointList()->GetItemText(2, 0), "P3");
    EXPECT_EQ(m.PointRows[2].x, x);
    // The other points, the deviations and the window stay.
    EXPECT_EQ(page.PointList()->GetItemText(1, 1), "0.0000");
    EXPECT_EQ(m.FootX[2], 1);
    EXPECT_EQ(m.Deviations[2], -0.5);
    // DraggingPoint returns to 0 once the button is released.
    EXPECT_EQ(page.Chart().DraggingPoint, 0);

    // After the release the mouse no longer drags.
    user::Move(&page, to + QPoint(30, 0));
    EXPECT_DOUBLE_EQ(m.MeasuredX[2], wx);
}

TEST_F(ChartPageFixture, HoverDrawsOnlyTheHotPointOverTheKeptPicture)
{
    // This counts pure red pixels in the 13 × 13 square around a point, the colour the hot point
    // is drawn in.
    auto redCount = [&](const QImage& shot, QPoint at) {
        int n = 0;
        for (int y = at.y() - 6; y <= at.y() + 6; ++y)
            for (int x = at.x() - 6; x <= at.x() + 6; ++x)
                n += shot.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    const QPoint point = PagePoint(0, 6);
    EXPECT_EQ(redCount(page.grab().toImage(), point), 0);
    // Redraws counts rebuilds of the kept picture; hovering must draw over it without rebuilding.
    const int drawn = page.Picture().Redraws();
    ASSERT_GT(drawn, 0);

    user::Move(&page, point + QPoint(6, -6));
    ASSERT_EQ(page.Chart().HotPoint, 1);
    EXPECT_GT(redCount(page.grab().toImage(), point), 0);
    user::Move(&page, point + QPoint(40, -40)); // away again
    EXPECT_EQ(redCount(page.grab().toImage(), point), 0);
    EXPECT_EQ(page.Picture().Redraws(), drawn);

    // Dragging the point changes the picture itself.
    user::Move(&page, point);
    user::Press(&page, point);
    user::Move(&page, point + QPoint(20, 0), Qt::LeftButton);
    user::Release(&page, point + QPoint(20, 0));
    // grab forces a paint, so a rebuild pending after the drag happens before the count is read.
    page.grab();
    EXPECT_EQ(page.Picture().Redraws(), drawn + 1);
}

TEST_F(ChartPageFixture, PressAwayFromPointsPansWithoutZoomPan)
{
    const QPoint start = PagePoint(4, 2);
    user::Move(&page, start);
    // (4, 2) lies away from all three points, so the press starts a pan.
    ASSERT_EQ(page.Chart().HotPoint, -1);
    const double scale = page.Chart().Scale();
    const double x0 = page.Model().ViewXMin, y0 = page.Model().ViewYMin;
    user::Press(&page, start);
    user::Move(&page, start + QPoint(20, 10), Qt::LeftButton);
    EXPECT_EQ(page.cursor().shape(), Qt::OpenHandCursor);
    user::Release(&page, start + QPoint(20, 10));
    // Moving 20 pixels right and 10 down shifts the window by pixels times Scale. It moves left in
    // x and up in y, because screen y points down.
    EXPECT_DOUBLE_EQ(page.Model().ViewXMin, x0 - 20 * scale);
    EXPECT_DOUBLE_EQ(page.Model().ViewYMin, y0 + 10 * scale);
    // A pan from an empty-area press does not switch pan mode on.
    EXPECT_EQ(page.Chart().PanState, 0);
    user::Move(&page, start + QPoint(25, 10));
    EXPECT_NE(page.cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(page.Model().MeasuredX, (std::vector<double> { 0, 0, 8 }));
}

TEST_F(ChartPageFixture, ZoomPanThenPressOnAPointPansAndDrags)
{
    const QPoint on = PagePoint(0, 0);
    user::Move(&page, on);
    ASSERT_EQ(page.Chart().HotPoint, 0);
    // With pan mode on (PanState 1), a press on the hot point both pans the view and drags the
    // point.
    page.ClickButton(IDC_ZOOM_PAN);
    EXPECT_EQ(page.Chart().PanState, 1);
    const double x0 = page.Model().ViewXMin;
    user::Press(&page, on);
    user::Move(&page, on + QPoint(10, 0), Qt::LeftButton);
    user::Release(&page, on + QPoint(10, 0));
    EXPECT_LT(page.Model().ViewXMin, x0);
    // The point was dragged too: its row shows where the mouse left it, in
    // the dragged form. (Where that is depends on the chart's pixel size, as
    // the chart pans under the point by the same amount.)
    char x[32];
    std::snprintf(x, sizeof x, "%.3f", page.Model().MeasuredX[0]);
    EXPECT_EQ(page.PointList()->GetItemText(0, 1), x);
    EXPECT_EQ(page.Model().PointRows[0].x, x);
}

TEST_F(ChartPageFixture, ZoomButtonsAndWheel)
{
    const double start = ExtentX();
    page.ClickButton(IDC_ZOOM_IN);
    // Zoom In scales the extent by 0.75 and Zoom Out by 1.5, so in then out gives 0.75 × 1.5 =
    // 9/8. The wheel's +120 and -120 steps use the same factors.
    EXPECT_DOUBLE_EQ(ExtentX(), start * 0.75);
    page.ClickButton(IDC_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(ExtentX(), start * 9 / 8);
    page.ClickButton(IDC_ZOOM_ALL);
    EXPECT_DOUBLE_EQ(ExtentX(), start);

    const QPoint over = PagePoint(4, 2);
    user::Wheel(&page, over, 120);
    EXPECT_DOUBLE_EQ(ExtentX(), start * 0.75);
    user::Wheel(&page, over, -120);
    EXPECT_DOUBLE_EQ(ExtentX(), start * 9 / 8);
}

TEST_F(ChartPageFixture, ClickInThePointListMakesThatPointHot)
{
    // Selecting a list row makes the chart's matching point hot.
    user::ClickRow(page.PointList(), 1);
    EXPECT_EQ(page.Chart().HotPoint, 1);
    // A click on empty space keeps the selection mark, so the point stays hot.
    user::ClickRow(page.PointList(), -1);
    EXPECT_EQ(page.Chart().HotPoint, 1);
}

TEST_F(ComputePageFixture, ResizingStretchesTheListTheChartAndTheGroup)
{
    const QRect list = page.ItemRect(IDC_POINT_LIST);
    const QRect chart = page.ItemRect(IDC_CHART);
    const QRect group = page.ItemRect(IDC_MEASURE_GROUP);
    const QRect combo = page.ItemRect(IDC_MEASURE_COMBO);
    // The expected sizes below imply the page grows by 50 pixels wide and 40 high. The point list
    // and the group grow only in height, the chart grows in both, and the combo does not move.
    page.MoveWindow(0, 0, 1150, 760);

    EXPECT_EQ(page.ItemRect(IDC_POINT_LIST).height(), list.height() + 40);
    EXPECT_EQ(page.ItemRect(IDC_POINT_LIST).width(), list.width());
    EXPECT_EQ(page.ItemRect(IDC_CHART).size(), chart.size() + QSize(50, 40));
    EXPECT_EQ(page.ItemRect(IDC_CHART).topLeft(), chart.topLeft());
    EXPECT_EQ(page.ItemRect(IDC_MEASURE_GROUP).height(), group.height() + 40);
    EXPECT_EQ(page.ItemRect(IDC_MEASURE_COMBO), combo);
    // The chart rectangle follows the drawing area.
    EXPECT_EQ(page.Chart().ChartRect.right, chart.width() + 50 - 15);
}

TEST(ComputePageHidden, DesignPolylineIsBuiltWithoutAnyPaint)
{
    // A page that was never shown never paints: choosing a design section
    // must still give the outline that Compute, printing and the exports read.
    QWidget host;
    CComputePage page;
    // The page is created but never shown, so no paint event can build the outline.
    ASSERT_TRUE(page.Create(&host));
    ScriptedPrompter prompts;
    prompts.ExpectOpen({ std::string(GALVORA_FIXTURES) + "/compute/chart_sections.TLN" }, 1);
    page.ClickButton(IDC_IMPORT_DESIGN);
    // The fixture file holds two sections, and the first is chosen on import.
    ASSERT_EQ(page.DesignCombo()->GetCount(), 2);
    ASSERT_EQ(page.DesignCombo()->GetCurSel(), 0);

    const auto& m = page.Model();
    auto area = [&] {
        return compute::CMorqArea::GetPolygonArea(m.DesignX.data(), m.DesignY.data(), int(m.DesignX.size()));
    };
    ASSERT_GT(m.DesignX.size(), 100u);
    // The outline is sampled into more than 100 points and closed, with its first point repeated
    // at the end.
    EXPECT_EQ(m.DesignX.front(), m.DesignX.back());
    EXPECT_EQ(m.DesignY.front(), m.DesignY.back());
    // Walls and floor chord 35 m2, half-circle crown, and the sagging invert.
    const double pi = 3.14159265358979323846, invert = 0.859551;
    // 12.5π is half a circle of radius 5. 72 × (θ − sin θ) is the segment area r²/2 × (θ − sin θ)
    // with r = 12.
    EXPECT_NEAR(area(), 35 + 12.5 * pi + 72 * (invert - std::sin(invert)), 0.01);
    // Zoom All fitted the outline.
    EXPECT_LE(m.ViewXMin, -5);
    EXPECT_GE(m.ViewXMax, 5);

    // The circle is one full-turn arc element.
    user::Choose(page.DesignCombo(), 1);
    EXPECT_EQ(m.SelectedDesign, 1);
    // 16π is the area of a circle of radius 4, which is why the view must reach at least ±3.99 in
    // y.
    EXPECT_NEAR(area(), 16 * pi, 0.01);
    EXPECT_LE(m.ViewYMin, -3.99);
    EXPECT_GE(m.ViewYMax, 3.99);
}

} // namespace
