// The horizontal alignment page's Import and Export buttons on the real page,
// with the prompts answered by the scripted prompter, and the .HLN file
// helpers beneath them.
#include "FileBytesForTests.h"
#include "HorizonPageFixture.h"

#include "common/FailingDevice.h"
#include "common/RoadFile.h"
#include "design/HorizonFiles.h"
#include "platform/Profile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace pagetest;

namespace {

// The path of a fixture file in the design folder under GALVORA_FIXTURES.
std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES "/design/") + name; }

// The bytes an export of MakeAlignments writes: a block only for Main with its two records; the
// record-less Empty has no block of its own.
const char* const kMainFile = "BeginRoad,2\r\r\n"
                              ">>Main,2\r\r\n"
                              "0.0000,0,99999999.999,0.0000,0.0000\r\r\n"
                              "100.0000,1,-50,0.0000,100.0000\r\r\n"
                              "EndRoad";

class HorizonFilesTest : public HorizonPageTest {
protected:
    // Joins name onto the temporary folder of this test.
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }

    // Main with two elements, Empty without any.
    void MakeAlignments()
    {
        AddAlignment("Main");
        AddElement("0", 0, kPlus, "0", "0");
        AddElement("100", 1, "-50", "0", "100");
        AddAlignment("Empty");
    }
    // The question before an import over unsaved edits, answered No: the
    // edits may go.
    void LetEditsGo() { prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO); }
    // Queues the open dialog's answer, path and filter index, then presses Import; on a modified
    // page LetEditsGo must be queued first, since the save question comes before the dialog.
    void Import(const std::string& path, int filterIndex)
    {
        prompts.ExpectOpen({ path }, filterIndex);
        Press(IDC_IMPORT);
    }
    // The alignment names in list order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < alignments()->GetCount(); ++i)
            names.push_back(alignments()->GetText(i));
        return names;
    }

    // The folder is removed with its files when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST(HorizonFileNames, HlnIsAppendedUnlessPresentExactly)
{
    // ".HLN" is added unless the path already ends in exactly ".HLN": ".hln" differs in case and
    // gets another, other extensions stay, and a bare "HLN" with no dot gets the suffix too.
    const std::pair<const char*, const char*> cases[] = {
        { "/d/road", "/d/road.HLN" },
        { "/d/road.HLN", "/d/road.HLN" },
        { "/d/road.hln", "/d/road.hln.HLN" },
        { "/d/road.xml", "/d/road.xml.HLN" },
        { "HLN", "HLN.HLN" },
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(design::HlnExportPath(chosen), written) << chosen;
}

TEST(HorizonFileNames, SaveFailsWhenTheDeviceDoes)
{
    const std::vector<common::Block> blocks = { { "Main", { "0,0,99999999.999,0,0" } }, { "Empty", {} } };
    const std::string bytes = common::RoadFile::Format(blocks);
    // Devices made with every seventh count below the formatted length each make Write return
    // false; one made with the full length lets Write succeed and holds exactly Format's bytes.
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        common::FailingDevice device(static_cast<qint64>(n));
        device.open(QIODevice::WriteOnly);
        EXPECT_FALSE(common::RoadFile::Write(device, blocks)) << n;
    }
    common::FailingDevice whole(static_cast<qint64>(bytes.size()));
    whole.open(QIODevice::WriteOnly);
    EXPECT_TRUE(common::RoadFile::Write(whole, blocks));
    EXPECT_EQ(whole.written(), bytes);
}

