// The chart as drawn on the real page: what shows where, checked on the
// pixels of the off-screen drawing, and a realistic section saved as a PNG
// under /tmp to look at.
#include "ShownComputePage.h"
#include "compute/CComputePage.h"
#include "compute/ChartDrawing.h"
#include "compute/CutFillCompute.h"
#include "platform/ComboBox.h"

#include <QImage>
#include <QPixmap>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

std::string Element(const char* from, double sx, double sy, const char* to, double ex, double ey,
    double angle = 0, double radius = 0)
{
    char text[256];
    if (radius > 0)
        std::snprintf(text, sizeof text, "%s,%.4f,%.4f,1,%s,%.4f,%.4f,%.6f,%.4f", from, sx, sy, to, ex, ey,
            angle, radius);
    else
        std::snprintf(text, sizeof text, "%s,%.4f,%.4f,0,%s,%.4f,%.4f,,", from, sx, sy, to, ex, ey);
    return text;
}

// A horseshoe tunnel section 10 m wide: straight walls 3.5 m high, a
// half-circle crown of 5 m radius and a sagging invert of 12 m radius.
std::vector<std::string> Horseshoe()
{
    const double invert = 2 * std::asin(5.0 / 12.0);
    return {
        Element("A", -5, 0, "B", -5, 3.5),
        Element("B", -5, 3.5, "C", 5, 3.5, kPi, 5),
        Element("C", 5, 3.5, "D", 5, 0),
        Element("D", 5, 0, "A", -5, 0, invert, 12),
    };
}

// Points measured round the horseshoe, clockwise from the left wall's foot,
// with an overbreak at the crown and an underbreak on the right wall.
void MeasureHorseshoe(compute::ComputeModel& m)
{
    m.PointNames.clear();
    m.MeasuredX.clear();
    m.MeasuredY.clear();
    auto add = [&](double x, double y) {
        m.PointNames.push_back(std::to_string(m.PointNames.size() + 1));
        m.MeasuredX.push_back(std::round(x * 10000) / 10000);
        m.MeasuredY.push_back(std::round(y * 10000) / 10000);
    };
    for (double y : { 0.2, 1.2, 2.4, 3.4 })
        add(-5.08 + 0.02 * y, y);
    for (int k = 1; k < 12; ++k) {
        const double b = 3 * kPi / 2 + k * kPi / 12; // bearing from the crown centre
        const double over = 0.18 * std::exp(-std::pow((k - 6) / 2.5, 2));
        add((5 + over) * std::sin(b), 3.5 + (5 + over) * std::cos(b));
    }
    for (double y : { 3.3, 2.3, 1.3, 0.3 })
        add(4.85 + 0.01 * y, y);
    const double cy = std::sqrt(144.0 - 25.0);
    for (int k = 1; k < 6; ++k) {
        const double b = 2.7132 + k * (2 * std::asin(5.0 / 12.0)) / 6;
        add(12 * std::sin(b) + 0.03 * (k % 2), cy + 12 * std::cos(b) - 0.05);
    }
    m.PointRows.clear();
    for (size_t i = 0; i < m.MeasuredX.size(); ++i) {
        char x[32], y[32];
        std::snprintf(x, sizeof x, "%.4f", m.MeasuredX[i]);
        std::snprintf(y, sizeof y, "%.4f", m.MeasuredY[i]);
        m.PointRows.push_back({ m.PointNames[i], x, y });
    }
}

struct ChartRenderFixture : ShownComputePage {
    void ChooseDesign(const std::vector<std::string>& rows)
    {
        page.Model().DesignRows[0] = rows;
        page.DesignCombo()->AddString("Design");
        page.DesignCombo()->SetCurSel(0);
        page.RebuildDesignPolyline();
    }

    void ChooseMeasured(double chainage)
    {
        page.Model().MeasuredChainages[0] = chainage;
        page.MeasuredCombo()->AddString("Measured");
        page.MeasuredCombo()->SetCurSel(0);
        page.Model().SelectedMeasured = 0;
        page.ShowPointRows();
    }

    // The drawing area painted as the program paints it: its paint event
    // runs the page's paint handler.
    QImage Render()
    {
        QWidget* chart = page.item(1026);
        QImage image(chart->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        chart->render(&image);
        return image;
    }

    static int Count(const QImage& image, const QRect& box, QColor colour)
    {
        int n = 0;
        const QRect r = box.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += QColor(image.pixel(x, y)) == colour;
        return n;
    }

    // Pixels nearer `colour` than white: counts antialiased text too.
    static int CountTinted(const QImage& image, const QRect& box, QColor colour)
    {
        auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                + std::abs(a.blue() - b.blue());
        };
        int n = 0;
        const QRect r = box.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p(image.pixel(x, y));
                n += distance(p, colour) < distance(p, Qt::white);
            }
        return n;
    }

    QPoint Screen(double x, double y)
    {
        int sx = 0, sy = 0;
        page.Chart().WorldToScreen(x, y, sx, sy);
        return { sx, sy };
    }
};

