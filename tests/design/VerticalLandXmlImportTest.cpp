// Reading vertical profiles from LandXML: the records of points, of curves
// with and without their radius, the profiles' names and limits, and the
// sample files of road-design programs.
#include "design/VerticalLandXmlImport.h"

#include "design/VerticalRecord.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using V = std::vector<std::string>;

namespace {

// A LandXML file around the given ProfAlign elements, one per line.
std::string Xml(const std::string& profiles)
{
    return "<?xml version=\"1.0\"?>\n<LandXML>\n <Alignments>\n  <Alignment name=\"A1\">\n   <Profile>\n"
        + profiles + "   </Profile>\n  </Alignment>\n </Alignments>\n</LandXML>\n";
}

std::string Profile(const std::string& name, const std::vector<std::string>& elements)
{
    std::string text = "    <ProfAlign name=\"" + name + "\">\n";
    for (const std::string& e : elements)
        text += "     " + e + "\n";
    return text + "    </ProfAlign>\n";
}

V Records(const std::string& xml)
{
    const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(xml);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.profiles.size(), 1u);
    return read.profiles.empty() ? V {} : read.profiles[0].records;
}

} // namespace

TEST(VerticalLandXml, ParaCurveWithRadiusBecomesOnePointBetweenItsTangentPoints)
{
    // The PVIs at 400 and 600 are where the curve starts and ends; the
    // curve's point lies at 400 plus its tangent length, its elevation
    // corrected towards the chord.
    const V records = Records(Xml(Profile("P1",
        { "<PVI>0 100</PVI>", "<PVI>400 104</PVI>",
            "<ParaCurve desc=\"-2000\" length=\"200\">500 105</ParaCurve>", "<PVI>600 103</PVI>",
            "<PVI>1000 99</PVI>" })));
    EXPECT_EQ(records,
        (V { "0,100,0.0000,0.0000", "500.083417,104.987482,2000.000000,100.083417",
            "1000,99,0.0000,0.0000" }));
}

TEST(VerticalLandXml, CircCurveGivesItsPointWithTheTangentLength)
{
    const V records = Records(Xml(Profile("P1",
        { "<PVI>0 100</PVI>", "<CircCurve length=\"300\" radius=\"1500\">700 98.5</CircCurve>",
            "<PVI>1000 99</PVI>" })));
    EXPECT_EQ(records,
        (V { "0,100,0.0000,0.0000", "700.000000,98.500000,-1500.000000,150.502008",
            "1000,99,0.0000,0.0000" }));
}

