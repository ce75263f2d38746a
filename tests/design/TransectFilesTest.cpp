// The cross-section page's Import and Export buttons on the real page, with
// the prompts answered by the scripted prompter.
#include "FileBytesForTests.h"
#include "TransectPageFixture.h"

#include "design/SectionFiles.h"
#include "platform/Profile.h"
#include "res/DesignFileIds.h"

#include "platform/DrawArea.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace pagetest;

namespace {

std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES "/design/") + name; }

class TransectFilesTest : public TransectPageTest {
protected:
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }

    // S1 with a line and a curve, S2 without elements.
    void MakeTwoSections()
    {
        AddSection("S1");
        AddElement("A", "0", "0", "B", "3", "0");
        AddElement("B", "3", "0", "C", "0", "0", "90", "5");
        AddSection("S2");
        ASSERT_EQ(records(0), (std::vector<std::string> { "A,0,0,0,B,3,0,,", "B,3,0,1,C,0,0,1.570796,5" }));
    }

    // The question before an import over unsaved edits, answered No: the
    // edits may go.
    void LetEditsGo() { prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO); }
    void Import(const std::string& path, int filterIndex)
    {
        prompts.ExpectOpen({ path }, filterIndex);
        Press(IDC_IMPORT);
    }

    std::vector<std::string> SectionNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < sections()->GetCount(); ++i)
            names.push_back(sections()->GetText(i));
        return names;
    }

    QTemporaryDir dir;
};

const char* const kTwoSectionsFile = ">>S1,2\r\r\nA,0,0,0,B,3,0,,\r\r\nB,3,0,1,C,0,0,1.570796,5\r\r\n";

TEST_F(TransectFilesTest, ExportWritesNonEmptySectionsAndReadsBack)
{
    MakeTwoSections();
    ASSERT_EQ(page.Modified, 1);

    prompts.ExpectSave(Path("sec"));
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.fileDialogs().size(), 1u);
    EXPECT_FALSE(prompts.fileDialogs()[0].open);
    EXPECT_EQ(prompts.fileDialogs()[0].filter, "Cross Setion File(*.TLN)|*.TLN||");
    // CR CR LF line ends; the empty section S2 is not written.
    EXPECT_EQ(ReadBytes(Path("sec.TLN")), kTwoSectionsFile);
    EXPECT_EQ(page.Modified, 0);

    // Importing replaces the page with the one section S1, first row chosen.
    AddSection("Other");
    LetEditsGo();
    Import(Path("sec.TLN"), 1);
    EXPECT_EQ(SectionNames(), std::vector<std::string> { "S1" });
    EXPECT_EQ(sections()->GetCurSel(), 0);
    EXPECT_EQ(records(0), (std::vector<std::string> { "A,0,0,0,B,3,0,,", "B,3,0,1,C,0,0,1.570796,5" }));
    EXPECT_EQ(page.SectionTable().Count(), 1);
    ASSERT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(Row(rows(), 1),
        (std::vector<std::string> { "2", "B", "3", "0", "Curve", "C", "0", "0", "1.570796", "5" }));
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "S1");
    // The import neither set nor cleared Modified (Add Alignment set it).
    EXPECT_EQ(page.Modified, 1);

    // Exported again, the file is the same byte for byte.
    prompts.ExpectSave(Path("again.TLN"));
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("again.TLN")), kTwoSectionsFile);
    EXPECT_EQ(prompts.messages().size(), 1u); // the question before the import
}

TEST(TransectFileNames, ExportAppendsTheExtensionUnlessExactlyPresent)
{
    const std::pair<const char*, const char*> cases[] = {
        { "sec", "sec.TLN" },
        { "sec.TLN", "sec.TLN" },
        { "sec.tln", "sec.tln.TLN" },
        { "/a/b.TLN/sec", "/a/b.TLN/sec.TLN" },
        { ".TLN", ".TLN" },
        { "TLN", "TLN.TLN" },
    };
    for (auto [chosen, written] : cases)
        EXPECT_EQ(design::TlnExportPath(chosen), written) << chosen;
}

