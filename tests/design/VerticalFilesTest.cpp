// The vertical alignment page's Import and Export buttons on the real page,
// with the prompts answered by the scripted prompter.
#include "FileBytesForTests.h"
#include "VerticalPageFixture.h"

#include "common/RoadFile.h"
#include "design/VerticalFiles.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pagetest;
using plat::IDNO;
using plat::IDOK;
using plat::IDYES;
using plat::MsgButtons;
using plat::MsgIcon;
using V = std::vector<std::string>;

namespace {

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES "/") + name; }

const char* const kThreeAlignmentsFile = "BeginRoad,3\r\r\n"
                                         ">>A,3\r\r\n"
                                         "50.0000,101.0000,0.0000,0.0000\r\r\n"
                                         "100.0000,102.3500,-2000.0000,40.0000\r\r\n"
                                         "150.0000,101.5000,0.0000,0.0000\r\r\n"
                                         ">>C,2\r\r\n"
                                         "0.0000,99.0000,0.0000,0.0000\r\r\n"
                                         "10.0000,99.5000,0.0000,0.0000\r\r\n"
                                         "EndRoad";

class VerticalFilesTest : public VerticalPageTest {
protected:
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }

    // A with three points, B without points, C with two.
    void MakeThreeAlignments()
    {
        AddAlignment("A");
        AddPoint("100", "102.35", "-2000", "40");
        AddPoint("50", "101");
        AddPoint("150", "101.5");
        AddAlignment("B");
        AddAlignment("C");
        AddPoint("10", "99.5");
        AddPoint("0", "99");
    }

    void Import(const std::string& path, int filterIndex)
    {
        prompts.ExpectOpen({ path }, filterIndex);
        Press(IDC_IMPORT);
    }

    V Names()
    {
        V names;
        for (int i = 0; i < alignments()->GetCount(); ++i)
            names.push_back(alignments()->GetText(i));
        return names;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(VerticalFilesTest, ExportThenImportGivesTheAlignmentsWithPoints)
{
    MakeThreeAlignments();
    ASSERT_EQ(page.Modified, 1);

    prompts.ExpectSave(Path("road"));
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.fileDialogs().size(), 1u);
    EXPECT_FALSE(prompts.fileDialogs()[0].open);
    EXPECT_EQ(
        prompts.fileDialogs()[0].filter, "Vertical alignment file(*.VLN)|*.VLN|LandXML file(*.xml)|*.xml||");
    // B is counted in the first line but has no block.
    EXPECT_EQ(ReadBytes(Path("road.VLN")), kThreeAlignmentsFile);
    EXPECT_EQ(page.Modified, 0);

    // The import replaces the page and shows the first alignment; the
    // edits are let go.
    page.Modified = 1;
    prompts.ExpectMessageId(IDS_ASK_SAVE, IDNO);
    Import(Path("road.VLN"), 1);
    EXPECT_EQ(Names(), (V { "A", "C" }));
    EXPECT_EQ(alignments()->GetCurSel(), 0);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "A");
    EXPECT_EQ(Chainages(), (V { "50.0000", "100.0000", "150.0000" }));
    EXPECT_EQ(page.ProfileTable().Records(1),
        (V { "0.0000,99.0000,0.0000,0.0000", "10.0000,99.5000,0.0000,0.0000" }));
    EXPECT_EQ(page.ProfileTable().Count(), 2);
    EXPECT_EQ(Fields(), (V { "0", "0", "0", "0" }));
    // The import leaves Modified as it was.
    EXPECT_EQ(page.Modified, 1);
    EXPECT_EQ(plat::GetProfileInt("Vertical", "FileFilter", 0), 1);

    // Exported again, the file holds the same blocks, now counting 2.
    prompts.ExpectSave(Path("again.VLN"));
    Press(IDC_EXPORT);
    std::string expected = kThreeAlignmentsFile;
    expected.replace(0, 11, "BeginRoad,2");
    EXPECT_EQ(ReadBytes(Path("again.VLN")), expected);
    EXPECT_EQ(prompts.messages().size(), 1u); // the question before the import
}

TEST(VerticalFileNames, ExportAppendsTheExtensionUnlessExactlyPresent)
{
    const std::pair<const char*, const char*> cases[] = {
        { "route", "route.VLN" },
        { "route.VLN", "route.VLN" },
        { "route.vln", "route.vln.VLN" },
        { "/a/b.VLN/route", "/a/b.VLN/route.VLN" },
        { "VLN", "VLN.VLN" },
    };
    for (auto [chosen, written] : cases)
        EXPECT_EQ(design::VlnExportPath(chosen), written) << chosen;
}

