// The LandXML imports of the three design pages, through the pages' Import
// button, on what they cannot read: a file that is not well-formed XML
// leaves the page as it was and the message names the file, the line and the
// column; an element whose points are not numbers is left out and named, and
// the page holds what the file holds without it.
#include "FileBytesForTests.h"
#include "HorizonPageFixture.h"
#include "VerticalPageFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <type_traits>

using namespace pagetest;

namespace {

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES "/design/") + name; }
const std::string kSamples = GALVORA_SAMPLES "/landxml/";

// Where a reader finds a fault: the line and the column (1-based, in UTF-16
// units, a byte order mark not counted) of the last of the first `count`
// bytes of the file.
struct Place {
    int line = 0, column = 0;
};

Place PlaceOf(const std::string& bytes, std::size_t count)
{
    QString before = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(count));
    if (before.startsWith(QChar(0xFEFF)))
        before.remove(0, 1);
    Place place { 1, 0 };
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == u'\n' && i > 0 && before[i - 1] == u'\r')
            place.column = 0; // the end of a CR LF, counted at its CR
        else if (before[i] == u'\n' || before[i] == u'\r')
            place = { place.line + 1, 0 };
        else
            ++place.column;
    }
    return place;
}

// A copy of a well-formed file with one fault, and where it is found.
struct Broken {
    std::string what;
    std::string bytes;
    Place place;
};

std::size_t Nth(const std::string& text, const std::string& what, int n)
{
    std::size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        at = text.find(what, at == std::string::npos ? 0 : at + 1);
        EXPECT_NE(at, std::string::npos) << what << " " << n;
        if (at == std::string::npos)
            return 0;
    }
    return at;
}

// One bare "&" in an attribute of the `n`th start tag `tag` (found at the
// character after it), the file cut at 60 % (found at its end), and a stray
// end tag after the `n`th `closing` (found at its ">").
std::vector<Broken> BrokenCopies(
    const std::string& good, const std::string& tag, const std::string& closing, int n)
{
    std::vector<Broken> copies;
    const std::size_t open = Nth(good, tag, n) + tag.size();
    const std::string amp = " desc=\"Ramp A & B\"";
    copies.push_back({ "a bare &", good.substr(0, open) + amp + good.substr(open), {} });
    copies.back().place = PlaceOf(copies.back().bytes, open + amp.find('&') + 2);

    std::size_t cut = good.size() * 6 / 10;
    while (cut > 0 && (static_cast<unsigned char>(good[cut]) & 0xC0) == 0x80)
        --cut; // never inside a character
    copies.push_back({ "cut at 60 %", good.substr(0, cut), {} });
    copies.back().place = PlaceOf(copies.back().bytes, cut);

    const std::size_t after = Nth(good, closing, n) + closing.size();
    copies.push_back({ "a stray end tag", good.substr(0, after) + "</Stray>" + good.substr(after), {} });
    copies.back().place = PlaceOf(copies.back().bytes, after + 8);
    return copies;
}

std::string NotWellFormed(const std::string& readFailed, const std::string& path, Place place)
{
    return readFailed + "\n" + path + ": the file is not well-formed XML at line "
        + std::to_string(place.line) + ", column " + std::to_string(place.column) + " (";
}

// The entries of a page: names with the records of its table.
template <class Page> std::vector<std::pair<std::string, std::vector<std::string>>> Entries(Page& page)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    for (int i = 0; i < page.EntryList()->GetCount(); ++i) {
        if constexpr (std::is_same_v<Page, design::CHorizonPage>)
            entries.emplace_back(page.EntryList()->GetText(i), page.AlignmentTable().Records(i));
        else if constexpr (std::is_same_v<Page, design::CVerticalPage>)
            entries.emplace_back(page.EntryList()->GetText(i), page.ProfileTable().Records(i));
        else
            entries.emplace_back(page.EntryList()->GetText(i), page.SectionTable().Records(i));
    }
    return entries;
}

// Imports each broken copy through the page's Import button: the message
// names the file and the place, and the page, Modified included, stays.
template <class Page>
void ExpectBrokenCopiesLeaveThePage(Page& page, ScriptedPrompter& prompts, const std::vector<Broken>& copies,
    const std::string& folder, const std::string& readFailed)
{
    const auto before = Entries(page);
    ASSERT_FALSE(before.empty());
    page.Modified = 1;
    for (const Broken& c : copies) {
        SCOPED_TRACE(c.what);
        const std::string path = folder + "/broken.xml";
        WriteBytes(path, c.bytes);
        // The page's edits may go: the import is asked for them first.
        prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO);
        prompts.ExpectOpen({ path }, 3);
        prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
        page.ClickButton(IDC_IMPORT);
        ASSERT_FALSE(prompts.messages().empty());
        const std::string& text = prompts.messages().back().text;
        const std::string expected = NotWellFormed(readFailed, path, c.place);
        EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
        EXPECT_TRUE(text.ends_with("); nothing of it was read.")) << text;
        EXPECT_EQ(Entries(page), before);
        EXPECT_EQ(page.Modified, 1);
    }
}

