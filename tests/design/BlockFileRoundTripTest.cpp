// Hand-edited and foreign design files through the real pages' Import, then
// Export and Import again: the page says what it could not read, and what it
// shows comes back unchanged. Hostile texts typed into the pages either come
// back the same or are refused with a message.
#include "FileBytesForTests.h"
#include "HorizonPageFixture.h"
#include "TransectPageFixture.h"
#include "VerticalPageFixture.h"

#include "res/DesignIds.h"

#include <QTemporaryDir>

using namespace pagetest;

namespace {

using Records = std::vector<std::string>;

// The byte-order mark put in front of some test files; the import still has to read the line after
// it as the first line, as the expected line numbers show.
const std::string kBom = "\xEF\xBB\xBF";

// Each line gets the ending after it, the last one too: {"a", ""} with "\r" gives "a\r\r", which
// is how the transect case gets its blank line of two CRs.
std::string Lines(const std::vector<std::string>& lines, const std::string& end)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + end;
    return out;
}

// The text expected in the message box for skipped lines; `lines` is the page's own list, such as
// "4, 6", and the wording must match what the page shows.
std::string LeftOut(int count, const std::string& file, const std::string& lines)
{
    return std::to_string(count) + " record lines of " + file + " were left out (line " + lines
        + "): they hold no record (only blanks or commas, or a field that must be a number is not one), or "
          "too few characters to be read back once saved.";
}

std::string Stopped(const std::string& file, int line, int unread)
{
    return "The reading of " + file + " stopped at line " + std::to_string(line) + ": the "
        + std::to_string(unread) + " lines after it were not read.";
}

// What a design page holds: names and records in list order.
std::vector<std::pair<std::string, Records>> Held(const design::EntryTable& t)
{
    // Names and records are kept in list order, so comparing two of these also checks that the
    // order of entries came back.
    std::vector<std::pair<std::string, Records>> held;
    for (int i = 0; i < t.Count(); ++i)
        held.emplace_back(t.Name(i), t.Records(i));
    return held;
}

using Entries = std::vector<std::pair<std::string, Records>>;

// The alignment file as a spreadsheet and an editor leave it: a byte-order
// mark, CR LF ends, an empty row as ",,,," and one of blanks inside "Tunnel",
// a blank line before "Ramp C". Lines counted by hand: the blank one is 10.
std::string EditedRoadFile(const Records& tunnel, const Records& rampB, const Records& rampC)
{
    return kBom
        + Lines({ "BeginRoad,3", ">>Tunnel,5", tunnel[0], ",,,,", tunnel[1], "      ", tunnel[2],
                    ">>Ramp B,1", rampB[0], "", ">>Ramp C,1", rampC[0], "EndRoad" },
            "\r\n");
}

// Import and Export through the page's own commands, answering the file
// dialogs and the messages the import is expected to show.
template <class PageTest> class RoundTrip : public PageTest {
protected:
    // Files go into the fixture's temporary directory, which QTemporaryDir removes when it is
    // destroyed.
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
    // Queues the answer to the open dialog and each expected message, answered with OK under an
    // exclamation icon, then presses Import; a pending count of zero shows every queued prompt was
    // used.
    void Import(const std::string& path, const std::vector<std::string>& messages = {})
    {
        this->prompts.ExpectOpen({ path }, 1);
        for (const std::string& m : messages)
            this->prompts.ExpectMessage(m, plat::IDOK, plat::MsgIcon::Exclamation);
        this->Press(IDC_IMPORT);
        EXPECT_EQ(this->prompts.pending(), 0u);
    }
    // Tests pass a name without an extension and then import it with ".HLN", ".VLN" or ".TLN", so
    // the page adds the extension on saving.
    void Export(const std::string& path)
    {
        this->prompts.ExpectSave(path, 1);
        this->Press(IDC_EXPORT);
        EXPECT_EQ(this->prompts.pending(), 0u);
    }
    QTemporaryDir dir;
};

// The member Held hides the free function of the same name, hence the call through ::Held; each
// page type reads its own table.
class HorizonRoundTrip : public RoundTrip<HorizonPageTest> {
protected:
    Entries Held() { return ::Held(page.AlignmentTable()); }
};

class VerticalRoundTrip : public RoundTrip<VerticalPageTest> {
protected:
    Entries Held() { return ::Held(page.ProfileTable()); }
};

class TransectRoundTrip : public RoundTrip<TransectPageTest> {
protected:
    Entries Held() { return ::Held(page.SectionTable()); }
};

} // namespace