TEST(VerticalLandXml, EveryPointOfIntersectionIsKept)
{
    struct Case {
        const char* what;
        V elements;
        V records;
    };
    const Case cases[] = {
        { "grade changes without curves", { "<PVI>0 100</PVI>", "<PVI>200 104</PVI>", "<PVI>500 98</PVI>" },
            { "0,100,0.0000,0.0000", "200,104,0.0000,0.0000", "500,98,0.0000,0.0000" } },
        { "a single point stands for both ends", { "<PVI>12.5 7</PVI>" },
            { "12.5,7,0.0000,0.0000", "12.5,7,0.0000,0.0000" } },
        { "values as written, any white space between them",
            { "<PVI>0.  3.58</PVI>", "<PVI>\t1e2\t\t-4.5 </PVI>" },
            { "0.,3.58,0.0000,0.0000", "1e2,-4.5,0.0000,0.0000" } },
        { "an element without two values is left out",
            { "<PVI>0 1</PVI>", "<PVI>5</PVI>", "<PVI></PVI>", "<PVI>9 2</PVI>" },
            { "0,1,0.0000,0.0000", "9,2,0.0000,0.0000" } },
        { "other elements are passed over",
            { "<PVI>0 1</PVI>", "<Feature code=\"x\"><Property label=\"radius\" value=\"9\"/></Feature>",
                "<UnsymParaCurve lengthIn=\"5\" lengthOut=\"6\">50 2</UnsymParaCurve>", "<PVI>100 1</PVI>" },
            { "0,1,0.0000,0.0000", "100,1,0.0000,0.0000" } },
        { "no point at all: no record", { "<Feature/>" }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Records(Xml(Profile("P", c.elements))), c.records) << c.what;
}

TEST(VerticalLandXml, CurveWithoutRadiusTakesItFromTheGradesBesideIt)
{
    // A standard parabola: its point, the radius L / (g1 - g2) and half its
    // length as the tangent. +2 % to -2 % over 100 m: a crest of 2500 m,
    // positive as a crest with its radius in desc is.
    struct Case {
        const char* what;
        V elements;
        std::string record;
    };
    const Case cases[] = {
        { "crest",
            { "<PVI>0 100</PVI>", "<ParaCurve length=\"100\">200 104</ParaCurve>", "<PVI>400 100</PVI>" },
            "200.000000,104.000000,2500.000000,50.000000" },
        { "sag",
            { "<PVI>0 104</PVI>", "<ParaCurve length=\"100\">200 100</ParaCurve>", "<PVI>400 104</PVI>" },
            "200.000000,100.000000,-2500.000000,50.000000" },
        { "desc that holds no number",
            { "<PVI>0 100</PVI>", "<ParaCurve desc=\"sag\" length=\"100\">200 104</ParaCurve>",
                "<PVI>400 100</PVI>" },
            "200.000000,104.000000,2500.000000,50.000000" },
        { "circular curve without radius",
            { "<PVI>0 100</PVI>", "<CircCurve length=\"100\">200 104</CircCurve>", "<PVI>400 100</PVI>" },
            "200.000000,104.000000,2500.000000,50.000000" },
        { "no change of grade",
            { "<PVI>0 100</PVI>", "<ParaCurve length=\"100\">200 102</ParaCurve>", "<PVI>400 104</PVI>" },
            "200.000000,102.000000,0.000000,50.000000" },
        { "two points at one station",
            { "<PVI>200 100</PVI>", "<ParaCurve length=\"100\">200 104</ParaCurve>", "<PVI>400 100</PVI>" },
            "200.000000,104.000000,0.000000,50.000000" },
    };
    for (const Case& c : cases) {
        const V records = Records(Xml(Profile("P", c.elements)));
        ASSERT_EQ(records.size(), 3u) << c.what;
        EXPECT_EQ(records[1], c.record) << c.what;
    }
}

TEST(VerticalLandXml, CurvesFollowingEachOtherAreAllKept)
{
    // Standard parabolas one after the other, each with the grades to its
    // neighbours.
    const V standard = Records(Xml(Profile("P",
        { "<PVI>0 100</PVI>", "<ParaCurve length=\"40\">100 102</ParaCurve>",
            "<ParaCurve length=\"40\">200 100</ParaCurve>", "<PVI>300 103</PVI>" })));
    EXPECT_EQ(standard,
        (V { "0,100,0.0000,0.0000", "100.000000,102.000000,1000.000000,20.000000",
            "200.000000,100.000000,-800.000000,20.000000", "300,103,0.0000,0.0000" }));

    // A curve with a radius that is followed by another curve instead of its
    // end point still gives its record, ended at the next curve's elevation.
    const V withRadius = Records(Xml(Profile("P",
        { "<PVI>0 100</PVI>", "<PVI>400 104</PVI>",
            "<ParaCurve desc=\"-2000\" length=\"200\">500 105</ParaCurve>",
            "<CircCurve length=\"300\" radius=\"1500\">700 98.5</CircCurve>", "<PVI>1000 99</PVI>" })));
    ASSERT_EQ(withRadius.size(), 4u);
    EXPECT_EQ(withRadius[1].substr(0, 11), "500.083417,");
    EXPECT_EQ(withRadius[2], "700.000000,98.500000,-1500.000000,150.502008");
}

TEST(VerticalLandXml, CurveWithRadiusRightAfterTheFirstPointStartsThere)
{
    // The first point is the curve's start, in the second profile too (the
    // first profile's points do not carry over).
    const std::string curve = "<ParaCurve desc=\"-2000\" length=\"200\">500 105</ParaCurve>";
    const design::VerticalLandXmlResult read
        = design::ReadVerticalLandXml(Xml(Profile("P1", { "<PVI>0 10</PVI>", "<PVI>7000 50</PVI>" })
            + Profile("P2", { "<PVI>400 104</PVI>", curve, "<PVI>600 103</PVI>", "<PVI>1000 99</PVI>" })));
    ASSERT_EQ(read.profiles.size(), 2u);
    EXPECT_EQ(read.profiles[1].records,
        (V { "400,104,0.0000,0.0000", "500.083417,104.987482,2000.000000,100.083417",
            "1000,99,0.0000,0.0000" }));
}

TEST(VerticalLandXml, UnfitCurveValuesGiveFiniteRecords)
{
    struct Case {
        const char* what;
        V elements;
        std::string record;
    };
    const Case cases[] = {
        // The elevation change beyond the chord: the steepest angle.
        { "elevation beyond the chord",
            { "<PVI>0 0</PVI>", "<ParaCurve desc=\"100\" length=\"10\">5 1</ParaCurve>", "<PVI>10 500</PVI>",
                "<PVI>20 0</PVI>" },
            "" },
        // (A crest: its radius positive.)
        { "no length", { "<PVI>0 0</PVI>", "<CircCurve radius=\"300\">5 1</CircCurve>", "<PVI>20 0</PVI>" },
            "5.000000,1.000000,300.000000,0.000000" },
        { "a curve with a radius ending the profile",
            { "<PVI>0 0</PVI>", "<PVI>10 1</PVI>", "<ParaCurve desc=\"100\" length=\"10\">15 2</ParaCurve>" },
            "" },
        // No point before the curve: it starts at its own point.
        { "a curve with a radius opening the profile",
            { "<ParaCurve desc=\"-2000\" length=\"200\">500 105</ParaCurve>", "<PVI>600 103</PVI>",
                "<PVI>1000 99</PVI>" },
            "1000,99,0.0000,0.0000" },
    };
    for (const Case& c : cases) {
        const V records = Records(Xml(Profile("P", c.elements)));
        ASSERT_GE(records.size(), 2u) << c.what;
        for (const std::string& r : records) {
            std::vector<std::string> fields;
            ASSERT_TRUE(design::SplitProfileRecord(r, fields)) << c.what << ": " << r;
            for (const std::string& f : fields)
                EXPECT_EQ(f.find_first_of("ni"), std::string::npos) << c.what << ": " << r; // no nan, no inf
        }
        if (!c.record.empty()) {
            EXPECT_EQ(records[1], c.record) << c.what;
        }
    }
    const V opening = Records(Xml(Profile("P",
        { "<ParaCurve desc=\"-2000\" length=\"200\">500 105</ParaCurve>", "<PVI>600 103</PVI>",
            "<PVI>1000 99</PVI>" })));
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_EQ(opening[0].substr(0, 11), "500.000000,");
    EXPECT_EQ(opening[0].substr(opening[0].size() - 23), ",2000.000000,100.083417");
}

TEST(VerticalLandXml, ProfilesAreNamedAndFoundAcrossLines)
{
    const std::string two = Xml(Profile("Main", { "<PVI>0 1</PVI>", "<PVI>10 2</PVI>" })
        + Profile("Ramp, left", { "<PVI>5 3</PVI>", "<PVI>15 4</PVI>" }));
    for (const char* end : { "\n", "\r\n", "\r\r\n" }) {
        std::string text = two;
        std::string converted;
        for (char c : text)
            converted += c == '\n' ? std::string(end) : std::string(1, c);
        const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(converted);
        ASSERT_EQ(read.profiles.size(), 2u) << end[0] + 0;
        EXPECT_EQ(read.profiles[0].name, "Main");
        // A comma would end the name in the .VLN file.
        EXPECT_EQ(read.profiles[1].name, "Ramp  left");
        EXPECT_EQ(read.profiles[0].records, (V { "0,1,0.0000,0.0000", "10,2,0.0000,0.0000" }));
        EXPECT_EQ(read.profiles[1].records, (V { "5,3,0.0000,0.0000", "15,4,0.0000,0.0000" }));
    }

    // A whole file on one line: each profile keeps its own elements.
    const std::string oneLine
        = "<LandXML><Profile><ProfAlign name=\"A\" desc=\"x\"><PVI>0 1</PVI><PVI>10 2</PVI>"
          "</ProfAlign><ProfAlign name=\"B\"><PVI>5 3</PVI></ProfAlign></Profile></LandXML>";
    const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(oneLine);
    ASSERT_EQ(read.profiles.size(), 2u);
    EXPECT_EQ(read.profiles[0].records, (V { "0,1,0.0000,0.0000", "10,2,0.0000,0.0000" }));
    EXPECT_EQ(read.profiles[1].name, "B");
    EXPECT_EQ(read.profiles[1].records, (V { "5,3,0.0000,0.0000", "5,3,0.0000,0.0000" }));

    // A profile that is never closed: the file is not XML, and not read.
    const design::VerticalLandXmlResult open
        = design::ReadVerticalLandXml("<ProfAlign name=\"C\">\n<PVI>1 2</PVI>\n<PVI>3 4</PVI>\n");
    EXPECT_FALSE(open.ok);
    EXPECT_TRUE(open.profiles.empty());
    EXPECT_TRUE(open.error.contains("line 4, column 0")) << open.error.toStdString();
}

// A point that is not two numbers is neither made up nor dropped in
// silence: its element is left out and named, the others are read.
TEST(VerticalLandXml, PointsThatAreNotTwoNumbersAreNamed)
{
    const char* const bad[] = {
        "<PVI>200 n/a</PVI>",
        "<PVI>400</PVI>",
        "<PVI>1000,99</PVI>",
        "<PVI></PVI>",
        "<PVI>1e999 5</PVI>",
        "<PVI>12abc 5</PVI>",
        "<PVI>0x10 5</PVI>",
        "<ParaCurve length=\"10\">x 5</ParaCurve>",
        "<CircCurve radius=\"300\" length=\"10\">300</CircCurve>",
    };
    for (const char* element : bad) {
        SCOPED_TRACE(element);
        const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(
            Xml(Profile("P, 1", { "<PVI>0 100</PVI>", element, "<PVI>600 103</PVI>" })));
        ASSERT_TRUE(read.ok);
        ASSERT_EQ(read.profiles.size(), 1u);
        EXPECT_EQ(read.profiles[0].records, (V { "0,100,0.0000,0.0000", "600,103,0.0000,0.0000" }));
        const std::string kind = std::string(element).substr(1, std::string(element).find_first_of(" >") - 1);
        EXPECT_EQ(read.refusedElements.named, V { "\"P  1\", element 2 (" + kind + ")" });
        EXPECT_EQ(read.refusedElements.count, 1);
    }
}

TEST(VerticalLandXml, NoMoreProfilesThanSlots)
{
    std::string profiles;
    for (int i = 0; i < 103; ++i)
        profiles += Profile("P" + std::to_string(i), { "<PVI>0 1</PVI>", "<PVI>10 2</PVI>" });
    const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(Xml(profiles), 100);
    ASSERT_EQ(read.profiles.size(), 100u);
    EXPECT_EQ(read.droppedProfiles, 3);
    EXPECT_EQ(read.profiles.back().name, "P99");
    EXPECT_TRUE(design::ReadVerticalLandXml("no profiles here\n").profiles.empty());
}

TEST(VerticalLandXml, ManyPointsAreReadInLinearTime)
{
    // 20000 points on one line and 20000 on lines of their own.
    std::string oneLine = "<ProfAlign name=\"Long\">", lines = "<ProfAlign name=\"Long\">\n";
    for (int i = 0; i < 20000; ++i) {
        const std::string pvi
            = "<PVI>" + std::to_string(i * 10) + " " + std::to_string(100 + i % 7) + "</PVI>";
        oneLine += pvi;
        lines += "  " + pvi + "\n";
    }
    oneLine += "</ProfAlign>";
    lines += "</ProfAlign>\n";
    for (const std::string& text : { oneLine, lines }) {
        const design::VerticalLandXmlResult read = design::ReadVerticalLandXml(text);
        ASSERT_EQ(read.profiles.size(), 1u);
        EXPECT_EQ(read.profiles[0].records.size(), 20000u);
    }
}

TEST(VerticalLandXml, FileThatCannotBeOpenedIsReported)
{
    const design::VerticalLandXmlResult read = design::ReadVerticalLandXmlFile("/nonexistent/profile.xml");
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.error.contains("/nonexistent/profile.xml"));
    EXPECT_TRUE(read.profiles.empty());
}