class HorizonLandXmlFaultTest : public HorizonPageTest {
protected:
    QTemporaryDir dir;
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
};

class VerticalLandXmlFaultTest : public VerticalPageTest {
protected:
    QTemporaryDir dir;
};

class TransectLandXmlFaultTest : public TransectPageTest {
protected:
    QTemporaryDir dir;
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
};

} // namespace

// A real file of eleven alignments with one fault is not read at all (once
// the first three were taken, and an End Point made up where it stopped);
// a bare "&" in its Project names its place instead of "No alignment was
// found". Without the fault every alignment is read.
TEST_F(HorizonLandXmlFaultTest, BrokenXmlLeavesThePageAndNamesThePlace)
{
    const std::string good = ReadBytes(kSamples + "BC001_Alignment.xml");
    if (good == "<missing>")
        GTEST_SKIP() << "no sample files at " << kSamples;
    prompts.ExpectOpen({ Fixture("horizon_tunnel.xml") }, 2);
    Press(IDC_IMPORT);

    std::vector<Broken> copies = BrokenCopies(good, "<Alignment ", "</Alignment>", 4);
    const std::size_t project = good.find("desc=\"\"/>");
    ASSERT_NE(project, std::string::npos);
    std::string inProject = good;
    inProject.replace(project, 7, "desc=\"A & B\"");
    copies.push_back({ "a bare & in the Project", inProject, PlaceOf(inProject, project + 10) });
    ExpectBrokenCopiesLeaveThePage(
        page, prompts, copies, dir.path().toStdString(), "The alignment file could not be read:");

    prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO);
    prompts.ExpectOpen({ kSamples + "BC001_Alignment.xml" }, 2);
    Press(IDC_IMPORT);
    EXPECT_EQ(alignments()->GetCount(), 11);
}

TEST_F(VerticalLandXmlFaultTest, BrokenXmlLeavesThePageAndNamesThePlace)
{
    const std::string good = ReadBytes(kSamples + "BC001_Alignment.xml");
    if (good == "<missing>")
        GTEST_SKIP() << "no sample files at " << kSamples;
    prompts.ExpectOpen({ Fixture("vertical_profiles.xml") }, 2);
    Press(IDC_IMPORT);
    ExpectBrokenCopiesLeaveThePage(page, prompts, BrokenCopies(good, "<ProfAlign", "</ProfAlign>", 4),
        dir.path().toStdString(), "The vertical alignment file could not be read:");

    prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO);
    prompts.ExpectOpen({ kSamples + "BC001_Alignment.xml" }, 2);
    Press(IDC_IMPORT);
    EXPECT_EQ(page.EntryList()->GetCount(), 11);
}

TEST_F(TransectLandXmlFaultTest, BrokenXmlLeavesThePageAndNamesThePlace)
{
    const std::string good = ReadBytes(Fixture("two_sections.xml"));
    prompts.ExpectOpen({ Fixture("two_sections.xml") }, 3);
    Press(IDC_IMPORT);
    ASSERT_EQ(page.EntryList()->GetCount(), 2);
    // The "&" in the second section, the stray end tag after the first.
    std::vector<Broken> copies = BrokenCopies(good, "<TunnelCoordGeom", "</TunnelCoordGeom>", 2);
    const std::vector<Broken> afterFirst = BrokenCopies(good, "<TunnelCoordGeom", "</TunnelCoordGeom>", 1);
    copies[2] = afterFirst[2];
    ExpectBrokenCopiesLeaveThePage(
        page, prompts, copies, dir.path().toStdString(), "The cross-section file could not be read:");
}

