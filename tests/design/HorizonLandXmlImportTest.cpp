// The horizontal LandXML import: records of lines, curves and spirals, the
// end record, odd element texts, and the sample files of other programs.
#include "design/HorizonLandXmlImport.h"

#include "common/RoadFile.h"
#include "design/HorizonRecord.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace design;

namespace {

using Records = std::vector<std::string>;

// The opening that Read puts before the alignments. Read adds the matching closing tags, so each
// test passes only Alignment elements.
const char* const kHeader = "<?xml version=\"1.0\"?>\n<LandXML>\n<Alignments>\n";

// One alignment of a line, a clockwise curve and a counter-clockwise spiral.
const char* const kThreeElements = R"(    <Alignment name="Main" length="523.4" staStart="1000">
      <CoordGeom>
        <Line staStart="1000" length="100">
          <Start>5000.5 2000.25</Start>
          <End>5100.5 2000.25</End>
        </Line>
        <Curve rot="cw" radius="250." staStart="1100" length="200">
          <Start>5100.5 2000.25</Start>
          <Center>5100.5 2250.25</Center>
          <End>5250 2100</End>
        </Curve>
        <Spiral rot="ccw" radiusStart="INF" radiusEnd="300" staStart="1300" length="223.4">
          <Start>5250 2100</Start>
          <End>5400 2300 12.5</End>
        </Spiral>
      </CoordGeom>
    </Alignment>
)";

// Wraps the given alignments in kHeader and the closing Alignments and LandXML tags, then parses
// the whole text in memory with the reader's default alignment limit.
HorizonLandXmlResult Read(const std::string& alignments)
{
    return ReadHorizonLandXml(kHeader + alignments + "</Alignments>\n</LandXML>\n");
}

} // namespace

TEST(HorizonLandXml, RecordsOfEachElementAndTheEnd)
{
    const HorizonLandXmlResult read = Read(kThreeElements);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.alignments.size(), 1u);
    EXPECT_EQ(read.alignments[0].name, "Main");
    // Each record holds the chainage, the element type (0 line, 1 curve, 2 spiral, 3 end), the
    // radius and the two start values. Written chainages and radii keep their text, so "250."
    // stays "250.". A line or an INF spiral start gets 99999999.999. The end record takes staStart
    // plus length, 1000 + 523.4 = 1523.400000, and the spiral's End point without its third value
    // 12.5.
    EXPECT_EQ(read.alignments[0].records,
        (Records { "1000,0,99999999.999,5000.5,2000.25", "1100,1,250.,5100.5,2000.25",
            "1300,2,99999999.999,5250,2100", "1523.400000,3,99999999.999,5400,2300" }));
}

TEST(HorizonLandXml, RadiusSignsAndLineEnds)
{
    // One element text and the start record expected from it. Every case also expects the same end
    // record.
    struct Case {
        const char* element;
        const char* record;
    } cases[] = {
        { R"(<Curve rot="ccw" radius="250." staStart="5"><Start>1 2</Start><End>3 4</End></Curve>)",
            "5,1,-250.,1,2" },
        { R"(<Curve rot="cw" radius="250." staStart="5"><Start>1 2</Start><End>3 4</End></Curve>)",
            "5,1,250.,1,2" },
        // A spiral starting on a curve keeps the turn of that curve.
        { R"(<Spiral rot="ccw" radiusStart="300" staStart="5"><Start>1 2</Start><End>3 4</End></Spiral>)",
            "5,2,-300,1,2" },
        { R"(<Spiral rot="ccw" radiusStart="INF" staStart="5"><Start>1 2</Start><End>3 4</End></Spiral>)",
            "5,2,99999999.999,1,2" },
        // An element without attributes is read all the same.
        { R"(<Line><Start>1 2</Start><End>3 4</End></Line>)", "0.000000,0,99999999.999,1,2" },
    };
    // Unix, Windows and doubled carriage-return line ends. Each case is read with all three, so a
    // record must not depend on how lines end.
    const char* const ends[] = { "\n", "\r\n", "\r\r\n" };
    for (const Case& c : cases) {
        for (const char* end : ends) {
            // The text has neither an XML declaration nor a LandXML root, so a bare Alignment
            // element must be accepted.
            std::string xml = std::string("<Alignment name=\"A\" staStart=\"0\" length=\"10\">") + end
                + "<CoordGeom>" + end + c.element + end + "</CoordGeom>" + end + "</Alignment>" + end;
            const HorizonLandXmlResult read = ReadHorizonLandXml(xml);
            ASSERT_EQ(read.alignments.size(), 1u) << c.element;
            // The end record is staStart 0 plus length 10, with End "3 4". In the cases above, the
            // radius sign follows rot (cw positive, ccw negative). The attribute-less Line gets
            // the alignment's start formatted as 0.000000.
            EXPECT_EQ(read.alignments[0].records, (Records { c.record, "10.000000,3,99999999.999,3,4" }))
                << c.element;
        }
    }
}