TEST(VerticalLandXml, SampleFilesOfRoadDesignProgramsGiveTheirProfiles)
{
    const QString folder = QStringLiteral(GALVORA_SAMPLES "/landxml");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "sample files not present";

    // name, record count (one per point of intersection or curve), first and
    // last record.
    struct Expected {
        const char* name;
        std::size_t records;
        const char* first;
        const char* last;
    };
    struct Sample {
        const char* file;
        std::vector<Expected> profiles;
    };
    const Sample samples[] = {
        { "Alignment_STN02.xml",
            { { "Asse_Prf", 7, "-153.09999999999999,5,0.0000,0.0000", "1305.495,4,0.0000,0.0000" } } },
        { "Alignment_exchange.xml",
            { { "Asse_Prf", 4, "-153.09999999999999,5,0.0000,0.0000",
                "876.27206425108523,2,0.0000,0.0000" } } },
        { "BC001_Alignment.xml",
            { { "T50034A", 91, "0.0,441.9842,0.0000,0.0000", "14028.83382,486.8929,0.0000,0.0000" },
                { "T50068A", 115, "0.0,430.6111,0.0000,0.0000", "17765.13832,509.0007,0.0000,0.0000" },
                { "T50113A", 7, "0.0,453.661,0.0000,0.0000", "132.29663,454.2618,0.0000,0.0000" },
                { "T50114A", 11, "0.0,454.2164,0.0000,0.0000", "1017.00989,455.0389,0.0000,0.0000" },
                { "T50115A", 5, "0.0,455.1265,0.0000,0.0000", "26.55641,455.051011,0.0000,0.0000" },
                { "T50116A", 9, "0.0,454.3504,0.0000,0.0000", "512.88321,454.669762,0.0000,0.0000" },
                { "T50117A", 5, "0.0,454.7025,0.0000,0.0000", "26.53194,454.514145,0.0000,0.0000" },
                { "T50118A", 10, "0.0,454.95,0.0000,0.0000", "194.64759,454.95,0.0000,0.0000" },
                { "T50119A", 4, "0.0,454.8,0.0000,0.0000", "70.4041,454.8,0.0000,0.0000" },
                { "T50120A", 3, "0.0,454.8012,0.0000,0.0000", "26.55731,454.875779,0.0000,0.0000" },
                { "T50121A", 11, "0.0,456.9925,0.0000,0.0000", "166.86464,455.1017,0.0000,0.0000" } } },
        { "BC003_AL01_alignments.xml",
            { { "COM_project_1", 2, "2.146666532615,5.462013726356,0.0000,0.0000",
                  "37.754140272044,5.462013726356,0.0000,0.0000" },
                { "PL_2", 19, "-8.249973622189,4.059219923476,0.0000,0.0000",
                    "1701.595075837374,20.986518514,0.0000,0.0000" },
                { "PL-3eme_Voie", 3, "0.000010190689,4.075999999931,0.0000,0.0000",
                    "104.421157075922,3.886165086152,0.0000,0.0000" },
                { "PL_2", 10, "280.,3.710079204,0.0000,0.0000", "870.,7.924329968,0.0000,0.0000" } } },
        { "BC003_ALX2_Cabling_alignments.xml",
            { { "PL1", 48, "0.,3.582147135511,0.0000,0.0000",
                  "108.360853736115,3.838905911441,0.0000,0.0000" },
                { "PL2", 2, "0.,4.2,0.0000,0.0000", "14.576530747348,4.2,0.0000,0.0000" },
                { "PL3", 33, "0.020000002608,3.835641739624,0.0000,0.0000",
                    "47.369749729983,3.416899323425,0.0000,0.0000" },
                { "PL4", 4, "0.,3.959354965668,0.0000,0.0000",
                    "14.598784745671,3.781970707094,0.0000,0.0000" },
                { "PL5", 8, "0.,3.406000000006,0.0000,0.0000",
                    "58.981749834493,2.860758158471,0.0000,0.0000" },
                { "PL6", 5, "0.,2.799415915459,0.0000,0.0000",
                    "39.724959032144,3.092862487957,0.0000,0.0000" },
                { "PL7", 2, "0.,3.64980163048,0.0000,0.0000",
                    "9.190333402933,3.64980163048,0.0000,0.0000" } } },
    };
    for (const Sample& s : samples) {
        const design::VerticalLandXmlResult read = design::ReadVerticalLandXmlFile(folder + "/" + s.file);
        ASSERT_TRUE(read.ok) << s.file;
        ASSERT_EQ(read.profiles.size(), s.profiles.size()) << s.file;
        for (std::size_t i = 0; i < s.profiles.size(); ++i) {
            const common::Block& got = read.profiles[i];
            const Expected& want = s.profiles[i];
            EXPECT_EQ(got.name, want.name) << s.file;
            ASSERT_EQ(got.records.size(), want.records) << s.file << " " << want.name;
            EXPECT_EQ(got.records.front(), want.first) << s.file << " " << want.name;
            EXPECT_EQ(got.records.back(), want.last) << s.file << " " << want.name;
            // Every record is listed, its chainages run forward, its heights
            // are plausible and each curve carries a radius and a tangent.
            double previous = -1e9;
            for (const std::string& r : got.records) {
                std::vector<std::string> f;
                ASSERT_TRUE(design::SplitProfileRecord(r, f)) << r;
                const design::ProfilePoint p = design::ProfilePointOfCells(f);
                EXPECT_GE(p.chainage, previous) << s.file << " " << want.name << ": " << r;
                previous = p.chainage;
                EXPECT_GT(p.height, -10) << r;
                EXPECT_LT(p.height, 600) << r;
                EXPECT_EQ(p.radius != 0, p.tangentLength > 0) << r;
            }
        }
    }

    // Values checked by hand: a 5000 m circular curve of 50 m where the grade
    // turns from level to -1 % (a crest, so positive), and the first
    // parabola of PL_2, whose grades +0.2 % and -1.06 % make a 700 m crest.
    const auto stn = design::ReadVerticalLandXmlFile(folder + "/Alignment_STN02.xml");
    ASSERT_EQ(stn.profiles.size(), 1u);
    EXPECT_EQ(stn.profiles[0].records[1], "349.903864,5.000000,5000.000000,24.999375");
    EXPECT_EQ(stn.profiles[0].records[3], "876.27206425108523,2,0.0000,0.0000");
    const auto bc003 = design::ReadVerticalLandXmlFile(folder + "/BC003_AL01_alignments.xml");
    ASSERT_EQ(bc003.profiles.size(), 4u);
    EXPECT_EQ(bc003.profiles[1].records[1], "49.187784,4.176046,700.000000,4.411548");
}

