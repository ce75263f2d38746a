// Cut and fill as a user gets them: section files loaded on the compute page,
// Setting (offsets, bottom height) and Compute pressed, the results compared
// with Boost.Geometry on the outlines the chart draws: the design outline
// its records draw (worked out by the test, see DrawnOutlineOracle.h),
// and the measured points in the page's listed order, moved by the offsets
// and cut off at the bottom height as a half-plane clip. The ordering and the
// clip are written here, not taken from the program.
#include "PageOrderOracle.h"
#include "compute/CComputePage.h"
#include "compute/MeasurementFile.h"

#include "BoostOutline.h"
#include "DrawnOutlineOracle.h"
#include "ScriptedPrompter.h"
#include "ShownComputePage.h"
#include "UserActions.h"
#include "platform/Dialog.h"
#include "res/ComputeCalcIds.h"
#include "res/ComputeIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace res;

namespace {

namespace bg = boost::geometry;
using namespace boost_outline;
using BoostLine = bg::model::linestring<BoostPoint>;

constexpr double kPi = std::numbers::pi;
constexpr double kAgreement = 2e-4; // m2
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Pt {
    double x = 0, y = 0;
};
using Points = std::vector<Pt>;

// A design element: a line when radius is 0, else a clockwise arc.
struct Element {
    double x1, y1, x2, y2, angle = 0, radius = 0;
};
using Design = std::vector<Element>;

std::vector<std::string> Records(const Design& design, Pt frame)
{
    std::vector<std::string> out;
    char text[300];
    for (std::size_t i = 0; i < design.size(); ++i) {
        const Element& e = design[i];
        if (e.radius > 0)
            std::snprintf(text, sizeof text, "P%zu,%.4f,%.4f,1,P%zu,%.4f,%.4f,%.6f,%.4f", i, frame.x + e.x1,
                frame.y + e.y1, i + 1, frame.x + e.x2, frame.y + e.y2, e.angle, e.radius);
        else
            std::snprintf(text, sizeof text, "P%zu,%.4f,%.4f,0,P%zu,%.4f,%.4f,,", i, frame.x + e.x1,
                frame.y + e.y1, i + 1, frame.x + e.x2, frame.y + e.y2);
        out.push_back(text);
    }
    return out;
}

// Half circle of radius 5 over walls down to -3 and a flat invert.
const Design kHorseshoe { { -5, 0, 5, 0, 3.141593, 5 }, { 5, 0, 5, -3 }, { 5, -3, -5, -3 },
    { -5, -3, -5, 0 } };
// A circle of radius 5 as four quarter arcs whose 6-decimal angle leaves the
// end of each arc a fraction of a micrometre from the next start.
const Design kCircle { { 0, 5, 5, 0, 1.570796, 5 }, { 5, 0, 0, -5, 1.570796, 5 },
    { 0, -5, -5, 0, 1.570796, 5 }, { -5, 0, 0, 5, 1.570796, 5 } };
const Design kBox { { -5, -1, -5, 5 }, { -5, 5, 5, 5 }, { 5, 5, 5, -1 }, { 5, -1, -5, -1 } };
// A box 10 x 6 with a drainage channel 1 m wide and deep in its floor, the
// channel's bottom corners rounded by 90-degree arcs of 0.2 m: most points of
// the polyline lie in those arcs, so the outline is not star-shaped about the
// mean of its points. Area 60 + 1 - 2 (0.04 - 0.01 pi).
const Design kChannel { { -5, 0, -5, 6 }, { -5, 6, 5, 6 }, { 5, 6, 5, 0 }, { 5, 0, 0.5, 0 },
    { 0.5, 0, 0.5, -0.8 }, { 0.5, -0.8, 0.3, -1, kPi / 2, 0.2 }, { 0.3, -1, -0.3, -1 },
    { -0.3, -1, -0.5, -0.8, kPi / 2, 0.2 }, { -0.5, -0.8, -0.5, 0 }, { -0.5, 0, -5, 0 } };
const double kChannelArea = 61 - 2 * (0.04 - 0.01 * kPi);

double Round4(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return std::atof(text);
}

double Trunc4(double v) { return std::trunc(v * 10000 + (v >= 0 ? 1e-7 : -1e-7)) / 10000; }

// Everything of the section at or above `height` (relative to the origin).
// Kept near the section's size: Boost's crossings lose accuracy with edges
// thousands of metres long.
BoostPolygon Above(double height)
{
    const double far = 100;
    return ToBoost(Points { { -far, height }, { -far, far }, { far, far }, { far, height } }, Pt {});
}

template <class A, class B> double OverlapArea(const A& a, const B& b)
{
    BoostPolygons out;
    bg::intersection(a, b, out);
    return bg::area(out);
}

struct Results {
    double design = 0, measured = 0, cut = 0, fill = 0;
};

// What Compute should show for the drawn design and the measured points as
// listed (offsets applied), with the bottom height (relative to the origin)
// or without one.
Results Expected(const Points& design, const Points& listed, Pt origin, bool trimmed, double bottom)
{
    const BoostPolygon a = ToBoost(design, origin);
    const BoostPolygon b = ToBoost(listed, origin);
    Results r;
    r.design = bg::area(a);
    if (!trimmed) {
        r.measured = bg::area(b);
        const double common = OverlapArea(a, b);
        r.cut = r.design - common;
        r.fill = r.measured - common;
        return r;
    }
    const BoostPolygon above = Above(bottom);
    BoostPolygons aAbove, bAbove;
    bg::intersection(a, above, aAbove);
    bg::intersection(b, above, bAbove);
    r.measured = bg::area(bAbove);
    const double common = OverlapArea(aAbove, bAbove);
    r.cut = bg::area(aAbove) - common;
    r.fill = r.measured - common;
    return r;
}

struct ComputePageCutFill : ShownComputePage {
    ScriptedPrompter prompts;
    QTemporaryDir dir;
    int files = 0;