TEST(TransectFileNames, FilterIndexChoosesTheReader)
{
    using design::SectionFileKind;
    EXPECT_EQ(design::SectionFileKindOfFilter(1), SectionFileKind::Tln);
    EXPECT_EQ(design::SectionFileKindOfFilter(2), SectionFileKind::Dxf);
    for (int other : { 0, 3, 4, -1 })
        EXPECT_EQ(design::SectionFileKindOfFilter(other), SectionFileKind::LandXml) << other;
}

TEST_F(TransectFilesTest, ExportAsksBeforeReplacingTheFileReallyWritten)
{
    MakeTwoSections();
    WriteBytes(Path("sec.TLN"), "old");
    WriteBytes(Path("plain"), "untouched");

    // "sec" is written as sec.TLN, which exists: asked about it, No keeps it.
    const std::string question = "%s already exists.\nDo you want to replace it?";
    std::string asked = question;
    asked.replace(0, 2, Path("sec.TLN"));
    prompts.ExpectSave(Path("sec"));
    prompts.ExpectMessage(asked, plat::IDNO, plat::MsgIcon::Exclamation, plat::MsgButtons::YesNo);
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("sec.TLN")), "old");
    EXPECT_EQ(page.Modified, 1);

    // Yes replaces it.
    prompts.ExpectSave(Path("sec"));
    prompts.ExpectMessage(asked, plat::IDYES);
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("sec.TLN")), kTwoSectionsFile);
    EXPECT_EQ(page.Modified, 0);

    // The chosen name exists but is not the file written: no question, and
    // the chosen file stays as it was. The dialog itself never asks.
    prompts.ExpectSave(Path("plain"));
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("plain")), "untouched");
    EXPECT_EQ(ReadBytes(Path("plain.TLN")), kTwoSectionsFile);
    for (const plat::FileRequest& r : prompts.fileDialogs())
        EXPECT_FALSE(r.overwritePrompt);
}

TEST_F(TransectFilesTest, ExportOfAPageWithoutElementsWritesAnEmptyFile)
{
    AddSection("Empty");
    prompts.ExpectSave(Path("none"));
    Press(IDC_EXPORT);
    EXPECT_EQ(ReadBytes(Path("none.TLN")), "");
    EXPECT_EQ(page.Modified, 0);
}

TEST_F(TransectFilesTest, SavePromptAtExitExports)
{
    MakeTwoSections();
    prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDYES, plat::MsgIcon::Question, plat::MsgButtons::YesNo);
    prompts.ExpectSave(Path("exit"));
    page.AskSaveOnExit();
    EXPECT_EQ(ReadBytes(Path("exit.TLN")), kTwoSectionsFile);
    EXPECT_EQ(page.Modified, 0);
}

TEST_F(TransectFilesTest, ExportCancelledWritesNothing)
{
    MakeTwoSections();
    prompts.ExpectSaveCancel();
    Press(IDC_EXPORT);
    EXPECT_EQ(page.Modified, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(TransectFilesTest, ExportThatCannotCreateTheFileKeepsModified)
{
    MakeTwoSections();
    WriteBytes(Path("notafolder"), "x");
    const std::string target = Path("notafolder/sec.TLN");
    prompts.ExpectSave(target);
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop, plat::MsgButtons::Ok);
    Press(IDC_EXPORT);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].text.find(target), std::string::npos) << prompts.messages()[0].text;
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(TransectFilesTest, ExportThatRunsOutOfSpaceKeepsModifiedAndTheOldFile)
{
    // Many elements, then a file size limit far below the file: the write
    // fails after the file was created, as on a full disk.
    AddSection("Big");
    for (int i = 0; i < 40; ++i)
        AddElement("P" + std::to_string(i), std::to_string(i), "0", "P" + std::to_string(i + 1),
            std::to_string(i + 1), "0");
    ASSERT_EQ(records(0).size(), 40u);
    WriteBytes(Path("big.TLN"), "old");

    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a short write instead of the signal
    rlimit tight = old;
    tight.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

    prompts.ExpectSave(Path("big.TLN"));
    prompts.ExpectMessage(
        std::string("%s already exists.\nDo you want to replace it?").replace(0, 2, Path("big.TLN")),
        plat::IDYES);
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_EXPORT);

    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_NE(prompts.messages()[1].text.find(Path("big.TLN")), std::string::npos)
        << prompts.messages()[1].text;
    EXPECT_EQ(page.Modified, 1);
    EXPECT_EQ(ReadBytes(Path("big.TLN")), "old");
}