TEST_F(ChartRenderFixture, DesignOutlineOnlyWhileADesignSectionIsChosen)
{
    page.Model().DesignRows[0] = Horseshoe();
    page.Model().MeasuredX = { -4, 4, 4, -4 };
    page.Model().MeasuredY = { 1, 1, 6, 6 };
    page.Model().FootX = { -5, 5, 5, -5 };
    page.Model().FootY = { 1, 1, 6, 6 };
    page.Model().Deviations = { -1, -1, -1, -1 };
    page.DesignCombo()->AddString("Design");
    page.RebuildDesignPolyline();
    EXPECT_TRUE(page.Model().DesignX.empty());
    page.MeasuredCombo()->AddString("Measured");
    page.MeasuredCombo()->SetCurSel(0);
    page.OnZoomAll();

    const QImage none = Render();
    EXPECT_EQ(Count(none, none.rect(), compute::ChartColours::kDesign), 0);

    page.DesignCombo()->SetCurSel(0);
    page.RebuildDesignPolyline();
    page.OnZoomAll();
    const QImage chosen = Render();
    // The crown's top and the invert's lowest point are drawn in red, and so
    // is a deviation label.
    for (const QPoint& p : { Screen(0, 8.5), Screen(0, std::sqrt(119.0) - 12) }) {
        EXPECT_GT(Count(chosen, QRect(p - QPoint(2, 2), QSize(5, 5)), compute::ChartColours::kDesign), 0)
            << p.x() << "," << p.y();
    }
    // Deviation lines run from each measured point to its foot.
    const QPoint a = Screen(-4, 1), f = Screen(-5, 1);
    EXPECT_GT(Count(chosen, QRect(QPoint(f.x() + 2, a.y()), QPoint(a.x() - 2, a.y())),
                  compute::ChartColours::kDeviationLine),
        (a.x() - f.x()) / 2);
}

TEST_F(ChartRenderFixture, ChainageAtTheFlagAndTheClosedPolygon)
{
    page.Model().MeasuredX = { 0, 0, 8 };
    page.Model().MeasuredY = { 0, 6, 0 };
    page.Model().PointNames = { "P1", "P2", "P3" };
    page.Model().ViewXMin = -2;
    page.Model().ViewXMax = 10;
    page.Model().ViewYMin = -2;
    page.Model().ViewYMax = 10;
    page.MeasuredCombo()->AddString("K12+5.50");

    const QPoint o = Screen(0, 0);
    // Above the flag's staff (at oy - 7).
    const QRect flagText(o + QPoint(50, -20), QSize(90, 12));
    EXPECT_EQ(CountTinted(Render(), flagText, compute::ChartColours::kAxes), 0);

    page.MeasuredCombo()->SetCurSel(0);
    page.Model().MeasuredChainages[0] = 12005.5;
    const QImage image = Render();
    EXPECT_GT(CountTinted(image, flagText, compute::ChartColours::kAxes), 30);
    // The closing edge from the last point back to the first.
    const QPoint mid = Screen(4, 0);
    EXPECT_GT(Count(image, QRect(mid - QPoint(3, 1), QSize(7, 3)), compute::ChartColours::kMeasured), 0);
    const QPoint diagonal = Screen(4, 3);
    EXPECT_GT(Count(image, QRect(diagonal - QPoint(2, 2), QSize(5, 5)), compute::ChartColours::kMeasured), 0);
}

TEST_F(ChartRenderFixture, OnePointIsANameTwoPointsASegment)
{
    page.Model().ViewXMin = -2;
    page.Model().ViewXMax = 10;
    page.Model().ViewYMin = -2;
    page.Model().ViewYMax = 10;
    page.Model().PointNames = { "P1", "P2" };
    // Half-way between the two points, well clear of both names.
    const QRect between = QRect(Screen(4, 6) - QPoint(3, 3), QSize(7, 7));

    page.Model().MeasuredX = { 8 };
    page.Model().MeasuredY = { 8 };
    const QImage one = Render();
    EXPECT_EQ(CountTinted(one, between, compute::ChartColours::kMeasured), 0);
    EXPECT_GT(CountTinted(one, QRect(Screen(8, 8), QSize(16, 14)), compute::ChartColours::kMeasured), 5);

    page.Model().MeasuredX = { 0, 8 };
    page.Model().MeasuredY = { 4, 8 };
    EXPECT_GT(Count(Render(), between, compute::ChartColours::kMeasured), 0);
}

TEST_F(ChartRenderFixture, FirstPaintOfAFreshPageDrawsAWindowAroundTheOrigin)
{
    // The page's own paint: the window starts empty and must not divide by
    // a zero extent; afterwards it is centred on the origin.
    const QPixmap shot = page.grab();
    EXPECT_FALSE(shot.isNull());
    shot.save("/tmp/compute_page_empty.png");
    const auto& m = page.Model();
    EXPECT_LT(m.ViewXMin, 0);
    EXPECT_GT(m.ViewXMax, 0);
    EXPECT_DOUBLE_EQ(m.ViewXMin, -m.ViewXMax);
    EXPECT_NEAR(page.Chart().Scale(), 1, 0.01);
}

TEST_F(ChartRenderFixture, HorseshoeSectionRendersToPng)
{
    ChooseDesign(Horseshoe());
    MeasureHorseshoe(page.Model());
    ChooseMeasured(12005.5);
    compute::RunCompute(page.Model());
    page.UpdateData(false);
    page.OnZoomAll();
    page.Chart().HotPoint = 9;

    ASSERT_EQ(page.Model().Deviations.size(), page.Model().MeasuredX.size());
    EXPECT_GT(page.Model().CutArea, 0);
    EXPECT_GT(page.Model().FillArea, 0);

    const QImage chart = Render();
    ASSERT_TRUE(chart.save("/tmp/compute_chart_horseshoe.png"));
    ASSERT_TRUE(page.grab().save("/tmp/compute_page_horseshoe.png"));
    // Design, measured polygon and deviation labels all show.
    EXPECT_GT(Count(chart, chart.rect(), compute::ChartColours::kDesign), 500);
    EXPECT_GT(Count(chart, chart.rect(), compute::ChartColours::kMeasured), 500);
}

} // namespace