    std::string Write(const std::string& text, const char* ext)
    {
        const std::string path = dir.path().toStdString() + "/f" + std::to_string(++files) + ext;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    void ImportDesign(const Design& design, Pt frame)
    {
        std::string text = ">>Section," + std::to_string(design.size()) + "\n";
        for (const std::string& r : Records(design, frame))
            text += r + "\n";
        prompts.ExpectOpen({ Write(text, ".TLN") });
        page.ClickButton(IDC_IMPORT_DESIGN);
    }

    // Writes the points (frame added) as a measurement file and imports it;
    // returns them as the file holds them.
    Points ImportMeasure(const Points& local, Pt frame)
    {
        std::string text = ">>100.000,100.000,Test\n";
        Points held;
        char line[200];
        for (std::size_t i = 0; i < local.size(); ++i) {
            const Pt p { Round4(frame.x + local[i].x), Round4(frame.y + local[i].y) };
            held.push_back(p);
            std::snprintf(line, sizeof line, "P%zu,%.4f,%.4f\n", i + 1, p.x * compute::kMeasureXFactor,
                p.y * compute::kMeasureYFactor);
            text += line;
        }
        prompts.ExpectOpen({ Write(text, ".obs") });
        page.ClickButton(IDC_IMPORT_MEASURE);
        return held;
    }

    void Setting(const std::string& h, const std::string& v, const std::string& bottom)
    {
        QTimer::singleShot(0, [h, v, bottom] {
            auto* dlg = qobject_cast<plat::Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->edit(IDC_OFFSET_H)->setText(QString::fromStdString(h));
            dlg->edit(IDC_OFFSET_V)->setText(QString::fromStdString(v));
            dlg->edit(IDC_MIN_HEIGHT)->setText(QString::fromStdString(bottom));
            dlg->ClickButton(plat::kIdOk);
        });
        page.ClickButton(IDC_COMPUTE_SETTING);
    }

    // The outline the records of the design draw, worked out by the test.
    static Points DrawnDesign(const Design& design, Pt frame)
    {
        Points out;
        for (const drawn_outline::Pt& p : drawn_outline::Outline(Records(design, frame)))
            out.push_back({ p.x, p.y });
        return out;
    }

    // Each deviation against Boost.Geometry: its size is the distance to the
    // drawn design, its sign whether the point lies inside it; a point on
    // the outline gets 0. Returns how many deviations are exactly 0.
    int CheckDeviations(const Points& design, Pt origin)
    {
        const auto& m = page.Model();
        EXPECT_EQ(m.Deviations.size(), m.MeasuredX.size());
        const BoostPolygon polygon = ToBoost(design, origin);
        BoostLine line;
        for (const Pt& p : design)
            line.push_back(BoostPoint(p.x - origin.x, p.y - origin.y));
        int zeros = 0;
        for (std::size_t i = 0; i < m.Deviations.size() && i < m.MeasuredX.size(); ++i) {
            const BoostPoint p(m.MeasuredX[i] - origin.x, m.MeasuredY[i] - origin.y);
            const double distance = bg::distance(p, line);
            const double d = m.Deviations[i];
            zeros += d == 0;
            SCOPED_TRACE("point " + std::to_string(i));
            if (distance < 1e-9) {
                EXPECT_EQ(d, 0);
            } else if (distance > 1e-6) {
                EXPECT_NEAR(std::fabs(d), distance, 1e-6);
                EXPECT_EQ(d < 0, bg::within(p, polygon)) << d;
            }
        }
        return zeros;
    }
};

void ExpectShown(double shown, double want, const char* what)
{
    if (std::isnan(want))
        return;
    // The page truncates to 4 decimals and shows a fill below 0.001 as 0.
    if (std::string(what) == "fill" && want < 0.0012 && shown == 0)
        return;
    EXPECT_NEAR(shown, want, kAgreement) << what;
}

} // namespace

TEST_F(ComputePageCutFill, RandomSectionsAgreeWithAnIndependentOverlayOfTheDrawnOutlines)
{
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> unit(0, 1);
    struct Shape {
        const char* name;
        const Design* design;
    };
    const Shape shapes[] = { { "horseshoe", &kHorseshoe }, { "circle of arcs", &kCircle }, { "box", &kBox },
        { "channel", &kChannel } };
    const Pt frames[] = { { 0, 0 }, { 1234567.891, 987654.321 } };
    int compared = 0, emptied = 0;
    for (const Shape& shape : shapes) {
        const Points local = DrawnDesign(*shape.design, {});
        double ymin = local[0].y, ymax = local[0].y;
        for (const Pt& p : local) {
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        for (const Pt& frame : frames) {
            ImportDesign(*shape.design, frame);
            const Points design = DrawnDesign(*shape.design, frame);
            ASSERT_GT(design.size(), 3u);
            const Pt origin = design.front();
            for (int round = 0; round < 20; ++round) {
                // Points round the design, noisy, scaled or shifted.
                const int n = 20 + int(unit(random) * 150);
                const double scale = round % 3 == 1 ? 0.8 + 0.4 * unit(random) : 1;
                const double noise = round % 3 == 0 ? 0.3 : 0.03;
                const Pt shift = round % 3 == 2 ? Pt { 2 * unit(random) - 1, 2 * unit(random) - 1 } : Pt {};
                Points measured;
                for (int i = 0; i < n; ++i) {
                    const Pt p = local[std::size_t(unit(random) * double(local.size() - 1))];
                    measured.push_back({ p.x * scale + shift.x + noise * (2 * unit(random) - 1),
                        p.y * scale + shift.y + noise * (2 * unit(random) - 1) });
                }
                const Points held = ImportMeasure(measured, frame);

                char h[32], v[32], bottom[64] = "";
                std::snprintf(h, sizeof h, "%.3f", 0.4 * unit(random) - 0.2);
                std::snprintf(v, sizeof v, "%.3f", 0.4 * unit(random) - 0.2);
                const bool trimmed = unit(random) < 0.6;
                if (trimmed)
                    std::snprintf(bottom, sizeof bottom, "%.4f",
                        frame.y + ymin - 0.5 + unit(random) * (ymax - ymin + 1));
                Setting(h, v, bottom);
                Points listed;
                bool noneAbove = trimmed;
                for (const Pt& p : PageOrder(held)) {
                    listed.push_back({ Round4(p.x + std::atof(h)), Round4(p.y + std::atof(v)) });
                    noneAbove = noneAbove && listed.back().y < std::atof(bottom);
                }
                if (noneAbove)
                    prompts.ExpectMessageId(IDS_NOTHING_ABOVE_BOTTOM);
                page.ClickButton(IDC_COMPUTE);

                const double bottomHeight = trimmed ? std::atof(bottom) - origin.y : 0;
                const Results want = Expected(design, listed, origin, trimmed, bottomHeight);
                const auto& m = page.Model();
                SCOPED_TRACE(std::string(shape.name) + ", frame " + std::to_string(frame.x) + ", round "
                    + std::to_string(round) + ", offsets " + h + " " + v + ", bottom '" + bottom + "'");
                EXPECT_NEAR(m.DesignArea, want.design, kAgreement);
                EXPECT_NEAR(m.MeasureArea, want.measured, kAgreement);
                if (m.MeasuredX.empty()) {
                    // The bottom height lies above the whole section: the
                    // results are this section's, not those before.
                    EXPECT_TRUE(noneAbove);
                    EXPECT_EQ(m.MeasureArea, 0);
                    EXPECT_EQ(m.DesignArea, Trunc4(m.DesignArea));
                    ExpectShown(m.CutArea, want.cut, "cut");
                    EXPECT_EQ(m.FillArea, 0);
                    EXPECT_EQ(m.MeanCut, 0);
                    EXPECT_EQ(m.MeanFill, 0);
                    ++emptied;
                    continue;
                }
                ExpectShown(m.CutArea, want.cut, "cut");
                ExpectShown(m.FillArea, want.fill, "fill");
                CheckDeviations(design, origin);
                ++compared;
            }
        }
    }
    // The random heights reach both kinds of section.
    EXPECT_GT(compared, 100);
    EXPECT_GT(emptied, 0);
}

TEST_F(ComputePageCutFill, SectionsThatOnceWentWrongGiveTheirTrueValues)
{
    struct Case {
        std::string name;
        const Design* shape;
        Points points;
        Pt frame;
        double bottom; // relative to the frame; NaN: none
        // True values; NaN: the independent overlay alone decides.
        double design, measured, cut, fill, meanCut, meanFill;
        int onOutline; // deviations that must be exactly 0
        bool allOutside;
    };
    const Pt survey { 500000, 300000 };
    const Points rectangle { { -5.2, -0.3 }, { -5.2, 6.2 }, { 5.2, 6.2 }, { 5.2, -0.3 } };
    // A notch from the top at (0,1) that, once the section is cut off at
    // -0.4, lies below the mean of the remaining points.
    const Points notched { { -4, 3 }, { 0, 1 }, { 4, 3 }, { 4, -4 }, { 0, -5 }, { -4, -4 } };
    // Three points on the right wall, whose feet round to a few 1e-16 m off
    // them at local coordinates and to none on the survey grid (they once
    // counted as fill in the one frame only); the others 0.5 inside and
    // 0.25, 0.125 and 0.5 outside.
    const Points onTheWall { { 5, 0.3 }, { 5, 1.7 }, { 5, 2.9 }, { -4.5, 2 }, { 0, 5.25 }, { 0, -1.125 },
        { -5.5, 3 } };
    // A small section 30 m right of the circle whose points lie nearest to
    // the joint of two arcs at (5, 0): the end of the first arc stops 8e-7 m
    // short of it, and that short radial segment is their nearest.
    const Points farRight { { 34.8, -0.15 }, { 35.2, -0.15 }, { 35.2, -0.2 }, { 34.8, -0.2 } };
    const std::vector<Case> cases {
        // The channel sorted about its mean was another polygon (design
        // 41.66, cut 2.00, fill 31.92 for such a design).
        { "design not star-shaped", &kChannel, rectangle, {}, kNone, kChannelArea, 10.4 * 6.5,
            kChannelArea - 60.3, 10.4 * 6.5 - 60.3, kNone, kNone, 0, false },
        // Sorted again after the trim the notch moved to the bottom
        // (measured 21.6, cut 32.4). The trimmed outline is 8 x 3.4 less
        // the notch of 8 m2; the design above -0.4 is 10 x 5.4. The two
        // points moved onto -0.4 count for neither mean: 1, 2 and 1 m cut.
        { "trimmed section keeps its order", &kBox, notched, {}, -0.4, 60, 19.2, 54 - 19.2, 0,
            Trunc4(4.0 / 3), 0, 0, false },
        { "points on the design, local", &kBox, onTheWall, {}, kNone, 60, kNone, kNone, kNone, 0.5,
            Trunc4(0.875 / 3), 3, false },
        { "points on the design, survey grid", &kBox, onTheWall, survey, kNone, 60, kNone, kNone, kNone, 0.5,
            Trunc4(0.875 / 3), 3, false },
        // The arc joints' tiny gaps once made three of these points cut.
        { "section beside a circle of arcs", &kCircle, farRight, {}, kNone, kNone, 0.02, kNone, 0.02, 0,
            kNone, 0, true },
        // The emptied section once showed the design area untruncated.
        { "bottom height above the section, local", &kCircle, farRight, {}, 2, kNone, 0, kNone, kNone, kNone,
            kNone, 0, false },
        { "bottom height above the section, survey grid", &kCircle, farRight, survey, 2, kNone, 0, kNone,
            kNone, kNone, kNone, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportDesign(*c.shape, c.frame);
        const Points design = DrawnDesign(*c.shape, c.frame);
        const Pt origin = design.front();
        const Points held = ImportMeasure(c.points, c.frame);
        const bool trimmed = !std::isnan(c.bottom);
        char bottom[64] = "";
        if (trimmed)
            std::snprintf(bottom, sizeof bottom, "%.4f", c.frame.y + c.bottom);
        Setting("0", "0", bottom);
        bool noneAbove = trimmed;
        for (const Pt& p : held)
            noneAbove = noneAbove && p.y < std::atof(bottom);
        if (noneAbove)
            prompts.ExpectMessageId(IDS_NOTHING_ABOVE_BOTTOM);
        page.ClickButton(IDC_COMPUTE);
        const auto& m = page.Model();

        const Results want
            = Expected(design, PageOrder(held), origin, trimmed, c.frame.y + c.bottom - origin.y);
        EXPECT_EQ(m.DesignArea, Trunc4(m.DesignArea));
        EXPECT_EQ(m.MeasureArea, Trunc4(m.MeasureArea));
        EXPECT_NEAR(m.DesignArea, want.design, kAgreement);
        ExpectShown(m.DesignArea, c.design, "design");
        ExpectShown(m.MeasureArea, c.measured, "measured");
        if (m.MeasuredX.empty()) {
            EXPECT_EQ(m.MeasureArea, 0);
            continue;
        }
        EXPECT_NEAR(m.MeasureArea, want.measured, kAgreement);
        ExpectShown(m.CutArea, want.cut, "cut");
        ExpectShown(m.FillArea, want.fill, "fill");
        ExpectShown(m.CutArea, c.cut, "cut");
        ExpectShown(m.FillArea, c.fill, "fill");
        ExpectShown(m.MeanCut, c.meanCut, "mean cut");
        ExpectShown(m.MeanFill, c.meanFill, "mean fill");
        if (!std::isnan(c.meanCut)) {
            EXPECT_EQ(m.MeanCut, c.meanCut);
        }
        if (!std::isnan(c.meanFill)) {
            EXPECT_EQ(m.MeanFill, c.meanFill);
        }
        EXPECT_EQ(CheckDeviations(design, origin), c.onOutline);
        if (c.allOutside) {
            for (double d : m.Deviations)
                EXPECT_GE(d, 29);
            EXPECT_EQ(m.MeanCut, 0);
            // Every point lies about 30 m outside.
            EXPECT_GT(m.MeanFill, 29.5);
            EXPECT_LT(m.MeanFill, 30.5);
        }
    }
}

TEST_F(ComputePageCutFill, ADraggedPointIsMeasuredWhereTheChartDrawsIt)
{
    // The middle of the top edge dragged down to about (0, 1.5), below the
    // mean of the points: the outline gets a notch from the top (36 less
    // 10 m2). Sorted again about the mean the notch would turn to the
    // bottom (36 less 8 m2).
    ImportDesign(kBox, {});
    ImportMeasure({ { -4, -0.5 }, { -4, 4 }, { 0, 4 }, { 4, 4 }, { 4, -0.5 } }, {});
    auto& m = page.Model();
    int top = -1;
    for (std::size_t i = 0; i < m.MeasuredX.size(); ++i)
        if (m.MeasuredX[i] == 0 && m.MeasuredY[i] == 4)
            top = int(i);
    ASSERT_GE(top, 0);
    auto pagePoint = [&](double x, double y) {
        int sx = 0, sy = 0;
        page.Chart().WorldToScreen(x, y, sx, sy);
        return page.ItemRect(IDC_CHART).topLeft() + QPoint(sx, sy);
    };
    const QPoint from = pagePoint(0, 4);
    user::Move(&page, from);
    ASSERT_EQ(page.Chart().HotPoint, top);
    user::Press(&page, from);
    const QPoint to = pagePoint(0, 1.5);
    user::Move(&page, to, Qt::LeftButton);
    user::Release(&page, to);
    ASSERT_NEAR(m.MeasuredY[std::size_t(top)], 1.5, 0.1);

    page.ClickButton(IDC_COMPUTE);
    Points listed;
    for (std::size_t i = 0; i < m.MeasuredX.size(); ++i)
        listed.push_back({ m.MeasuredX[i], m.MeasuredY[i] });
    const Points design = DrawnDesign(kBox, {});
    const Results want = Expected(design, listed, design.front(), false, 0);
    EXPECT_NEAR(m.MeasureArea, want.measured, kAgreement);
    EXPECT_NEAR(m.MeasureArea, 26, 0.3);
    ExpectShown(m.CutArea, want.cut, "cut");
    ExpectShown(m.FillArea, want.fill, "fill");
    EXPECT_NEAR(m.CutArea, 60 - 26, 0.3);
    EXPECT_EQ(m.FillArea, 0);
    CheckDeviations(design, design.front());
}