TEST_F(HorizonFilesTest, ExportWritesEveryAlignmentAndReadsBack)
{
    MakeAlignments();
    // The name chosen is "road" with no extension; the export writes road.HLN.
    prompts.ExpectSave(Path("road"), 2);
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.fileDialogs().size(), 1u);
    EXPECT_FALSE(prompts.fileDialogs()[0].open);
    EXPECT_EQ(ReadBytes(Path("road.HLN")), kMainFile);
    EXPECT_EQ(page.Modified, 0);

    // Read back: the same alignment; the one without records is dropped.
    page.Modified = 1;
    LetEditsGo();
    Import(Path("road.HLN"), 1);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Main" }));
    EXPECT_EQ(records(),
        (std::vector<std::string> {
            "0.0000,0,99999999.999,0.0000,0.0000", "100.0000,1,-50,0.0000,100.0000" }));
    EXPECT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(alignments()->GetCurSel(), 0);
    EXPECT_EQ(page.Modified, 1); // an import leaves it
    // Imported through filter 1, so the profile now holds 1.
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 0), 1);
}

TEST_F(HorizonFilesTest, ExportAsksAboutTheFileItWrites)
{
    MakeAlignments();
    // "old" stands in road.HLN; the chosen name "road" does not exist.
    WriteBytes(Path("road.HLN"), "old");
    // The typed name does not exist, the written one does: asked, No keeps it.
    prompts.ExpectSave(Path("road"));
    prompts.ExpectMessage(Path("road.HLN") + " already exists.\nDo you want to replace it?", plat::IDNO,
        plat::MsgIcon::Exclamation, plat::MsgButtons::YesNo);
    Press(IDC_EXPORT);
    // The dialog's own overwrite prompt is off because it only sees "road"; the page asks about
    // road.HLN itself, and No leaves "old" and Modified 1.
    EXPECT_FALSE(prompts.fileDialogs()[0].overwritePrompt);
    EXPECT_EQ(ReadBytes(Path("road.HLN")), "old");
    EXPECT_EQ(page.Modified, 1);

    prompts.ExpectSave(Path("road"));
    // Yes: road.HLN is replaced by the export and Modified is cleared.
    prompts.ExpectMessage("", plat::IDYES);
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("road.HLN")), kMainFile);
    EXPECT_EQ(page.Modified, 0);

    // Cancel: nothing happens.
    page.Modified = 1;
    prompts.ExpectSaveCancel();
    Press(IDC_EXPORT);
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(HorizonFilesTest, FailedExportSaysSoAndKeepsTheChanges)
{
    MakeAlignments();
    const std::string path = Path("no/such/folder/road");
    prompts.ExpectSave(path);
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.messages().size(), 1u);
    // The Stop message names the file that could not be written, road.HLN, not the name chosen.
    EXPECT_NE(prompts.messages()[0].text.find("road.HLN"), std::string::npos) << prompts.messages()[0].text;
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(HorizonFilesTest, UnreadableImportLeavesThePage)
{
    MakeAlignments();
    LetEditsGo();
    prompts.ExpectOpen({ Path("missing.HLN") }, 1);
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    // A missing file gives a Stop message naming it; both alignments and their records stay.
    Press(IDC_IMPORT);
    EXPECT_NE(prompts.messages().back().text.find("missing.HLN"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Main", "Empty" }));
    EXPECT_EQ(records().size(), 2u);

    LetEditsGo();
    // Cancelling the open dialog also leaves both alignments.
    prompts.ExpectOpenCancel();
    Press(IDC_IMPORT);
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(HorizonFilesTest, ImportReplacesModifiedDataTheUserLetsGo)
{
    MakeAlignments();
    ASSERT_EQ(page.Modified, 1);
    LetEditsGo();
    // The LandXML fixture, chosen through filter 2, replaces both alignments with its own two.
    Import(Fixture("horizon_tunnel.xml"), 2);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Bore East", "Adit" }));
    EXPECT_EQ(records(0),
        (std::vector<std::string> { "1000,0,99999999.999,5000,2000", "1100,2,99999999.999,5000,2100",
            "1160,1,200,4997.0,2159.9", "1310,2,200,4880.3,2305.5", "1370,0,99999999.999,4827.9,2334.6",
            "1460.000000,3,99999999.999,4748.6,2377.2" }));
    // The sixth record's type 3 is shown as "End Point"; its chainage is shown as stored,
    // "1460.000000".
    EXPECT_EQ(Row(rows(), 5),
        (std::vector<std::string> { "6", "1460.000000", "End Point", "99999999.999", "4748.6", "2377.2" }));
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 0), 2);

    // Under a name that names no kind and read with the .HLN filter, the
    // same text holds no blocks: the page stays and the user is told.
    WriteBytes(Path("tunnel.txt"), ReadBytes(Fixture("horizon_tunnel.xml")));
    LetEditsGo();
    prompts.ExpectOpen({ Path("tunnel.txt") }, 1);
    prompts.ExpectMessage(
        "No alignment was found in the file " + Path("tunnel.txt") + ".\nThe page was left as it was.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    ASSERT_EQ(prompts.fileDialogs().size(), 2u);
    // The dialog opened on filter 2, stored by the last import, though the user then chose 1.
    EXPECT_EQ(prompts.fileDialogs()[1].filterIndex, 2); // preset from the last import
    EXPECT_TRUE(prompts.fileDialogs()[1].open);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Bore East", "Adit" }));
    EXPECT_EQ(rows()->GetItemCount(), 6);
    // The six rows of the last import remain, and Modified stays 1.
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(HorizonFilesTest, NeverMoreThanHundredAlignments)
{
    // 105 blocks, "A0" to "A104", each with one record.
    std::string bytes = "BeginRoad,105\r\r\n";
    for (int i = 0; i < 105; ++i)
        bytes += ">>A" + std::to_string(i) + ",1\r\r\n0,0,99999999.999,0,0\r\r\n";
    bytes += "EndRoad";
    WriteBytes(Path("many.HLN"), bytes);
    prompts.ExpectOpen({ Path("many.HLN") }, 1);
    prompts.ExpectMessage(
        "The file holds 105 alignments; only the first 100 were imported.\n" + Path("many.HLN"), plat::IDOK,
        plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    // Only the first 100 are kept, so the last one on the page is "A99"; the message gives both
    // counts and the file.
    EXPECT_EQ(alignments()->GetCount(), 100);
    EXPECT_EQ(page.AlignmentTable().Count(), 100);
    EXPECT_EQ(alignments()->GetText(99), "A99");

    // The full page refuses another alignment.
    prompts.ExpectMessageId(IDS_TABLE_FULL);
    // The page filled by the import refuses another alignment just as one filled by Add does.
    AddAlignment("One more");
    EXPECT_EQ(page.AlignmentTable().Count(), 100);
}

TEST_F(HorizonFilesTest, NamesTheFileCannotHoldAreRenamedBeforeExport)
{
    WriteBytes(Path("names.xml"),
        "<Alignment name=\"Good\" staStart=\"0\" length=\"1\"><CoordGeom>"
        "<Line staStart=\"0\"><Start>1 2</Start><End>3 4</End></Line></CoordGeom></Alignment>\n"
        "<Alignment name=\"West,EndRoad\" staStart=\"0\" length=\"1\"><CoordGeom>"
        "<Line staStart=\"0\"><Start>1 2</Start><End>3 4</End></Line></CoordGeom></Alignment>\n");
    Import(Path("names.xml"), 2);
    // The comma becomes a blank, as the file can hold it; "EndRoad" stays.
    ASSERT_EQ(Names(), (std::vector<std::string> { "Good", "West EndRoad" }));
    // Marked modified so that the refused export can be seen to leave it.
    page.Modified = 1;

    prompts.ExpectMessage(
        "The alignment name [ West EndRoad ] cannot be saved: a name may hold no comma, no line break and no "
        "\"EndRoad\", and may not begin with \">>\". Please edit the name.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_EXPORT);
    EXPECT_TRUE(prompts.fileDialogs().size() == 1u); // only the import's
    // The refused export opens no save dialog and selects the alignment whose name cannot be
    // saved, index 1.
    EXPECT_EQ(alignments()->GetCurSel(), 1);
    EXPECT_EQ(page.Modified, 1);

    // Renamed to "West", the export passes and the read-back shows both names.
    Type(IDC_ENTRY_NAME, "West");
    Press(IDC_EDIT_ENTRY_NAME);
    prompts.ExpectSave(Path("names"));
    Press(IDC_EXPORT);
    Import(Path("names.HLN"), 1);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Good", "West" }));
    EXPECT_EQ(
        records(1), (std::vector<std::string> { "0,0,99999999.999,1,2", "1.000000,3,99999999.999,3,4" }));
}

// Hostile LandXML texts through the page: every record that was imported
// comes back from Export and Import the same; every other one was named in
// a message that names the file.
TEST_F(HorizonFilesTest, HostileLandXmlTextsComeBackOrAreRefused)
{
    // Each case changes only the Curve's staStart, radius or Start point; the Line before it is
    // always kept.
    struct Case {
        const char* what;
        const char* staStart;
        const char* radius;
        const char* start;
        bool refused;
    } cases[] = {
        { "plain", "5", "250", "1 2", false },
        { "empty staStart", "", "250", "1 2", false }, // the chainage the lengths reach
        { "blank radius", "5", "   ", "1 2", true },
        { "line breaks in the radius", "5", "2\r\n50", "1 2", true }, // "2 50" is no number
        { "radius 250. with a sign and blanks", "5", " -250. ", "1 2", false },
        { "line break in staStart", "1\n0", "250", "1 2", true },
        { "a written line break", "5", "25&#10;0", "1 2", true },
        { "leading >>", ">>X", "250", "1 2", true },
        { "EndRoad", "5", "EndRoad", "1 2", true },
        { "a comma", "5", "2,50", "1 2", true },
        { "commas only", ",,,,", "250", "1 2", true },
        { "a comma in the point", "5", "250", ",,,, 2", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string xml
            = std::string(
                  "<LandXML><Alignments><Alignment name=\"Main\" staStart=\"0\" length=\"20\">"
                  "<CoordGeom><Line staStart=\"0\" length=\"5\"><Start>0 0</Start><End>0 5</End></Line>"
                  "<Curve rot=\"ccw\" length=\"15\" staStart=\"")
            + c.staStart + "\" radius=\"" + c.radius + "\"><Start>" + c.start
            + "</Start><End>3 4</End></Curve></CoordGeom></Alignment></Alignments></LandXML>\n";
        WriteBytes(Path("hostile.xml"), xml);
        prompts.ExpectOpen({ Path("hostile.xml") }, 2);
        // A refused curve is named as element 2 of "Main" in a message that also names the file.
        if (c.refused)
            prompts.ExpectMessage("These elements of " + Path("hostile.xml")
                    + " were left out: a chainage or coordinate is not a number, or a text cannot be stored "
                      "in the "
                      "alignment file.\n\"Main\", element 2 (Curve)",
                plat::IDOK, plat::MsgIcon::Exclamation);
        Press(IDC_IMPORT);
        ASSERT_EQ(Names(), std::vector<std::string> { "Main" });
        const std::vector<std::string> imported = records();
        // Two records when the curve was refused, three when it was kept.
        EXPECT_EQ(imported.size(), c.refused ? 2u : 3u);
        EXPECT_EQ(rows()->GetItemCount(), static_cast<int>(imported.size()));

        // &c - cases is the index of the case, so each case writes its own file: back0, back1 and
        // so on.
        const std::string back = Path(std::string("back") + std::to_string(&c - cases));
        prompts.ExpectSave(back);
        Press(IDC_EXPORT);
        Import(back + ".HLN", 1);
        EXPECT_EQ(Names(), std::vector<std::string> { "Main" });
        // Export and Import bring back exactly the records first imported, whether two or three.
        EXPECT_EQ(records(), imported);
    }
}

// An alignment import that finds nothing keeps the page, its unsaved
// alignments and Modified, and names the file: a .HLN without blocks, a file
// that is not XML, LandXML without alignments; UTF-16 LandXML is read.
TEST_F(HorizonFilesTest, ImportThatFindsNothingKeepsThePageAndSaysSo)
{
    MakeAlignments();
    WriteBytes(Path("none.HLN"), "BeginRoad,0\r\r\nEndRoad");
    WriteBytes(Path("not_xml.xml"), "Station;North;East\n0;1;2\n");
    WriteBytes(Path("profile_only.xml"), "<LandXML><Alignments/></LandXML>\n");
    // Both states of Modified: the save question comes only when it is 1, and each failed import
    // leaves it as it was.
    for (int modified : { 1, 0 }) {
        page.Modified = modified;
        for (const char* file : { "none.HLN", "not_xml.xml", "profile_only.xml" }) {
            SCOPED_TRACE(file);
            if (modified)
                LetEditsGo();
            // All three files are chosen through filter 2, the .HLN file among them.
            prompts.ExpectOpen({ Path(file) }, 2);
            prompts.ExpectMessage(
                "No alignment was found in the file " + Path(file) + ".\nThe page was left as it was.",
                plat::IDOK, plat::MsgIcon::Exclamation);
            Press(IDC_IMPORT);
            EXPECT_EQ(Names(), (std::vector<std::string> { "Main", "Empty" }));
            EXPECT_EQ(records().size(), 2u);
            EXPECT_EQ(page.Modified, modified);
        }
    }

    // The same alignment in UTF-16 with its byte order mark.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<LandXML><Alignments>"
                                        "<Alignment name=\"Wide\" staStart=\"0\" length=\"10\"><CoordGeom>"
                                        "<Line staStart=\"0\"><Start>1 2</Start><End>3 4</End></Line>"
                                        "</CoordGeom></Alignment></Alignments></LandXML>\n");
    // The two-byte mark comes first, then the string's raw code units, two bytes each.
    QByteArray utf16("\xFF\xFE", 2);
    utf16 += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    WriteBytes(Path("wide.xml"), utf16.toStdString());
    // Read as LandXML although the dialog answers filter 1.
    Import(Path("wide.xml"), 1);
    EXPECT_EQ(Names(), std::vector<std::string> { "Wide" });
    EXPECT_EQ(
        records(), (std::vector<std::string> { "0,0,99999999.999,1,2", "10.000000,3,99999999.999,3,4" }));
}

// A LandXML file with a tag far beyond what LandXML writes is not read at
// all: the page stays and the message names the file and the reason.
TEST_F(HorizonFilesTest, LandXmlWithAFarTooLargeTagIsNotRead)
{
    MakeAlignments();
    // The first alignment "A" is valid; the second tag carries 300 attributes, more than the 256
    // the message names.
    std::string xml = "<LandXML><Alignments><Alignment name=\"A\" staStart=\"0\" length=\"1\"/><Alignment";
    for (int i = 0; i < 300; ++i)
        xml += " a" + std::to_string(i) + "=\"1\"";
    WriteBytes(Path("wide_tag.xml"), xml + "/></Alignments></LandXML>\n");
    LetEditsGo();
    prompts.ExpectOpen({ Path("wide_tag.xml") }, 1);
    prompts.ExpectMessage("The alignment file could not be read:\n" + Path("wide_tag.xml")
            + ": a tag holds more than 256 attributes or namespace declarations; the file is not read as "
              "LandXML.",
        plat::IDOK, plat::MsgIcon::Stop);
    // The whole file is refused, "A" included: the page keeps Main and Empty, their records and
    // Modified 1.
    Press(IDC_IMPORT);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Main", "Empty" }));
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(page.Modified, 1);
}