TEST_F(VerticalFilesTest, ExportAsksBeforeReplacingTheFileReallyWritten)
{
    MakeThreeAlignments();
    WriteBytes(Path("road.VLN"), "old");
    WriteBytes(Path("plain"), "untouched");

    std::string asked = "%s already exists.\nDo you want to replace it?";
    asked.replace(0, 2, Path("road.VLN"));
    prompts.ExpectSave(Path("road"));
    prompts.ExpectMessage(asked, IDNO, MsgIcon::Exclamation, MsgButtons::YesNo);
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("road.VLN")), "old");
    EXPECT_EQ(page.Modified, 1);

    prompts.ExpectSave(Path("road"));
    prompts.ExpectMessage(asked, IDYES);
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("road.VLN")), kThreeAlignmentsFile);
    EXPECT_EQ(page.Modified, 0);

    // The chosen name exists but is not the file written: no question.
    prompts.ExpectSave(Path("plain"));
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("plain")), "untouched");
    EXPECT_EQ(ReadBytes(Path("plain.VLN")), kThreeAlignmentsFile);
    for (const plat::FileRequest& r : prompts.fileDialogs())
        EXPECT_FALSE(r.overwritePrompt);
}

TEST_F(VerticalFilesTest, ExportThatCannotWriteKeepsModifiedAndNamesTheFile)
{
    MakeThreeAlignments();
    WriteBytes(Path("notafolder"), "x");
    const std::string target = Path("notafolder/road.VLN");
    prompts.ExpectSave(target);
    prompts.ExpectMessage("", IDOK, MsgIcon::Stop, MsgButtons::Ok);
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].text.rfind("The vertical alignment file was not saved", 0), 0u);
    EXPECT_NE(prompts.messages()[0].text.find(target), std::string::npos) << prompts.messages()[0].text;
    EXPECT_EQ(page.Modified, 1);

    // Cancel writes nothing either.
    prompts.ExpectSaveCancel();
    Press(IDC_EXPORT);
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(VerticalFilesTest, SavePromptAtExitExports)
{
    MakeThreeAlignments();
    prompts.ExpectMessageId(IDS_ASK_SAVE, IDYES, MsgIcon::Question, MsgButtons::YesNo);
    prompts.ExpectSave(Path("exit"));
    page.AskSaveOnExit();
    EXPECT_EQ(ReadBytes(Path("exit.VLN")), kThreeAlignmentsFile);
    EXPECT_EQ(page.Modified, 0);
}

TEST_F(VerticalFilesTest, ExtensionNamesTheReaderBeforeTheFilter)
{
    auto nothingFound = [&](const std::string& path, int filter) {
        prompts.ExpectOpen({ path }, filter);
        prompts.ExpectMessage(
            "No alignment was found in the file " + path + ".\nThe page was left as it was.", IDOK,
            MsgIcon::Exclamation);
    };
    // A RoadFile under a name that names no kind: the .VLN filter reads it.
    WriteBytes(Path("roadfile.txt"), ReadBytes(Fixture("design/vertical_roadfile.xml")));
    Import(Path("roadfile.txt"), 1);
    EXPECT_EQ(Names(), (V { "Main", "Ramp" }));
    EXPECT_EQ(Chainages(), (V { "0.0000", "300.0000", "650.0000" }));
    page.Modified = 0;

    // Read as LandXML (by the filter, or by its .xml name whatever the
    // filter) it holds no profile: the page stays as it was, and says so.
    const std::pair<std::string, int> asLandXml[] = { { Path("roadfile.txt"), 2 },
        { Fixture("design/vertical_roadfile.xml"), 1 }, { Fixture("design/vertical_roadfile.xml"), 2 } };
    for (const auto& [file, filter] : asLandXml) {
        SCOPED_TRACE(file);
        nothingFound(file, filter);
        Press(IDC_IMPORT);
        EXPECT_EQ(Names(), (V { "Main", "Ramp" }));
        EXPECT_EQ(Chainages(), (V { "0.0000", "300.0000", "650.0000" }));
        EXPECT_EQ(page.Modified, 0);
    }
    EXPECT_EQ(plat::GetProfileInt("Vertical", "FileFilter", 0), 2); // the dialog's choice is kept

    // A LandXML profile chosen under the .VLN filter: a parabola with its
    // radius from the grades (a crest, positive), a circular curve with its own.
    Import(Fixture("design/vertical_profiles.xml"), 1);
    EXPECT_EQ(Names(), (V { "Tunnel axis" }));
    ASSERT_EQ(rows()->GetItemCount(), 4);
    EXPECT_EQ(Row(rows(), 1), (V { "2", "300.000000", "106.000000", "3000.000000", "60.000000" }));
    EXPECT_EQ(Row(rows(), 2)[3], "-4000.000000");
    // The next import dialog opens on the filter chosen last.
    prompts.ExpectOpenCancel();
    Press(IDC_IMPORT);
    EXPECT_EQ(prompts.fileDialogs().back().filterIndex, 1);
    EXPECT_EQ(Names(), (V { "Tunnel axis" }));

    // The data exchange tool's one-block file, chosen under the LandXML filter.
    Import(Fixture("common/exchange_default.VLN"), 2);
    EXPECT_EQ(Names(), (V { "Default" }));
}