TEST_F(TransectFilesTest, ImportThatCannotOpenItsFileLeavesThePageAlone)
{
    MakeTwoSections();
    const std::string folder = dir.path().toStdString();
    const std::pair<std::string, std::string> unreadable[] = {
        { Path("missing.file"),
            "The file is in using by other application, please close it first!\n" + Path("missing.file") },
        // A folder is no file, and no other program holds it.
        { folder,
            folder
                + " is not a file (a folder, a device or a pipe): there is nothing to import.\nThe page was "
                  "left as it was." },
    };
    for (const auto& [path, message] : unreadable) {
        for (int filter : { 1, 2, 3 }) {
            SCOPED_TRACE(path + " " + std::to_string(filter));
            LetEditsGo();
            prompts.ExpectOpen({ path }, filter);
            prompts.ExpectMessage(message, plat::IDOK, plat::MsgIcon::Stop);
            Press(IDC_IMPORT);
            EXPECT_EQ(SectionNames(), (std::vector<std::string> { "S1", "S2" }));
            EXPECT_EQ(records(0).size(), 2u);
            EXPECT_EQ(page.Modified, 1);
        }
    }
    // The chosen section and the name field stay too.
    EXPECT_EQ(sections()->GetCurSel(), 1);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "S2");
}

TEST_F(TransectFilesTest, ImportedLineEndsReadAlike)
{
    const char* ends[] = { "\n", "\r\n", "\r\r\n" };
    for (const char* end : ends) {
        std::string text;
        for (const char* line : { ">>Tunnel 1,5", "A,0,0,0,B,3,0,,", ">>T2,1", "B,3,0,1,C,0,0,1.570796,5" })
            text += std::string(line) + end;
        WriteBytes(Path("ends.TLN"), text);
        Import(Path("ends.TLN"), 1);
        // A header's name runs to its first comma, blanks kept; trailing
        // commas of line elements stay.
        EXPECT_EQ(SectionNames(), (std::vector<std::string> { "Tunnel 1", "T2" }));
        EXPECT_EQ(records(0), std::vector<std::string> { "A,0,0,0,B,3,0,," });
        EXPECT_EQ(records(1), std::vector<std::string> { "B,3,0,1,C,0,0,1.570796,5" });
    }
}

TEST_F(TransectFilesTest, ImportRemembersTheFilterIndex)
{
    prompts.ExpectOpenCancel();
    Press(IDC_IMPORT);
    prompts.ExpectOpen({ Fixture("horseshoe_r12.dxf") }, 2);
    Press(IDC_IMPORT);
    prompts.ExpectOpenCancel();
    Press(IDC_IMPORT);
    ASSERT_EQ(prompts.fileDialogs().size(), 3u);
    EXPECT_TRUE(prompts.fileDialogs()[0].open);
    EXPECT_EQ(prompts.fileDialogs()[0].filterIndex, 1);
    EXPECT_EQ(prompts.fileDialogs()[0].filter,
        "Cross Section File(*.TLN)|*.TLN|AutoCAD DXF File(*.dxf)|*.dxf|LandXML file(*.xml)|*.xml||");
    EXPECT_EQ(prompts.fileDialogs()[2].filterIndex, 2);
    EXPECT_EQ(plat::GetProfileInt("Transect", "FileFilter", 1), 2);
    // Cancel changed nothing on the page.
    EXPECT_EQ(SectionNames(), std::vector<std::string> { "Sect" });
}

