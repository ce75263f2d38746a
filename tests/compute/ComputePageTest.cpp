#include "compute/CComputePage.h"
#include "platform/ComboBox.h"
#include "platform/IconButton.h"
#include "platform/ListView.h"
#include "res/ComputeIds.h"
#include "UserActions.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <cmath>
#include <gtest/gtest.h>

using namespace res;

namespace {

struct ComputePageFixture : ::testing::Test {
    QWidget host;
    CComputePage page;

    void SetUp() override
    {
        host.resize(1100, 720);
        ASSERT_TRUE(page.Create(&host));
        page.MoveWindow(0, 0, 1100, 720);
        host.show();
        page.ShowWindow(true);
    }
};

TEST_F(ComputePageFixture, StartsEmptyWithItsHeadingsAndResults)
{
    EXPECT_EQ(page.DesignCombo()->GetCount(), 0);
    EXPECT_EQ(page.MeasuredCombo()->GetCount(), 0);
    EXPECT_EQ(page.DesignCombo()->GetCurSel(), -1);

    const char* elementHeadings[] = {"Start Point", "X(m)", "Y(m)", "Element Type", "End Point",
                                     "X(m)", "Y(m)", "Central Angle(rad)", "Radius(m)"};
    plat::ListView* elements = page.ElementList();
    ASSERT_EQ(elements->GetColumnCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(elements->headerItem()->text(i).toStdString(), elementHeadings[i]);
        EXPECT_EQ(elements->GetColumnWidth(i), i == 7 ? 105 : 80) << i;
    }
    plat::ListView* points = page.PointList();
    ASSERT_EQ(points->GetColumnCount(), 3);
    EXPECT_EQ(points->headerItem()->text(0).toStdString(), "Point Name");
    EXPECT_EQ(points->GetColumnWidth(0), 70);
    EXPECT_EQ(points->GetColumnWidth(1), 72);
    EXPECT_EQ(points->GetItemCount(), 0);

    for (int id : {IDC_MEASURE_AREA, IDC_CUT_AREA, IDC_FILL_AREA, IDC_DESIGN_AREA, IDC_MEAN_CUT, IDC_MEAN_FILL}) {
        EXPECT_EQ(page.GetItemText(id), "0") << id;
        EXPECT_TRUE(page.edit(id)->isReadOnly()) << id;
    }
    const auto& m = page.Model();
    EXPECT_EQ(m.SelectedMeasured, -1);
    EXPECT_TRUE(std::isinf(m.BottomHeight));
    EXPECT_EQ(page.Chart().HotPoint, -1);
    EXPECT_EQ(page.Chart().PanState, 0);
    EXPECT_EQ(page.button(IDC_ZOOM_ALL)->iconId(), IDI_ZOOM_ALL);
    EXPECT_EQ(page.button(IDC_IMPORT_MEASURE)->iconId(), IDI_IMPORT);
    EXPECT_EQ(page.button(IDC_COMPUTE)->iconId(), IDI_COMPUTE);
}

TEST_F(ComputePageFixture, EnterAndEscapeLeaveThePageOpen)
{
    page.Model().MeasureArea = 12.5;
    page.UpdateData(false);
    user::Key(&page, Qt::Key_Escape);
    user::Key(&page, Qt::Key_Return);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.GetItemText(IDC_MEASURE_AREA), "12.5");
}

} // namespace