TEST(HorizonLandXml, ChainagesOfElementsWithoutStaStartFollowTheLengths)
{
    // Only the alignment carries staStart, so each element starts at the one before plus that
    // one's length. That gives -8.25, then -8.25 + 10 = 1.75, then 1.75 + 12.5 = 14.25. The end is
    // -8.25 + 30 = 21.75, which matches 14.25 + 7.5. The comment and the Feature element make no
    // records.
    const HorizonLandXmlResult read = Read(R"(<Alignment name="B" length="30" staStart="-8.25">
<CoordGeom name="B">
<Line dir="1" length="10"><Start>0 0</Start><End>0 10</End></Line>
<!-- a note between the elements -->
<Feature name="x"/>
<Curve rot="ccw" radius="50" length="12.5"><Start>0 10</Start><End>2 22</End></Curve>
<Line dir="1" length="7.5"><Start>2 22</Start><End>2 29.5</End></Line>
</CoordGeom>
</Alignment>
)");
    ASSERT_EQ(read.alignments.size(), 1u);
    EXPECT_EQ(read.alignments[0].records,
        (Records { "-8.250000,0,99999999.999,0,0", "1.750000,1,-50,0,10", "14.250000,0,99999999.999,2,22",
            "21.750000,3,99999999.999,2,29.5" }));
}

