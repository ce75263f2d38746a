// The section areas on every kind of measured outline: against an
// independent overlay (Boost.Geometry) on random outlines with a fixed seed,
// and the outlines that once went wrong, with their true values.
#include "BoostOutline.h"
#include "DrawnOutlineOracle.h"
#include "OutlineAreas.h"
#include "PageOrderOracle.h"
#include "compute/CMorqArea.h"
#include "compute/ComputeModel.h"
#include "compute/CutFillCompute.h"
#include "compute/MeasurementFile.h"
#include "compute/SectionAdjust.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using compute::CMorqArea;
using compute::OutlinePoint;

namespace {

namespace bg = boost::geometry;
using namespace boost_outline;
using Outline = std::vector<OutlinePoint>;
using outline_areas::Areas;
using outline_areas::Compare;

constexpr double kPi = std::numbers::pi;
constexpr double kAgreement = 2e-4; // m2

Areas Oracle(const Outline& design, const Outline& measured)
{
    const BoostPolygon pa = ToBoost(design, design.front()), pb = ToBoost(measured, design.front());
    BoostPolygons common;
    bg::intersection(pa, pb, common);
    const double c = bg::area(common);
    Areas r;
    r.design = bg::area(pa);
    r.measured = bg::area(pb);
    r.cut = r.design - c;
    r.fill = r.measured - c;
    return r;
}

void ExpectAgree(const Areas& got, const Areas& want)
{
    EXPECT_NEAR(got.design, want.design, kAgreement);
    EXPECT_NEAR(got.measured, want.measured, kAgreement);
    EXPECT_NEAR(got.cut, want.cut, kAgreement);
    EXPECT_NEAR(got.fill, want.fill, kAgreement);
}

// Horseshoe: half circle of radius 5 from (-5,0) over the top to (5,0),
// walls down to -3, flat invert.
const std::vector<std::string> kHorseshoe {
    "A,-5.0000,0.0000,1,B,5.0000,0.0000,3.141593,5.0000",
    "B,5.0000,0.0000,0,C,5.0000,-3.0000,,",
    "C,5.0000,-3.0000,0,D,-5.0000,-3.0000,,",
    "D,-5.0000,-3.0000,0,A,-5.0000,0.0000,,",
};

// An arc of 253.74 degrees (radius 5) from (-4,-3) to (4,-3) closed by the
// flat invert; its 6-decimal angle misses the end point by about 3e-7 m.
const std::vector<std::string> kWideArc {
    "A,-4.0000,-3.0000,1,B,4.0000,-3.0000,4.428595,5.0000",
    "B,4.0000,-3.0000,0,A,-4.0000,-3.0000,,",
};

// The outline the records draw, worked out by the test.
Outline Polyline(const std::vector<std::string>& records)
{
    Outline out;
    for (const drawn_outline::Pt& p : drawn_outline::Outline(records))
        out.push_back({ p.x, p.y });
    return out;
}

// A point a fraction s (0..1) round the closed outline, and the outward
// normal there (the outline runs clockwise).
struct Station {
    OutlinePoint p, normal;
};

Station Along(const Outline& ring, double s)
{
    std::vector<double> lengths { 0 };
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        lengths.push_back(lengths.back() + std::hypot(ring[i + 1].x - ring[i].x, ring[i + 1].y - ring[i].y));
    const double at = std::fmod(s, 1.0) * lengths.back();
    size_t k = 0;
    while (k + 2 < lengths.size() && lengths[k + 1] < at)
        ++k;
    const OutlinePoint a = ring[k], b = ring[k + 1];
    const double length = std::max(lengths[k + 1] - lengths[k], 1e-12);
    const double t = (at - lengths[k]) / length;
    // Clockwise: outside lies left of the direction of travel.
    return { { a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) },
        { -(b.y - a.y) / length, (b.x - a.x) / length } };
}

// n points round the design, each `offset(s)` metres outside it.
template <class Offset> Outline Around(const Outline& design, int n, Offset offset)
{
    Outline out;
    for (int i = 0; i < n; ++i) {
        const double s = (i + 0.5) / n;
        const Station st = Along(design, s);
        const double d = offset(s);
        out.push_back({ st.p.x + d * st.normal.x, st.p.y + d * st.normal.y });
    }
    return out;
}

