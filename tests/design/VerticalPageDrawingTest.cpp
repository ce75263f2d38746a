// The drawing of a vertical alignment: a road profile of four grades joined
// by three vertical curves, drawn by the real page, checked pixel by pixel
// and saved as pictures under /tmp to look at.
#include "VerticalPageFixture.h"

#include "design/DesignDrawing.h"
#include "design/VerticalDrawing.h"
#include "design/VerticalProfile.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>

using namespace pagetest;

namespace {

bool IsBlue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; }
bool IsRed(QRgb c) { return qRed(c) > 180 && qBlue(c) < 90 && qGreen(c) < 90; }
bool IsGreen(QRgb c) { return qGreen(c) > 90 && qRed(c) < 60 && qBlue(c) < 60; }

int Count(const QImage& img, bool (*colour)(QRgb), QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.rect().contains(x, y) && colour(img.pixel(x, y)))
                ++n;
    return n;
}

// Grades +2 %, -2 %, +1.2 %, -0.73 % with curves of 3000, 4000 and 5000 m
// whose tangent lengths are R times half the change of grade.
const std::vector<design::ProfilePoint> kRoad = {
    { 0, 100, 0, 0 },
    { 300, 106, 3000, 60 },
    { 650, 99, -4000, 64 },
    { 1000, 103.2, 5000, 48 },
    { 1300, 101, 0, 0 },
};

QImage Draw(const std::vector<design::ProfilePoint>& rows, int selectedRow, QSize size = QSize(520, 200))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    plat::DeviceContext dc(painter);
    const QRect client(QPoint(0, 0), size);
    design::DrawDesignBackground(dc, client);
    design::DrawProfile(dc, client, rows, selectedRow);
    painter.end();
    return img;
}

QPoint Pixel(const design::DrawPoint& p) { return QPoint(static_cast<int>(p.x), static_cast<int>(p.y)); }

} // namespace

TEST_F(VerticalPageTest, RoadProfileIsDrawnWithItsCurvesUnderTheLine)
{
    AddAlignment("Main");
    for (const auto& p : kRoad)
        AddPoint(plat::FormatDouble15(p.chainage), plat::FormatDouble15(p.height), plat::FormatDouble15(p.radius),
            plat::FormatDouble15(p.tangentLength));
    ASSERT_EQ(rows()->GetItemCount(), 5);
    user::ClickRow(rows(), 1);
    ASSERT_EQ(page.SelectedRow, 1);
    QApplication::processEvents();

    page.grab().toImage().save("/tmp/vertical_page.png");
    QWidget* area = page.item(IDC_DRAW_AREA);
    const QImage shot = area->grab().toImage();
    shot.save("/tmp/vertical_page_drawing.png");
    const QImage large = Draw(kRoad, -1, QSize(1400, 400));
    large.save("/tmp/vertical_profile_large.png");
    // The crest curve at point 2, five times larger.
    large.copy(290, 140, 140, 60).scaled(700, 300).save("/tmp/vertical_profile_crest.png");

    // The page draws what the drawing function draws for its rows.
    const QImage expected = Draw(kRoad, 1, shot.size());
    EXPECT_EQ(Count(shot, IsGreen), Count(expected, IsGreen));
    EXPECT_EQ(Count(shot, IsRed), Count(expected, IsRed));
    EXPECT_GT(Count(shot, IsGreen), 30);

    // The red segment is the one leaving point 2, between points 2 and 3.
    const design::ProfilePicture picture = design::BuildProfilePicture(kRoad, 0, 0, shot.width(), shot.height());
    const QPoint p2 = Pixel(picture.points[1]), p3 = Pixel(picture.points[2]);
    const QRect between(QPoint(p2.x() + 8, std::min(p2.y(), p3.y())), QPoint(p3.x() - 8, std::max(p2.y(), p3.y())));
    EXPECT_GT(Count(shot, IsRed, between), 20);
    EXPECT_EQ(Count(shot, IsRed) , Count(shot, IsRed, between.adjusted(-10, -3, 10, 3)));
}