TEST(HorizonLandXml, OddFilesGiveWhatTheyHold)
{
    // No alignment at all.
    EXPECT_TRUE(Read("").alignments.empty());
    // Even an empty text, without any markup, yields an empty alignment list.
    EXPECT_TRUE(ReadHorizonLandXml("").alignments.empty());

    // An alignment without geometry keeps its name but gets no records, and
    // does not swallow the next alignment.
    const HorizonLandXmlResult read = Read(std::string(R"(<Alignment name="Bare" length="5" staStart="0">
<Profile name="Bare"><ProfAlign><PVI>0 10</PVI></ProfAlign></Profile>
</Alignment>
)") + kThreeElements);
    ASSERT_EQ(read.alignments.size(), 2u);
    EXPECT_EQ(read.alignments[0].name, "Bare");
    EXPECT_TRUE(read.alignments[0].records.empty());
    EXPECT_EQ(read.alignments[1].name, "Main");
    EXPECT_EQ(read.alignments[1].records.size(), 4u);

    // A file cut off inside the geometry keeps the elements read so far.
    const HorizonLandXmlResult cut = ReadHorizonLandXml(
        "<Alignment name=\"C\" staStart=\"0\" length=\"9\">\n<CoordGeom>\n"
        "<Line staStart=\"0\"><Start>1 2</Start><End>3 4</End></Line>\n<Curve rot=\"cw\"");
    ASSERT_EQ(cut.alignments.size(), 1u);
    EXPECT_EQ(cut.alignments[0].records, (Records { "0,0,99999999.999,1,2", "9.000000,3,99999999.999,3,4" }));

    // Missing attributes and points leave records that a typed element could
    // not hold and the file would not read back (a trailing comma is lost):
    // they are left out and named, never a crash.
    const HorizonLandXmlResult empty
        = ReadHorizonLandXml("<Alignment >\n<CoordGeom>\n<Curve ><Start></Start></Curve>\n</CoordGeom>\n");
    ASSERT_EQ(empty.alignments.size(), 1u);
    EXPECT_EQ(empty.alignments[0].name, "");
    EXPECT_TRUE(empty.alignments[0].records.empty());
    // A refused record is named by the quoted alignment name, then either the element's one-based
    // position and tag or "end point" for the end record.
    EXPECT_EQ(empty.refusedElements, (Records { "\"\", element 1 (Curve)", "\"\", end point" }));
}

TEST(HorizonLandXml, NeverMoreAlignmentsThanSlots)
{
    std::string many;
    // 103 copies of the same alignment, three more than the default limit.
    for (int i = 0; i < 103; ++i)
        many += kThreeElements;
    const HorizonLandXmlResult read = Read(many);
    EXPECT_EQ(read.alignments.size(), 100u);
    // Alignments past the limit are only counted, not kept.
    EXPECT_EQ(read.droppedAlignments, 3);
    // The second argument sets the limit, and zero keeps no alignment even from a valid text.
    EXPECT_EQ(ReadHorizonLandXml(kThreeElements, 0).alignments.size(), 0u);
}

TEST(HorizonLandXml, MissingFileIsAnError)
{
    // A path that cannot exist, so opening the file fails before any parsing.
    const HorizonLandXmlResult read = ReadHorizonLandXmlFile("/nonexistent/alignment.xml");
    EXPECT_FALSE(read.ok);
    // The error text includes the file's name.
    EXPECT_TRUE(read.error.contains("alignment.xml"));
    EXPECT_TRUE(read.alignments.empty());
}

// The sample files of road-design programs: names, element counts, the first
// and the end chainage as an XML parser reads them, and records that make a
// continuous alignment.
TEST(HorizonLandXml, SampleFiles)
{
    // GALVORA_SAMPLES is a string literal joined to "/landxml" at compile time. Without the sample
    // folder, the test is skipped rather than failed.
    const QString dir = GALVORA_SAMPLES "/landxml";
    if (!QDir(dir).exists())
        GTEST_SKIP() << "no sample files at " << GALVORA_SAMPLES;

    // What one alignment of a sample must give: its element count without the end record, the
    // first chainage, the end chainage exactly as formatted, and the first point as "N,E" text.
    struct Alignment {
        const char* name;
        std::size_t elements;
        const char* firstChainage;
        const char* endChainage;
        const char* firstPoint;
    };
    struct Sample {
        const char* file;
        std::vector<Alignment> alignments;
    } samples[] = {
        { "Alignment_STN02.xml",
            { { "Asse_BP", 14, "-153.1", "1305.494572", "4539403.9473621706,452270.1882509641" } } },
        { "Alignment_exchange.xml",
            { { "Asse_BP", 9, "-153.09999999999999", "876.272071",
                "4539403.9473621706,452270.1882509641" } } },
        { "BC001_Alignment.xml",
            {
                { "A50034A", 103, "0.000000", "14028.833820", "1251466.93025,2683026.06027" },
                { "A50068A", 132, "0.000000", "17765.138320", "1250224.42364,2682547.70042" },
                { "A50113A", 5, "0.000000", "132.296630", "1254973.19995,2689153.33477" },
                { "A50114A", 13, "0.000000", "1017.009890", "1254944.00201,2689222.11076" },
                { "A50115A", 2, "0.000000", "26.556410", "1254908.98674,2689319.50149" },
                { "A50116A", 7, "0.000000", "512.883210", "1254926.62619,2689290.35914" },
                { "A50117A", 2, "0.000000", "26.531940", "1254911.62883,2689372.07285" },
                { "A50118A", 6, "0.000000", "194.647590", "1254785.92745,2689975.0948" },
                { "A50119A", 6, "0.000000", "70.404100", "1254839.42757,2689709.38881" },
                { "A50120A", 2, "0.000000", "26.557310", "1254746.97375,2690119.64194" },
                { "A50121A", 8, "0.000000", "166.864640", "1254701.72017,2690389.57907" },
            } },
        { "BC003_AL01_alignments.xml",
            {
                { "SAN1_COM", 7, "0.", "40.179354", "3126635.615208757576,1892012.750302828383" },
                { "SAN1_XD-B02", 25, "-8.249973622295", "1701.595059",
                    "3126623.519518812187,1892018.159247074975" },
                { "SAN1_XG-3eme_Voie", 1, "0.", "104.421147", "3126626.952119318768,1892005.625850044424" },
                { "SAN1_XG-B02", 33, "0.", "1693.042183", "3126629.884076240938,1892012.182405313943" },
            } },
        { "BC003_ALX2_Cabling_alignments.xml",
            {
                { "A1", 8, "-0.000000000181", "108.360854", "3126573.347412016243,1892028.44995585829" },
                { "A2", 1, "0.", "14.566531", "3126672.443627420347,1891982.941265135072" },
                { "A3", 6, "0.020000002608", "47.369750", "3126679.398413084447,1891996.292567669647" },
                { "A4", 1, "0.", "14.578784", "3126717.202733970247,1891963.008669271367" },
                { "A5", 4, "0.", "58.981750", "3126724.154621958733,1891976.368565549841" },
                { "A6", 1, "0.", "39.724959", "3126772.328177033924,1891989.738122324692" },
                { "A7", 1, "0.", "9.190333", "3126788.738231835887,1892026.93786195945" },
            } },
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.file);
        const HorizonLandXmlResult read = ReadHorizonLandXmlFile(dir + "/" + s.file);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        ASSERT_EQ(read.alignments.size(), s.alignments.size());
        for (std::size_t a = 0; a < s.alignments.size(); ++a) {
            const Alignment& want = s.alignments[a];
            const common::Block& got = read.alignments[a];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.name, want.name);
            // One record per geometry element plus the end record.
            ASSERT_EQ(got.records.size(), want.elements + 1);
            std::vector<std::string> first, last;
            // SplitAlignmentRecord fails on a malformed record, so the field indexing below rests
            // on these assertions.
            ASSERT_TRUE(SplitAlignmentRecord(got.records.front(), first));
            ASSERT_TRUE(SplitAlignmentRecord(got.records.back(), last));
            // The first chainage as written or, when the element carries none,
            // the alignment's start formatted.
            EXPECT_NEAR(
                plat::ParseLeadingDouble(first[0]), plat::ParseLeadingDouble(want.firstChainage), 1e-6);
            // Point fields are compared as text, so the file's digits must come through unchanged.
            EXPECT_EQ(first[3] + "," + first[4], want.firstPoint);
            // The end chainage is computed, so its six-decimal text is checked exactly.
            EXPECT_EQ(last[0], want.endChainage);
            EXPECT_EQ(last[1], "3");

            // Chainages grow, every element starts near where the one before it
            // started, and every radius is a number.
            double previousChainage = -1e18, previousN = 0, previousE = 0;
            for (std::size_t k = 0; k < got.records.size(); ++k) {
                std::vector<std::string> f;
                ASSERT_TRUE(SplitAlignmentRecord(got.records[k], f)) << got.records[k];
                bool isNumber = false;
                const double chainage = plat::ParseLeadingDouble(f[0], &isNumber);
                EXPECT_TRUE(isNumber) << got.records[k];
                // A chainage may fall by at most 1e-3 from one record to the next.
                EXPECT_GE(chainage, previousChainage - 1e-3) << got.records[k];
                plat::ParseLeadingDouble(f[2], &isNumber);
                EXPECT_TRUE(isNumber) << got.records[k];
                const double n = plat::ParseLeadingDouble(f[3]);
                const double e = plat::ParseLeadingDouble(f[4]);
                // Every sample's n lies above 1e6 and its e above 1e5, so a zero, swapped or lost
                // value fails here.
                EXPECT_GT(n, 1e6) << got.records[k];
                EXPECT_GT(e, 1e5) << got.records[k];
                if (k > 0) {
                    // The straight distance between two start points cannot exceed the chainage
                    // run between them, since a chord is never longer than its arc. The 1e-3
                    // allows for rounding, and a point taken from the wrong element would break
                    // this.
                    EXPECT_LE(std::hypot(n - previousN, e - previousE), chainage - previousChainage + 1e-3)
                        << got.records[k];
                }
                previousChainage = chainage;
                previousN = n;
                previousE = e;
            }
        }
    }
}