// One sign for both ways of writing a vertical curve: a crest is positive
// (a crest written with desc="-2000" gives +2000; the sample road's crest is +5000),
// a sag negative, whether the radius is in desc or comes from the grades.
TEST(VerticalLandXml, CrestAndSagHaveOneSignWithAndWithoutDesc)
{
    // The sample road's profile: 0/100, the crest at 200/103, 370/101.64.
    const std::vector<std::pair<double, double>> crest = { { 0, 100 }, { 200, 103 }, { 370, 101.64 } };
    for (const bool sag : { false, true }) {
        auto point = [&](int k) {
            const double e = sag ? 200 - crest[k].second : crest[k].second;
            return plat::Format("%g %g", crest[k].first, e);
        };
        for (const char* desc : { "", sag ? " desc=\"5000\"" : " desc=\"-5000\"" }) {
            const std::string curve
                = std::string("<ParaCurve") + desc + " length=\"115\">" + point(1) + "</ParaCurve>";
            const V records = Records(
                Xml(Profile("P", { "<PVI>" + point(0) + "</PVI>", curve, "<PVI>" + point(2) + "</PVI>" })));
            ASSERT_EQ(records.size(), 3u) << desc;
            std::vector<std::string> f;
            ASSERT_TRUE(design::SplitProfileRecord(records[1], f)) << records[1];
            const double radius = plat::ParseLeadingDouble(f[2]);
            SCOPED_TRACE(std::string(sag ? "sag" : "crest") + (*desc ? " with desc" : " without desc"));
            // The grades give 115 / (0.015 + 0.008) = 5000 m, as desc does.
            EXPECT_NEAR(radius, sag ? -5000 : 5000, 1e-6) << records[1];
        }
    }
}

