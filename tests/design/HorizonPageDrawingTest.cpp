// The plan drawing of the horizontal alignment page: a tunnel alignment of
// lines, clothoids and a curve, drawn alone and on the real page, saved as
// pictures under /tmp to look at.
#include "HorizonPageFixture.h"

#include "design/DesignDrawing.h"
#include "design/HorizonDrawing.h"
#include "platform/DeviceContext.h"

#include <QFile>
#include <QImage>
#include <QPainter>

using namespace pagetest;

namespace {

using Rows = std::vector<std::vector<std::string>>;

const Rows kTunnel = {
    { "1000", "Line", "99999999.999", "5000", "2000" },
    { "1100", "Clothoid", "99999999.999", "5000", "2100" },
    { "1160", "Curve", "200", "4997.0", "2159.9" },
    { "1310", "Clothoid", "200", "4880.3", "2305.5" },
    { "1370", "Line", "99999999.999", "4827.9", "2334.6" },
    { "1460", "End Point", "99999999.999", "4748.6", "2377.2" },
};

bool IsBlue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; }
bool IsRed(QRgb c) { return qRed(c) > 180 && qBlue(c) < 90 && qGreen(c) < 90; }

int Count(const QImage& img, bool (*colour)(QRgb), QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += colour(img.pixel(x, y)) ? 1 : 0;
    return n;
}

QImage Draw(const Rows& rows, int selectedRow, QSize size = QSize(520, 300))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    plat::DeviceContext dc(painter);
    const QRect client(QPoint(0, 0), size);
    design::DrawDesignBackground(dc, client);
    design::DrawPlan(dc, client, rows, selectedRow);
    painter.end();
    return img;
}

} // namespace

TEST(HorizonPageDrawing, TunnelAlignmentInPlan)
{
    const QImage plain = Draw(kTunnel, -1);
    plain.save("/tmp/horizon_plan.png");
    EXPECT_EQ(Count(plain, IsRed), 0);

    // The north arrow in the top right corner.
    EXPECT_GT(Count(plain, IsBlue, QRect(520 - 40, 15, 20, 50)), 20);

    // Numbered markers at the element start points: the curve's start is
    // numbered, its arc points are not.
    const std::vector<design::PlanPoint> points = design::BuildPlanPoints(kTunnel);
    const std::vector<QPoint> px = design::FitPlanPoints(points, QRect(0, 0, 520, 300));
    int numbered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].numbered)
            continue;
        ++numbered;
        EXPECT_GT(Count(plain, IsBlue, QRect(px[i] - QPoint(3, 3), QSize(7, 7))), 4) << i;
    }
    EXPECT_EQ(numbered, 6);
    // North up: the start (N 5000) is drawn above the end (N 4748.6), west left.
    EXPECT_LT(px.front().y(), px.back().y());
    EXPECT_LT(px.front().x(), px.back().x());

    // The chosen element in red, everything else stays.
    const QImage chosen = Draw(kTunnel, 2);
    chosen.save("/tmp/horizon_plan_curve_chosen.png");
    EXPECT_GT(Count(chosen, IsRed), 100);
    const QImage line = Draw(kTunnel, 0);
    EXPECT_GT(Count(line, IsRed), 50);
}

TEST(HorizonPageDrawing, NothingButTheArrowWithoutPoints)
{
    const QImage empty = Draw({}, -1);
    const QImage arrowOnly = Draw({ { "0", "Curve", "50", "0", "0" } }, -1);
    EXPECT_EQ(empty, arrowOnly);
    EXPECT_GT(Count(empty, IsBlue), 20);
    // A single point is drawn centred.
    const QImage one = Draw({ { "0", "End Point", "", "7", "9" } }, -1, QSize(200, 100));
    EXPECT_GT(Count(one, IsBlue, QRect(95, 45, 11, 11)), 4);
}

TEST_F(HorizonPageTest, PageDrawsTheImportedTunnel)
{
    prompts.ExpectOpen({ std::string(GALVORA_FIXTURES "/design/horizon_tunnel.xml") }, 2);
    Press(IDC_IMPORT);
    ASSERT_EQ(rows()->GetItemCount(), 6);
    host.resize(1100, 760);
    QApplication::processEvents();
    user::ClickRow(rows(), 2);
    QApplication::processEvents();
    const QImage shot = page.grab().toImage();
    shot.save("/tmp/horizon_page.png");
    const QImage area = page.item(IDC_DRAW_AREA)->grab().toImage();
    EXPECT_GT(Count(area, IsRed), 50);
    EXPECT_GT(Count(area, IsBlue), 100);
}

// A long alignment of a road-design program (103 lines, curves and spirals,
// coordinates in the millions) drawn by the page.
TEST_F(HorizonPageTest, PageDrawsASampleAlignment)
{
    const std::string file = GALVORA_SAMPLES "/landxml/BC001_Alignment.xml";
    if (!QFile::exists(QString::fromStdString(file)))
        GTEST_SKIP() << "no sample files at " << GALVORA_SAMPLES;
    prompts.ExpectOpen({ file }, 2);
    Press(IDC_IMPORT);
    ASSERT_EQ(rows()->GetItemCount(), 104);
    QApplication::processEvents();
    const QImage area = page.item(IDC_DRAW_AREA)->grab().toImage();
    area.save("/tmp/horizon_sample_A50034A.png");
    EXPECT_EQ(Count(area, IsRed), 0);
    EXPECT_GT(Count(area, IsBlue), 300);

    const std::vector<design::PlanPoint> points = design::BuildPlanPoints(page.ElementRows());
    int numbered = 0;
    for (const design::PlanPoint& p : points)
        numbered += p.numbered ? 1 : 0;
    EXPECT_EQ(numbered, 104); // no curve cut the plan short
}