TEST(HorizonLandXml, AlignmentsOnOneLineAndElementsOverSeveral)
{
    // A file written without line breaks.
    std::string oneLine = kThreeElements;
    // With every newline removed, the elements and both copies of the alignment follow one another
    // on a single line.
    std::erase(oneLine, '\n');
    const HorizonLandXmlResult read = Read(oneLine + oneLine);
    ASSERT_EQ(read.alignments.size(), 2u);
    for (const common::Block& a : read.alignments) {
        EXPECT_EQ(a.name, "Main");
        // The end record is the same as with line breaks.
        EXPECT_EQ(a.records.back(), "1523.400000,3,99999999.999,5400,2300");
        EXPECT_EQ(a.records.size(), 4u);
    }

    // A start tag and a point spread over lines; an empty alignment element
    // does not take in the next one.
    const HorizonLandXmlResult spread = Read(R"(<Alignment name="Empty" length="1" staStart="0"/>
<Alignment name="Spread"
   length="10" staStart="0">
<CoordGeom><Line
  staStart="0" length="10"><Start>1
2</Start><End>3 4</End></Line></CoordGeom></Alignment>
)");
    ASSERT_EQ(spread.alignments.size(), 2u);
    EXPECT_TRUE(spread.alignments[0].records.empty());
    EXPECT_EQ(spread.alignments[1].name, "Spread");
    EXPECT_EQ(
        spread.alignments[1].records, (Records { "0,0,99999999.999,1,2", "10.000000,3,99999999.999,3,4" }));
}