TEST_F(TransectFilesTest, DxfImportReplacesThePageWithOneSection)
{
    MakeTwoSections();
    LetEditsGo();
    Import(Fixture("horseshoe_r2000.dxf"), 2);
    EXPECT_EQ(SectionNames(), std::vector<std::string> { "Sect" });
    EXPECT_EQ(records(0),
        (std::vector<std::string> { "A,-3.0000,3.0000,1,B,3.0000,3.0000,3.141593,3.0000",
            "B,3.0000,3.0000,0,C,3.0000,0.0000,,", "C,3.0000,0.0000,1,D,-3.0000,0.0000,1.287002,5.0000",
            "D,-3.0000,0.0000,0,E,-3.0000,3.0000,," }));
    EXPECT_EQ(rows()->GetItemCount(), 4);
    EXPECT_EQ(page.Modified, 1);
    EXPECT_EQ(prompts.messages().size(), 1u); // the question before the import

    // As drawn, the crown bulges upwards: its highest blue pixels lie in the
    // middle, above the walls (a crown turned inside out would dip instead).
    QImage image = page.drawArea(IDC_DRAW_AREA)->grab().toImage();
    int top = image.height(), left = image.width(), right = -1, topLeft = -1, topRight = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(0, 0, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                if (y < top) {
                    top = y;
                    topLeft = topRight = x;
                } else if (y == top) {
                    topRight = x;
                }
            }
    ASSERT_GT(right, left);
    const int middle = (left + right) / 2;
    EXPECT_LT(topRight - topLeft, (right - left) / 4);
    EXPECT_LT(std::abs((topLeft + topRight) / 2 - middle), (right - left) / 10);
}

TEST_F(TransectFilesTest, DxfImportOfSeparateOutlinesIsRefused)
{
    MakeTwoSections();
    LetEditsGo();
    prompts.ExpectOpen({ Fixture("two_squares_r2000.dxf") }, 2);
    prompts.ExpectMessage(
        "4 elements of the drawing do not join its outline: a stray line (on another layer, "
        "say), a second outline or a gap in the outline.\nThe section was not imported; the "
        "page was left as it was.\n"
            + Fixture("two_squares_r2000.dxf"),
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(SectionNames(), (std::vector<std::string> { "S1", "S2" }));
    EXPECT_EQ(records(0).size(), 2u);
}

TEST_F(TransectFilesTest, DxfImportReadsModelSpaceInMetresAndTellsAnOpenOutline)
{
    const std::vector<std::string> horseshoe
        = { "A,-3.0000,3.0000,1,B,3.0000,3.0000,3.141593,3.0000", "B,3.0000,3.0000,0,C,3.0000,0.0000,,",
              "C,3.0000,0.0000,1,D,-3.0000,0.0000,1.287002,5.0000", "D,-3.0000,0.0000,0,E,-3.0000,3.0000,," };
    struct Case {
        const char* file;
        bool toldNotClosed;
        std::vector<std::string> records;
    } cases[] = {
        // A sheet frame on the paper-space layout is left out: no message.
        { "horseshoe_paper_frame_r2000.dxf", false, horseshoe },
        { "horseshoe_paper_frame_r12.dxf", false, horseshoe },
        // Millimetres come in as metres.
        { "horseshoe_mm_r2000.dxf", false, horseshoe },
        // Without its invert the outline is open: said, and kept as drawn.
        { "horseshoe_open_r2000.dxf", true,
            { "A,-3.0000,0.0000,0,B,-3.0000,3.0000,,", "B,-3.0000,3.0000,1,C,3.0000,3.0000,3.141593,3.0000",
                "C,3.0000,3.0000,0,D,3.0000,0.0000,," } },
    };
    for (const Case& c : cases) {
        prompts.ExpectOpen({ Fixture(c.file) }, 2);
        if (c.toldNotClosed)
            prompts.ExpectMessage(
                "The section does not closed!\n" + Fixture(c.file), plat::IDOK, plat::MsgIcon::Stop);
        Press(IDC_IMPORT);
        EXPECT_EQ(prompts.pending(), 0u) << c.file;
        EXPECT_EQ(SectionNames(), std::vector<std::string> { "Sect" }) << c.file;
        EXPECT_EQ(records(0), c.records) << c.file;
        EXPECT_EQ(rows()->GetItemCount(), static_cast<int>(c.records.size())) << c.file;
    }
}

TEST_F(TransectFilesTest, DxfWithoutAnOutlineKeepsThePageAndSaysSo)
{
    MakeTwoSections();
    const std::vector<std::string> before = records(0);
    page.Modified = 0;
    const std::string cases[] = {
        Fixture("no_outline_r2000.dxf"), // a circle, a text, a line in a block
        Fixture("lwpolyline_circle_r2000.dxf"), // entities the import does not read
        Fixture("closed_flag_out_of_range.dxf"), // its only polyline is unusable
        Path("sections.txt"), // LandXML under a name of no kind, read as DXF
    };
    WriteBytes(Path("sections.txt"), ReadBytes(Fixture("two_sections.xml")));
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        prompts.ExpectOpen({ file }, 2);
        prompts.ExpectMessage("No LINE, POLYLINE or ARC outline was found in the file.\n" + file, plat::IDOK,
            plat::MsgIcon::Stop);
        Press(IDC_IMPORT);
        EXPECT_EQ(SectionNames(), (std::vector<std::string> { "S1", "S2" }));
        EXPECT_EQ(records(0), before);
        EXPECT_EQ(page.Modified, 0);
    }
}