TEST_F(HorizonRoundTrip, HandEditedFileSaysWhatItLeftOutAndSavesWhatItShows)
{
    const Records tunnel { "0.0000,0,99999999.999,0.0000,0.0000", "100.0000,1,-250,0.0000,100.0000",
        "200.0000,3,99999999.999,10.0000,200.0000" };
    const Records rampB { "0.0000,3,99999999.999,5.0000,5.0000" };
    WriteBytes(Path("edited.HLN"), EditedRoadFile(tunnel, rampB, { "10.0000,3,99999999.999,1.0000,1.0000" }));

    // Only the two messages are expected, left-out lines first, then the stop.
    Import(Path("edited.HLN"), { LeftOut(2, "edited.HLN", "4, 6"), Stopped("edited.HLN", 10, 3) });
    const Entries expected { { "Tunnel", tunnel }, { "Ramp B", rampB } };
    EXPECT_EQ(Held(), expected);
    // Three rows, as many as Tunnel has records.
    EXPECT_EQ(rows()->GetItemCount(), 3);

    // The saved file holds only what was shown, so importing it again gives the same two entries
    // and no messages.
    Export(Path("saved"));
    Import(Path("saved.HLN"));
    EXPECT_EQ(Held(), expected);
}

TEST_F(VerticalRoundTrip, HandEditedFileSaysWhatItLeftOutAndSavesWhatItShows)
{
    const Records tunnel { "0.0000,100.0000,0,0.0000", "150.0000,103.0000,5000,30.0000",
        "300.0000,101.5000,0,0.0000" };
    const Records rampB { "0.0000,90.0000,0,0.0000" };
    WriteBytes(Path("edited.VLN"), EditedRoadFile(tunnel, rampB, { "0.0000,80.0000,0,0.0000" }));

    Import(Path("edited.VLN"), { LeftOut(2, "edited.VLN", "4, 6"), Stopped("edited.VLN", 10, 3) });
    const Entries expected { { "Tunnel", tunnel }, { "Ramp B", rampB } };
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(rows()->GetItemCount(), 3);

    Export(Path("saved"));
    Import(Path("saved.VLN"));
    EXPECT_EQ(Held(), expected);
}

TEST_F(TransectRoundTrip, ForeignFilesSayWhatTheyLeftOutAndSaveWhatTheyShow)
{
    const Records excavation { "A,0.0000,0.0000,0,B,0.0000,1.0000,,", "B,0.0000,1.0000,0,C,1.0000,1.0000,,",
        "C,1.0000,1.0000,0,A,0.0000,0.0000,," };
    const Records lining { "D,0.0000,0.0000,0,E,0.0000,2.0000,,", "E,0.0000,2.0000,0,D,0.0000,0.0000,," };
    struct Case {
        const char* what;
        std::string bytes;
        Entries expected;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // Lines: 1 header, 2-4 records, 5 blank (CR CR), 6 header, 7-8 records.
        { "CR alone with a blank line",
            Lines({ ">>Excavation,3", excavation[0], excavation[1], excavation[2], "", ">>Lining,2",
                      lining[0], lining[1] },
                "\r"),
            { { "Excavation", excavation } }, { Stopped("foreign.TLN", 5, 3) } },
        // A byte-order mark, CR CR LF ends, and a line of a stray CR that
        // would be written back as an empty line.
        { "BOM and an empty record",
            kBom
                + Lines({ ">>Excavation,3", excavation[0], excavation[1], "\r", excavation[2], ">>Lining,2",
                            lining[0], lining[1] },
                    "\r\r\n"),
            { { "Excavation", excavation }, { "Lining", lining } }, { LeftOut(1, "foreign.TLN", "4") } },
        { "BOM and LF", kBom + Lines({ ">>Excavation,1", excavation[0] }, "\n"),
            { { "Excavation", { excavation[0] } } }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("foreign.TLN"), c.bytes);
        Import(Path("foreign.TLN"), c.messages);
        EXPECT_EQ(Held(), c.expected);

        // The index of the case within the array, 0 to 2, gives each case its own saved file.
        const std::string saved = "saved" + std::to_string(&c - cases);
        Export(Path(saved));
        Import(Path(saved + ".TLN"));
        EXPECT_EQ(Held(), c.expected);
    }
}