namespace {

// One alignment of one element and its end, read from `element`.
HorizonLandXmlResult ReadOne(
    const std::string& element, const std::string& before = "", const std::string& after = "")
{
    // Wraps the element in an alignment named A with staStart 0 and length 10, so the end record
    // is "10.000000,3,99999999.999" followed by the element's End point. before and after put text
    // around the alignment.
    return ReadHorizonLandXml(before + "<Alignment name=\"A\" staStart=\"0\" length=\"10\"><CoordGeom>"
        + element + "</CoordGeom></Alignment>" + after);
}

} // namespace

// Texts as XML gives them: points by reference, comments and CDATA inside a
// point, any spelling of an infinite radius, a sign written with the radius,
// entities in names.
TEST(HorizonLandXml, TextsAsXmlGivesThem)
{
    // Point table for pntRef. P1 carries a third value, 99, which the record drops, as with the
    // spiral End point.
    const std::string points
        = "<CgPoints><CgPoint name=\"P1\">1 2 99</CgPoint><CgPoint name=\"P2\">3 4</CgPoint>"
          "</CgPoints>";
    struct Case {
        const char* what;
        std::string element;
        const char* record;
        const char* before = "";
        const char* after = "";
    } cases[] = {
        { "points given by pntRef, defined before",
            R"(<Line staStart="5"><Start pntRef="P1"/><End pntRef="P2"/></Line>)", "5,0,99999999.999,1,2" },
        { "points given by pntRef, defined after",
            R"(<Line staStart="5"><Start pntRef="P1"/><End pntRef="P2"/></Line>)", "5,0,99999999.999,1,2", "",
            "" },
        { "a comment inside a point",
            "<Line staStart=\"5\"><Start><!--,bp-->1 2</Start><End>3 4</End></Line>",
            "5,0,99999999.999,1,2" },
        { "CDATA inside a point", "<Line staStart=\"5\"><Start><![CDATA[1 2]]></Start><End>3 4</End></Line>",
            "5,0,99999999.999,1,2" },
        { "Inf", R"(<Spiral staStart="5" radiusStart="Inf"><Start>1 2</Start><End>3 4</End></Spiral>)",
            "5,2,99999999.999,1,2" },
        { "inf",
            R"(<Spiral staStart="5" radiusStart="inf" rot="ccw"><Start>1 2</Start><End>3 4</End></Spiral>)",
            "5,2,99999999.999,1,2" },
        { " INF ", R"(<Spiral staStart="5" radiusStart=" INF "><Start>1 2</Start><End>3 4</End></Spiral>)",
            "5,2,99999999.999,1,2" },
        { "ccw with a negative radius",
            R"(<Curve staStart="5" rot="ccw" radius="-250"><Start>1 2</Start><End>3 4</End></Curve>)",
            "5,1,-250,1,2" },
        { "cw with a negative radius",
            R"(<Curve staStart="5" rot="cw" radius="-250"><Start>1 2</Start><End>3 4</End></Curve>)",
            "5,1,250,1,2" },
        { "a character reference in a chainage",
            R"(<Line staStart="&#53;"><Start>1 2</Start><End>3 4</End></Line>)", "5,0,99999999.999,1,2" },
    };
    // The second case has the points after the alignments.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Only the second case moves the point table after the alignments, chosen by index, so the
        // reader must resolve references defined later in the file.
        const bool pointsAfter = i == 1;
        const HorizonLandXmlResult read
            = ReadOne(c.element, "<LandXML>" + (pointsAfter ? std::string() : points) + "<Alignments>",
                "</Alignments>" + (pointsAfter ? points : std::string()) + "</LandXML>");
        ASSERT_EQ(read.alignments.size(), 1u) << c.what;
        // Every case gives the start point 1,2, whether it comes from a reference, text split by a
        // comment, CDATA or plain text. INF is matched in any case and with blanks trimmed. The
        // radius sign comes from rot alone, so cw with -250 gives 250.
        EXPECT_EQ(read.alignments[0].records, (Records { c.record, "10.000000,3,99999999.999,3,4" }))
            << c.what;
        // None of these texts may be refused.
        EXPECT_TRUE(read.refusedElements.empty()) << c.what;
    }

    // Entity references in the name attribute are decoded before the name is stored.
    const HorizonLandXmlResult named = ReadHorizonLandXml("<Alignment name=\"A&amp;B &lt;1&gt;\"/>");
    ASSERT_EQ(named.alignments.size(), 1u);
    EXPECT_EQ(named.alignments[0].name, "A&B <1>");
}

