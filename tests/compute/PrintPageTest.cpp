/*
 * Renders whole print pages with PrintPage::Draw onto an in-memory surface and checks the result
 * pixel by pixel. The same PrintFrame, ChartArea and MakeChartTransform geometry tells each test
 * where the frame, outlines, marks, flag texts and data-sheet cells should land. RealisticSection
 * builds a horseshoe design outline with measured points scattered around its crown, and
 * SampleProject fills every project field, so most tests start from a fully populated page.
 * Colours are matched with a per-channel tolerance, and ink is counted as non-white pixels in
 * boxes. A final test prints the chart and the data sheets to PDF and reads the pages back with
 * pdftoppm.
 */
#include "compute/PrintPage.h"
#include "compute/ComputeModel.h"
#include "compute/PrintLayout.h"
#include "platform/MemorySurface.h"
#include "platform/Printing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

using namespace compute;

namespace {

// The BMP export's page: 96 dpi pixels, one per logical unit.
const PageRect kDrawRect { 0, 0, 762, 1090 };

// Four-decimal text for the coordinates in the point and measured-row strings built below.
std::string F4(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// A horseshoe tunnel outline, clockwise from the left foot: left wall up,
// a half circle of radius 5.5 over the top, right wall down, the floor back.
void HorseshoeOutline(std::vector<double>& x, std::vector<double>& y)
{
    // Starts with the left foot (-5.5, 0) and the top of the left wall (-5.5, 3).
    x = { -5.5, -5.5 };
    y = { 0.0, 3.0 };
    // k = 1..35 gives angles from 35π/36 down to π/36. The arc's own ends, which coincide with the
    // wall tops, are therefore not added twice.
    for (int k = 1; k < 36; ++k) {
        const double a = std::numbers::pi - k * std::numbers::pi / 36;
        x.push_back(5.5 * std::cos(a));
        y.push_back(3.0 + 5.5 * std::sin(a));
    }
    // Adds the right wall top, the right foot, then the left foot again to close the floor, for 2
    // + 35 + 3 = 40 points.
    x.insert(x.end(), { 5.5, 5.5, -5.5 });
    y.insert(y.end(), { 3.0, 0.0, 0.0 });
}

// A measured section of `count` points around the crown, each off the design
// arc by a deviation between -0.12 and +0.12 m; the feet lie on the arc.
ComputeModel RealisticSection(int count, bool computed = true)
{
    ComputeModel m;
    HorseshoeOutline(m.DesignX, m.DesignY);
    // One measured section in slot 0 is made current, so the page draws its name and its rows.
    m.MeasuredCount = 1;
    m.SelectedMeasured = 0;
    m.MeasuredNames[0] = "K1+20.00";
    m.MeasuredChainages[0] = 1020.0;
    for (int i = 0; i < count; ++i) {
        // Angles run evenly from 0.95π to 0.05π across the crown. max(1, count - 1) keeps count =
        // 1 from dividing by zero.
        const double a = std::numbers::pi * (0.95 - 0.9 * i / std::max(1, count - 1));
        const double dev = 0.12 * std::sin(i * 1.3 + 0.5);
        const double fx = 5.5 * std::cos(a), fy = 3.0 + 5.5 * std::sin(a);
        // The foot is the design point at the same angle, and the measured point lies dev further
        // out along the radius. The stored deviation is -dev.
        const double px = (5.5 + dev) * std::cos(a), py = 3.0 + (5.5 + dev) * std::sin(a);
        const std::string name = std::to_string(i + 1);
        m.PointNames.push_back(name);
        m.MeasuredX.push_back(px);
        m.MeasuredY.push_back(py);
        m.PointRows.push_back({ name, F4(px), F4(py) });
        m.MeasuredRows[0].push_back(name + "," + F4(px) + "," + F4(py));
        // When computed is false, the foot, deviation and area values stay empty or default, as
        // the data-sheet test for uncomputed sections expects.
        if (computed) {
            m.FootX.push_back(fx);
            m.FootY.push_back(fy);
            m.Deviations.push_back(-dev);
        }
    }
    if (computed) {
        m.MeasureArea = 84.1234;
        m.DesignArea = 80.5;
        m.CutArea = 0.75;
        m.FillArea = 0.25;
        m.MeanCut = 0.061;
        m.MeanFill = 0.043;
    }
    return m;
}

ProjectProfile SampleProject()
{
    ProjectProfile p;
    p.Name = "North Portal Drive";
    p.Unit = "Tunnel Works Ltd";
    p.Class = "Granite III";
    p.Type = "Shotcrete 15 cm";
    p.Surveyor = "Surveyor One";
    p.Comment = "After second blast";
    p.Time = "2026-12-12  9:5";
    p.CheckUnit = "Site Supervision";
    return p;
}

QImage Render(const ComputeModel& m, const ProjectProfile& p, int markPoint, int printMode, int page = 1)
{
    // The surface is slightly larger than kDrawRect (766 × 1093 against 762 × 1090), leaving room
    // past its right and bottom edges.
    plat::MemorySurface surface(766, 1093);
    PrintPage(m, p, markPoint).Draw(surface.dc(), kDrawRect, printMode, page);
    // copy() takes a deep copy of the pixels, which must outlive the surface destroyed on return.
    QImage image = surface.image().copy();
    // Setting GALVORA_RENDER_DIR saves each rendered image. The static counter keeps file names
    // unique across every test in the run.
    if (const char* dir = std::getenv("GALVORA_RENDER_DIR")) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        static int n = 0;
        image.save(QString("%1/%2_%3.png").arg(dir, info->name()).arg(++n));
    }
    return image;
}

bool IsColour(QRgb p, int r, int g, int b)
{
    // Each channel may be off by up to 39 levels, so blended edge pixels of a line still match.
    return std::abs(qRed(p) - r) < 40 && std::abs(qGreen(p) - g) < 40 && std::abs(qBlue(p) - b) < 40;
}

int CountColour(const QImage& image, int r, int g, int b)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += IsColour(image.pixel(x, y), r, g, b);
    return n;
}

