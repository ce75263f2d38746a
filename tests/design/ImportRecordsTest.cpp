// What the design pages' imports make of records they cannot use: files of
// another page's kind, .TLN lines that are no element, line ends that would
// merge two records, a trailing Ctrl-Z, and DXF outlines that are not the
// drawing's. Each through the page's Import button: the page equals the file
// without the fault, or it is unchanged and a message names the file.
#include "FileBytesForTests.h"
#include "HorizonPageFixture.h"
#include "TransectPageFixture.h"
#include "VerticalPageFixture.h"

#include <QTemporaryDir>

#include <tuple>

using namespace pagetest;

namespace {

// Sample builds a path to a file in the samples directory given by the macro GALVORA_REPO_SAMPLES.
// Fixture builds a path to a file in the design folder under GALVORA_FIXTURES.
std::string Sample(const char* name) { return std::string(GALVORA_REPO_SAMPLES "/") + name; }
std::string Fixture(const char* name) { return std::string(GALVORA_FIXTURES "/design/") + name; }

// Names returns the list box texts in order, so the whole list can be compared at once.
std::vector<std::string> Names(plat::ListBox* list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i)
        names.push_back(list->GetText(i));
    return names;
}

// The records of the sample alignment, as the reader keeps them.
const std::vector<std::string> kTunnelAlignment { "0.0000,0,99999999.999,5000.0000,3000.0000",
    "120.0000,1,400.0000,5084.8528,3084.8528", "270.0000,0,99999999.999,5168.7949,3208.1057" };

// Each page fixture adds the save question's answer and a temporary directory for written files.
// QTemporaryDir removes the directory and its files when the fixture is destroyed.
class HorizonImportRecords : public HorizonPageTest {
protected:
    // The question before an import over the page's unsaved edits, answered
    // No: they may go.
    void LetEditsGo() { prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO); }
    // Path names a file inside that temporary directory.
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
    QTemporaryDir dir;
};

class VerticalImportRecords : public VerticalPageTest {
protected:
    // The question before an import over the page's unsaved edits, answered
    // No: they may go.
    void LetEditsGo() { prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO); }
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
    QTemporaryDir dir;
};

class TransectImportRecords : public TransectPageTest {
protected:
    // The question before an import over the page's unsaved edits, answered
    // No: they may go.
    void LetEditsGo() { prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO); }
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
    // KeepOneSection builds the state each refused import must leave: one section "Kept" with one
    // element.
    void KeepOneSection()
    {
        AddSection("Kept");
        AddElement("A", "0", "0", "B", "3", "0");
    }
    void ExpectKept()
    {
        EXPECT_EQ(Names(sections()), std::vector<std::string> { "Kept" });
        // This is that element's record as the page stores it, with its trailing empty fields.
        EXPECT_EQ(records(0), std::vector<std::string> { "A,0,0,0,B,3,0,," });
    }
    QTemporaryDir dir;
};

