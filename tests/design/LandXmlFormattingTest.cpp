// The three LandXML imports give the same records however the same document
// is laid out, and read in linear time the files that once took them
// quadratic time.
#include "design/HorizonLandXmlImport.h"
#include "design/SectionLandXmlImport.h"
#include "design/VerticalLandXmlImport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <regex>
#include <string>
#include <vector>

using namespace design;
using Records = std::vector<std::string>;

namespace {

std::string FixtureText(const char* name)
{
    QFile f(QString(GALVORA_FIXTURES "/design/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Every block of every reader as "name: record | record ...".
std::vector<std::string> AllRecords(const std::string& xml)
{
    std::vector<std::string> out;
    auto add = [&out](const char* reader, const std::vector<common::Block>& blocks) {
        for (const common::Block& b : blocks) {
            std::string line = std::string(reader) + " " + b.name + ":";
            for (const std::string& r : b.records)
                line += " " + r;
            out.push_back(line);
        }
    };
    add("H", ReadHorizonLandXml(xml).alignments);
    add("V", ReadVerticalLandXml(xml).profiles);
    add("S", ReadSectionLandXml(xml).sections);
    return out;
}

std::string Replace(const std::string& text, const char* pattern, const char* by)
{
    return std::regex_replace(text, std::regex(pattern), by);
}

} // namespace

TEST(LandXmlFormatting, SameRecordsWhateverTheLayout)
{
    const std::string xml = FixtureText("landxml_all_three.xml");
    ASSERT_FALSE(xml.empty());
    const std::vector<std::string> expected = {
        "H Main & Ramp: 1000,0,99999999.999,5000.5,2000.25 1100,1,-250.,5100.5,2000.25 "
        "1300,2,99999999.999,5250,2100 1523.400000,3,99999999.999,5400,2300",
        "V Grade  left: 0,100,0.0000,0.0000 500.083417,104.987482,2000.000000,100.083417 "
        "1000,99,0.0000,0.0000",
        "S T1: A,200.0000,105.0000,1,B,205.0000,100.0000,1.570796,5.000 "
        "B,205.0000,100.0000,1,C,200.0000,95.0000,1.570796,5.000",
    };
    ASSERT_EQ(AllRecords(xml), expected);

    const struct {
        const char* what;
        std::function<std::string(const std::string&)> change;
    } layouts[] = {
        { "CR LF line ends", [](const std::string& s) { return Replace(s, "\n", "\r\n"); } },
        { "CR CR LF line ends", [](const std::string& s) { return Replace(s, "\n", "\r\r\n"); } },
        { "all on one line", [](const std::string& s) { return Replace(s, "\n *", ""); } },
        { "attributes on the following lines",
            [](const std::string& s) {
                return Replace(Replace(s, "<(\\w+) ", "<$1\n    "), "\" (\\w)", "\"\n\t$1");
            } },
        { "values separated by a tab",
            [](const std::string& s) { return Replace(s, ">([-0-9.]+) ", ">$1\t"); } },
        { "values separated by several blanks and a line end",
            [](const std::string& s) { return Replace(s, ">([-0-9.]+) ([-0-9.]+)<", ">  $1  \r\n  $2 <"); } },
        { "single quotes", [](const std::string& s) { return Replace(s, "=\"([^\"]*)\"", "='$1'"); } },
        { "blanks around the equals signs",
            [](const std::string& s) { return Replace(s, "(\\w)=", "$1 = "); } },
        { "a byte order mark", [](const std::string& s) { return "\xEF\xBB\xBF" + s; } },
        { "comments and instructions between elements",
            [](const std::string& s) { return Replace(s, "(</\\w+>)", "$1<!-- <Line> --><?note x?>"); } },
        { "empty elements written with an end tag",
            [](const std::string& s) {
                return Replace(
                    s, "<Alignments name=\"Road\">", "<Alignments name=\"Road\"><Feature></Feature>");
            } },
    };
    for (const auto& layout : layouts) {
        const std::string changed = layout.change(xml);
        ASSERT_NE(changed, xml) << layout.what;
        EXPECT_EQ(AllRecords(changed), expected) << layout.what;
    }
}

TEST(LandXmlFormatting, FilesThatWereReadWrongBefore)
{
    // The profile's start tag has its name on the next line.
    const VerticalLandXmlResult profile
        = ReadVerticalLandXml(FixtureText("landxml_profalign_attributes_on_next_line.xml"));
    ASSERT_EQ(profile.profiles.size(), 1u);
    EXPECT_EQ(profile.profiles[0].name, "P1");
    EXPECT_EQ(profile.profiles[0].records, (Records { "0,100,0.0000,0.0000", "1000,99,0.0000,0.0000" }));

    // Northing and easting separated by a tab and by two blanks.
    const HorizonLandXmlResult line = ReadHorizonLandXml(FixtureText("landxml_point_tab_and_blanks.xml"));
    ASSERT_EQ(line.alignments.size(), 1u);
    EXPECT_EQ(line.alignments[0].records,
        (Records { "0,0,99999999.999,5000.5,2000.25", "100.000000,3,99999999.999,5100.5,2000.25" }));
}

namespace {

// The large shapes below, each count divided by `part`.
struct LargeShapes {
    std::string many, unclosed, profiles;
};

LargeShapes MakeLargeShapes(int part)
{
    const std::string alignment = "<Alignment name=\"A\" length=\"10\" staStart=\"0\"><CoordGeom>"
                                  "<Line staStart=\"0\" length=\"10\"><Start>1 2</Start><End>3 4</End></Line>"
                                  "</CoordGeom></Alignment>\n";
    LargeShapes s { "<LandXML><Alignments>\n", "<LandXML><Alignments>\n", "<LandXML><Profile>" };
    for (int i = 0; i < 10000 / part; ++i)
        s.many += alignment;
    for (int i = 0; i < 100000 / part; ++i)
        s.unclosed += "<Alignment name=\"U\" length=\"1\" staStart=\"0\">\n";
    s.many += "</Alignments></LandXML>\n";
    for (int i = 0; i < 40000 / part; ++i)
        s.profiles += "<ProfAlign name=\"P\"><PVI>0 1</PVI><PVI>10 2</PVI></ProfAlign>";
    s.profiles += "</Profile></LandXML>";
    return s;
}

// Processor time of this thread, so other programs on a busy machine count
// for little.
double ThreadSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

TEST(LandXmlFormatting, LargeFilesOfEveryShapeReadInLinearTime)
{
    // Each took seconds to minutes when every alignment searched the rest of
    // the text; read in one pass they take a fraction of a second.
    const LargeShapes full = MakeLargeShapes(1);
    const HorizonLandXmlResult a = ReadHorizonLandXml(full.many);
    EXPECT_EQ(a.alignments.size(), 100u);
    EXPECT_EQ(a.droppedAlignments, 9900);
    EXPECT_EQ(a.alignments[99].records.size(), 2u);
    // Unclosed ones nest: beyond 10000 levels the file is not read.
    const HorizonLandXmlResult u = ReadHorizonLandXml(full.unclosed);
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(u.alignments.empty());
    EXPECT_TRUE(u.error.contains("nested more than 10000 deep at line 10000,")) << u.error.toStdString();
    const VerticalLandXmlResult p = ReadVerticalLandXml(full.profiles);
    EXPECT_EQ(p.profiles.size(), 100u);
    EXPECT_EQ(p.droppedProfiles, 39900);
    const SectionLandXmlResult s = ReadSectionLandXml(full.many);
    EXPECT_TRUE(s.sections.empty());

    // Growth: each full shape may take at most twice the time of its quarter
    // read four times (linear gives about 1, quadratic 4). The least of
    // interleaved rounds is kept, so a burst of load in one does not decide.
    const LargeShapes quarter = MakeLargeShapes(4);
    struct Read {
        const char* name;
        std::function<void(const LargeShapes&)> run;
    };
    const Read reads[] = {
        { "alignments", [](const LargeShapes& x) { ReadHorizonLandXml(x.many); } },
        { "unclosed", [](const LargeShapes& x) { ReadHorizonLandXml(x.unclosed); } },
        { "profiles", [](const LargeShapes& x) { ReadVerticalLandXml(x.profiles); } },
        { "sections", [](const LargeShapes& x) { ReadSectionLandXml(x.many); } },
    };
    for (const Read& r : reads) {
        double fullTime = 1e9, quarterTime = 1e9;
        for (int round = 0; round < 3; ++round) {
            double start = ThreadSeconds();
            r.run(full);
            fullTime = std::min(fullTime, ThreadSeconds() - start);
            start = ThreadSeconds();
            for (int copy = 0; copy < 4; ++copy)
                r.run(quarter);
            quarterTime = std::min(quarterTime, ThreadSeconds() - start);
        }
        EXPECT_LE(fullTime, 2 * std::max(quarterTime, 0.002))
            << r.name << ": " << fullTime << " s against " << quarterTime << " s";
    }
}