TEST_F(VerticalFilesTest, ImportThatCannotReadTheFileLeavesThePage)
{
    MakeThreeAlignments();
    page.Modified = 0;
    for (int filter : { 1, 2 }) {
        const std::string missing = Path("missing.VLN");
        prompts.ExpectOpen({ missing }, filter);
        prompts.ExpectMessage("", IDOK, MsgIcon::Stop, MsgButtons::Ok);
        Press(IDC_IMPORT);
        ASSERT_FALSE(prompts.messages().empty());
        EXPECT_NE(prompts.messages().back().text.find(missing), std::string::npos);
        EXPECT_EQ(Names(), (V { "A", "B", "C" }));
        EXPECT_EQ(page.ProfileTable().Records(0).size(), 3u);
        EXPECT_EQ(page.Modified, 0);
    }
}

TEST_F(VerticalFilesTest, ImportKeepsNoMoreAlignmentsThanSlotsAndSaysSo)
{
    std::vector<common::Block> blocks;
    for (int i = 0; i < 101; ++i)
        blocks.push_back({ "V" + std::to_string(i), { std::to_string(i) + ",1,0,0" } });
    WriteBytes(Path("many.VLN"), common::RoadFile::Format(blocks));

    prompts.ExpectOpen({ Path("many.VLN") }, 1);
    prompts.ExpectMessage(
        "The file holds 101 alignments; only the first 100 were imported.\n" + Path("many.VLN"), IDOK,
        MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    EXPECT_EQ(alignments()->GetCount(), 100);
    EXPECT_EQ(page.ProfileTable().Count(), 100);
    EXPECT_EQ(Names().back(), "V99");
    // The table is full: one more alignment is refused.
    Type(IDC_ENTRY_NAME, "One more");
    prompts.ExpectMessageId(IDS_TABLE_FULL, IDOK, MsgIcon::Exclamation);
    Press(IDC_ADD_ENTRY);
    EXPECT_EQ(alignments()->GetCount(), 100);
}

TEST_F(VerticalFilesTest, ExportRefusesANameTheFileCannotReadBack)
{
    // A LandXML name with "EndRoad" would end the reading of the file there.
    WriteBytes(Path("names.xml"),
        "<ProfAlign name=\"Main\"><PVI>0 1</PVI><PVI>5 2</PVI></ProfAlign>\n"
        "<ProfAlign name=\"Old EndRoad\"><PVI>0 3</PVI><PVI>5 4</PVI></ProfAlign>\n");
    Import(Path("names.xml"), 2);
    ASSERT_EQ(Names(), (V { "Main", "Old EndRoad" }));

    prompts.ExpectMessage(
        plat::LoadStringWith(IDS_ALIGNMENT_NAME_UNSAVABLE, "Old EndRoad"), IDOK, MsgIcon::Exclamation);
    Press(IDC_EXPORT);
    EXPECT_TRUE(prompts.fileDialogs().size() == 1u); // only the import's
    EXPECT_EQ(alignments()->GetCurSel(), 1);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "Old EndRoad");
    EXPECT_TRUE(page.item(IDC_ENTRY_NAME)->hasFocus());

    // Renamed, it is written and read back whole.
    Type(IDC_ENTRY_NAME, "Old");
    Press(IDC_EDIT_ENTRY_NAME);
    prompts.ExpectSave(Path("names"));
    Press(IDC_EXPORT);
    Import(Path("names.VLN"), 1);
    EXPECT_EQ(Names(), (V { "Main", "Old" }));
}

TEST_F(VerticalFilesTest, SampleProfileIsShownAndDrawn)
{
    const std::string sample = GALVORA_SAMPLES "/landxml/BC003_AL01_alignments.xml";
    if (!QFile::exists(QString::fromLocal8Bit(sample)))
        GTEST_SKIP() << "sample files not present";
    Import(sample, 2);
    ASSERT_EQ(Names(), (V { "COM_project_1", "PL_2", "PL-3eme_Voie", "PL_2" }));
    user::ClickRow(alignments(), 1);
    ASSERT_EQ(rows()->GetItemCount(), 19);
    EXPECT_EQ(Row(rows(), 1), (V { "2", "49.187784", "4.176046", "700.000000", "4.411548" }));
    user::ClickRow(rows(), 5);
    QApplication::processEvents();
    page.grab().toImage().save("/tmp/vertical_page_sample.png");
    EXPECT_FALSE(page.item(IDC_DRAW_AREA)->grab().isNull());
}
