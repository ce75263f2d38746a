// The drawing of a section: a horseshoe tunnel (invert, walls, a crown arc of
// more than half a turn) drawn by the page, checked pixel by pixel and saved
// as a picture under /tmp to look at.
#include "TransectPageFixture.h"

#include "design/DesignDrawing.h"
#include "design/SectionDrawing.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>

#include <functional>

using namespace pagetest;

namespace {

// Invert from D back to A, walls A-B and C-D, and the crown B-C over 240
// degrees (its centre lies above the springing line).
const std::vector<std::string> kHorseshoe = {
    "A,-4,0,0,B,-4,3,,",
    "B,-4,3,1,C,4,3,4.188790,4.6188",
    "C,4,3,0,D,4,0,,",
    "D,4,0,0,A,-4,0,,",
};

bool IsBlue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; }
bool IsRed(QRgb c) { return qRed(c) > 180 && qBlue(c) < 90 && qGreen(c) < 90; }

// Rows from top to bottom that hold a pixel of the colour.
std::pair<int, int> RowSpan(const QImage& img, bool (*colour)(QRgb))
{
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (colour(img.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return { first, last };
}

std::vector<design::ElementCells> Rows(const std::vector<std::string>& records)
{
    std::vector<design::ElementCells> rows;
    for (const std::string& r : records) {
        design::ElementCells c;
        EXPECT_TRUE(design::CellsFromRecord(r, c));
        rows.push_back(c);
    }
    return rows;
}

// The background and what `draw` puts on it.
QImage Picture(QSize size, const std::function<void(plat::DeviceContext&, const QRect&)>& draw)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    plat::DeviceContext dc(painter);
    const QRect client(QPoint(0, 0), size);
    design::DrawDesignBackground(dc, client);
    draw(dc, client);
    painter.end();
    return img;
}

QImage Draw(const std::vector<design::ElementCells>& rows, int selectedRow, QSize size = QSize(520, 260))
{
    return Picture(size, [&](plat::DeviceContext& dc, const QRect& client) {
        design::DrawSection(dc, client, rows, selectedRow);
    });
}

} // namespace