// Each hostile text typed as a name, and as the radius of an element of a
// good alignment: refused with its message, or saved and read back as shown.
TEST_F(HorizonRoundTrip, HostileTypedTextsComeBackOrAreRefused)
{
    // The full expected text for a name the alignment page cannot write to a file.
    auto unsavable = [](const std::string& name) {
        return "The alignment name [ " + name
            + " ] cannot be saved: a name may hold no comma, no line break and no \"EndRoad\", and may not "
              "begin "
              "with \">>\". Please edit the name.";
    };
    struct Case {
        std::string text;
        std::string nameMessage; // "" when the name is taken
        bool radiusTaken;
    };
    // Only "   ", ">>X" and " x " are taken as radii, so the alignment selected later ends with
    // three records.
    const Case cases[] = {
        { "", "Please input alignment / cross-section name!", false },
        { "   ", "", true },
        { ",,,,", unsavable(",,,,"), false },
        { "a,b", unsavable("a,b"), false },
        { ">>X", unsavable(">>X"), true },
        { "EndRoad", unsavable("EndRoad"), false },
        { " x ", "", true },
    };
    // "Good" is added first so that an alignment exists before the hostile names are tried.
    AddAlignment("Good");
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        if (!c.nameMessage.empty())
            prompts.ExpectMessage(c.nameMessage, plat::IDOK, plat::MsgIcon::Exclamation);
        const int before = alignments()->GetCount();
        AddAlignment(c.text);
        // The list grows by one only for a name with no message; refused names leave it as it was.
        EXPECT_EQ(alignments()->GetCount(), before + (c.nameMessage.empty() ? 1 : 0));
        EXPECT_EQ(prompts.pending(), 0u);
    }
    user::ClickRow(alignments(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("radius \"" + c.text + "\"");
        // Counted before each add so that a refused radius can be told apart from a taken one.
        const std::size_t count = records(0).size();
        if (!c.radiusTaken)
            prompts.ExpectMessage("Data are not all valid, please check!");
        // Stations 0, 10, 20 and so on keep each element apart from the ones before it.
        AddElement(std::to_string(10 * (&c - cases)), 1, c.text, "1", "2");
        EXPECT_EQ(records(0).size(), count + (c.radiusTaken ? 1 : 0));
        EXPECT_EQ(prompts.pending(), 0u);
    }
    const Entries shown = Held();
    ASSERT_FALSE(shown.empty());

    Export(Path("typed"));
    Import(Path("typed.HLN"));
    // Entries without records are not written; the one with records is.
    Entries withRecords;
    for (const auto& entry : shown)
        if (!entry.second.empty())
            withRecords.push_back(entry);
    ASSERT_EQ(withRecords.size(), 1u);
    EXPECT_EQ(withRecords[0].second.size(), 3u);
    EXPECT_EQ(Held(), withRecords);
}

TEST_F(TransectRoundTrip, HostileTypedTextsComeBackOrAreRefused)
{
    // Only the start of the transect page's message is fixed here; it is compared as a prefix at
    // the end of each pass.
    auto unsavable
        = [](const std::string& name) { return "The cross-section name [ " + name + " ] cannot be saved"; };
    struct Case {
        std::string text;
        bool nameTaken;
        bool pointTaken;
    };
    // Taken points are "", "   ", "EndRoad" and " x ", the four records checked after the round
    // trip.
    const Case cases[] = {
        { "", false, true },
        { "   ", true, true },
        { ",,,,", false, false },
        { ">>X", false, false },
        { "EndRoad", true, true },
        { " x ", true, true },
    };
    AddSection("Good");
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        if (c.text.empty())
            prompts.ExpectMessage("Please input alignment / cross-section name!");
        else if (!c.nameTaken)
            prompts.ExpectMessage("");
        const int before = sections()->GetCount();
        AddSection(c.text);
        EXPECT_EQ(sections()->GetCount(), before + (c.nameTaken ? 1 : 0));
        EXPECT_EQ(prompts.pending(), 0u);
        if (!c.nameTaken && !c.text.empty()) {
            // An rfind at position 0 is 0 only when the shown text begins with the expected words.
            EXPECT_EQ(prompts.messages().back().text.rfind(unsavable(c.text), 0), 0u)
                << prompts.messages().back().text;
        }
    }
    user::ClickRow(sections(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("point \"" + c.text + "\"");
        const std::size_t count = records(0).size();
        if (!c.pointTaken)
            prompts.ExpectMessage("Data are not all valid, please check!");
        // The index serves as a coordinate and in the end point's name, so every point added is
        // different.
        const std::string x = std::to_string(&c - cases);
        AddElement(c.text, x, "0", "End" + x, x, "1");
        EXPECT_EQ(records(0).size(), count + (c.pointTaken ? 1 : 0));
        EXPECT_EQ(prompts.pending(), 0u);
    }
    const Entries shown = Held();

    Export(Path("typed"));
    Import(Path("typed.TLN"));
    // As with alignments, entries without records are not written, so only one entry comes back.
    Entries withRecords;
    for (const auto& entry : shown)
        if (!entry.second.empty())
            withRecords.push_back(entry);
    ASSERT_EQ(withRecords.size(), 1u);
    EXPECT_EQ(withRecords[0].second.size(), 4u);
    EXPECT_EQ(Held(), withRecords);
}