// Every import kind that finds no section keeps the page, its unsaved
// sections and Modified as they were, and names the file it searched.
TEST_F(TransectFilesTest, ImportsThatFindNothingKeepThePageAndSaySo)
{
    MakeTwoSections();
    const std::vector<std::string> before = records(0);
    WriteBytes(Path("empty.TLN"), "");
    WriteBytes(Path("no_header.TLN"), "A,0,0,0,B,3,0,,\r\r\n");
    WriteBytes(
        Path("alignment.xml"), "<LandXML><Alignments><Alignment name=\"A\"/></Alignments></LandXML>\n");
    WriteBytes(Path("not_xml.xml"), "This is no XML.\n");
    WriteBytes(Path("dxf_named.txt"), ReadBytes(Fixture("horseshoe_r12.dxf")));
    QFile utf16(QString::fromStdString(Path("utf16_alignment.xml")));
    ASSERT_TRUE(utf16.open(QIODevice::WriteOnly));
    utf16.write(QByteArray("\xFF\xFE", 2)
        + QByteArray(reinterpret_cast<const char*>(u"<LandXML><Alignment name=\"A\"/></LandXML>"), 80));
    utf16.close();
    struct Case {
        std::string file;
        int filter;
    } cases[] = {
        { Path("empty.TLN"), 1 },
        { Path("no_header.TLN"), 3 }, // the extension decides
        { Path("alignment.xml"), 3 },
        { Path("utf16_alignment.xml"), 1 },
        { Path("not_xml.xml"), 3 },
        { Path("dxf_named.txt"), 3 }, // DXF read as LandXML, as the filter says
        { Path("dxf_named.txt"), 1 }, // DXF read as .TLN: its "0" line ends the reading
        { std::string(GALVORA_SAMPLES "/landxml/Alignment_exchange.xml"), 3 },
    };
    for (int modified : { 0, 1 }) {
        page.Modified = modified;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file + " " + std::to_string(c.filter));
            if (!QFile::exists(QString::fromLocal8Bit(c.file)))
                continue; // the shared samples are not on every machine
            if (modified)
                LetEditsGo();
            prompts.ExpectOpen({ c.file }, c.filter);
            prompts.ExpectMessage(
                "No cross-section was found in the file " + c.file + ".\nThe page was left as it was.",
                plat::IDOK, plat::MsgIcon::Exclamation);
            Press(IDC_IMPORT);
            EXPECT_EQ(SectionNames(), (std::vector<std::string> { "S1", "S2" }));
            EXPECT_EQ(records(0), before);
            EXPECT_EQ(page.Modified, modified);
        }
    }
}