Outline Moved(Outline ring, double dx, double dy, double scale = 1, OutlinePoint about = {})
{
    for (auto& p : ring)
        p = { about.x + (p.x - about.x) * scale + dx, about.y + (p.y - about.y) * scale + dy };
    return ring;
}

} // namespace

TEST(CutFillOverlay, RandomOutlinesAgreeWithAnIndependentOverlay)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> unit(0, 1);
    auto noise = [&](double a) { return a * (2 * unit(random) - 1); };
    const Outline base = Polyline(kHorseshoe);

    struct Family {
        std::string name;
        std::function<Outline(const Outline&)> measured;
    };
    const std::vector<Family> families {
        { "star-shaped noisy",
            [&](const Outline& d) { return Around(d, 300, [&](double) { return noise(0.3); }); } },
        { "crossing many times",
            [&](const Outline& d) {
                return Around(
                    d, 2000, [&](double s) { return 0.05 * std::sin(2 * kPi * 60 * s) + noise(0.005); });
            } },
        { "dense 1,000",
            [&](const Outline& d) { return Around(d, 1000, [&](double) { return noise(0.02); }); } },
        { "dense 10,000",
            [&](const Outline& d) { return Around(d, 10000, [&](double) { return noise(0.02); }); } },
        { "on design vertices and edges",
            [&](const Outline& d) {
                Outline out = Around(d, 200, [&](double) { return noise(0.1); });
                for (int i = 0; i < 150; ++i) {
                    const size_t k = size_t(unit(random) * double(d.size() - 1));
                    const OutlinePoint a = d[k], b = d[k + 1];
                    const double t = i % 2 ? 0 : unit(random);
                    out.push_back({ a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) });
                }
                return out;
            } },
        { "repeated points",
            [&](const Outline& d) {
                Outline out = Around(d, 300, [&](double) { return noise(0.2); });
                for (int i = 0; i < 60; ++i)
                    out.insert(out.begin() + long(unit(random) * double(out.size())),
                        out[size_t(unit(random) * 300)]);
                return out;
            } },
        { "inside",
            [&](const Outline& d) {
                return Moved(Around(d, 400, [&](double) { return noise(0.05); }), 0, 0, 0.7, { 0, -0.5 });
            } },
        { "outside",
            [&](const Outline& d) {
                return Moved(Around(d, 400, [&](double) { return noise(0.05); }), 0, 0, 1.4, { 0, -0.5 });
            } },
        { "beside",
            [&](const Outline& d) {
                return Moved(Around(d, 400, [&](double) { return noise(0.05); }), 15, 1);
            } },
        { "overlapping",
            [&](const Outline& d) {
                return Moved(Around(d, 400, [&](double) { return noise(0.05); }), 3, 1);
            } },
    };
    // The horseshoe, and the wide arc whose end misses the invert by 3e-7 m.
    const std::pair<std::string, Outline> designs[]
        = { { "horseshoe", base }, { "wide arc", Polyline(kWideArc) } };
    const OutlinePoint offsets[] = { { 0, 0 }, { 123456.789, 987654.321 } };
    for (const auto& [designName, shape] : designs) {
        for (const Family& family : families) {
            for (const OutlinePoint& offset : offsets) {
                const Outline design = Moved(shape, offset.x, offset.y);
                // The second design once each, its 10,000-point scan left to the first.
                const bool first = designName == "horseshoe";
                const int rounds = family.name == "dense 10,000" ? (first ? 1 : 0) : (first ? 3 : 1);
                for (int round = 0; round < rounds; ++round) {
                    const Outline measured = PageOrder(family.measured(design));
                    SCOPED_TRACE(designName + ", " + family.name + ", offset " + std::to_string(offset.x)
                        + ", round " + std::to_string(round));
                    ExpectAgree(Compare(design, measured), Oracle(design, measured));
                }
            }
        }
    }
}

