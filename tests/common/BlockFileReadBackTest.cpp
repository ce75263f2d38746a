// What the block-file readers make of files from other editors (a byte-order
// mark, CR-only line ends, blank and empty record lines), what they tell about
// the lines they did not read, and that what they keep is written and read
// back unchanged.
#include "common/CrossSectionFile.h"
#include "common/RoadFile.h"

#include "BlockFileTestHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace common;
using namespace blocktest;

namespace {

using Records = std::vector<std::string>;

const std::string kBom = "\xEF\xBB\xBF";

// The line ends of the editors a surveyor meets: Unix, Windows, the design
// pages' own, and an old Mac editor's.
const std::pair<const char*, const char*> kEnds[] = {
    { "LF", "\n" },
    { "CR LF", "\r\n" },
    { "CR CR LF", "\r\r\n" },
    { "CR", "\r" },
};

TEST(BlockFileReadBack, EveryLineEndWithAndWithoutByteOrderMark)
{
    const std::vector<Block> road {
        { "Excavation", { "0.0000,0,99999999.999,0.0000,0.0000", "120.5000,1,-250,1120.5000,2000.0000" } },
        { "Lining", { "300.0000,3,99999999.999,1300.0000,2100.0000" } }
    };
    const std::vector<Block> sections {
        { "Excavation", { "A,0,0,0,B,0,1,,", "B,0,1,1,C,1,0,1.570796,1" } },
        { "Lining", { "C,1,0,0,A,0,0,," } },
    };
    for (const auto& [endName, end] : kEnds) {
        for (const std::string& start : { std::string(), kBom }) {
            SCOPED_TRACE(std::string(endName) + (start.empty() ? "" : " with BOM"));
            const std::string hln = start + "BeginRoad,2" + end + ">>Excavation,2" + end + road[0].records[0]
                + end + road[0].records[1] + end + ">>Lining,1" + end + road[1].records[0] + end + "EndRoad";
            const BlockReadResult r = RoadFile::Read(hln);
            EXPECT_EQ(r.blocks, road);
            EXPECT_EQ(r.notRead.skippedRecords, 0);
            EXPECT_EQ(r.notRead.unreadLines, 0);

            const std::string tln = start + ">>Excavation,2" + end + sections[0].records[0] + end
                + sections[0].records[1] + end + ">>Lining,1" + end + sections[1].records[0] + end;
            const BlockReadResult t = CrossSectionFile::Read(tln);
            EXPECT_EQ(t.blocks, sections);
            EXPECT_EQ(t.notRead, LinesNotRead {});
        }
    }
}

TEST(BlockFileReadBack, ByteOrderMarkOfAFileOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bom.TLN"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes
            = kBom + ">>Excavation,1\r\nA,0,0,0,B,0,1,,\r\n>>Lining,1\r\nC,1,0,0,A,0,0,,\r\n";
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    const BlockReadResult r = CrossSectionFile::ReadFile(path);
    EXPECT_EQ(Names(r), (Records { "Excavation", "Lining" }));

    std::string bytes;
    const BlockViewResult views = CrossSectionFile::ReadFileViews(path, bytes);
    ASSERT_EQ(views.blocks.size(), 2u);
    EXPECT_EQ(views.blocks[0].name, "Excavation");
    EXPECT_EQ(std::vector<std::string_view>(
                  views.Records(views.blocks[1]).begin(), views.Records(views.blocks[1]).end()),
        (std::vector<std::string_view> { "C,1,0,0,A,0,0,," }));
}

// The line numbers are counted by hand from the texts: line 1 is the first.
TEST(BlockFileReadBack, WhereTheReadingStoppedAndWhatWasLeftUnread)
{
    struct Case {
        const char* what;
        bool road; // RoadFile, else CrossSectionFile
        std::string bytes;
        Records names;
        LinesNotRead notRead;
    };
    const Case cases[] = {
        { "a blank line in the middle", true, "BeginRoad,2\n>>A,1\nrec1\n\n>>B,1\nrec2\nEndRoad", { "A" },
            { 0, 4, 3 } },
        { "a CR CR LF blank line", true,
            "BeginRoad,2\r\r\n>>A,1\r\r\nrec1\r\r\n\r\r\n>>B,1\r\r\nrec2\r\r\nEndRoad", { "A" },
            { 0, 4, 3 } },
        { "a CR-only blank line", true, "BeginRoad,2\r>>A,1\rrec1\r\r>>B,1\rrec2\rEndRoad", { "A" },
            { 0, 4, 3 } },
        { "a short line", true, "BeginRoad,1\n>>A,2\nrec1\nab\nrec3\nEndRoad", { "A" }, { 0, 4, 2 } },
        { "the end mark ends a whole file", true, "BeginRoad,1\r\r\n>>A,1\r\r\nrec1\r\r\nEndRoad", { "A" },
            { 0, 4, 0 } },
        { "blank lines after the end mark lose nothing", true,
            "BeginRoad,1\n>>A,1\nrec1\nEndRoad\r\n\r\n  \r\n", { "A" }, { 0, 4, 0 } },
        { "a name holding the end mark", true, "BeginRoad,2\n>>A,1\nrec1\n>>West EndRoad,1\nrec2\nEndRoad",
            { "A" }, { 0, 4, 2 } },
        { "a file without end mark", true, "BeginRoad,1\n>>A,1\nrec1\n", { "A" }, { 0, 0, 0 } },
        { "a section file's blank line", false, ">>S1,1\nrec1\n\n>>S2,1\nrec2\n", { "S1" }, { 0, 3, 2 } },
        { "a one-character line", false, ">>S1,2\r\nrec1\r\nx\r\nrec3\r\n", { "S1" }, { 0, 3, 1 } },
        { "blank lines at the end", false, ">>S1,1\nrec1\n\n\n \n", { "S1" }, { 0, 3, 0 } },
        { "a section file read to its end", false, ">>S1,1\nrec1", { "S1" }, { 0, 0, 0 } },
        { "a blank first line", false, "\n>>S1,1\nrec1\n", {}, { 0, 1, 2 } },
        { "with a byte-order mark", false, kBom + ">>S1,1\nrec1\n\nrec2\n", { "S1" }, { 0, 3, 1 } },
    };
    for (const Case& c : cases) {
        const BlockReadResult r = c.road ? RoadFile::Read(c.bytes) : CrossSectionFile::Read(c.bytes);
        EXPECT_EQ(Names(r), c.names) << c.what;
        EXPECT_EQ(r.notRead.stopLine, c.notRead.stopLine) << c.what;
        EXPECT_EQ(r.notRead.unreadLines, c.notRead.unreadLines) << c.what;
        EXPECT_EQ(r.notRead.skippedRecords, 0) << c.what;
    }
}

TEST(BlockFileReadBack, EmptyRecordsOfAHandEditedAlignmentFileAreLeftOutAndCounted)
{
    // A spreadsheet saved the block with an empty row as ",,,," and one of
    // blanks; "Ramp B" follows. Kept, either would be written as an empty
    // line and end the next reading there.
    const std::string edited = "BeginRoad,2\r\n"
                               ">>Tunnel,5\r\n"
                               "0.0000,0,99999999.999,0.0000,0.0000\r\n"
                               "100.0000,1,-250,0.0000,100.0000,,\r\n"
                               ",,,,\r\n"
                               "      \r\n"
                               "200.0000,3,99999999.999,10.0000,200.0000\r\n"
                               ">>Ramp B,2\r\n"
                               "0.0000,0,99999999.999,5.0000,5.0000\r\n"
                               "50.0000,3,99999999.999,5.0000,55.0000\r\n"
                               "EndRoad";
    const std::vector<Block> expected {
        { "Tunnel",
            { "0.0000,0,99999999.999,0.0000,0.0000", "100.0000,1,-250,0.0000,100.0000",
                "200.0000,3,99999999.999,10.0000,200.0000" } },
        { "Ramp B", { "0.0000,0,99999999.999,5.0000,5.0000", "50.0000,3,99999999.999,5.0000,55.0000" } },
    };
    const BlockReadResult r = RoadFile::Read(edited);
    EXPECT_EQ(r.blocks, expected);
    EXPECT_EQ(r.notRead.skippedRecords, 2);
    EXPECT_EQ(r.notRead.unreadLines, 0);

    // Written and read again: the same alignments, nothing left out.
    const BlockReadResult back = RoadFile::Read(RoadFile::Format(r.blocks));
    EXPECT_EQ(back.blocks, expected);
    EXPECT_EQ(back.notRead.skippedRecords, 0);
    EXPECT_EQ(back.notRead.unreadLines, 0);
}

TEST(BlockFileReadBack, RecordLinesThatReadAsNothingAreLeftOut)
{
    struct Case {
        const char* what;
        bool road;
        std::string line; // inside the block, between two good records
        Records kept; // what the block holds between them
    };
    const Case cases[] = {
        { "commas alone", true, ",,,,", {} },
        { "blanks alone", true, "        ", {} },
        { "blanks and commas", true, "   ,,,", {} },
        { "two characters left", true, "ab,,,", {} },
        { "CRs left after two characters", true, "ab\r\r\r", {} },
        { "three characters left", true, "abc,,", { "abc" } },
        { "blanks between commas", true, " , , ,", {} },
        { "a blank inside a record stays", true, "a b,,", { "a b" } },
        { "commas of a section file stay", false, ",,,,", { ",,,," } },
        { "blanks of a section file stay", false, "    ", { "    " } },
        { "CRs alone in a section file", false, "\r\r\r", {} },
    };
    for (const Case& c : cases) {
        const std::string bytes = c.road ? "BeginRoad,1\n>>A,3\nfirst,1\n" + c.line + "\nlast,2\nEndRoad"
                                         : ">>A,3\nfirst,1\n" + c.line + "\nlast,2\n";
        const BlockReadResult r = c.road ? RoadFile::Read(bytes) : CrossSectionFile::Read(bytes);
        Records records { "first,1" };
        records.insert(records.end(), c.kept.begin(), c.kept.end());
        records.push_back("last,2");
        ASSERT_EQ(r.blocks.size(), 1u) << c.what;
        EXPECT_EQ(r.blocks[0].records, records) << c.what;
        EXPECT_EQ(r.notRead.skippedRecords, c.kept.empty() ? 1 : 0) << c.what;
    }
}

// The readers' rule against the round trip itself: a record reads back
// exactly when writing it and reading the file gives the same blocks.
TEST(BlockFileReadBack, RecordReadsBackAgreesWithWritingAndReading)
{
    const Records candidates { "", " ", "ab", "abc", "ab ", "a b", "a,b", "a,b,", "abc\r", "a\rbc", ">>ab",
        ">ab", "xEndRoadx", "a\nbc", "   ", ",,,", ",,,x", "0,0,99999999.999,1,2", "A,0,0,0,B,0,1,,",
        "\xEF\xBB\xBF"
        "abc" };
    for (const std::string& record : candidates) {
        const std::vector<Block> blocks { { "T", { "next,1", record, "then,2" } }, { "U", { "last,3" } } };
        const bool roadSame = RoadFile::Read(RoadFile::Format(blocks)).blocks == blocks;
        EXPECT_EQ(RoadFile::RecordReadsBack(record), roadSame) << "\"" << record << "\"";
        const bool sectionSame = CrossSectionFile::Read(CrossSectionFile::Format(blocks)).blocks == blocks;
        EXPECT_EQ(CrossSectionFile::RecordReadsBack(record), sectionSame) << "\"" << record << "\"";
    }
}

TEST(BlockFileReadBack, ViewsAndCopiesHoldTheSame)
{
    std::string bytes = "BeginRoad,3\r\r\n";
    for (int b = 0; b < 5; ++b) {
        bytes += ">>B" + std::to_string(b) + "," + std::to_string(b) + "\r\r\n";
        for (int i = 0; i < b; ++i)
            bytes += "rec" + std::to_string(b) + "." + std::to_string(i) + ",1\r\r\n";
    }
    bytes += "EndRoad";
    const BlockViewResult views = RoadFile::ReadViews(bytes, 3);
    const BlockReadResult copies = RoadFile::Read(bytes, 3);
    ASSERT_EQ(views.blocks.size(), 3u);
    ASSERT_EQ(copies.blocks.size(), 3u);
    EXPECT_EQ(copies.droppedBlocks, 2);
    for (std::size_t b = 0; b < 3; ++b) {
        EXPECT_EQ(views.blocks[b].name, copies.blocks[b].name);
        const auto records = views.Records(views.blocks[b]);
        EXPECT_EQ(Records(records.begin(), records.end()), copies.blocks[b].records);
        EXPECT_EQ(records.size(), b);
    }
    // A copy of the result reads the same records.
    const BlockViewResult copy = views;
    EXPECT_EQ(ToBlocks(copy).blocks, copies.blocks);
}

} // namespace

