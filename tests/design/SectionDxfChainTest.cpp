// Joining loose elements into one clockwise outline and naming its points.
#include "design/SectionChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

using design::ChainOutline;
using design::OrientOutline;
using design::OutlineRecords;
using design::PointName;
using design::SectionElement;
using design::SignedArea;

namespace {

TEST(SectionDxfChain, PointNamesStayLettersPastZ)
{
    const std::pair<int, const char*> cases[] = {
        { 0, "A" },
        { 1, "B" },
        { 25, "Z" },
        { 26, "AA" },
        { 27, "AB" },
        { 51, "AZ" },
        { 52, "BA" },
        { 701, "ZZ" },
        { 702, "AAA" },
        { -1, "" },
    };
    for (auto [index, name] : cases)
        EXPECT_EQ(PointName(index), name) << index;

    // Every name is unique and made of capital letters only, so it never
    // splits or breaks a record.
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        std::string n = PointName(i);
        ASSERT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << i;
        ASSERT_TRUE(seen.insert(n).second) << i << " " << n;
    }
}

TEST(SectionDxfChain, RecordsOfLongOutlinesUseSafeNames)
{
    std::vector<SectionElement> outline;
    for (int i = 0; i < 30; ++i)
        outline.push_back(SectionElement::Line(i, 0, i + 1, 0));
    std::vector<std::string> records = OutlineRecords(outline);
    EXPECT_EQ(records[24], "Y,24.0000,0.0000,0,Z,25.0000,0.0000,,");
    EXPECT_EQ(records[25], "Z,25.0000,0.0000,0,AA,26.0000,0.0000,,");
    EXPECT_EQ(records[29], "AD,29.0000,0.0000,0,AE,30.0000,0.0000,,");
    for (const std::string& r : records)
        EXPECT_EQ(std::count(r.begin(), r.end(), ','), 8) << r;
}

// The horseshoe of the DXF fixtures: crown, right wall, invert, left wall,
// each arc given the way it turns clockwise.
std::vector<SectionElement> Horseshoe()
{
    return {
        SectionElement::Arc(-3, 3, 3, 3, M_PI, "3.0000"),
        SectionElement::Line(3, 3, 3, 0),
        SectionElement::Arc(3, 0, -3, 0, 2 * std::atan2(3.0, 4.0), "5.0000"),
        SectionElement::Line(-3, 0, -3, 3),
    };
}

bool Closed(const std::vector<SectionElement>& o)
{
    return o.back().endX == o.front().startX && o.back().endY == o.front().startY;
}