// Hostile attribute and point texts: each record either reads back from the
// .HLN file exactly as imported, or was left out and named. Line breaks and
// tabs inside attributes read as blanks.
TEST(HorizonLandXml, HostileTextsReadBackOrAreRefused)
{
    // One changed text per case inside a fixed clockwise Curve, and whether the Curve must be
    // refused.
    struct Case {
        const char* what;
        const char* staStart;
        const char* radius;
        const char* start;
        bool refused;
    } cases[] = {
        { "plain", "5", "250", "1 2", false },
        { "line break in staStart", "1\n0", "250", "1 2", true }, // "1 0" is no number
        { "line break in radius", "5", "2\n50", "1 2", true }, // "2 50" is no number
        { "radius EndRoad", "5", "EndRoad", "1 2", true }, { "staStart >>X", ">>X", "250", "1 2", true },
        { "radius with a written line break", "5", "25&#10;0", "1 2", true },
        { "radius with a comma", "5", "2,50", "1 2", true },
        { "point with a comma", "5", "250", "1,5 2", true }, { "point of one value", "5", "250", "1", true },
        { "empty radius", "5", "", "1 2", true }, { "blank radius", "5", "  ", "1 2", true },
        { "tab in staStart", "5\t", "250", "1 2", true }, // "5 ": a blank after the number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string element = std::string("<Curve rot=\"cw\" staStart=\"") + c.staStart + "\" radius=\""
            + c.radius + "\"><Start>" + c.start + "</Start><End>3 4</End></Curve>";
        const HorizonLandXmlResult read = ReadOne(element);
        ASSERT_EQ(read.alignments.size(), 1u);
        const Records& records = read.alignments[0].records;
        // A refused Curve leaves only the end record.
        EXPECT_EQ(records.size(), c.refused ? 1u : 2u);
        // A refused Curve is named as the first element of alignment A, and a kept one leaves the
        // list empty.
        EXPECT_EQ(read.refusedElements, c.refused ? Records { "\"A\", element 1 (Curve)" } : Records {});
        // What was kept comes back from the file as it is.
        const common::BlockReadResult back
            = common::RoadFile::Read(common::RoadFile::Format(read.alignments));
        ASSERT_EQ(back.blocks.size(), 1u);
        EXPECT_EQ(back.blocks[0].name, "A");
        EXPECT_EQ(back.blocks[0].records, records);
        // Every kept record must still split into its fields.
        for (const std::string& r : records) {
            std::vector<std::string> f;
            EXPECT_TRUE(SplitAlignmentRecord(r, f)) << r;
        }
    }
}

// A point given by a reference the file does not define stays empty, and
// such an element is left out by name.
TEST(HorizonLandXml, UnknownPointReferenceIsRefused)
{
    // pntRef names a point that no CgPoint defines, so Start stays empty.
    const HorizonLandXmlResult read
        = ReadOne(R"(<Line staStart="5"><Start pntRef="nowhere"/><End>3 4</End></Line>)");
    ASSERT_EQ(read.alignments.size(), 1u);
    // The Line is dropped, and only the end record, built from End "3 4", remains.
    EXPECT_EQ(read.alignments[0].records, (Records { "10.000000,3,99999999.999,3,4" }));
    EXPECT_EQ(read.refusedElements, (Records { "\"A\", element 1 (Line)" }));
}