TEST(CutFillOverlay, OutlinesThatAreNotSimpleKeepWhatTheyEnclose)
{
    // Against the design square -5..5, measured rings as given, read with
    // the non-zero rule: a spike out and back encloses nothing, even outside
    // the design; a ring crossing itself counts both of its lobes; a ring
    // run round twice counts once.
    const Outline design { { -5, -5 }, { -5, 5 }, { 5, 5 }, { 5, -5 } };
    struct Case {
        std::string name;
        Outline measured;
        double measuredArea, cut, fill;
    };
    const std::vector<Case> cases {
        { "plain", { { -4, -4 }, { -4, 4 }, { 4, 4 }, { 4, -4 } }, 64, 36, 0 },
        { "repeated points", { { -4, -4 }, { -4, 4 }, { -4, 4 }, { 4, 4 }, { 4, -4 }, { 4, -4 }, { -4, -4 } },
            64, 36, 0 },
        { "spike out of the design and back",
            { { -4, -4 }, { -4, 4 }, { 4, 4 }, { 4, 0 }, { 7, 0 }, { 4, 0 }, { 4, -4 } }, 64, 36, 0 },
        // Lobes (-4,-4) (-4,4) (0,0) and (0,0) (4,-4) (4,4), 16 m2 each.
        { "crossing itself", { { -4, -4 }, { -4, 4 }, { 4, -4 }, { 4, 4 } }, 32, 68, 0 },
        // Lobes of 24 m2 each about the crossing (2,0); of the right one the
        // 6 m2 up to x = 5 lie inside the design.
        { "crossing itself, one lobe reaching out", { { -4, -4 }, { -4, 4 }, { 8, -4 }, { 8, 4 } }, 48, 70,
            18 },
        { "run round twice",
            { { -4, -4 }, { -4, 4 }, { 4, 4 }, { 4, -4 }, { -4, -4 }, { -4, 4 }, { 4, 4 }, { 4, -4 } }, 64,
            36, 0 },
        // A point that is not a number is left out.
        { "point that is not a number",
            { { -4, -4 }, { -4, 4 }, { std::numeric_limits<double>::quiet_NaN(), 0 }, { 4, 4 }, { 4, -4 } },
            64, 36, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Areas got = Compare(design, c.measured);
        EXPECT_NEAR(got.design, 100, 1e-9);
        EXPECT_NEAR(got.measured, c.measuredArea, 1e-9);
        EXPECT_NEAR(got.cut, c.cut, 1e-9);
        EXPECT_NEAR(got.fill, c.fill, 1e-9);
    }
}

TEST(CutFillOverlay, AboveTheBottomHeightOnlyThatPartIsCompared)
{
    // Design square 0..10 against a measured square 2..8 inside it and a
    // rectangle x 1..9, y -2..8 reaching below it.
    const double design[][2] = { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } };
    const Outline inside { { 2, 2 }, { 2, 8 }, { 8, 8 }, { 8, 2 } };
    const Outline reaching { { 1, -2 }, { 1, 8 }, { 9, 8 }, { 9, -2 } };
    struct Case {
        const Outline* measured;
        double height, cut, fill;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        { &inside, 2, 44, 0 },
        { &inside, 0, 64, 0 }, // at the design's bottom edge
        { &inside, -1, 64, 0 }, // below everything
        { &inside, 7.5, 22, 0 },
        { &inside, 20, 0, 0 }, // above everything
        { &inside, inf, 64, 0 }, // no bottom height
        { &reaching, 2, 32, 0 },
        { &reaching, -1, 36, 8 },
        { &reaching, -5, 36, 16 },
    };
    std::vector<double> ax, ay;
    for (const auto& p : design) {
        ax.push_back(p[0]);
        ay.push_back(p[1]);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height));
        std::vector<double> bx, by;
        for (const auto& p : *c.measured) {
            bx.push_back(p.x);
            by.push_back(p.y);
        }
        double d = 0, m = 0, cut = -1, fill = -1;
        CMorqArea().CalcCutFillAreaAbove(
            ax.data(), ay.data(), bx.data(), by.data(), 4, int(bx.size()), c.height, d, m, cut, fill);
        EXPECT_DOUBLE_EQ(d, 100);
        EXPECT_DOUBLE_EQ(m, c.measured == &inside ? 36 : 80);
        EXPECT_NEAR(cut, c.cut, 1e-9);
        EXPECT_NEAR(fill, c.fill, 1e-9);
    }
}