// A file's extension names its kind before the remembered filter: after a
// DXF import, a .TLN typed in the dialog is read as .TLN.
TEST_F(TransectFilesTest, ExtensionNamesTheReaderBeforeTheFilter)
{
    WriteBytes(Path("sec.TLN"), kTwoSectionsFile);
    WriteBytes(Path("sec.tln"), kTwoSectionsFile);
    WriteBytes(Path("sec.txt"), kTwoSectionsFile);
    struct Case {
        std::string file;
        int filter;
        std::vector<std::string> names;
    } cases[] = {
        { Fixture("horseshoe_r2000.dxf"), 2, { "Sect" } }, { Path("sec.TLN"), 2, { "S1" } },
        { Path("sec.tln"), 3, { "S1" } }, // in any case
        { Fixture("two_sections.xml"), 2, { "T1", "Tunnel 2" } },
        { Fixture("horseshoe_r2000.dxf"), 1, { "Sect" } },
        { Path("sec.txt"), 1, { "S1" } }, // no kind in the name: the filter
        { std::string(GALVORA_REPO_SAMPLES "/Tunnel.TLN"), 2, {} }, // whatever the sample names
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Import(c.file, c.filter);
        if (c.names.empty())
            EXPECT_GT(sections()->GetCount(), 0);
        else
            EXPECT_EQ(SectionNames(), c.names);
        EXPECT_GT(rows()->GetItemCount(), 0);
        EXPECT_EQ(plat::GetProfileInt("Transect", "FileFilter", 0), c.filter);
    }
    // Only the messages of the table were shown (an unexpected one fails).
    EXPECT_EQ(prompts.pending(), 0u);
}