// A circular curve's radius, which LandXML writes without a sign, gets the
// same sign as the curve of the same turn written any other way: a crest
// positive, a sag negative. A radius written with a sign (as desc is: a crest
// negative) keeps it; a curve that has no point on one side keeps -radius.
TEST(VerticalLandXml, CircularCurvesTakeTheSignOfTheirTurn)
{
    // The sample road's crest (0/100, 200/103, 370/101.64): the grades give
    // 115 / (0.015 + 0.008) = 5000 m; mirrored in height, a sag.
    const std::vector<std::pair<double, double>> crest = { { 0, 100 }, { 200, 103 }, { 370, 101.64 } };
    struct Case {
        const char* what;
        bool sag;
        const char* radius; // the attribute, "" for none
        double expected;
    } cases[] = {
        { "crest, radius as LandXML writes it", false, " radius=\"5000\"", 5000 },
        { "crest, radius signed as desc is", false, " radius=\"-5000\"", 5000 },
        { "crest, no radius", false, "", 5000 },
        { "sag, radius as LandXML writes it", true, " radius=\"5000\"", -5000 },
        { "sag, no radius", true, "", -5000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto point = [&](int k) {
            const double e = c.sag ? 200 - crest[k].second : crest[k].second;
            return plat::Format("%g %g", crest[k].first, e);
        };
        const std::string curve
            = std::string("<CircCurve") + c.radius + " length=\"115\">" + point(1) + "</CircCurve>";
        const V records = Records(
            Xml(Profile("P", { "<PVI>" + point(0) + "</PVI>", curve, "<PVI>" + point(2) + "</PVI>" })));
        ASSERT_EQ(records.size(), 3u);
        std::vector<std::string> f;
        ASSERT_TRUE(design::SplitProfileRecord(records[1], f)) << records[1];
        EXPECT_NEAR(plat::ParseLeadingDouble(f[2]), c.expected, 1e-6) << records[1];
    }
    // Without a point on one side nothing tells the turn: -radius.
    for (const char* profile : { "<CircCurve length=\"300\" radius=\"1500\">700 98.5</CircCurve>",
             "<PVI>0 100</PVI><CircCurve length=\"300\" radius=\"1500\">700 98.5</CircCurve>" }) {
        const design::VerticalLandXmlResult read
            = design::ReadVerticalLandXml(Xml(Profile("P", { profile })));
        ASSERT_EQ(read.profiles.size(), 1u);
        std::vector<std::string> f;
        bool found = false;
        for (const std::string& r : read.profiles[0].records)
            if (r.rfind("700.000000,", 0) == 0) {
                ASSERT_TRUE(design::SplitProfileRecord(r, f));
                EXPECT_EQ(f[2], "-1500.000000") << profile;
                found = true;
            }
        EXPECT_TRUE(found) << profile;
    }
}

// Element texts as XML gives them: a comment, a CDATA section or an entity
// inside a point's text, a character reference in a name.
TEST(VerticalLandXml, TextsAsXmlGivesThem)
{
    const V records = Records(Xml(Profile("A&#44;B &amp; C",
        { "<PVI><!--,bp-->0 100</PVI>", "<PVI><![CDATA[200]]> 104</PVI>", "<PVI>400&#32;100</PVI>" })));
    EXPECT_EQ(records, (V { "0,100,0.0000,0.0000", "200,104,0.0000,0.0000", "400,100,0.0000,0.0000" }));
    const auto read = design::ReadVerticalLandXml(Xml(Profile("A&#44;B &amp; C", { "<PVI>0 1</PVI>" })));
    ASSERT_EQ(read.profiles.size(), 1u);
    EXPECT_EQ(read.profiles[0].name, "A B & C"); // the comma a blank, as the file can hold it
}