TEST(TransectPageDrawing, CrownBeyondHalfATurnIsDrawnWhole)
{
    const auto rows = Rows(kHorseshoe);
    const QImage img = Draw(rows, -1);
    img.save("/tmp/transect_horseshoe.png");

    // Where the springing points and the crown's top land.
    const auto points = design::BuildSectionPoints(rows);
    const auto px = design::FitSectionPoints(points, QRect(0, 0, 520, 260));
    int springing = px[1].y(), top = springing, left = px[0].x(), right = left;
    for (const QPoint& p : px) {
        top = std::min(top, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    // The crown rises well above the springing line and bulges out beyond
    // the walls (a chord would do neither).
    ASSERT_LT(top, springing - 80);
    EXPECT_LT(left, px[0].x() - 10);
    const auto [firstBlue, lastBlue] = RowSpan(img, IsBlue);
    EXPECT_LE(std::abs(firstBlue - top), 2);
    // The crown's top is drawn at the middle.
    bool crownTop = false;
    for (int x = 250; x < 270; ++x)
        crownTop = crownTop || IsBlue(img.pixel(x, top)) || IsBlue(img.pixel(x, top + 1));
    EXPECT_TRUE(crownTop);
    // Every point fits inside the drawing area.
    EXPECT_GE(left, 0);
    EXPECT_LT(right, 520);
    EXPECT_GT(lastBlue, springing);
}

TEST(TransectPageDrawing, SelectedElementIsRed)
{
    const auto rows = Rows(kHorseshoe);
    const QImage none = Draw(rows, -1);
    EXPECT_EQ(RowSpan(none, IsRed).first, -1);

    const QImage crown = Draw(rows, 1);
    const auto points = design::BuildSectionPoints(rows);
    const auto px = design::FitSectionPoints(points, QRect(0, 0, 520, 260));
    const auto [firstRed, lastRed] = RowSpan(crown, IsRed);
    ASSERT_GE(firstRed, 0);
    EXPECT_LE(lastRed, px[1].y() + 2); // only the crown, above the springing line

    const QImage invert = Draw(rows, 3);
    const auto [invertFirst, invertLast] = RowSpan(invert, IsRed);
    EXPECT_GE(invertFirst, px[0].y() - 4); // its markers reach 3 pixels up
    EXPECT_GE(invertLast, invertFirst);
}

TEST(TransectPageDrawing, DegenerateSectionsDrawWithoutTrouble)
{
    const std::vector<std::vector<std::string>> sections = {
        {}, { "A,1,1,1,B,1,1,1.0,5" }, // a curve ending where it starts
        { "A,0,0,1,B,3,0,1.570796," }, // a curve without radius
        { "A,0,0,1,B,3,0,1.570796,0" }, // a curve of radius 0
        { "A,5,5,0,B,5,5,," }, // a line of no length
        { "A,1e308,0,0,B,-1e308,1e308,," }, // absurd coordinates
        { "A,0,0,1,B,0,0,6.283185,2" }, // a whole circle
    };
    for (const auto& records : sections) {
        const QImage img = Draw(Rows(records), 0, QSize(200, 100));
        EXPECT_FALSE(img.isNull());
    }
}

// The outline drawn from its points all held at once, the way the drawing
// is defined; the page draws it in two passes without holding them.
namespace {
QImage DrawHeldPoints(const std::vector<design::ElementCells>& rows, int selectedRow)
{
    return Picture(QSize(520, 260), [&](plat::DeviceContext& dc, const QRect& client) {
        const auto points = design::BuildSectionPoints(rows);
        if (points.empty())
            return;
        const auto px = design::FitSectionPoints(points, client);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            dc.SelectPen(points[i].row == selectedRow ? design::SelectedPen() : design::ElementPen());
            dc.MoveTo(px[i].x(), px[i].y());
            dc.LineTo(px[i + 1].x(), px[i + 1].y());
            if (!points[i].name.empty()) {
                design::DrawPointMarker(dc, px[i].x(), px[i].y());
                design::DrawPointName(dc, px[i].x(), px[i].y(), points[i].name);
            }
        }
        dc.SelectPen(design::ElementPen());
        design::DrawPointMarker(dc, px.back().x(), px.back().y());
        if (!points.back().name.empty())
            design::DrawPointName(dc, px.back().x(), px.back().y(), points.back().name);
    });
}
} // namespace

TEST(TransectPageDrawing, DrawnRowByRowLikeFromAllPointsAtOnce)
{
    const struct {
        std::vector<std::string> records;
        int selectedRow;
    } cases[] = {
        { kHorseshoe, -1 },
        { kHorseshoe, 1 },
        { kHorseshoe, 3 },
        { { "A,0,0,0,B,10,0,,", "B,10,0,0,C,10,5,," }, 1 }, // open: both ends named
        { { "A,0,0,1,B,0,0,6.283185,2" }, 0 }, // a whole circle
        { { "A,5,5,0,B,5,5,," }, 0 }, // one point
        { {}, -1 },
    };
    for (const auto& c : cases) {
        const auto rows = Rows(c.records);
        EXPECT_EQ(Draw(rows, c.selectedRow), DrawHeldPoints(rows, c.selectedRow))
            << c.records.size() << " rows, selected " << c.selectedRow;
    }
}

TEST_F(TransectPageTest, PageDrawsItsSection)
{
    page.MoveWindow(0, 0, 900, 620);
    page.AppendEntry("K0+120 horseshoe", kHorseshoe);
    user::ClickRow(sections(), 0);
    user::ClickRow(rows(), 1);
    ASSERT_EQ(page.SelectedRow, 1);
    QApplication::processEvents();
    const QImage shot = page.grab().toImage();
    shot.save("/tmp/transect_page.png");

    const QRect area = page.ItemRect(IDC_DRAW_AREA);
    const QImage drawing = shot.copy(area);
    EXPECT_GE(RowSpan(drawing, IsRed).first, 0);
    EXPECT_GE(RowSpan(drawing, IsBlue).first, 0);
    // The frame: grey on the area's edge.
    EXPECT_EQ(QColor(drawing.pixel(0, area.height() / 2)), QColor(160, 160, 160));
    // The grid line 25 pixels in.
    EXPECT_EQ(QColor(drawing.pixel(25, 3)), QColor(233, 233, 233));
}

TEST_F(TransectPageTest, HugeTypedNumbersAreStoredAndDrawn)
{
    AddSection("S1");
    AddElement("A", "-1e300", "0", "B", "1e300", "1e-300");
    AddElement("B", "1e300", "1e-300", "C", "0", "0", "359.5959", "99999999.999");
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0].substr(0, 4), "A,-1");
    user::ClickRow(rows(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(page.grab().isNull());
}