TEST_F(TransectFilesTest, ImportsTellWhichSectionCouldNotBeMadeClockwise)
{
    // A drawing: the section is refused, as a record cannot hold its arc.
    MakeTwoSections();
    LetEditsGo();
    prompts.ExpectOpen({ Fixture("box_dipping_top_r2000.dxf") }, 2);
    prompts.ExpectMessage(
        "The section [ Sect ] could not be made clockwise: one of its arcs turns the other way, and a "
        "section "
        "holds clockwise arcs only.\nThe section was not imported; the page was left as it was.\n"
            + Fixture("box_dipping_top_r2000.dxf"),
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(SectionNames(), (std::vector<std::string> { "S1", "S2" }));

    // LandXML: a section whose arc turns against its outline is left out
    // and named as the file would read it back; the page keeps the others.
    const std::string concave = "<TunnelCoordGeom name=\"T1,north\">"
                                "<Line><Start>0 0</Start><End>5 0</End></Line>"
                                "<Curve rot=\"ccw\" radius=\"13\"><Start>5 0</Start><Center>17 5</Center>"
                                "<End>5 10</End></Curve><Line><Start>5 10</Start><End>0 10</End></Line>"
                                "<Line><Start>0 10</Start><End>0 0</End></Line></TunnelCoordGeom>";
    const std::string box = "<TunnelCoordGeom name=\"Box\"><Line><Start>0 0</Start><End>0 10</End></Line>"
                            "<Line><Start>0 10</Start><End>5 10</End></Line>"
                            "<Line><Start>5 10</Start><End>5 0</End></Line>"
                            "<Line><Start>5 0</Start><End>0 0</End></Line></TunnelCoordGeom>";
    WriteBytes(Path("both.xml"), "<LandXML>" + concave + box + "</LandXML>\n");
    LetEditsGo();
    prompts.ExpectOpen({ Path("both.xml") }, 3);
    prompts.ExpectMessage(
        "The section [ T1 north ] could not be made clockwise: one of its arcs turns the other way, and a "
        "section holds clockwise arcs only.\nIt was left out; the other sections were imported.\n"
            + Path("both.xml"),
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(SectionNames(), std::vector<std::string> { "Box" });
    EXPECT_EQ(records(0).size(), 4u);

    // Only such a section: nothing is imported and the page stays.
    WriteBytes(Path("concave.xml"), "<LandXML>" + concave + "</LandXML>\n");
    LetEditsGo();
    prompts.ExpectOpen({ Path("concave.xml") }, 3);
    prompts.ExpectMessage(
        "The section [ T1 north ] could not be made clockwise: one of its arcs turns the other way, and a "
        "section holds clockwise arcs only.\nThe section was not imported; the page was left as it was.\n"
            + Path("concave.xml"),
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(SectionNames(), std::vector<std::string> { "Box" });
}

TEST_F(TransectFilesTest, RoundPolylineOfTwoVerticesImportsWhole)
{
    Import(Fixture("round_polyline_r2000.dxf"), 2);
    EXPECT_EQ(records(0),
        (std::vector<std::string> { "A,-5.0000,0.0000,1,B,5.0000,0.0000,3.141593,5.0000",
            "B,5.0000,0.0000,1,C,-5.0000,0.0000,3.141593,5.0000" }));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(TransectFilesTest, LandXmlImportGivesItsSections)
{
    Import(Fixture("two_sections.xml"), 3);
    EXPECT_EQ(SectionNames(), (std::vector<std::string> { "T1", "Tunnel 2" }));
    EXPECT_EQ(records(1).front(), "E,2.5000,0.0000,1,F,0.0000,-2.5000,1.570796,2.5");
    EXPECT_EQ(sections()->GetCurSel(), 0);
    EXPECT_EQ(rows()->GetItemCount(), 4);
}

TEST_F(TransectFilesTest, ImportStopsAtTheLastSlot)
{
    std::string text;
    for (int i = 0; i < 1002; ++i)
        text += ">>S" + std::to_string(i) + ",1\r\r\nA,0,0,0,B,1,0,,\r\r\n";
    WriteBytes(Path("many.TLN"), text);
    prompts.ExpectOpen({ Path("many.TLN") }, 1);
    prompts.ExpectMessage(
        "The file holds 1002 sections; only the first 1000 were imported.\n" + Path("many.TLN"), plat::IDOK,
        plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    EXPECT_EQ(sections()->GetCount(), 1000);
    EXPECT_EQ(page.SectionTable().Count(), 1000);
    EXPECT_EQ(sections()->GetText(999), "S999");
}

// A LandXML file with a tag far beyond what LandXML writes is not read at
// all: the page stays and the message names the file and the reason.
TEST_F(TransectFilesTest, LandXmlWithAFarTooLargeTagIsNotRead)
{
    MakeTwoSections();
    std::string xml = "<LandXML><TunnelCoordGeom name=\"T\"";
    for (int i = 0; i < 20; ++i)
        xml += " xmlns:p" + std::to_string(i) + "=\"u\"";
    xml += ">";
    for (int i = 0; i < 300; ++i)
        xml += "<Line xmlns:q" + std::to_string(i) + "=\"u\">";
    WriteBytes(Path("deep.xml"), xml);
    LetEditsGo();
    prompts.ExpectOpen({ Path("deep.xml") }, 1);
    prompts.ExpectMessage("The cross-section file could not be read:\n" + Path("deep.xml")
            + ": a tag holds more than 256 attributes or namespace declarations; the file is not read as "
              "LandXML.",
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(SectionNames(), (std::vector<std::string> { "S1", "S2" }));
    EXPECT_EQ(records(0).size(), 2u);
}

} // namespace
