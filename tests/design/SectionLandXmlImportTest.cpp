// The LandXML import of tunnel cross-sections.
#include "design/SectionLandXmlImport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <string>
#include <vector>

using design::ReadSectionLandXml;
using design::ReadSectionLandXmlFile;
using design::SectionLandXmlResult;
using Records = std::vector<std::string>;

namespace {

// Joins the fixture folder from the build-time GALVORA_FIXTURES define, its design subfolder and
// the given file name.
QString Fixture(const char* name) { return QString(GALVORA_FIXTURES "/design/") + name; }

// Each record reads start name, start x and y, 1 for a curve, end name, end x and y, central angle
// in radians and radius. Here 1.570796 is a quarter turn. The radius keeps the file's own text, so
// one section shows 5.000 and the other 2.5.
TEST(SectionLandXmlImport, TwoSectionsNamePointsThroughTheFile)
{
    SectionLandXmlResult r = ReadSectionLandXmlFile(Fixture("two_sections.xml"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.sections.size(), 2u);
    EXPECT_EQ(r.sections[0].name, "T1");
    EXPECT_EQ(r.sections[0].records,
        (Records { "A,200.0000,105.0000,1,B,205.0000,100.0000,1.570796,5.000",
            "B,205.0000,100.0000,1,C,200.0000,95.0000,1.570796,5.000",
            "C,200.0000,95.0000,1,D,195.0000,100.0000,1.570796,5.000",
            "D,195.0000,100.0000,1,E,200.0000,105.0000,1.570796,5.000" }));
    // The second section's points go on from E; its first curve spans lines.
    EXPECT_EQ(r.sections[1].name, "Tunnel 2");
    EXPECT_EQ(r.sections[1].records,
        (Records { "E,2.5000,0.0000,1,F,0.0000,-2.5000,1.570796,2.5",
            "F,0.0000,-2.5000,1,G,-2.5000,0.0000,1.570796,2.5",
            "G,-2.5000,0.0000,1,H,0.0000,2.5000,1.570796,2.5",
            "H,0.0000,2.5000,1,I,2.5000,0.0000,1.570796,2.5" }));
    EXPECT_EQ(r.droppedSections, 0);
    EXPECT_TRUE(r.skippedElements.empty());
}

// Points are "northing easting" text, and records write them the other way round. For example,
// "2.5 0" becomes x 0.0000, y 2.5000 in the records of the PointsAsXmlGivesThem test. The radius
// defaults to "2.5" so most tests can leave it out.
std::string Curve(
    const char* rot, const char* start, const char* centre, const char* end, const char* radius = "2.5")
{
    return std::string("<Curve rot=\"") + rot + "\" radius=\"" + radius + "\"><Start>" + start
        + "</Start><Center>" + centre + "</Center><End>" + end + "</End></Curve>";
}

// The trailing newline lets sections be concatenated into one document without further separators.
std::string Section(const char* name, const std::string& children)
{
    return std::string("<TunnelCoordGeom name=\"") + name + "\">" + children + "</TunnelCoordGeom>\n";
}

// Trace of the first curve: it runs counter-clockwise from east (easting 2.5) to north (northing
// 2.5). Turned round, it runs clockwise from north to east, so A is (0, 2.5) and B is (2.5, 0),
// still a quarter turn.
TEST(SectionLandXmlImport, CounterClockwiseCurvesKeepTheirTrueGeometry)
{
    // Listed counter-clockwise from east: written as records they would be
    // mirrored, so the section is turned round and keeps its first curve first.
    std::string text = Section("ccw",
        Curve("ccw", "0 2.5", "0 0", "2.5 0") + Curve("ccw", "2.5 0", "0 0", "0 -2.5")
            + Curve("ccw", "0 -2.5", "0 0", "-2.5 0") + Curve("ccw", "-2.5 0", "0 0", "0 2.5"));
    SectionLandXmlResult r = ReadSectionLandXml(text);
    ASSERT_EQ(r.sections.size(), 1u);
    EXPECT_EQ(r.sections[0].records,
        (Records { "A,0.0000,2.5000,1,B,2.5000,0.0000,1.570796,2.5",
            "B,2.5000,0.0000,1,C,0.0000,-2.5000,1.570796,2.5",
            "C,0.0000,-2.5000,1,D,-2.5000,0.0000,1.570796,2.5",
            "D,-2.5000,0.0000,1,E,0.0000,2.5000,1.570796,2.5" }));
}

std::string Line(const char* start, const char* end)
{
    return std::string("<Line><Start>") + start + "</Start><End>" + end + "</End></Line>";
}

TEST(SectionLandXmlImport, NamesAreMadeSavableAndOutlinesThatCannotRunClockwiseNamed)
{
    // A 10 x 5 box (points "northing easting") whose top dips: its curve
    // turns counter-clockwise from (0,5) to (10,5) about (5,17).
    const std::string dippingBox = Line("0 0", "5 0") + Curve("ccw", "5 0", "17 5", "5 10", "13")
        + Line("5 10", "0 10") + Line("0 10", "0 0");
    const std::string circle = Curve("cw", "0 2.5", "0 0", "2.5 0") + Curve("cw", "2.5 0", "0 0", "0 -2.5")
        + Curve("cw", "0 -2.5", "0 0", "-2.5 0") + Curve("cw", "-2.5 0", "0 0", "0 2.5");
    // The dipping box is still returned with its four records and is only named in notClockwise.
    // The all-clockwise circle is not named.
    SectionLandXmlResult r = ReadSectionLandXml(Section("T1,north", dippingBox) + Section("round", circle));
    ASSERT_EQ(r.sections.size(), 2u);
    // A comma would cut the name in the .TLN file.
    EXPECT_EQ(r.sections[0].name, "T1 north");
    EXPECT_EQ(r.sections[0].records.size(), 4u);
    EXPECT_EQ(r.notClockwise, std::vector<std::string> { "T1 north" });
}

// Every case starts at north (northing 1) on a unit circle about the origin. Only the rotation and
// the end point change.
TEST(SectionLandXmlImport, CentralAngles)
{
    struct Case {
        const char* rot;
        const char* end;
        const char* angle;
    } cases[] = {
        { "cw", "0 1", "1.570796" }, // north to east, clockwise: a quarter
        { "ccw", "0 1", "4.712389" }, // the same ends the other way round
        { "cw", "-1 0", "3.141593" }, { "cw", "1 0", "6.283185" }, // back at the start: once round
    };
    // Trace: clockwise north to east is pi/2, and the same ends counter-clockwise are 3pi/2.
    // Clockwise to south is pi. An end equal to the start is read as a full turn of 2pi, never as
    // zero.
    for (const Case& c : cases) {
        SectionLandXmlResult r = ReadSectionLandXml(Section("s", Curve(c.rot, "1 0", "0 0", c.end, "1")));
        ASSERT_EQ(r.sections.size(), 1u);
        ASSERT_EQ(r.sections[0].records.size(), 1u) << c.rot << " " << c.end;
        const std::string& rec = r.sections[0].records[0];
        // The angle is followed by the radius field "1", so matching ",angle,1" pins the angle
        // field rather than a coordinate that happens to hold the same digits.
        EXPECT_NE(rec.find(std::string(",") + c.angle + ",1"), std::string::npos) << rec;
    }
}

TEST(SectionLandXmlImport, LinesAreKeptAndOtherChildrenNamed)
{
    std::string text = Section("mixed",
        "<Line><Start>0 0</Start><End>2 0</End></Line>"
        "<Spiral length=\"5\"><Start>2 0</Start><End>2 2</End></Spiral>"
        "<Curve rot=\"cw\" radius=\"1\"><Start>2 2</Start><End>0 2</End></Curve>" // no centre
        "<!-- a comment -->"
        "<Line><Start>0 2</Start><End>0 0</End></Line>");
    // Elements are numbered from 1 in document order. So the spiral is element 2 and the curve
    // without a centre is element 3; both are skipped and named rather than read.
    SectionLandXmlResult r = ReadSectionLandXml(text);
    ASSERT_EQ(r.sections.size(), 1u);
    EXPECT_EQ(r.skippedElements.named,
        (Records { "\"mixed\", element 2 (Spiral)", "\"mixed\", element 3 (Curve)" }));
    // Two lines, east then back west: level lines only, they are made
    // clockwise.
    ASSERT_EQ(r.sections[0].records.size(), 2u);
    // Names stay consecutive (A, then B) even though two elements between the lines were skipped.
    EXPECT_EQ(r.sections[0].records[0].substr(0, 2), "A,");
    EXPECT_EQ(r.sections[0].records[1].substr(0, 2), "B,");
    // The fourth field 0 marks a line, where a curve has 1.
    EXPECT_NE(r.sections[0].records[0].find(",0,B,"), std::string::npos);
}

// A typed radius is kept verbatim only when it is a plain positive number. Otherwise the radius is
// measured from start to centre (here from (0, 2.5) to the origin, 2.5) and written with four
// decimals.
TEST(SectionLandXmlImport, RadiusTextAsWrittenOrMeasured)
{
    struct Case {
        const char* radius;
        const char* field;
    } cases[] = {
        { "2.50", "2.50" },
        { "", "2.5000" }, // missing: measured from the centre
        { "2,5", "2.5000" }, // a comma would split the record
        { "abc", "2.5000" },
        { "2.5abc", "2.5000" }, // no number a typed radius could be
        { "2.5 ", "2.5000" }, // a blank after it (a line break read as one)
        { "-2.5", "2.5000" },
    };
    for (const Case& c : cases) {
        SectionLandXmlResult r
            = ReadSectionLandXml(Section("s", Curve("cw", "0 2.5", "0 0", "-2.5 0", c.radius)));
        ASSERT_EQ(r.sections.size(), 1u);
        ASSERT_EQ(r.sections[0].records.size(), 1u);
        const std::string& rec = r.sections[0].records[0];
        EXPECT_EQ(rec.substr(rec.rfind(',') + 1), c.field) << c.radius;
    }
}

TEST(SectionLandXmlImport, SectionsBeyondTheSlotsAreCounted)
{
    std::string text;
    // Each section holds one quarter-circle curve, so every section gives exactly one record.
    for (int i = 0; i < 1003; ++i)
        text += Section(("S" + std::to_string(i)).c_str(), Curve("cw", "1 0", "0 0", "0 1", "1"));
    // Sections past the first 1000 are not read but counted in droppedSections, here 1003 - 1000 =
    // 3.
    SectionLandXmlResult r = ReadSectionLandXml(text);
    ASSERT_EQ(r.sections.size(), 1000u);
    EXPECT_EQ(r.droppedSections, 3);
    EXPECT_EQ(r.sections[999].name, "S999");
    // Names run on: the 1000th curve starts at the 1000th name.
    EXPECT_EQ(r.sections[999].records[0].substr(0, 4), "ALL,");
}

// Only the absence of sections is checked; whether ok is set for these inputs is not asserted.
TEST(SectionLandXmlImport, FilesWithoutTunnelSectionsGiveNothing)
{
    const std::vector<std::string> texts = {
        "",
        "<LandXML></LandXML>",
        "<TunnelCoordGeomX name=\"no\"></TunnelCoordGeomX>",
        "<TunnelCoordGeom",
        "<TunnelCoordGeom name=\"open\"",
        std::string(50000, '<'),
    };
    for (const std::string& t : texts) {
        SectionLandXmlResult r = ReadSectionLandXml(t);
        EXPECT_TRUE(r.sections.empty()) << t.substr(0, 60);
    }
}

TEST(SectionLandXmlImport, EmptySectionsAreReadAndCutOnesNotAtAll)
{
    // A self-closing tag and an empty element pair each give one section with no records.
    for (const std::string text :
        { "<TunnelCoordGeom name=\"e\"/>", "<TunnelCoordGeom name=\"e\"></TunnelCoordGeom>" }) {
        SectionLandXmlResult r = ReadSectionLandXml(text);
        ASSERT_EQ(r.sections.size(), 1u) << text;
        EXPECT_TRUE(r.sections[0].records.empty()) << text;
    }
    // One document is cut inside its section, and the other ends in an unclosed curve. Either way
    // the whole result is refused: ok is false and not even the complete first section is
    // returned.
    for (const std::string text : { "<TunnelCoordGeom name=\"t\">" + Curve("cw", "1 0", "0 0", "0 1"),
             Section("c", Curve("cw", "1 0", "0 0", "0 1") + "<Curve rot=\"cw\"><Start>1 1</Start>") }) {
        SectionLandXmlResult r = ReadSectionLandXml(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_TRUE(r.sections.empty()) << text;
        EXPECT_TRUE(r.error.contains("not well-formed XML")) << r.error.toStdString();
    }
}

// An element whose points cannot be read is left out and named, never read
// as 0: a curve without its centre, points that are no numbers or a single
// value, a missing point given by a reference.
TEST(SectionLandXmlImport, UnreadablePointsAreNamedNeverZero)
{
    const std::string good = Curve("cw", "0 2.5", "0 0", "2.5 0");
    const char* const bad[] = {
        "<Curve rot=\"cw\" radius=\"2.5\"><Start>2.5 0</Start><End>0 -2.5</End></Curve>",
        "<Curve rot=\"cw\" radius=\"2.5\"><Start>n/a n/a</Start><Center>0 0</Center><End>0 "
        "-2.5</End></Curve>",
        "<Curve rot=\"cw\" radius=\"2.5\"><Start>2.5 0</Start><Center>0</Center><End>0 -2.5</End></Curve>",
        "<Line><Start>2.5</Start><End>0 -2.5</End></Line>",
        "<Line><Start>2.5 0</Start><End>0,-2.5</End></Line>",
        "<Line><Start>2.5 0</Start><End pntRef=\"nowhere\"/></Line>",
        "<Line><Start>2.5 0</Start></Line>",
    };
    for (const char* element : bad) {
        SCOPED_TRACE(element);
        // The bad element sits between two readable curves, making it element 2. The comma in the
        // name "T,1" is turned into a blank in the skipped-element message.
        SectionLandXmlResult r = ReadSectionLandXml(Section("T,1", good + element + good));
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.sections.size(), 1u);
        EXPECT_EQ(r.sections[0].records.size(), 2u);
        for (const std::string& record : r.sections[0].records)
            EXPECT_EQ(record.find("0.0000,0.0000"), std::string::npos) << record;
        // element[1] is the first letter of the tag name, just after '<'.
        const std::string kind = element[1] == 'C' ? "Curve" : "Line";
        EXPECT_EQ(r.skippedElements.named, Records { "\"T 1\", element 2 (" + kind + ")" });
    }
}

TEST(SectionLandXmlImport, RealAlignmentFilesHoldNoSections)
{
    // GALVORA_SAMPLES is a build-time define; the test skips itself when the folder holds no .xml
    // files.
    QDir dir(GALVORA_SAMPLES "/landxml");
    const QStringList files = dir.entryList({ "*.xml" }, QDir::Files);
    if (files.isEmpty())
        GTEST_SKIP() << "no sample files at " << GALVORA_SAMPLES;
    for (const QString& f : files) {
        // Files that hold only alignments must read without error and still yield no sections.
        SectionLandXmlResult r = ReadSectionLandXmlFile(dir.filePath(f));
        EXPECT_TRUE(r.ok) << f.toStdString();
        EXPECT_TRUE(r.sections.empty()) << f.toStdString();
    }
}

TEST(SectionLandXmlImport, MissingFileIsReported)
{
    // The error text must name the file so a user can tell which path failed.
    SectionLandXmlResult r = ReadSectionLandXmlFile(Fixture("no_such_file.xml"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("no_such_file.xml"));
}

// Point texts as XML gives them: by a CgPoint's pntRef (defined before or
// after the section), with a comment or a CDATA section inside, and in a
// UTF-16 file: the same clockwise quarter circle from north to east.
TEST(SectionLandXmlImport, PointsAsXmlGivesThem)
{
    // Point S carries a third value, which the reader ignores, so the record still starts at (0,
    // 2.5).
    const std::string points
        = "<CgPoints><CgPoint name=\"S\">2.5 0 7</CgPoint><CgPoint name=\"C\">0 0</CgPoint>"
          "<CgPoint name=\"E\">0 2.5</CgPoint></CgPoints>";
    const std::string byRef = "<Curve rot=\"cw\" radius=\"2.5\"><Start pntRef=\"S\"/><Center pntRef=\"C\"/>"
                              "<End pntRef=\"E\"/></Curve>";
    // The references are resolved whether the CgPoints come before or after the section. A comma
    // inside an XML comment does not reach the record, and a tab separates the two values like a
    // blank.
    const std::pair<const char*, std::string> cases[] = {
        { "as text", "<LandXML>" + Section("Q", Curve("cw", "2.5 0", "0 0", "0 2.5")) + "</LandXML>" },
        { "by reference, points first", "<LandXML>" + points + Section("Q", byRef) + "</LandXML>" },
        { "by reference, points last", "<LandXML>" + Section("Q", byRef) + points + "</LandXML>" },
        { "comment and CDATA",
            "<LandXML>" + Section("Q", Curve("cw", "<!--,bp-->2.5 0", "<![CDATA[0 0]]>", "0<!-- -->\t2.5"))
                + "</LandXML>" },
    };
    const Records expected = { "A,0.0000,2.5000,1,B,2.5000,0.0000,1.570796,2.5" };
    for (const auto& [what, xml] : cases) {
        SectionLandXmlResult r = ReadSectionLandXml(xml);
        ASSERT_TRUE(r.ok) << what;
        ASSERT_EQ(r.sections.size(), 1u) << what;
        EXPECT_EQ(r.sections[0].records, expected) << what;
        EXPECT_TRUE(r.skippedElements.empty()) << what;
    }
    const QString text = QString::fromStdString(cases[0].second);
    // A big-endian byte order mark followed by each character as two bytes. This works here
    // because every character of the ASCII text is one UTF-16 code unit.
    QByteArray utf16("\xFE\xFF", 2); // big-endian
    for (const QChar c : text) {
        utf16 += static_cast<char>(c.unicode() >> 8);
        utf16 += static_cast<char>(c.unicode() & 0xFF);
    }
    // The reader has to recognise the byte order mark itself, since it is handed raw bytes.
    SectionLandXmlResult wide = ReadSectionLandXml(utf16.toStdString());
    ASSERT_EQ(wide.sections.size(), 1u);
    EXPECT_EQ(wide.sections[0].records, expected);
}

// A tag far beyond LandXML: the whole file is refused, nothing is read.
TEST(SectionLandXmlImport, FileWithAFarTooLargeTagIsRefused)
{
    std::string tag = "<TunnelCoordGeom name=\"Q\"";
    // 300 attributes on one tag exceed the limit of 256 named in the error.
    for (int i = 0; i < 300; ++i)
        tag += " a" + std::to_string(i) + "=\"1\"";
    const std::string xml = "<LandXML>" + Section("First", Curve("cw", "0 2.5", "0 0", "2.5 0")) + tag + ">"
        + Curve("cw", "0 2.5", "0 0", "2.5 0") + "</TunnelCoordGeom></LandXML>";
    // The first section is complete and valid, yet nothing is returned: the oversized tag makes
    // the whole file refused, not just the section that holds it.
    SectionLandXmlResult r = ReadSectionLandXml(xml);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.sections.empty());
    EXPECT_TRUE(r.error.contains("256 attributes")) << r.error.toStdString();
}

} // namespace
