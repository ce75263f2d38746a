// The DXF import of a cross-section: drawings written by ezdxf (R12 and
// R2000) must come in as one clockwise outline with its arcs unmirrored.
#include "design/SectionDxfImport.h"

#include "common/TextSplit.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using design::ReadSectionDxf;
using design::ReadSectionDxfFile;
using design::SectionDxfResult;

namespace {

QString Fixture(const char* name) { return QString(GALVORA_FIXTURES "/design/") + name; }

using Records = std::vector<std::string>;

const Records kHorseshoe = {
    "A,-3.0000,3.0000,1,B,3.0000,3.0000,3.141593,3.0000",
    "B,3.0000,3.0000,0,C,3.0000,0.0000,,",
    "C,3.0000,0.0000,1,D,-3.0000,0.0000,1.287002,5.0000",
    "D,-3.0000,0.0000,0,E,-3.0000,3.0000,,",
};

struct FixtureCase {
    const char* file;
    Records records;
};

class DxfFixture : public ::testing::TestWithParam<FixtureCase> { };

TEST_P(DxfFixture, ImportsAsClockwiseOutline)
{
    SectionDxfResult r = ReadSectionDxfFile(Fixture(GetParam().file));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_FALSE(r.malformed);
    EXPECT_EQ(r.unjoined, 0);
    EXPECT_TRUE(r.clockwise);
    EXPECT_EQ(r.unusableEntities, 0);
    EXPECT_EQ(r.records, GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Drawings, DxfFixture,
    ::testing::Values(
        // Four LINEs, the left side first, drawn in mixed directions.
        FixtureCase { "square_lines_r12.dxf",
            { "A,0.0000,0.0000,0,B,0.0000,1.0000,,", "B,0.0000,1.0000,0,C,1.0000,1.0000,,",
                "C,1.0000,1.0000,0,D,1.0000,0.0000,,", "D,1.0000,0.0000,0,E,0.0000,0.0000,," } },
        // A closed polyline drawn counter-clockwise: the closing side comes
        // from the closed flag, and the outline is turned clockwise. The
        // bottom side reaches furthest left first; being level, it runs
        // leftwards.
        FixtureCase { "rectangle_polyline_r2000.dxf",
            { "A,4.0000,0.0000,0,B,0.0000,0.0000,,", "B,0.0000,0.0000,0,C,0.0000,2.0000,,",
                "C,0.0000,2.0000,0,D,4.0000,2.0000,,", "D,4.0000,2.0000,0,E,4.0000,0.0000,," } },
        // The crown arc comes first and reaches furthest left: it must not
        // be turned inside out.
        FixtureCase { "horseshoe_r12.dxf", kHorseshoe }, FixtureCase { "horseshoe_r2000.dxf", kHorseshoe },
        // The same outline as a counter-clockwise polyline with bulges.
        FixtureCase { "horseshoe_polyline_r2000.dxf", kHorseshoe },
        // A lone arc from 0 to 90 degrees keeps its true geometry: clockwise
        // from the 90-degree point to the 0-degree point.
        FixtureCase { "arc_only_r12.dxf", { "A,0.0000,1.0000,1,B,1.0000,0.0000,1.570796,1.0000" } },
        // Bulge 1 is a half circle (central angle pi) below the chord.
        FixtureCase { "half_circle_polyline_r12.dxf",
            { "A,0.0000,0.0000,0,B,2.0000,0.0000,,", "B,2.0000,0.0000,1,C,0.0000,0.0000,3.141593,1.0000" } },
        // Extrusion pointing down mirrors the arc's x.
        FixtureCase { "mirrored_arc_r2000.dxf", { "A,-3.0000,0.0000,1,B,-2.0000,1.0000,1.570796,1.0000" } },
        // A closed polyline of two vertices, both bulge 1: its closing
        // segment is the upper half, so the section is the whole circle
        // (78.54 m2), not its lower half.
        FixtureCase { "round_polyline_r2000.dxf",
            { "A,-5.0000,0.0000,1,B,5.0000,0.0000,3.141593,5.0000",
                "B,5.0000,0.0000,1,C,-5.0000,0.0000,3.141593,5.0000" } },
        // The crown drawn twice on itself is one crown.
        FixtureCase { "horseshoe_crown_twice_r2000.dxf", kHorseshoe },
        // A sheet frame of lines and a closed polyline on the paper-space
        // layout is no part of the section.
        FixtureCase { "horseshoe_paper_frame_r12.dxf", kHorseshoe },
        FixtureCase { "horseshoe_paper_frame_r2000.dxf", kHorseshoe },
        // Drawn in millimetres ($INSUNITS 4): read in metres.
        FixtureCase { "horseshoe_mm_r2000.dxf", kHorseshoe }),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(SectionDxfImport, SeparateOutlinesKeepTheFirstAndOneStrayElement)
{
    SectionDxfResult r = ReadSectionDxfFile(Fixture("two_squares_r2000.dxf"));
    ASSERT_TRUE(r.ok);
    // The second square's four sides cannot be joined: its first side is
    // kept as it runs, the other three are left out.
    EXPECT_EQ(r.unjoined, 4);
    EXPECT_EQ(r.found, 8);
    EXPECT_EQ(r.records,
        (Records { "A,0.0000,0.0000,0,B,0.0000,1.0000,,", "B,0.0000,1.0000,0,C,1.0000,1.0000,,",
            "C,1.0000,1.0000,0,D,1.0000,0.0000,,", "D,1.0000,0.0000,0,E,0.0000,0.0000,,",
            "E,5.0000,0.0000,0,F,5.0000,1.0000,," }));
}

TEST(SectionDxfImport, DrawingWithoutSectionElementsGivesNothing)
{
    // A circle, a text and a line inside an unused block definition; a
    // light-weight polyline and a circle.
    for (const char* file : { "no_outline_r2000.dxf", "lwpolyline_circle_r2000.dxf" }) {
        SectionDxfResult r = ReadSectionDxfFile(Fixture(file));
        ASSERT_TRUE(r.ok) << file;
        EXPECT_EQ(r.found, 0) << file;
        EXPECT_TRUE(r.records.empty()) << file;
        EXPECT_EQ(r.unjoined, 0) << file;
    }
}

TEST(SectionDxfImport, AnOutlineNoDirectionMakesClockwiseIsFlagged)
{
    // The box's top dips as an arc: run clockwise, the arc would turn the
    // other way; turned round, the outline runs counter-clockwise.
    SectionDxfResult r = ReadSectionDxfFile(Fixture("box_dipping_top_r2000.dxf"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.unjoined, 0);
    EXPECT_EQ(r.records.size(), 4u);
    EXPECT_FALSE(r.clockwise);
}

TEST(SectionDxfImport, MissingFileIsReported)
{
    SectionDxfResult r = ReadSectionDxfFile(Fixture("does_not_exist.dxf"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("does_not_exist.dxf"));
    EXPECT_TRUE(r.records.empty());
}

// A minimal entities-only drawing, line ends as given.
std::string Drawing(const std::vector<std::string>& entities, const char* eol = "\n")
{
    std::string s;
    auto add = [&](const std::string& line) { s += line + eol; };
    add("0");
    add("SECTION");
    add("2");
    add("ENTITIES");
    for (const std::string& e : entities) {
        std::size_t pos = 0;
        while (pos <= e.size()) {
            std::size_t bar = e.find('|', pos);
            if (bar == std::string::npos)
                bar = e.size();
            add(e.substr(pos, bar - pos));
            pos = bar + 1;
        }
    }
    add("0");
    add("ENDSEC");
    add("0");
    add("EOF");
    return s;
}

std::string Line(const char* x1, const char* y1, const char* x2, const char* y2)
{
    return std::string("0|LINE|8|0|10|") + x1 + "|20|" + y1 + "|30|0|11|" + x2 + "|21|" + y2 + "|31|0";
}

std::string Arc(const char* cx, const char* cy, const char* r, const char* a1, const char* a2)
{
    return std::string("0|ARC|8|0|10|") + cx + "|20|" + cy + "|30|0|40|" + r + "|50|" + a1 + "|51|" + a2;
}

TEST(SectionDxfImport, LineEndsReadAlike)
{
    const std::vector<std::string> square = { Line("0", "1", "0", "0"), Line("1", "1", "0", "1"),
        Line("0", "0", "1", "0"), Line("1", "0", "1", "1") };
    Records lf = ReadSectionDxf(Drawing(square, "\n")).records;
    ASSERT_EQ(lf.size(), 4u);
    EXPECT_EQ(ReadSectionDxf(Drawing(square, "\r\n")).records, lf);
    EXPECT_EQ(ReadSectionDxf(Drawing(square, "\r\r\n")).records, lf);
    // Values padded with blanks, as some writers do, read the same.
    std::string padded = Drawing(square);
    std::string spaced;
    for (char c : padded)
        spaced += c == '\n' ? std::string("  \n  ") : std::string(1, c);
    EXPECT_EQ(ReadSectionDxf(spaced).records, lf);
    // So does a file that starts with a UTF-8 byte order mark.
    EXPECT_EQ(ReadSectionDxf("\xEF\xBB\xBF" + Drawing(square)).records, lf);
}

TEST(SectionDxfImport, ArcAngles)
{
    struct Case {
        const char* start;
        const char* end;
        const char* angle;
    } cases[] = {
        { "0", "45.5", "0.794125" }, { "30", "30", "6.283185" }, // equal angles: a full circle
        { "350", "10", "0.349066" }, // across 0 degrees
        { "-90", "0", "1.570796" }, // negative start angle
    };
    for (const Case& c : cases) {
        SectionDxfResult r = ReadSectionDxf(Drawing({ Arc("0", "0", "2", c.start, c.end) }));
        ASSERT_EQ(r.records.size(), 1u) << c.start << " " << c.end;
        std::vector<std::string> fields = common::SplitByComma(r.records[0]);
        ASSERT_EQ(fields.size(), 9u);
        EXPECT_EQ(fields[7], c.angle) << c.start << " " << c.end;
        EXPECT_EQ(fields[8], "2.0000");
    }
}

TEST(SectionDxfImport, DegenerateAndHostileInputNeverBreaks)
{
    const std::vector<std::string> cases = {
        "",
        "garbage that is not DXF at all",
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n", // ends inside an entity
        Drawing({ Line("1", "1", "1", "1") }), // zero-length line
        Drawing({ Arc("0", "0", "0", "0", "90") }), // no radius
        Drawing({ Arc("0", "0", "-1", "0", "90") }), // negative radius
        Drawing({ Arc("0", "0", "1e-9", "0", "90") }), // too small to write
        Drawing({ Line("inf", "nan", "1e999", "-1e999") }), // hostile numbers read as 0
        Drawing({ "0|POLYLINE|70|1", "0|VERTEX|10|1|20|1|42|5", "0|VERTEX|10|1|20|1", "0|SEQEND" }),
        Drawing({ "0|POLYLINE", "0|SEQEND" }),
        Drawing({ "0|VERTEX|10|1|20|1" }), // vertex outside a polyline
        Drawing({ "0|POLYLINE|70|64", "0|VERTEX|10|0|20|0", "0|VERTEX|10|1|20|1", "0|SEQEND" }), // mesh
        std::string(1000, '\n'),
        std::string("0\n") + std::string(100000, 'x') + "\n",
    };
    for (const std::string& text : cases) {
        SectionDxfResult r = ReadSectionDxf(text);
        EXPECT_TRUE(r.records.empty()) << text.substr(0, 80);
    }
}

TEST(SectionDxfImport, LinesAfterAMalformedCodeAreIgnored)
{
    std::string text = Drawing({ Line("0", "0", "0", "1"), "not a code|LINE", Line("5", "5", "6", "6") });
    SectionDxfResult r = ReadSectionDxf(text);
    EXPECT_TRUE(r.malformed);
    EXPECT_EQ(r.records, Records { "A,0.0000,0.0000,0,B,0.0000,1.0000,," });
}

TEST(SectionDxfImport, PolylineWithDownwardExtrusionIsMirrored)
{
    // Bulge 1 from (0,0) to (2,0) turns counter-clockwise below the chord;
    // mirrored in x it runs clockwise from (0,0) to (-2,0), still below.
    SectionDxfResult r = ReadSectionDxf(Drawing({ "0|POLYLINE|70|0|210|0|220|0|230|-1",
        "0|VERTEX|10|0|20|0|42|1", "0|VERTEX|10|2|20|0", "0|SEQEND" }));
    EXPECT_EQ(r.records, Records { "A,0.0000,0.0000,1,B,-2.0000,0.0000,3.141593,1.0000" });
}

TEST(SectionDxfImport, OnlyTheDrawingIsRead)
{
    // Header variables and block definitions hold group codes that look like
    // coordinates; only the ENTITIES section is the drawing.
    std::string text
        = "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n-5\n20\n-5\n9\n$DIMSTYLE\n2\nSTANDARD\n"
          "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nLINE\n10\n9\n20\n9\n11\n8\n21\n8\n"
          "0\nENDBLK\n0\nENDSEC\n"
        + Drawing({ Line("0", "0", "0", "1") });
    EXPECT_EQ(ReadSectionDxf(text).records, Records { "A,0.0000,0.0000,0,B,0.0000,1.0000,," });
}

TEST(SectionDxfImport, SplineFramePointsAreNotPartOfTheLine)
{
    SectionDxfResult r = ReadSectionDxf(Drawing({ "0|POLYLINE|70|4", "0|VERTEX|10|0|20|0|70|8",
        "0|VERTEX|10|5|20|9|70|16", "0|VERTEX|10|0|20|2|70|8", "0|SEQEND" }));
    EXPECT_EQ(r.records, Records { "A,0.0000,0.0000,0,B,0.0000,2.0000,," });
}

TEST(SectionDxfImport, PolylineWithoutSeqendEndsAtTheNextEntity)
{
    SectionDxfResult r = ReadSectionDxf(
        Drawing({ "0|POLYLINE|70|0", "0|VERTEX|10|0|20|0", "0|VERTEX|10|0|20|2", Line("0", "2", "1", "2") }));
    EXPECT_EQ(r.records,
        (Records { "A,0.0000,0.0000,0,B,0.0000,2.0000,,", "B,0.0000,2.0000,0,C,1.0000,2.0000,," }));
}

std::string Polyline(const char* flags, const std::vector<std::string>& vertices)
{
    std::string s = std::string("0|POLYLINE|8|0|66|1|70|") + flags;
    for (const std::string& v : vertices)
        s += "|0|VERTEX|8|0|" + v;
    return s + "|0|SEQEND";
}

TEST(SectionDxfImport, IntegerGroupsOutOfTheirRangeMakeTheEntityUnusable)
{
    // The unit square as a polyline whose flags vary, beside a LINE.
    const std::vector<std::string> square = { "10|0|20|0", "10|0|20|1", "10|1|20|1", "10|1|20|0" };
    const std::string other = Line("5", "0", "5", "1");
    const struct Case {
        std::string entity;
        std::size_t records; // the square's own, beside the LINE's one
        int unusable;
    } cases[] = {
        { Polyline("1", square), 4, 0 }, // closed
        { Polyline("+1", square), 4, 0 },
        { Polyline("-32767", square), 4, 0 }, // 0x8001: closed, within 16 bits
        { Polyline("0", square), 3, 0 }, // open
        // The closed bit in values no 16-bit group holds: unusable, never
        // an open or any other polyline.
        { Polyline("2147483649", square), 0, 1 },
        { Polyline("32769", square), 0, 1 },
        { Polyline("-32769", square), 0, 1 },
        { Polyline("99999999999999999999", square), 0, 1 },
        { Polyline("1.0", square), 0, 1 },
        { Polyline("", square), 0, 1 },
        { Polyline("1 1", square), 0, 1 },
        // A vertex that cannot be read spoils its whole polyline.
        { Polyline("1", { "10|0|20|0", "10|0|20|1|70|65536", "10|1|20|1", "10|1|20|0" }), 0, 1 },
        // Every integer group counts, used or not: colour (16-bit), a
        // 32-bit count, a lineweight.
        { Polyline("1|62|40000", square), 0, 1 },
        { Polyline("1|90|-2147483648", square), 4, 0 },
        { Polyline("1|90|2147483648", square), 0, 1 },
        { Polyline("1|370|abc", square), 0, 1 },
        { Line("0", "0", "0", "1") + "|62|7", 1, 0 },
        { Line("0", "0", "0", "1") + "|62|70000", 0, 1 },
        { Arc("0", "0", "1", "0", "90") + "|71|x", 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entity);
        SectionDxfResult r = ReadSectionDxf(Drawing({ c.entity, other }));
        EXPECT_EQ(r.unusableEntities, c.unusable);
        // The LINE beside it is read either way; the square's elements come
        // first when there are any (they reach further left).
        EXPECT_EQ(r.found, static_cast<int>(c.records) + 1);
    }
    // The reproducer file: nothing usable at all.
    SectionDxfResult r = ReadSectionDxfFile(Fixture("closed_flag_out_of_range.dxf"));
    EXPECT_TRUE(r.records.empty());
    EXPECT_EQ(r.unusableEntities, 1);
}

TEST(SectionDxfImport, ExactRepeatsAreReadOnce)
{
    const std::string a = Line("0", "0", "0", "1"), b = Line("0", "1", "1", "1"),
                      c = Line("1", "1", "0", "0");
    // Equal once rounded to the record's four decimals counts as exact.
    const std::string aAlike = Line("0", "0.00001", "0", "1");
    const Records triangle = { "A,0.0000,0.0000,0,B,0.0000,1.0000,,", "B,0.0000,1.0000,0,C,1.0000,1.0000,,",
        "C,1.0000,1.0000,0,D,0.0000,0.0000,," };
    for (const auto& entities : { std::vector<std::string> { a, b, c, a }, { a, a, b, b, c, c },
             { aAlike, b, c, a }, { a, b, Polyline("0", { "10|0|20|1", "10|1|20|1" }), c } }) {
        SectionDxfResult r = ReadSectionDxf(Drawing(entities));
        EXPECT_EQ(r.found, 3);
        EXPECT_EQ(r.unjoined, 0);
        EXPECT_EQ(r.records, triangle);
    }
    // The same line drawn the other way is the same element, read once as
    // first drawn; so is an arc drawn each way (a bulge of -1 back).
    const SectionDxfResult reversed = ReadSectionDxf(Drawing({ a, b, Line("0", "1", "0", "0"), c }));
    EXPECT_EQ(reversed.found, 3);
    EXPECT_EQ(reversed.records, triangle);
    const std::string there = Polyline("0", { "10|0|20|0|42|1", "10|2|20|0" });
    const std::string back = Polyline("0", { "10|2|20|0|42|-1", "10|0|20|0" });
    EXPECT_EQ(ReadSectionDxf(Drawing({ there, back })).found, 1);
}

TEST(SectionDxfImport, ClosedPolylinesCloseFromTwoVerticesUp)
{
    const struct Case {
        std::string polyline;
        Records records;
    } cases[] = {
        // Two straight vertices: there and back, the same line read once.
        { Polyline("1", { "10|0|20|0", "10|0|20|2" }), { "A,0.0000,0.0000,0,B,0.0000,2.0000,," } },
        // Open, the same two vertices give one segment.
        { Polyline("0", { "10|0|20|0", "10|0|20|2" }), { "A,0.0000,0.0000,0,B,0.0000,2.0000,," } },
        // One vertex has no segment, closed or not.
        { Polyline("1", { "10|0|20|0" }), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polyline);
        EXPECT_EQ(ReadSectionDxf(Drawing({ c.polyline })).records, c.records);
    }
}

// A drawing with a header that declares `units` ($INSUNITS), then entities.
std::string DrawingInUnits(const char* units, const std::vector<std::string>& entities)
{
    std::string header = std::string("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n")
        + units + "\n9\n$MEASUREMENT\n70\n1\n0\nENDSEC\n";
    return header + Drawing(entities);
}

TEST(SectionDxfImport, DrawingUnitsAreReadAsMetres)
{
    // A 100 x 100 square with an arc of radius 50 over its top, in the units
    // the header declares. Metres per unit by the units' definitions.
    struct Case {
        const char* code;
        double metres; // 0: the numbers are kept
        const char* what;
    } cases[] = {
        { "0", 0, "no units" },
        { "1", 0.0254, "inches" },
        { "2", 0.3048, "feet" },
        { "4", 0.001, "millimetres" },
        { "5", 0.01, "centimetres" },
        { "6", 1, "metres" },
        { "7", 1000, "kilometres" },
        { "10", 0.9144, "yards" },
        { "14", 0.1, "decimetres" },
        { "21", 0.3048006096012192, "US survey feet" },
        { "99", 0, "a code no unit has" },
        { "-3", 0, "a negative code" },
        { "4.5", 0, "not an integer" },
    };
    const std::vector<std::string> entities = { Line("0", "0", "0", "100"), Line("100", "100", "100", "0"),
        Line("100", "0", "0", "0"), Arc("50", "100", "50", "0", "180") };
    for (const Case& c : cases) {
        const SectionDxfResult r = ReadSectionDxf(DrawingInUnits(c.code, entities));
        const double m = c.metres > 0 ? c.metres : 1;
        auto f = [m](double v) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.4f", v * m);
            return std::string(buf);
        };
        const Records want = {
            "A," + f(0) + "," + f(0) + ",0,B," + f(0) + "," + f(100) + ",,",
            "B," + f(0) + "," + f(100) + ",1,C," + f(100) + "," + f(100) + ",3.141593," + f(50),
            "C," + f(100) + "," + f(100) + ",0,D," + f(100) + "," + f(0) + ",,",
            "D," + f(100) + "," + f(0) + ",0,E," + f(0) + "," + f(0) + ",,",
        };
        EXPECT_EQ(r.records, want) << c.what;
        EXPECT_EQ(r.unitsKnown, c.metres > 0) << c.what;
        EXPECT_FALSE(r.open) << c.what;
    }
    // Without a header the numbers are kept too.
    EXPECT_EQ(
        ReadSectionDxf(Drawing(entities)).records, ReadSectionDxf(DrawingInUnits("0", entities)).records);
}

TEST(SectionDxfImport, HorseshoeInMillimetresHasTheAreaInSquareMetres)
{
    // Crown half circle r 3, a 6 x 3 rectangle, and the invert's segment of a
    // circle r 5 with the chord 6 (rise 1): the exact area in m2.
    const double pi = 3.14159265358979323846;
    const double invertAngle = 2 * std::asin(3.0 / 5.0);
    const double exact = pi * 9 / 2 + 18 + 25.0 / 2 * (invertAngle - std::sin(invertAngle));
    SectionDxfResult r = ReadSectionDxfFile(Fixture("horseshoe_mm_r2000.dxf"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.units, 4);
    // The area of the records by the shoelace over their chords plus each
    // arc's segment, the arcs bulging outwards of the clockwise outline.
    double area2 = 0, segments = 0;
    for (const std::string& record : r.records) {
        std::vector<std::string> f;
        std::size_t pos = 0;
        for (;;) {
            const std::size_t comma = record.find(',', pos);
            f.push_back(record.substr(pos, comma - pos));
            if (comma == std::string::npos)
                break;
            pos = comma + 1;
        }
        ASSERT_EQ(f.size(), 9u) << record;
        const double x1 = std::stod(f[1]), y1 = std::stod(f[2]), x2 = std::stod(f[5]), y2 = std::stod(f[6]);
        area2 += x2 * y1 - x1 * y2; // clockwise: positive
        if (f[3] == "1") {
            const double a = std::stod(f[7]), rad = std::stod(f[8]);
            segments += rad * rad / 2 * (a - std::sin(a));
        }
    }
    EXPECT_NEAR(area2 / 2 + segments, exact, 0.001);
}

TEST(SectionDxfImport, AnOutlineThatDoesNotCloseIsTold)
{
    struct Case {
        const char* file;
        bool open;
        int unjoined;
    } cases[] = {
        { "horseshoe_open_r2000.dxf", true, 0 }, // no invert: three elements joined, open
        { "arc_only_r12.dxf", true, 0 }, { "horseshoe_r2000.dxf", false, 0 },
        { "round_polyline_r2000.dxf", false, 0 }, { "half_circle_polyline_r12.dxf", false, 0 },
        { "two_squares_r2000.dxf", false, 4 }, // unjoined tells it instead
    };
    for (const Case& c : cases) {
        SectionDxfResult r = ReadSectionDxfFile(Fixture(c.file));
        ASSERT_TRUE(r.ok) << c.file;
        EXPECT_EQ(r.open, c.open) << c.file;
        EXPECT_EQ(r.unjoined, c.unjoined) << c.file;
    }
    SectionDxfResult open = ReadSectionDxfFile(Fixture("horseshoe_open_r2000.dxf"));
    EXPECT_EQ(open.records,
        (Records { "A,-3.0000,0.0000,0,B,-3.0000,3.0000,,",
            "B,-3.0000,3.0000,1,C,3.0000,3.0000,3.141593,3.0000", "C,3.0000,3.0000,0,D,3.0000,0.0000,," }));
}

TEST(SectionDxfImport, PaperSpaceEntitiesAreLeftOut)
{
    // The same square in model space (67 absent or 0) and a frame in paper
    // space (67 = 1), as lines, an arc and a polyline.
    const std::vector<std::string> model = { Line("0", "0", "0", "1"), Line("0", "1", "1", "1"),
        "0|LINE|8|0|67|0|10|1|20|1|11|1|21|0", Line("1", "0", "0", "0") };
    std::vector<std::string> withPaper = model;
    withPaper.insert(withPaper.begin() + 1, "0|LINE|8|0|67|1|10|-5|20|-5|11|-5|21|9");
    withPaper.push_back("0|ARC|8|0|67|1|10|0|20|0|40|20|50|0|51|90");
    withPaper.push_back(
        "0|POLYLINE|8|0|67|1|66|1|70|1|0|VERTEX|8|0|67|1|10|-7|20|-7|0|VERTEX|8|0|67|1|10|-7|20|"
        "7|0|VERTEX|8|0|67|1|10|7|20|7|0|SEQEND|8|0|67|1");
    const SectionDxfResult want = ReadSectionDxf(Drawing(model));
    ASSERT_EQ(want.records.size(), 4u);
    const SectionDxfResult got = ReadSectionDxf(Drawing(withPaper));
    EXPECT_EQ(got.records, want.records);
    EXPECT_EQ(got.found, 4);
    EXPECT_EQ(got.unjoined, 0);
    EXPECT_EQ(got.unusableEntities, 0);
}

} // namespace