TEST_F(HorizonImportRecords, FilesOfAnotherKindLeaveThePageAsItWas)
{
    AddAlignment("Kept");
    // A vertical file copied under an .HLN name, so only its records can reveal its kind.
    WriteBytes(Path("profile.HLN"), ReadBytes(Sample("Tunnel.VLN")));
    // Survey bytes under a .txt name, so neither its name nor the filter matches the page.
    WriteBytes(Path("survey.txt"), ReadBytes(Sample("Survey.obs")));
    WriteBytes(
        Path("odd.HLN"), "BeginRoad,1\r\r\n>>A,2\r\r\nfirst line of a note\r\r\nsecond line\r\r\nEndRoad");
    struct Case {
        std::string file;
        int filter;
        std::string message;
    };
    // The kind is found either by the extension or, when the extension misleads, by the records.
    // Importing Tunnel.TLN through filter 2 shows the chosen filter does not decide the kind.
    const Case cases[] = {
        { Sample("Tunnel.VLN"), 1, "vertical alignments (.VLN)" }, // by its extension
        { Sample("Tunnel.TLN"), 2, "design cross-sections (.TLN)" }, // whatever the filter
        { Sample("Survey.obs"), 1, "measured sections (.obs)" },
        { Path("profile.HLN"), 1, "vertical alignments (.VLN)" }, // by its records
        { Path("survey.txt"), 1, "measured sections (.obs)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The added "Kept" alignment makes each import ask about saving first, and answering No
        // lets the import go ahead.
        LetEditsGo();
        prompts.ExpectOpen({ c.file }, c.filter);
        prompts.ExpectMessage("The file " + c.file + " holds " + c.message
                + ", not horizontal alignments (.HLN).\nThe page was left as it was.",
            plat::IDOK, plat::MsgIcon::Stop);
        Press(IDC_IMPORT);
        // Every scripted prompt was used.
        EXPECT_EQ(prompts.pending(), 0u);
        EXPECT_EQ(Names(alignments()), std::vector<std::string> { "Kept" });
    }
    // Records of no plain kind: the page's kind is named.
    LetEditsGo();
    prompts.ExpectOpen({ Path("odd.HLN") }, 1);
    prompts.ExpectMessage("The records of the file " + Path("odd.HLN")
            + " are not horizontal alignments (.HLN).\nThe page was left as it was.",
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(Names(alignments()), std::vector<std::string> { "Kept" });

    // The page's own sample still imports.
    LetEditsGo();
    // The page's own sample replaces "Kept" with "Tunnel", showing that the refused imports left
    // importing working.
    prompts.ExpectOpen({ Sample("Tunnel.HLN") }, 1);
    Press(IDC_IMPORT);
    EXPECT_EQ(Names(alignments()), std::vector<std::string> { "Tunnel" });
}

TEST_F(VerticalImportRecords, FilesOfAnotherKindLeaveThePageAsItWas)
{
    AddAlignment("Kept");
    // Horizontal bytes under a .VLN name, recognised by their records.
    WriteBytes(Path("alignment.VLN"), ReadBytes(Sample("Tunnel.HLN")));
    const std::pair<std::string, std::string> cases[] = {
        { Sample("Tunnel.HLN"), "horizontal alignments (.HLN)" },
        { Path("alignment.VLN"), "horizontal alignments (.HLN)" },
        { Sample("Survey.obs"), "measured sections (.obs)" },
    };
    for (const auto& [file, kind] : cases) {
        SCOPED_TRACE(file);
        LetEditsGo();
        prompts.ExpectOpen({ file }, 1);
        prompts.ExpectMessage("The file " + file + " holds " + kind
                + ", not vertical alignments (.VLN).\nThe page was left as it was.",
            plat::IDOK, plat::MsgIcon::Stop);
        Press(IDC_IMPORT);
        EXPECT_EQ(prompts.pending(), 0u);
        EXPECT_EQ(Names(alignments()), std::vector<std::string> { "Kept" });
    }
}

TEST_F(TransectImportRecords, FilesOfAnotherKindLeaveThePageAsItWas)
{
    KeepOneSection();
    // Survey and horizontal bytes are copied under .TLN names, so again only the records tell
    // their kind.
    WriteBytes(Path("Survey.TLN"), ReadBytes(Sample("Survey.obs")));
    WriteBytes(Path("Tunnel.TLN"), ReadBytes(Sample("Tunnel.HLN")));
    const std::pair<std::string, std::string> cases[] = {
        { Path("Survey.TLN"), "measured sections (.obs)" },
        { Path("Tunnel.TLN"), "horizontal alignments (.HLN)" },
        { Sample("Tunnel.VLN"), "vertical alignments (.VLN)" },
        { Sample("Survey.obs"), "measured sections (.obs)" },
    };
    for (const auto& [file, kind] : cases) {
        SCOPED_TRACE(file);
        LetEditsGo();
        prompts.ExpectOpen({ file }, 1);
        prompts.ExpectMessage("The file " + file + " holds " + kind
                + ", not design cross-sections (.TLN).\nThe page was left as it was.",
            plat::IDOK, plat::MsgIcon::Stop);
        Press(IDC_IMPORT);
        EXPECT_EQ(prompts.pending(), 0u);
        ExpectKept();
    }
}

TEST_F(TransectImportRecords, RecordsThatAreNoElementAreLeftOutAndTold)
{
    // The sample with a record of empty fields in "Excavation", and one
    // ending in a lone CR inside a file of CR LF lines.
    const std::string good = ReadBytes(Sample("Tunnel.TLN"));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = good.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(good.substr(at, end - at + 1));
    ASSERT_EQ(lines.size(), 10u); // "Excavation" and "Lining", four elements each
    std::string withBlank = lines[0] + lines[1] + lines[2] + ",,,,,,,,\r\r\n";
    for (std::size_t i = 3; i < lines.size(); ++i)
        withBlank += lines[i];
    WriteBytes(Path("blank.TLN"), withBlank);
    std::string crlf;
    // Each line loses its last three characters, which is its line end in the sample, and gets CR
    // LF. Lines that start with 'C', apart from the first line, get only a lone CR instead, so
    // reading CR alone as a line end is what keeps them from merging with the next line.
    for (std::string line : lines)
        crlf += line.substr(0, line.size() - 3) + (crlf.size() == 0 || line[0] != 'C' ? "\r\n" : "\r");
    WriteBytes(Path("lonecr.TLN"), crlf);

    // The sample is imported first into the empty page, with no save question, to get the
    // reference records of section 0.
    prompts.ExpectOpen({ Sample("Tunnel.TLN") }, 1);
    Press(IDC_IMPORT);
    const std::vector<std::string> expected = records(0);
    ASSERT_EQ(expected.size(), 4u);

    KeepOneSection();
    LetEditsGo();
    prompts.ExpectOpen({ Path("blank.TLN") }, 1);
    prompts.ExpectMessage("1 record lines of blank.TLN were left out (line 4): they hold no record (only "
                          "blanks or commas, or a field that must be a number is not one), or too few "
                          "characters to be read back once saved.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_IMPORT);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "Excavation", "Lining" }));
    // The other records of the section are exactly those of the sample.
    EXPECT_EQ(records(0), expected);
    EXPECT_EQ(rows()->GetItemCount(), 4);

    KeepOneSection();
    LetEditsGo();
    prompts.ExpectOpen({ Path("lonecr.TLN") }, 1);
    Press(IDC_IMPORT);
    // The lone-CR file imports without any message and gives the same records as the sample.
    EXPECT_EQ(records(0), expected);
    EXPECT_EQ(prompts.pending(), 0u);
}

TEST_F(HorizonImportRecords, ALoneCrAndATrailingCtrlZReadAsTheFileMeans)
{
    const std::string good = ReadBytes(Sample("Tunnel.HLN"));
    // Here the second record ends in a lone CR while the others end in CR LF, and the final
    // EndRoad has no line end at all.
    std::string lonecr = "BeginRoad,1\r\n>>Tunnel,3\r\n" + kTunnelAlignment[0] + "\r\n" + kTunnelAlignment[1]
        + "\r" + kTunnelAlignment[2] + "\r\nEndRoad";
    WriteBytes(Path("lonecr.HLN"), lonecr);
    // This file is the sample followed by CR LF and a Ctrl-Z byte.
    WriteBytes(Path("ctrlz.HLN"), good + "\r\n\x1A");
    for (const std::string& file : { Path("lonecr.HLN"), Path("ctrlz.HLN") }) {
        SCOPED_TRACE(file);
        // No save question is scripted for either import.
        prompts.ExpectOpen({ file }, 1);
        Press(IDC_IMPORT); // no message
        EXPECT_EQ(prompts.pending(), 0u);
        ASSERT_EQ(Names(alignments()), std::vector<std::string> { "Tunnel" });
        ASSERT_GE(records(0).size(), 3u);
        // Only the first three records are compared with kTunnelAlignment.
        EXPECT_EQ(std::vector<std::string>(records(0).begin(), records(0).begin() + 3), kTunnelAlignment);
        EXPECT_GE(rows()->GetItemCount(), 3);
    }
}

TEST_F(TransectImportRecords, DxfOutlinesThatAreNotTheDrawingAreRefused)
{
    KeepOneSection();
    struct Case {
        const char* fixture;
        std::string message;
    };
    const Case cases[] = {
        { "two_squares_r2000.dxf",
            "4 elements of the drawing do not join its outline: a stray line (on another layer, say), a "
            "second "
            "outline or a gap in the outline.\nThe section was not imported; the page was left as it was." },
        { "box_dipping_top_r2000.dxf",
            "The section [ Sect ] could not be made clockwise: one of its arcs turns the other way, and a "
            "section holds clockwise arcs only.\nThe section was not imported; the page was left as it "
            "was." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        LetEditsGo();
        prompts.ExpectOpen({ Fixture(c.fixture) }, 2);
        // The page's message is followed by a line holding the fixture's path.
        prompts.ExpectMessage(c.message + "\n" + Fixture(c.fixture), plat::IDOK, plat::MsgIcon::Stop);
        Press(IDC_IMPORT);
        EXPECT_EQ(prompts.pending(), 0u);
        ExpectKept();
    }
}

// A drawing of LINE entities, each {layer, x1, y1, x2, y2}.
std::string LinesDxf(const std::vector<std::tuple<std::string, double, double, double, double>>& lines)
{
    // This builds a minimal DXF with only an ENTITIES section. Each line uses group codes 8 for
    // the layer, 10/20/30 for the start and 11/21/31 for the end, with z always 0.
    std::string dxf = "0\nSECTION\n2\nENTITIES\n";
    for (const auto& [layer, x1, y1, x2, y2] : lines)
        dxf += "0\nLINE\n8\n" + layer + "\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1)
            + "\n30\n0\n11\n" + std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n31\n0\n";
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

TEST_F(TransectImportRecords, DxfReversedDuplicateIsOneElementAndAStrayLineIsRefused)
{
    // A unit square drawn as four lines, starting upward from the origin and going round
    // clockwise.
    const std::vector<std::tuple<std::string, double, double, double, double>> square { { "0", 0, 0, 0, 1 },
        { "0", 0, 1, 1, 1 }, { "0", 1, 1, 1, 0 }, { "0", 1, 0, 0, 0 } };
    const std::vector<std::string> squareRecords { "A,0.0000,0.0000,0,B,0.0000,1.0000,,",
        "B,0.0000,1.0000,0,C,1.0000,1.0000,,", "C,1.0000,1.0000,0,D,1.0000,0.0000,,",
        "D,1.0000,0.0000,0,E,0.0000,0.0000,," };
    // withExtra inserts a fifth line at index 2, between the top edge and the right side.
    auto withExtra = [&](std::tuple<std::string, double, double, double, double> extra) {
        auto lines = square;
        lines.insert(lines.begin() + 2, extra);
        return LinesDxf(lines);
    };
    // twice.dxf repeats the top edge in reverse, while stray.dxf adds a vertical line on layer
    // AXIS crossing the square.
    WriteBytes(Path("twice.dxf"), withExtra({ "0", 1, 1, 0, 1 })); // the top drawn again, the other way
    WriteBytes(Path("stray.dxf"), withExtra({ "AXIS", 0.5, -1, 0.5, 2 }));

    KeepOneSection();
    LetEditsGo();
    // Filter 2 is the DXF filter used for these imports, as in the fixture cases above.
    prompts.ExpectOpen({ Path("stray.dxf") }, 2);
    prompts.ExpectMessage(
        "1 elements of the drawing do not join its outline: a stray line (on another layer, "
        "say), a second outline or a gap in the outline.\nThe section was not imported; the "
        "page was left as it was.\n"
            + Path("stray.dxf"),
        plat::IDOK, plat::MsgIcon::Stop);
    Press(IDC_IMPORT);
    EXPECT_EQ(prompts.pending(), 0u);
    ExpectKept();

    LetEditsGo();

    prompts.ExpectOpen({ Path("twice.dxf") }, 2);
    Press(IDC_IMPORT);
    EXPECT_EQ(prompts.pending(), 0u);
    // twice.dxf imports as four records, with the reversed duplicate taken as the top edge. The
    // points are lettered A to E, and E lies at A's position.
    EXPECT_EQ(records(0), squareRecords);
}

} // namespace