namespace {

// A design section and a measured section as the page holds them after
// choosing both: the measured points written as in the file (with its
// factors) and ordered by the page.
std::unique_ptr<compute::ComputeModel> Chosen(const std::vector<std::string>& design, const Outline& measured)
{
    auto m = std::make_unique<compute::ComputeModel>();
    m->DesignRows[0] = design;
    m->DesignCount = 1;
    m->SelectedDesign = 0;
    m->RebuildDesignPolyline();
    for (size_t i = 0; i < measured.size(); ++i) {
        char line[100];
        std::snprintf(line, sizeof line, "P%zu,%.4f,%.4f", i + 1, measured[i].x * compute::kMeasureXFactor,
            measured[i].y * compute::kMeasureYFactor);
        m->MeasuredRows[0].push_back(line);
    }
    m->MeasuredCount = 1;
    compute::LoadMeasuredSection(*m, 0);
    return m;
}

Outline AtRadius(double r, std::initializer_list<double> degrees)
{
    Outline out;
    for (double a : degrees)
        out.push_back({ r * std::cos(a * kPi / 180), r * std::sin(a * kPi / 180) });
    return out;
}

Outline Joined(Outline a, const Outline& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(CutFillOverlay, SectionsThatOnceWentWrongGiveTheirTrueAreas)
{
    const double none = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        std::vector<std::string> design;
        Outline measured;
        double bottom;
        double cut, fill, tolerance; // below 0: the independent overlay alone decides
    };
    const std::vector<Case> cases {
        // Two crossings a fraction of a micrometre apart on one design edge
        // once sent the walk round the whole outline (fill 67.77).
        { "two crossings close together", kWideArc,
            Joined(AtRadius(5.1, { 200, 160, 120, 90, 60, 20, -20 }),
                { { 3.5, -2.9 }, { 2.05, -2.9 }, { 2.1, -3.0 }, { 0, -3.1 }, { -3.5, -2.9 } }),
            none, -1, 0.41, 0.005 },
        // 3000 points in 150 small waves about that design (fill 741.8).
        { "dense scan in small waves", kWideArc,
            Around(Polyline(kWideArc), 3000, [](double s) { return 0.03 * std::sin(2 * kPi * 150 * s); }),
            none, -1, -1, 0 },
        // An outline beside the design was taken for one inside it (cut
        // 53.27, fill 0). The cut is the whole design as its chords enclose it.
        { "outline beside the design", kHorseshoe,
            { { -2, 28 }, { -2, 32 }, { 2, 32 }, { 2, 28 }, { -0.0001, 28 } }, none, 69.26862, 16, 1e-4 },
        // The trim kept point 0 below the height (cut -15.94, fill 10.79).
        // The fill is the square 10 x 5 less the 39.26863 m2 that the
        // design's chords enclose above 0.
        { "trimmed at the bottom height", kHorseshoe,
            { { -5, 5 }, { 5, 5 }, { 5, -3.2 }, { 1, -3.2 }, { -1, -3.2 }, { -5, -3.2 } }, 0, 0, 10.73137,
            1e-4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Chosen(c.design, c.measured);
        if (std::isfinite(c.bottom)) {
            m->BottomHeight = c.bottom;
            compute::TrimAtBottomHeight(*m, c.bottom);
            for (double y : m->MeasuredY)
                EXPECT_GE(y, c.bottom);
        }
        const Outline design = Polyline(c.design);
        Outline measured;
        for (size_t i = 0; i < m->MeasuredX.size(); ++i)
            measured.push_back({ m->MeasuredX[i], m->MeasuredY[i] });
        compute::RunCompute(*m);
        if (!std::isfinite(c.bottom)) {
            const Areas want = Oracle(design, measured);
            EXPECT_NEAR(m->CutArea, want.cut, kAgreement);
            EXPECT_NEAR(m->FillArea, want.fill, kAgreement);
        }
        if (c.cut >= 0) {
            EXPECT_NEAR(m->CutArea, c.cut, c.tolerance);
        }
        if (c.fill >= 0) {
            EXPECT_NEAR(m->FillArea, c.fill, c.tolerance);
        }
    }
}