namespace {

// Whatever a reader keeps, its writer writes so that it reads back the same,
// with nothing left out and no early stop: files of lines made of pieces that
// trouble the rules (headers, commas, blanks, CRs, LFs, the end mark, a
// byte-order mark), in a fixed pseudo-random order.
TEST(BlockFileReadBack, WhatIsReadIsWrittenSoThatItReadsBackTheSame)
{
    // Pieces of a line, and the line ends of the whole file (a stray end
    // among the pieces mixes them).
    const char* const pieces[] = { ">>", ",", " ", "\r", "\n", "a", "rec", "1.5", "EndRoad", "\xEF\xBB\xBF",
        ",,,,", "    ", "x,y,z" };
    const char* const ends[] = { "\n", "\r\n", "\r\r\n", "\r" };
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    auto withRecords = [](std::vector<Block> blocks) {
        std::erase_if(blocks, [](const Block& b) { return b.records.empty(); });
        return blocks;
    };
    int roadWithRecords = 0, sectionsWithRecords = 0;
    for (int file = 0; file < 3000; ++file) {
        const std::string end = ends[next(std::size(ends))];
        std::string bytes = next(4) == 0 ? "\xEF\xBB\xBF" : "";
        bytes += next(2) == 0 ? "BeginRoad,1" + end : std::string();
        const std::uint32_t lines = next(12);
        for (std::uint32_t l = 0; l < lines; ++l) {
            if (next(4) == 0)
                bytes += ">>";
            const std::uint32_t count = 1 + next(6);
            for (std::uint32_t i = 0; i < count; ++i)
                bytes += pieces[next(std::size(pieces))];
            bytes += end;
        }

        const BlockReadResult road = RoadFile::Read(bytes);
        roadWithRecords += withRecords(road.blocks).empty() ? 0 : 1;
        const BlockReadResult roadBack = RoadFile::Read(RoadFile::Format(road.blocks));
        ASSERT_EQ(roadBack.blocks, withRecords(road.blocks)) << bytes;
        ASSERT_EQ(roadBack.notRead.skippedRecords, 0) << bytes;
        ASSERT_EQ(roadBack.notRead.unreadLines, 0) << bytes;
        for (const Block& b : road.blocks)
            for (const std::string& r : b.records)
                ASSERT_TRUE(RoadFile::RecordReadsBack(r)) << r;

        const BlockReadResult section = CrossSectionFile::Read(bytes);
        sectionsWithRecords += withRecords(section.blocks).empty() ? 0 : 1;
        const BlockReadResult sectionBack = CrossSectionFile::Read(CrossSectionFile::Format(section.blocks));
        ASSERT_EQ(sectionBack.blocks, withRecords(section.blocks)) << bytes;
        ASSERT_EQ(sectionBack.notRead, (LinesNotRead {})) << bytes;
        for (const Block& b : section.blocks)
            for (const std::string& r : b.records)
                ASSERT_TRUE(CrossSectionFile::RecordReadsBack(r)) << r;
    }
    // The pieces make files that hold records, not only empty ones.
    EXPECT_GT(roadWithRecords, 150);
    EXPECT_GT(sectionsWithRecords, 600);
}

} // namespace