// Non-white pixels inside the box (l, t, r, b), right and bottom excluded.
int InkIn(const QImage& image, int l, int t, int r, int b)
{
    int n = 0;
    // The box is clamped to the image, so a box reaching past an edge counts only its visible
    // part.
    for (int y = std::max(0, t); y < std::min(b, image.height()); ++y)
        for (int x = std::max(0, l); x < std::min(r, image.width()); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Blue ink within 3 pixels of the middle of the mark of point i.
bool MarkDrawn(const QImage& image, const ComputeModel& m, const ChartTransform& tr, int i)
{
    // The mark of point i is searched for midway between the measured point and its foot. The 7 ×
    // 7 window absorbs rounding in both page positions.
    const int x = (tr.X(m.MeasuredX[i]) + tr.X(m.FootX[i])) / 2;
    const int y = (tr.Y(m.MeasuredY[i]) + tr.Y(m.FootY[i])) / 2;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (IsColour(image.pixel(x + dx, y + dy), 0, 0, 255))
                return true;
    return false;
}

ChartTransform TransformOf(const ComputeModel& m, const ProjectProfile& p)
{
    // Builds a transform from the same inputs the page receives, to locate drawn features. The
    // checks only hold while the page places them the same way.
    return MakeChartTransform(ChartArea(PrintFrame(kDrawRect)), m.DesignX, m.DesignY, m.MeasuredX,
        m.MeasuredY, p.ScaleType, p.Scale);
}

} // namespace

TEST(PrintPageChart, OutlinesLieWhereTheTransformPutsThem)
{
    const ComputeModel m = RealisticSection(30);
    const ProjectProfile p = SampleProject();
    const QImage image = Render(m, p, 0, 0);
    const ChartTransform tr = TransformOf(m, p);
    ASSERT_TRUE(tr.valid);

    // The floor of the design outline runs red along y = 0.
    const int floorY = tr.Y(0.0);
    int red = 0;
    for (int x = tr.X(-5.0); x < tr.X(5.0); ++x)
        red += IsColour(image.pixel(x, floorY), 255, 0, 0);
    EXPECT_GT(red, (tr.X(5.0) - tr.X(-5.0)) * 9 / 10);
    // The measured outline is green, the marks blue.
    EXPECT_GT(CountColour(image, 0, 128, 0), 300);
    EXPECT_GT(CountColour(image, 0, 0, 255), 50);
    // Nothing of the chart leaks below the separator line into the project box.
    const PageRect f = PrintFrame(kDrawRect);
    // The 289-row strip ending at the frame's bottom holds the project box, and no red design line
    // may reach into it.
    EXPECT_EQ(CountColour(image.copy(0, f.bottom - 289, 766, 289), 255, 0, 0), 0);
}

TEST(PrintPageChart, MarkPointMarksOnlyEverySecondPoint)
{
    const ComputeModel m = RealisticSection(5);
    const ProjectProfile p = SampleProject();
    const ChartTransform tr = TransformOf(m, p);
    // markPoint 0 expects all five marks; 1 expects only indices 1 and 3.
    for (int markPoint : { 0, 1 }) {
        SCOPED_TRACE(markPoint);
        const QImage image = Render(m, p, markPoint, 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(MarkDrawn(image, m, tr, i), markPoint == 0 || i % 2 == 1) << "point " << i + 1;
    }
}

TEST(PrintPageChart, WithoutDesignOutlineOnlyFrameTitleAndBoxAreDrawn)
{
    ComputeModel m = RealisticSection(12);
    // With no design outline the transform is invalid. The chart is skipped even though measured
    // data is still present.
    m.DesignX.clear();
    m.DesignY.clear();
    const QImage image = Render(m, SampleProject(), 0, 0);
    EXPECT_EQ(CountColour(image, 255, 0, 0), 0);
    EXPECT_EQ(CountColour(image, 0, 128, 0), 0);
    EXPECT_EQ(CountColour(image, 0, 0, 255), 0);
    const PageRect f = PrintFrame(kDrawRect);
    const PageRect a = ChartArea(f);
    EXPECT_EQ(InkIn(image, a.left, a.top, a.right, a.bottom), 0);
    // Title band: the top 100 rows inside the frame.
    EXPECT_GT(InkIn(image, f.left + 1, f.top + 1, f.right - 1, f.top + 100), 0); // title
    // Project box: the bottom 280 rows, right of a 30-pixel margin.
    EXPECT_GT(InkIn(image, f.left + 30, f.bottom - 280, f.right - 1, f.bottom - 1), 0); // project box
}

TEST(PrintPageChart, SectionNameAndFlagsFollowTheCurrentSection)
{
    ComputeModel m = RealisticSection(8);
    const ProjectProfile p = SampleProject();
    const PageRect f = PrintFrame(kDrawRect);
    const QImage with = Render(m, p, 0, 0);
    // -1 means no current section.
    m.SelectedMeasured = -1;
    const QImage without = Render(m, p, 0, 0);
    // The name band between the title and the chart.
    EXPECT_GT(InkIn(with, f.left + 1, f.top + 85, f.right - 1, f.top + 115), 0);
    EXPECT_EQ(InkIn(without, f.left + 1, f.top + 85, f.right - 1, f.top + 115), 0);
    // Chainage and design top values beside the axis.
    const ChartTransform tr = TransformOf(m, p);
    // The chainage and design top texts sit 8 to 23 rows above the origin, starting 10 pixels
    // right of it when the flags go right.
    const int x = tr.oX + 10;
    EXPECT_GT(InkIn(with, x, tr.oY - 23, x + 60, tr.oY - 8), 0);
    EXPECT_EQ(InkIn(without, x, tr.oY - 23, x + 60, tr.oY - 8), 0);
}

TEST(PrintPageChart, FlagsGoLeftWhenTheOriginIsNearTheRightEdge)
{
    // An otherwise empty model: one selected section with chainage 12005.5, which prints as
    // 12005.500, and a default-constructed profile.
    ComputeModel m;
    m.SelectedMeasured = 0;
    m.MeasuredChainages[0] = 12005.5;
    const ProjectProfile p;
    struct Case {
        std::vector<double> x;
        bool left;
    };
    // The outline lies off the origin (x 1 to 10 m from it, y 0.5 to 5.5 m)
    // so nothing but the flag texts comes near it.
    const Case cases[] = { { { -10, -1, -1, -10 }, true }, { { 1, 10, 10, 1 }, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        m.DesignX = c.x;
        m.DesignY = { 0.5, 0.5, 5.5, 5.5 };
        const ChartTransform tr = TransformOf(m, p);
        // This assertion guards the premise: if the geometry stopped flipping the side, the ink
        // checks below would prove nothing.
        ASSERT_EQ(FlagsToLeft(tr.oX, ChartArea(PrintFrame(kDrawRect))), c.left);
        const QImage image = Render(m, p, 0, 0);
        // The chainage text "12005.500" beside the origin, above the flag line.
        const int leftInk = InkIn(image, tr.oX - 60, tr.oY - 23, tr.oX - 8, tr.oY - 8);
        const int frameRight = PrintFrame(kDrawRect).right;
        // The right-hand box is cut at the frame's right edge, which InkIn excludes, so the frame
        // line itself never counts as ink.
        const int rightInk
            = InkIn(image, tr.oX + 10, tr.oY - 23, std::min(tr.oX + 62, frameRight), tr.oY - 8);
        EXPECT_EQ(leftInk > 0, c.left);
        EXPECT_EQ(rightInk > 0, !c.left);
    }
}

TEST(PrintPageChart, DegenerateSectionsPrintWithoutFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> dx, dy, mx, my;
        int scaleType;
        double scale;
    };
    // Each case challenges the scaling. A single point or coinciding points give zero extent, a
    // line gives zero extent in one axis, the fixed scales are unusable or tiny, 1e300 coordinates
    // are extreme, and a NaN coordinate enters the extent. Drawing only has to finish with an
    // image.
    const Case cases[] = {
        { "one design point, no measurement", { 1 }, { 1 }, {}, {}, 0, 1.0 },
        { "all points equal", { 2, 2, 2 }, { 3, 3, 3 }, { 2, 2 }, { 3, 3 }, 0, 1.0 },
        { "vertical design line", { 0, 0 }, { 0, 9 }, { 0.1 }, { 4 }, 0, 1.0 },
        { "fixed scale zero", { 0, 4, 4 }, { 0, 0, 4 }, { 1 }, { 1 }, 1, 0.0 },
        { "fixed scale negative", { 0, 4, 4 }, { 0, 0, 4 }, { 1 }, { 1 }, 1, -5.0 },
        { "tiny fixed scale", { 0, 4, 4 }, { 0, 0, 4 }, { 1 }, { 1 }, 1, 1e-12 },
        { "huge coordinates", { -1e300, 1e300 }, { -1e300, 1e300 }, { 0 }, { 0 }, 0, 1.0 },
        { "NaN measured point", { 0, 4, 4 }, { 0, 0, 4 }, { nan }, { 1 }, 0, 1.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputeModel m;
        m.SelectedMeasured = 0;
        m.DesignX = c.dx;
        m.DesignY = c.dy;
        m.MeasuredX = c.mx;
        m.MeasuredY = c.my;
        // Feet equal the measured points, so every mark has zero length; each deviation is 0.5.
        m.FootX = c.mx;
        m.FootY = c.my;
        m.Deviations.assign(c.mx.size(), 0.5);
        ProjectProfile p;
        p.ScaleType = c.scaleType;
        p.Scale = c.scale;
        const QImage image = Render(m, p, 0, 0);
        EXPECT_FALSE(image.isNull());
    }
}

TEST(PrintPageChart, SmallOrInvertedDrawRectanglesPrintWithoutFault)
{
    const ComputeModel m = RealisticSection(20);
    // A small rectangle, an empty one, and one whose right and bottom lie before its left and top,
    // each drawn in both print modes.
    const PageRect rects[] = { { 0, 0, 100, 100 }, { 0, 0, 0, 0 }, { 500, 500, 0, 0 } };
    for (const PageRect& r : rects) {
        for (int mode : { 0, 1 }) {
            plat::MemorySurface surface(200, 200);
            PrintPage(m, SampleProject(), 1).Draw(surface.dc(), r, mode, 1);
            EXPECT_FALSE(surface.image().isNull());
        }
    }
}

TEST(PrintPageChart, MarksReadOnlyFeetAndDeviationsThatExist)
{
    struct Case {
        const char* what;
        std::size_t feet, deviations, measured;
    };
    // The foot, deviation and measured lists get different lengths. Drawing only has to finish
    // with an image.
    const Case cases[] = {
        { "more feet than points", 12, 12, 6 },
        { "fewer deviations than feet", 6, 2, 6 },
        { "no deviations", 6, 0, 6 },
        { "feet without points", 6, 6, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputeModel m = RealisticSection(12);
        m.FootX.resize(c.feet, 1.0);
        m.FootY.resize(c.feet, 5.0);
        m.Deviations.resize(c.deviations);
        m.MeasuredX.resize(c.measured);
        m.MeasuredY.resize(c.measured);
        const QImage image = Render(m, SampleProject(), 0, 0);
        EXPECT_FALSE(image.isNull());
    }
}

TEST(PrintPageDataSheet, FortySevenPointsOverTwoPages)
{
    const ComputeModel m = RealisticSection(47);
    const ProjectProfile p = SampleProject();
    const PageRect f = PrintFrame(kDrawRect);
    // Eight equal columns span the frame width less 10, starting 10 left of the frame. The left
    // four cells hold one column of points and the right four the next.
    const int w = (f.right - 10 - f.left) / 8;
    // Table rows start 190 below the frame top and are 30 high.
    const auto rowTop = [&](int j) { return f.top + 190 + 30 * j; };
    const auto leftHalf = [&](const QImage& img, int j) {
        return InkIn(img, f.left - 10, rowTop(j), f.left - 10 + 4 * w, rowTop(j) + 30);
    };
    const auto rightHalf = [&](const QImage& img, int j) {
        return InkIn(img, f.left - 10 + 4 * w, rowTop(j), f.left - 10 + 8 * w, rowTop(j) + 30);
    };

    // Mode 1 draws the data sheet, and the last argument picks the page.
    const QImage page1 = Render(m, p, 0, 1, 1);
    for (int j = 0; j < RowsPerColumn; ++j) {
        EXPECT_GT(leftHalf(page1, j), 0) << "row " << j;
        EXPECT_GT(rightHalf(page1, j), 0) << "row " << j;
    }
    const QImage page2 = Render(m, p, 0, 1, 2);
    // Page 2 holds only index 46, in row 0 of the left half.
    EXPECT_GT(leftHalf(page2, 0), 0);
    EXPECT_EQ(rightHalf(page2, 0), 0);
    for (int j = 1; j < RowsPerColumn; ++j)
        EXPECT_EQ(leftHalf(page2, j) + rightHalf(page2, j), 0) << "row " << j;
    // Header, headings and footer are on every page.
    EXPECT_GT(InkIn(page2, f.left, f.top + 160, f.right, f.top + 190), 0);
    EXPECT_GT(InkIn(page2, f.left, f.bottom - 100, f.right, f.bottom), 0);
}

TEST(PrintPageDataSheet, RowsNeedACurrentSectionAndDeviationsOnlyWhenComputed)
{
    const PageRect f = PrintFrame(kDrawRect);
    const int w = (f.right - 10 - f.left) / 8;
    const int top = f.top + 190;
    // Cell c of the first row; cell 3 holds the cut/fill value.
    const auto cell = [&](const QImage& img, int c) {
        return InkIn(img, f.left - 10 + c * w, top, f.left - 10 + (c + 1) * w, top + 30);
    };

    const ComputeModel computed = RealisticSection(10);
    const QImage a = Render(computed, SampleProject(), 0, 1, 1);
    for (int c = 0; c < 4; ++c)
        EXPECT_GT(cell(a, c), 0) << "cell " << c;

    const ComputeModel plain = RealisticSection(10, false);
    const QImage b = Render(plain, SampleProject(), 0, 1, 1);
    EXPECT_GT(cell(b, 2), 0);
    EXPECT_EQ(cell(b, 3), 0); // Cut/Fill(m) stays empty

    ComputeModel none = computed;
    none.SelectedMeasured = -1;
    const QImage c = Render(none, SampleProject(), 0, 1, 1);
    // With no current section, not one row of the table has ink.
    EXPECT_EQ(InkIn(c, f.left - 10, top, f.right, top + 30 * RowsPerColumn), 0);
}

TEST(PrintPageDataSheet, ShortOrMissingListsAreNotReadPastTheirEnd)
{
    ComputeModel m = RealisticSection(30);
    // PointRows now holds 5 entries and MeasuredRows[0] holds 40, while the point lists still hold
    // 30.
    m.PointRows.resize(5);
    m.MeasuredRows[0].resize(40, "x");
    m.SelectedMeasured = 0;
    EXPECT_FALSE(Render(m, SampleProject(), 0, 1, 1).isNull());
    m.SelectedMeasured = ComputeModel::kSectionSlots; // out of the table: treated as none
    // Page 0 of the data sheet is drawn as well.
    EXPECT_FALSE(Render(m, SampleProject(), 0, 1, 0).isNull());
    EXPECT_FALSE(Render(m, SampleProject(), 0, 0).isNull());
}

namespace {

// Page `page` of a PDF rendered by poppler at 96 dpi; null when pdftoppm is
// missing or fails.
QImage PdfPageImage(const QString& pdf, int page)
{
    // With -singlefile, pdftoppm writes exactly prefix.png, with no page number appended.
    const QString prefix = pdf + QString("_p%1").arg(page);
    const std::string command = QString("pdftoppm -r 96 -png -singlefile -f %1 -l %1 '%2' '%3' 2>/dev/null")
                                    .arg(page)
                                    .arg(pdf, prefix)
                                    .toStdString();
    // A missing tool or a page past the end gives a non-zero exit status, and then a null image.
    if (std::system(command.c_str()) != 0)
        return {};
    return QImage(prefix + ".png");
}

} // namespace

TEST(PrintPagePdf, ChartAndDataSheetsPrintToPdf)
{
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    const ComputeModel m = RealisticSection(47);
    const ProjectProfile p = SampleProject();
    const auto drawer = [&](int mode) {
        // Each page's QRect right() and bottom() are its last pixels inside, and they become the
        // PageRect's right and bottom. The fourth argument is not used.
        return [&, mode](plat::DeviceContext& dc, QRect r, int page, int) {
            PrintPage(m, p, 0).Draw(dc, { r.left(), r.top(), r.right(), r.bottom() }, mode, page);
        };
    };
    const QString chart = dir.path() + "/chart.pdf";
    const QString sheets = dir.path() + "/sheets.pdf";
    // One chart page in mode 0, then two data-sheet pages in mode 1.
    ASSERT_TRUE(plat::PrintToPdf(chart.toStdString(), 1, drawer(0)));
    ASSERT_TRUE(plat::PrintToPdf(sheets.toStdString(), 2, drawer(1)));

    // Read back by an independent renderer: the chart page carries the red
    // design outline, green measured outline and blue marks; the data
    // sheets have two pages, the second with far less ink than the first.
    const QImage chartPage = PdfPageImage(chart, 1);
    ASSERT_FALSE(chartPage.isNull());
    EXPECT_GT(CountColour(chartPage, 255, 0, 0), 300);
    EXPECT_GT(CountColour(chartPage, 0, 128, 0), 200);
    EXPECT_GT(CountColour(chartPage, 0, 0, 255), 50);
    const QImage sheet1 = PdfPageImage(sheets, 1);
    const QImage sheet2 = PdfPageImage(sheets, 2);
    ASSERT_FALSE(sheet1.isNull());
    ASSERT_FALSE(sheet2.isNull());
    // There is no third page, so pdftoppm fails for it.
    EXPECT_TRUE(PdfPageImage(sheets, 3).isNull());
    const int ink1 = InkIn(sheet1, 0, 0, sheet1.width(), sheet1.height());
    const int ink2 = InkIn(sheet2, 0, 0, sheet2.width(), sheet2.height());
    // Page 2 carries one table row against 46 on page 1, so it must hold clearly less ink, yet
    // still some for its header and footer.
    EXPECT_GT(ink1, ink2 * 3 / 2);
    EXPECT_GT(ink2, 0);

    if (const char* looks = std::getenv("GALVORA_RENDER_DIR")) {
        chartPage.save(QString("%1/pdf_chart.png").arg(looks));
        sheet1.save(QString("%1/pdf_sheet1.png").arg(looks));
        sheet2.save(QString("%1/pdf_sheet2.png").arg(looks));
    }
}
