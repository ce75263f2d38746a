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

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES "/design/") + name; }

const char* const kMainFile = "BeginRoad,2\r\r\n"
                              ">>Main,2\r\r\n"
                              "0.0000,0,99999999.999,0.0000,0.0000\r\r\n"
                              "100.0000,1,-50,0.0000,100.0000\r\r\n"
                              "EndRoad";

class HorizonFilesTest : public HorizonPageTest {
protected:
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }

    // Main with two elements, Empty without any.
    void MakeAlignments()
    {
        AddAlignment("Main");
        AddElement("0", 0, kPlus, "0", "0");
        AddElement("100", 1, "-50", "0", "100");
        AddAlignment("Empty");
    }
    void Import(const std::string& path, int filterIndex)
    {
        prompts.ExpectOpen({ path }, filterIndex);
        Press(IDC_IMPORT);
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < alignments()->GetCount(); ++i)
            names.push_back(alignments()->GetText(i));
        return names;
    }

    QTemporaryDir dir;
};

} // namespace

TEST(HorizonFileNames, HlnIsAppendedUnlessPresentExactly)
{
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
    prompts.ExpectSave(Path("road"), 2);
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.fileDialogs().size(), 1u);
    EXPECT_FALSE(prompts.fileDialogs()[0].open);
    EXPECT_EQ(ReadBytes(Path("road.HLN")), kMainFile);
    EXPECT_EQ(page.Modified, 0);

    // Read back: the same alignment; the one without records is dropped.
    page.Modified = 1;
    Import(Path("road.HLN"), 1);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Main" }));
    EXPECT_EQ(records(),
        (std::vector<std::string> {
            "0.0000,0,99999999.999,0.0000,0.0000", "100.0000,1,-50,0.0000,100.0000" }));
    EXPECT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(alignments()->GetCurSel(), 0);
    EXPECT_EQ(page.Modified, 1); // an import leaves it
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 0), 1);
}

TEST_F(HorizonFilesTest, ExportAsksAboutTheFileItWrites)
{
    MakeAlignments();
    WriteBytes(Path("road.HLN"), "old");
    // The typed name does not exist, the written one does: asked, No keeps it.
    prompts.ExpectSave(Path("road"));
    prompts.ExpectMessage(Path("road.HLN") + " already exists.\nDo you want to replace it?", plat::IDNO,
        plat::MsgIcon::Exclamation, plat::MsgButtons::YesNo);
    Press(IDC_EXPORT);
    EXPECT_FALSE(prompts.fileDialogs()[0].overwritePrompt);
    EXPECT_EQ(ReadBytes(Path("road.HLN")), "old");
    EXPECT_EQ(page.Modified, 1);

    prompts.ExpectSave(Path("road"));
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
    EXPECT_NE(prompts.messages()[0].text.find("road.HLN"), std::string::npos) << prompts.messages()[0].text;
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(HorizonFilesTest, UnreadableImportLeavesThePage)
{
    MakeAlignments();
    prompts.ExpectOpen({ Path("missing.HLN") }, 1);
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_NE(prompts.messages().back().text.find("missing.HLN"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Main", "Empty" }));
    EXPECT_EQ(records().size(), 2u);

    prompts.ExpectOpenCancel();
    Press(IDC_IMPORT);
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(HorizonFilesTest, ImportReplacesModifiedDataWithoutAsking)
{
    MakeAlignments();
    ASSERT_EQ(page.Modified, 1);
    Import(Fixture("horizon_tunnel.xml"), 2);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Bore East", "Adit" }));
    EXPECT_EQ(records(0),
        (std::vector<std::string> { "1000,0,99999999.999,5000,2000", "1100,2,99999999.999,5000,2100",
            "1160,1,200,4997.0,2159.9", "1310,2,200,4880.3,2305.5", "1370,0,99999999.999,4827.9,2334.6",
            "1460.000000,3,99999999.999,4748.6,2377.2" }));
    EXPECT_EQ(Row(rows(), 5),
        (std::vector<std::string> { "6", "1460.000000", "End Point", "99999999.999", "4748.6", "2377.2" }));
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 0), 2);

    // Read with the .HLN filter, the same file holds no blocks: an empty page.
    Import(Fixture("horizon_tunnel.xml"), 1);
    ASSERT_EQ(prompts.fileDialogs().size(), 2u);
    EXPECT_EQ(prompts.fileDialogs()[1].filterIndex, 2); // preset from the last import
    EXPECT_TRUE(prompts.fileDialogs()[1].open);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(rows()->GetItemCount(), 0);
}

TEST_F(HorizonFilesTest, NeverMoreThanHundredAlignments)
{
    std::string bytes = "BeginRoad,105\r\r\n";
    for (int i = 0; i < 105; ++i)
        bytes += ">>A" + std::to_string(i) + ",1\r\r\n0,0,99999999.999,0,0\r\r\n";
    bytes += "EndRoad";
    WriteBytes(Path("many.HLN"), bytes);
    prompts.ExpectOpen({ Path("many.HLN") }, 1);
    prompts.ExpectMessage("The file holds 105 alignments; only the first 100 were imported.", plat::IDOK,
        plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    EXPECT_EQ(alignments()->GetCount(), 100);
    EXPECT_EQ(page.AlignmentTable().Count(), 100);
    EXPECT_EQ(alignments()->GetText(99), "A99");

    // The full page refuses another alignment.
    prompts.ExpectMessageId(IDS_TABLE_FULL);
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
    ASSERT_EQ(Names(), (std::vector<std::string> { "Good", "West,EndRoad" }));
    page.Modified = 1;

    prompts.ExpectMessage(
        "The alignment name [ West,EndRoad ] cannot be saved: a name may hold no comma, no line break and no "
        "\"EndRoad\", and may not begin with \">>\". Please edit the name.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_EXPORT);
    EXPECT_TRUE(prompts.fileDialogs().size() == 1u); // only the import's
    EXPECT_EQ(alignments()->GetCurSel(), 1);
    EXPECT_EQ(page.Modified, 1);

    Type(IDC_ENTRY_NAME, "West");
    Press(IDC_EDIT_ENTRY_NAME);
    prompts.ExpectSave(Path("names"));
    Press(IDC_EXPORT);
    Import(Path("names.HLN"), 1);
    EXPECT_EQ(Names(), (std::vector<std::string> { "Good", "West" }));
    EXPECT_EQ(
        records(1), (std::vector<std::string> { "0,0,99999999.999,1,2", "1.000000,3,99999999.999,3,4" }));
}