TEST(SectionDxfChain, AnyOrderAndDirectionGivesTheSameClockwiseOutline)
{
    // Every order of the four elements, with the lines drawn either way:
    // the arcs never come out reversed and the outline is always clockwise
    // and closed, with the same four elements.
    std::vector<int> order = { 0, 1, 2, 3 };
    do {
        for (int flips = 0; flips < 4; ++flips) {
            std::vector<SectionElement> h = Horseshoe(), found;
            if (flips & 1)
                h[1].Reverse();
            if (flips & 2)
                h[3].Reverse();
            for (int i : order)
                found.push_back(h[i]);
            auto chained = ChainOutline(found);
            SCOPED_TRACE(
                ::testing::Message() << order[0] << order[1] << order[2] << order[3] << " flips " << flips);
            ASSERT_EQ(chained.unjoined, 0);
            ASSERT_EQ(chained.elements.size(), 4u);
            for (const SectionElement& e : chained.elements)
                EXPECT_TRUE(e.clockwise);
            EXPECT_LT(SignedArea(chained.elements), 0);
            EXPECT_TRUE(Closed(chained.elements));
            // The same four elements, each running its clockwise way.
            for (const SectionElement& want : Horseshoe()) {
                int matches = 0;
                for (const SectionElement& got : chained.elements)
                    matches += got.startX == want.startX && got.startY == want.startY && got.endX == want.endX
                        && got.endY == want.endY;
                EXPECT_EQ(matches, 1);
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(SectionDxfChain, LineOutlinesAreMadeClockwise)
{
    // Leftmost vertex at the top of a triangle: running its first side
    // upwards is not enough to make the outline clockwise.
    std::vector<SectionElement> found = {
        SectionElement::Line(0, 0, 2, -1),
        SectionElement::Line(2, -1, 1, -2),
        SectionElement::Line(1, -2, 0, 0),
    };
    auto chained = ChainOutline(found);
    EXPECT_EQ(OutlineRecords(chained.elements),
        (std::vector<std::string> { "A,0.0000,0.0000,0,B,2.0000,-1.0000,,",
            "B,2.0000,-1.0000,0,C,1.0000,-2.0000,,", "C,1.0000,-2.0000,0,D,0.0000,0.0000,," }));
    EXPECT_LT(SignedArea(chained.elements), 0);
}

TEST(SectionDxfChain, ArcsDecideTheDirection)
{
    // A clockwise half circle closed by its chord: the arc's own direction
    // wins over any start.
    std::vector<SectionElement> outline = {
        SectionElement::Line(2, 0, 0, 0),
        SectionElement::Arc(0, 0, 2, 0, M_PI, "1.0000"),
    };
    outline[1].Reverse(); // joined the wrong way round
    EXPECT_TRUE(OrientOutline(outline));
    EXPECT_TRUE(outline[0].arc && outline[0].clockwise);
    EXPECT_EQ(outline[0].startX, 0);
    EXPECT_FALSE(OrientOutline(outline)); // already right: left alone
}

TEST(SectionDxfChain, ElementsMeetWhenTheirRecordTextsAgree)
{
    // Ends that differ only beyond the fourth decimal meet; ends a record
    // tells apart do not.
    std::vector<SectionElement> found = {
        SectionElement::Line(0, 0, 0, 1.00000004),
        SectionElement::Line(0.99999996, 1, 0, 0.99999999),
        SectionElement::Line(1.0002, 1, 1, 0),
    };
    auto chained = ChainOutline(found);
    EXPECT_EQ(chained.unjoined, 1);
    ASSERT_EQ(chained.elements.size(), 3u);
    EXPECT_EQ(chained.elements[1].endX, 1);
}

TEST(SectionDxfChain, LargeDrawingsChainInAnyOrder)
{
    // 10,000 chords of a circle, shuffled and half of them reversed.
    const int n = 10000;
    std::vector<SectionElement> found;
    for (int i = 0; i < n; ++i) {
        double a1 = 2 * M_PI * i / n, a2 = 2 * M_PI * (i + 1) / n;
        found.push_back(SectionElement::Line(
            1000 * std::cos(a1), 1000 * std::sin(a1), 1000 * std::cos(a2), 1000 * std::sin(a2)));
        if (i % 2)
            found.back().Reverse();
    }
    std::shuffle(found.begin(), found.end(), std::mt19937(7));
    auto chained = ChainOutline(found);
    EXPECT_EQ(chained.unjoined, 0);
    ASSERT_EQ(chained.elements.size(), static_cast<std::size_t>(n));
    EXPECT_LT(SignedArea(chained.elements), 0);
    EXPECT_TRUE(Closed(chained.elements));
}

TEST(SectionDxfChain, NothingFoundGivesNothing)
{
    auto chained = ChainOutline({});
    EXPECT_TRUE(chained.elements.empty());
    EXPECT_EQ(chained.unjoined, 0);
    EXPECT_TRUE(OutlineRecords(chained.elements).empty());
}

// The chaining rules taken literally: every step scans all elements.
design::ChainedOutline ChainByScanning(const std::vector<SectionElement>& found)
{
    design::ChainedOutline result;
    const std::size_t n = found.size();
    if (n == 0)
        return result;
    std::size_t first = 0;
    double minX = found[0].startX;
    for (std::size_t i = 1; i < n; ++i) {
        if (found[i].startX < minX)
            minX = found[i].startX, first = i;
        else if (found[i].endX < minX)
            minX = found[i].endX, first = i;
    }
    std::vector<bool> used(n, false);
    used[first] = true;
    SectionElement head = found[first];
    if (!(head.endY > head.startY || (head.endY > head.startY - 1e-7 && head.endX < head.startX)))
        head.Reverse();
    result.elements.push_back(head);
    for (;;) {
        const SectionElement& last = result.elements.back();
        std::size_t next = n;
        bool reversed = false;
        for (std::size_t i = 0; i < n && next == n; ++i)
            if (!used[i] && found[i].startX == last.endX && found[i].startY == last.endY)
                next = i;
        for (std::size_t i = 0; i < n && next == n; ++i)
            if (!used[i] && found[i].endX == last.endX && found[i].endY == last.endY)
                next = i, reversed = true;
        if (next == n)
            break;
        used[next] = true;
        result.elements.push_back(found[next]);
        if (reversed)
            result.elements.back().Reverse();
    }
    OrientOutline(result.elements);
    for (std::size_t i = 0; i < n; ++i)
        if (!used[i] && result.unjoined++ == 0)
            result.elements.push_back(found[i]);
    return result;
}

TEST(SectionDxfChain, IndexedChainingFollowsTheRulesStepByStep)
{
    // Elements between the points of a small grid, so that many share their
    // ends: the indexed chaining must take exactly what a full scan takes.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> coordinate(0, 3), count(1, 40), coin(0, 1);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<SectionElement> found;
        const int n = count(random);
        while (static_cast<int>(found.size()) < n) {
            const int x1 = coordinate(random), y1 = coordinate(random);
            const int x2 = coordinate(random), y2 = coordinate(random);
            if (x1 == x2 && y1 == y2)
                continue;
            if (coin(random))
                found.push_back(SectionElement::Line(x1, y1, x2, y2));
            else
                found.push_back(SectionElement::Arc(x1, y1, x2, y2, 1.0, "2.0000"));
        }
        const design::ChainedOutline want = ChainByScanning(found);
        const design::ChainedOutline got = ChainOutline(found);
        ASSERT_EQ(got.unjoined, want.unjoined) << trial;
        ASSERT_EQ(OutlineRecords(got.elements), OutlineRecords(want.elements)) << trial;
        ASSERT_EQ(got.clockwise,
            design::RunsClockwise(std::vector<SectionElement>(
                want.elements.begin(), want.elements.end() - (want.unjoined > 0 ? 1 : 0))))
            << trial;
    }
}

TEST(SectionDxfChain, RepeatsAreRemovedKeepingTheFirst)
{
    std::vector<SectionElement> elements = {
        SectionElement::Line(0, 0, 0, 1), SectionElement::Arc(0, 1, 1, 1, 1.0, "2.0000"),
        SectionElement::Line(0, 0, 0, 1), // repeat
        SectionElement::Line(0, 1, 0, 0), // the other way: the same line
        SectionElement::Arc(0, 1, 1, 1, 1.0, "2.0000"), // repeat
        SectionElement::Arc(0, 1, 1, 1, 1.5, "2.0000"), // another angle
        SectionElement::Arc(0, 1, 1, 1, 1.0, "2.5000"), // another radius
    };
    SectionElement turned = SectionElement::Arc(1, 1, 0, 1, 1.0, "2.0000");
    turned.Reverse(); // same ends as the first arc, turning the other way
    elements.push_back(turned);
    EXPECT_EQ(design::RemoveDuplicateElements(elements), 3);
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements[0].endY, 1); // the line as first drawn
    EXPECT_EQ(elements[2].angle, 1.5);
    EXPECT_EQ(elements[3].radiusText, "2.5000");
    EXPECT_FALSE(elements[4].clockwise); // the same ends, the other bulge: kept
}

TEST(SectionDxfChain, RepeatsFoundBySortingMatchAPairwiseScan)
{
    // Elements on a small grid with few angles and radii, so that repeats
    // and near-repeats abound; each element is compared with every earlier
    // one field by field.
    std::mt19937 random(77);
    std::uniform_int_distribution<int> coordinate(0, 2), count(1, 60), kind(0, 5);
    const double angles[] = { 1.0, 1.5 };
    const char* radii[] = { "2.0000", "2.5000" };
    for (int trial = 0; trial < 1000; ++trial) {
        std::vector<SectionElement> elements;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            const double x1 = coordinate(random), y1 = coordinate(random);
            const double x2 = coordinate(random), y2 = coordinate(random);
            const int k = kind(random);
            if (k < 2) {
                elements.push_back(SectionElement::Line(x1, y1, x2, y2));
            } else {
                elements.push_back(SectionElement::Arc(x1, y1, x2, y2, angles[k % 2], radii[k / 4]));
                if (k == 5)
                    elements.back().clockwise = false;
            }
        }
        // The same element drawn the other way is a repeat too.
        auto same = [](const SectionElement& w, const SectionElement& e) {
            return w.startX == e.startX && w.startY == e.startY && w.endX == e.endX && w.endY == e.endY
                && w.arc == e.arc
                && (!e.arc
                    || (w.angle == e.angle && w.clockwise == e.clockwise && w.radiusText == e.radiusText));
        };
        std::vector<SectionElement> want;
        for (const SectionElement& e : elements) {
            SectionElement back = e;
            back.Reverse();
            bool seen = false;
            for (const SectionElement& w : want)
                seen = seen || same(w, e) || same(w, back);
            if (!seen)
                want.push_back(e);
        }
        std::vector<SectionElement> got = elements;
        ASSERT_EQ(design::RemoveDuplicateElements(got), n - static_cast<int>(want.size())) << trial;
        ASSERT_EQ(got.size(), want.size()) << trial;
        for (std::size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].Record("P", "Q"), want[i].Record("P", "Q")) << trial << " " << i;
            ASSERT_EQ(got[i].clockwise, want[i].clockwise) << trial << " " << i;
        }
    }
}

} // namespace