// Elements whose points cannot be read (a curve without its centre, a
// spiral, points that are not numbers or a single value) are named by
// section and place; the page holds the file without them, nothing read as 0.
TEST_F(TransectLandXmlFaultTest, UnreadableElementsAreNamedAndLeftOut)
{
    const std::string line = "<Line><Start>0 -3</Start><End>0 3</End></Line>";
    const std::string curve = "<Curve rot=\"cw\" radius=\"3\"><Start>0 3</Start><Center>0 0</Center>"
                              "<End>0 -3</End></Curve>";
    const std::string unreadable[] = {
        "<Curve rot=\"cw\" radius=\"3\"><Start>0 3</Start><End>0 -3</End></Curve>",
        "<Spiral radiusStart=\"INF\" radiusEnd=\"3\"><Start>0 3</Start><End>0 -3</End></Spiral>",
        "<Line><Start>n/a n/a</Start><End>0 3</End></Line>",
        "<Line><Start>0</Start><End>0 3</End></Line>",
    };
    auto file = [&](bool faults) {
        std::string xml = "<LandXML><TunnelCoordGeom name=\"T1\">" + line;
        if (faults)
            for (const std::string& e : unreadable)
                xml += e;
        return xml + curve + "</TunnelCoordGeom></LandXML>\n";
    };
    WriteBytes(Path("clean.xml"), file(false));
    WriteBytes(Path("faults.xml"), file(true));
    prompts.ExpectOpen({ Path("clean.xml") }, 3);
    Press(IDC_IMPORT);
    const std::vector<std::string> clean = records(0);
    ASSERT_EQ(clean.size(), 2u);

    prompts.ExpectOpen({ Path("faults.xml") }, 3);
    prompts.ExpectMessage("These elements of " + Path("faults.xml")
            + " could not be read and were left out: a point is missing or is not two numbers, or the "
              "element "
              "is neither a line nor a curve.\n\"T1\", element 2 (Curve)\n\"T1\", element 3 (Spiral)\n"
              "\"T1\", element 4 (Line)\n\"T1\", element 5 (Line)",
        plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    EXPECT_EQ(page.EntryList()->GetText(0), "T1");
    EXPECT_EQ(records(0), clean);
}

// Points of intersection that are not two numbers are named, never made up
// as 0 nor dropped in silence; the page holds the file without them.
TEST_F(VerticalLandXmlFaultTest, PointsThatAreNotNumbersAreNamedAndLeftOut)
{
    const std::string path = (dir.path() + "/profile.xml").toStdString();
    const std::string clean = (dir.path() + "/clean.xml").toStdString();
    auto file = [](bool faults) {
        return std::string("<LandXML><Profile><ProfAlign name=\"P\"><PVI>0 100</PVI>")
            + (faults ? "<PVI>200 n/a</PVI><PVI>400</PVI>" : "") + "<PVI>600 103</PVI>"
            + (faults ? "<PVI>1000,99</PVI>" : "") + "</ProfAlign></Profile></LandXML>\n";
    };
    WriteBytes(clean, file(false));
    WriteBytes(path, file(true));
    prompts.ExpectOpen({ clean }, 2);
    Press(IDC_IMPORT);
    const std::vector<std::string> expected = records(0);

    prompts.ExpectOpen({ path }, 2);
    prompts.ExpectMessage("These elements of " + path
            + " were left out: a chainage or coordinate is not a number, or a text cannot be stored in the "
              "alignment file.\n\"P\", element 2 (PVI)\n\"P\", element 3 (PVI)\n\"P\", element 5 (PVI)",
        plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    EXPECT_EQ(records(0), expected);
    EXPECT_EQ(records(0), (std::vector<std::string> { "0,100,0.0000,0.0000", "600,103,0.0000,0.0000" }));
}

// A comma in an imported alignment name becomes a blank, so the name can be
// saved; it reads back from the .HLN file as it was imported.
TEST_F(HorizonLandXmlFaultTest, NameWithACommaSavesAndReadsBack)
{
    WriteBytes(Path("comma.xml"),
        "<LandXML><Alignments><Alignment name=\"West,Portal\" staStart=\"0\" length=\"1\"><CoordGeom>"
        "<Line staStart=\"0\"><Start>1 2</Start><End>3 4</End></Line></CoordGeom></Alignment>"
        "</Alignments></LandXML>\n");
    prompts.ExpectOpen({ Path("comma.xml") }, 2);
    Press(IDC_IMPORT);
    ASSERT_EQ(alignments()->GetCount(), 1);
    EXPECT_EQ(alignments()->GetText(0), "West Portal");
    const std::vector<std::string> imported = records(0);

    page.Modified = 1;
    prompts.ExpectSave(Path("back"));
    Press(IDC_EXPORT);
    EXPECT_EQ(page.Modified, 0);
    prompts.ExpectOpen({ Path("back.HLN") }, 1);
    Press(IDC_IMPORT);
    ASSERT_EQ(alignments()->GetCount(), 1);
    EXPECT_EQ(alignments()->GetText(0), "West Portal");
    EXPECT_EQ(records(0), imported);
}
