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
        AddPoint(plat::FormatDouble15(p.chainage), plat::FormatDouble15(p.height),
            plat::FormatDouble15(p.radius), plat::FormatDouble15(p.tangentLength));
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
    EXPECT_GT(Count(shot, IsGreen), 20);

    // The red segment is the one leaving point 2, between points 2 and 3.
    const design::ProfilePicture picture
        = design::BuildProfilePicture(kRoad, 0, 0, shot.width(), shot.height());
    const QPoint p2 = Pixel(picture.points[1]), p3 = Pixel(picture.points[2]);
    const QRect between(
        QPoint(p2.x() + 8, std::min(p2.y(), p3.y())), QPoint(p3.x() - 8, std::max(p2.y(), p3.y())));
    EXPECT_GT(Count(shot, IsRed, between), 20);
    EXPECT_EQ(Count(shot, IsRed), Count(shot, IsRed, between.adjusted(-10, -3, 10, 3)));
}

TEST(VerticalPageDrawing, SelectedRowTurnsItsLeavingSegmentRedOrTheLastCircle)
{
    // A level profile: the segments run through the circles' centres, so the
    // circles' top halves show only the circles' pen.
    const std::vector<design::ProfilePoint> level
        = { { 0, 10, 0, 0 }, { 100, 10, 0, 0 }, { 200, 10, 0, 0 }, { 300, 10, 0, 0 } };
    const QSize size(400, 100);
    const auto picture = design::BuildProfilePicture(level, 0, 0, size.width(), size.height());
    auto circleTop = [&](int j) {
        const QPoint p = Pixel(picture.points[j]);
        return QRect(QPoint(p.x() - 4, p.y() - 4), QPoint(p.x() + 4, p.y() - 2));
    };
    auto segment = [&](int j) {
        const QPoint a = Pixel(picture.points[j]), b = Pixel(picture.points[j + 1]);
        return QRect(QPoint(a.x() + 5, a.y() - 1), QPoint(b.x() - 5, b.y() + 1));
    };

    struct Case {
        int selected;
        int redSegment; // -1: none
        int redCircle; // -1: none
    };
    const Case cases[] = { { -1, -1, -1 }, { 0, 0, -1 }, { 1, 1, -1 }, { 3, -1, 3 }, { 7, -1, -1 } };
    for (const Case& c : cases) {
        const QImage img = Draw(level, c.selected, size);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(Count(img, IsRed, segment(j)) > 0, j == c.redSegment)
                << "selected " << c.selected << ", segment " << j;
            if (j != c.redSegment) {
                EXPECT_GT(Count(img, IsBlue, segment(j)), 0)
                    << "selected " << c.selected << ", segment " << j;
            }
        }
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(Count(img, IsRed, circleTop(j)) > 0, j == c.redCircle)
                << "selected " << c.selected << ", circle " << j;
            if (j != c.redCircle) {
                EXPECT_GT(Count(img, IsBlue, circleTop(j)), 0)
                    << "selected " << c.selected << ", circle " << j;
            }
        }
        // Nothing else is red: no red beyond that segment or circle.
        QRect allowed;
        if (c.redSegment >= 0)
            allowed = segment(c.redSegment).adjusted(-10, -4, 10, 4);
        if (c.redCircle >= 0)
            allowed = circleTop(c.redCircle).adjusted(-1, -1, 1, 8);
        EXPECT_EQ(Count(img, IsRed), allowed.isNull() ? 0 : Count(img, IsRed, allowed))
            << "selected " << c.selected;
    }
}

TEST(VerticalPageDrawing, NoRowsLeaveOnlyTheFrameAndTheGrid)
{
    const QSize size(300, 120);
    QImage background(size, QImage::Format_RGB32);
    background.fill(Qt::white);
    {
        QPainter painter(&background);
        plat::DeviceContext dc(painter);
        design::DrawDesignBackground(dc, QRect(QPoint(0, 0), size));
    }
    EXPECT_EQ(Draw({}, -1, size), background);
    EXPECT_EQ(Draw({}, 0, size), background);
}

TEST(VerticalPageDrawing, CurvesAreGreenAndLieUnderTheirPoints)
{
    const QSize size(1400, 400);
    const QImage img = Draw(kRoad, -1, size);
    const auto picture = design::BuildProfilePicture(kRoad, 0, 0, size.width(), size.height());
    ASSERT_EQ(picture.curves.size(), 3u);
    // Green only near the three points that carry a radius, none near the
    // ends or along the middle of the grades.
    for (int j = 0; j < 5; ++j) {
        const QPoint p = Pixel(picture.points[j]);
        const int green = Count(img, IsGreen, QRect(p.x() - 80, p.y() - 30, 160, 60));
        if (kRoad[j].radius != 0)
            EXPECT_GT(green, 20) << "point " << j + 1;
        else
            EXPECT_EQ(green, 0) << "point " << j + 1;
    }
    // The crest curve at point 2 lies below the point, the sag curve at point
    // 3 above it (y grows downwards).
    const QPoint crest = Pixel(picture.points[1]), sag = Pixel(picture.points[2]);
    EXPECT_GT(Count(img, IsGreen, QRect(crest.x() - 5, crest.y() + 1, 11, 10)), 0);
    EXPECT_EQ(Count(img, IsGreen, QRect(crest.x() - 5, crest.y() - 10, 11, 9)), 0);
    EXPECT_GT(Count(img, IsGreen, QRect(sag.x() - 5, sag.y() - 10, 11, 10)), 0);
    EXPECT_EQ(Count(img, IsGreen, QRect(sag.x() - 5, sag.y() + 1, 11, 9)), 0);
}

TEST(VerticalPageDrawing, DrawingLeavesThePenAsItFoundIt)
{
    QImage img(200, 100, QImage::Format_RGB32);
    QPainter painter(&img);
    plat::DeviceContext dc(painter);
    const plat::Pen mine(plat::PenStyle::Dash, 3, QColor(1, 2, 3));
    dc.SelectPen(mine);
    design::DrawProfile(dc, QRect(0, 0, 200, 100), kRoad, 2);
    EXPECT_EQ(dc.GetPen(), mine);
}
