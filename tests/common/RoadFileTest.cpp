/*
 * Tests the road block file. Format builds the bytes from named blocks of records, Write and
 * WriteFile send those bytes to a device or a path, and Read, ReadFile and the device overload
 * parse them back into a BlockReadResult. That result holds blocks, counts of ignored records and
 * dropped blocks, an ok flag and an error text. Output is checked against a golden fixture and by
 * reading it back. Reading is checked for line end styles, the rules that stop it early, record
 * trimming, the slot limit and failing devices.
 */
#include "common/RoadFile.h"

#include "BlockFileTestHelpers.h"
#include "common/FailingDevice.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace common;
using namespace blocktest;

namespace {

using Records = std::vector<std::string>;

// The second alignment has no records, so the count line includes it but it gets no block in the
// output.
const std::vector<Block> kTwoAlignments {
    { "Main",
        { "0.0000,0,99999999.999,1000.0000,2000.0000", "120.5000,1,-250.,1120.5000,2000.0000",
            "300.0000,3,99999999.999,1300.0000,2100.0000" } },
    { "Empty", {} },
};

TEST(RoadFileWrite, AlignmentsOfThreeAndZeroRecords)
{
    // Golden file: the count declares both entries, only the first has a block,
    // every line ends CR CR LF and "EndRoad" has no line end.
    EXPECT_EQ(RoadFile::Format(kTwoAlignments), Fixture("two_alignments.HLN"));

    // Reading the bytes back returns only blocks that have records, so just Main comes back,
    // record for record.
    const BlockReadResult back = RoadFile::Read(RoadFile::Format(kTwoAlignments));
    ASSERT_EQ(back.blocks.size(), 1u);
    EXPECT_EQ(back.blocks[0], kTwoAlignments[0]);
    EXPECT_TRUE(back.ok);
}

TEST(RoadFileWrite, FilesWithoutBlocks)
{
    // With no blocks, or with only empty ones, the output is the count line and EndRoad, and the
    // count still covers every entry given.
    EXPECT_EQ(RoadFile::Format({}), "BeginRoad,0\r\r\nEndRoad");
    EXPECT_EQ(RoadFile::Format({ { "A", {} }, { "B", {} } }), "BeginRoad,2\r\r\nEndRoad");
    EXPECT_TRUE(RoadFile::Read(RoadFile::Format({ { "A", {} } })).blocks.empty());
}

TEST(RoadFileWrite, EveryFailingWriteIsReported)
{
    const std::string full = RoadFile::Format(kTwoAlignments);
    // Each limit from zero up to one byte short of the whole output cuts the write somewhere in
    // the count line, a header, a record or the closing EndRoad, and every such cut must return
    // false with an error text.
    for (qint64 limit = 0; limit < static_cast<qint64>(full.size()); ++limit) {
        FailingDevice device(limit);
        QString error;
        EXPECT_FALSE(RoadFile::Write(device, kTwoAlignments, &error)) << "limit " << limit;
        EXPECT_FALSE(error.isEmpty()) << "limit " << limit;
    }
    // A limit equal to the output size is just enough, and the device must then hold exactly the
    // Format bytes.
    FailingDevice device(static_cast<qint64>(full.size()));
    EXPECT_TRUE(RoadFile::Write(device, kTwoAlignments));
    EXPECT_EQ(device.written(), full);
}

TEST(RoadFileWrite, FileIsCreatedAnewAndFailureKeepsTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("road.HLN"));
    {
        // The old file is longer than the new content, so writing over it without truncating would
        // leave a tail that breaks the comparison with the fixture.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    QString error;
    ASSERT_TRUE(RoadFile::WriteFile(path, kTwoAlignments, &error)) << error.toStdString();
    EXPECT_EQ(FileBytes(path), Fixture("two_alignments.HLN"));

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/road.HLN"));
    EXPECT_FALSE(RoadFile::WriteFile(missing, kTwoAlignments, &error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
}

TEST(RoadFileRead, LineEndStylesReadAlike)
{
    const Records lines { "BeginRoad,2", ">>A,2", "1.0,0,99999999.999,1,2", "2.0,3,99999999.999,3,4", ">>B,1",
        "0,100,0,0", "EndRoad" };
    // Every line end style from the helpers must give the same two blocks with the same records.
    for (const char* end : kLineEnds) {
        const BlockReadResult r = RoadFile::Read(Join(lines, end));
        ASSERT_EQ(Names(r), (Records { "A", "B" })) << "line end size " << strlen(end);
        EXPECT_EQ(r.blocks[0].records, (Records { "1.0,0,99999999.999,1,2", "2.0,3,99999999.999,3,4" }));
        EXPECT_EQ(r.blocks[1].records, (Records { "0,100,0,0" }));
    }
}

TEST(RoadFileRead, StopRules)
{
    struct Case {
        const char* what;
        std::string bytes;
        Records names;
        std::vector<Records> records;
    };
    // Reading stops at a blank line, at a line of three characters such as 1,2 or >>A, and at any
    // line that contains EndRoad, even inside a name or a record. The CR left by CR CR LF makes
    // >>A four characters long, so that header is read, with an empty name.
    const Case cases[] = {
        { "blank line inside a block ends the reading", "BeginRoad,2\n>>A,1\nr111\n\n>>B,1\nr222\nEndRoad",
            { "A" }, { { "r111" } } },
        { "a line of three characters ends it", "BeginRoad,1\n>>A,2\nr111\n1,2\nr333\nEndRoad", { "A" },
            { { "r111" } } },
        { "a one-letter header without comma ends a LF file", "BeginRoad,1\n>>A\nr111\nEndRoad", {}, {} },
        { "a one-letter header without comma ends a CR LF file", "BeginRoad,1\r\n>>A\r\nr111\r\nEndRoad", {},
            {} },
        { "but not a CR CR LF file: its CR counts", "BeginRoad,1\r\r\n>>A\r\r\nr111\r\r\nEndRoad", { "" },
            { { "r111" } } },
        { "EndRoad inside a header name", "BeginRoad,2\n>>A,1\nr111\n>>xEndRoadx,1\nr222\n", { "A" },
            { { "r111" } } },
        { "EndRoad inside a record", "BeginRoad,1\n>>A,2\nr111\n1,EndRoad,2\nr333\n", { "A" },
            { { "r111" } } },
        { "no EndRoad: read to the end", "BeginRoad,1\n>>A,2\nr111\nr222", { "A" }, { { "r111", "r222" } } },
        { "lines after EndRoad are not read", "BeginRoad,1\n>>A,1\nr111\nEndRoad\n>>B,1\nr222\n", { "A" },
            { { "r111" } } },
        { "without BeginRoad the first header is lost", ">>A,1\nr111\n>>B,1\nr222\nEndRoad", { "B" },
            { { "r222" } } },
        { "an empty file", "", {}, {} },
        { "only the first line", "BeginRoad,0", {}, {} },
    };
    for (const Case& c : cases) {
        const BlockReadResult r = RoadFile::Read(c.bytes);
        // ASSERT ends the whole test on a name mismatch, so the record loop never indexes a block
        // that was not read.
        ASSERT_EQ(Names(r), c.names) << c.what;
        for (size_t i = 0; i < c.records.size(); ++i)
            EXPECT_EQ(r.blocks[i].records, c.records[i]) << c.what;
    }
}

TEST(RoadFileRead, RecordTrimmingAndNames)
{
    struct Case {
        std::string line, end, record;
    };
    // The expected records fix the order of trimming: first trailing blanks, then a CR left by CR
    // CR LF, then trailing commas. A blank before that CR is not at the end when blanks are cut,
    // so it stays.
    const Case cases[] = {
        { "1.0,2.0,3.0,,", "\n", "1.0,2.0,3.0" }, // trailing commas lost
        { "1.0,2.0,3.0,,   ", "\n", "1.0,2.0,3.0" }, // blanks first, then commas
        { "1.0,2.0,3.0,,", "\r\r\n", "1.0,2.0,3.0" }, // the CR left by CR CR LF goes too
        { "1.0,2.0,3.0, ", "\r\r\n", "1.0,2.0,3.0, " }, // blanks go before the CR, so this one stays
        { "1.0,2.0,3.0, ", "\r\n", "1.0,2.0,3.0" }, // with CR LF the blank is at the end
        { "  1.0,2.0", "\n", "  1.0,2.0" }, // leading blanks stay
        { "\xB5\xE3,1,2,3", "\n", "\xB5\xE3,1,2,3" }, // bytes kept
    };
    for (const Case& c : cases) {
        const BlockReadResult r
            = RoadFile::Read("BeginRoad,1" + c.end + ">>A,1" + c.end + c.line + c.end + "EndRoad");
        ASSERT_EQ(r.blocks.size(), 1u) << c.line;
        EXPECT_EQ(r.blocks[0].records, (Records { c.record })) << c.line;
    }
    // A header name ends at its first comma, and the bytes of the name are kept as they are.
    const BlockReadResult named
        = RoadFile::Read("BeginRoad,2\n>>Tun,nel,3\nr111\n>>\xC4\xEA,1\nr222\nEndRoad");
    EXPECT_EQ(Names(named), (Records { "Tun", "\xC4\xEA" }));
}

TEST(RoadFileRead, OneBlockFileOfTheDataExchangeTool)
{
    // Reading the fixture through its path must give the same blocks as reading its bytes.
    const BlockReadResult r = RoadFile::Read(Fixture("exchange_default.VLN"));
    ASSERT_EQ(Names(r), (Records { "Default" }));
    EXPECT_EQ(r.blocks[0].records, (Records { "0.000,100.000,0,0", "250.000,103.500,5000,40" }));

    const BlockReadResult fromFile
        = RoadFile::ReadFile(QStringLiteral(GALVORA_FIXTURES "/common/exchange_default.VLN"));
    EXPECT_TRUE(fromFile.ok);
    EXPECT_EQ(fromFile.blocks, r.blocks);
}

TEST(RoadFileRead, RecordsBeforeTheFirstHeaderAreIgnored)
{
    // Records before any header have no block to join, so they are counted in ignoredRecords and
    // not stored.
    const BlockReadResult r = RoadFile::Read("BeginRoad,1\nstray1\nstray2\n>>A,1\nr111\nEndRoad");
    EXPECT_EQ(Names(r), (Records { "A" }));
    EXPECT_EQ(r.blocks[0].records, (Records { "r111" }));
    EXPECT_EQ(r.ignoredRecords, 2);
}

TEST(RoadFileRead, BlocksBeyondTheSlotsAreDroppedAndCounted)
{
    // 105 headers with one record each: Read without a limit keeps 100 blocks and counts the other
    // 5 as dropped.
    std::string bytes = "BeginRoad,105\r\r\n";
    for (int i = 0; i < 105; ++i)
        bytes += ">>N" + std::to_string(i) + ",1\r\r\nrec" + std::to_string(i) + "\r\r\n";
    bytes += "EndRoad";
    const BlockReadResult r = RoadFile::Read(bytes);
    ASSERT_EQ(r.blocks.size(), 100u);
    EXPECT_EQ(r.droppedBlocks, 5);
    EXPECT_EQ(r.blocks[99].name, "N99");
    // The dropped blocks' records must not end up in the last slot.
    EXPECT_EQ(r.blocks[99].records, (Records { "rec99" }));

    // A limit of 2 keeps N0 and N1 and drops the other 103; a limit of zero or below keeps none.
    const BlockReadResult small = RoadFile::Read(bytes, 2);
    EXPECT_EQ(Names(small), (Records { "N0", "N1" }));
    EXPECT_EQ(small.droppedBlocks, 103);
    EXPECT_TRUE(RoadFile::Read(bytes, 0).blocks.empty());
    EXPECT_TRUE(RoadFile::Read(bytes, -1).blocks.empty());
}

TEST(RoadFileRead, DeviceAndFileFailures)
{
    const std::string bytes = Fixture("two_alignments.HLN");
    QBuffer buffer;
    buffer.setData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const BlockReadResult whole = RoadFile::Read(buffer);
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.blocks, std::vector<Block> { kTwoAlignments[0] });

    // A read that fails half-way keeps what came before and says so.
    // The failure cuts the second record short: that part line is not taken.
    FailingDevice failing(75, bytes);
    const BlockReadResult cut = RoadFile::Read(failing);
    EXPECT_FALSE(cut.ok);
    EXPECT_FALSE(cut.error.isEmpty());
    // The header and the first record were complete before the failure, so they are returned even
    // though ok is false.
    ASSERT_EQ(Names(cut), (Records { "Main" }));
    EXPECT_EQ(cut.blocks[0].records, (Records { "0.0000,0,99999999.999,1000.0000,2000.0000" }));

    const QString missing = QStringLiteral("/nonexistent/folder/a.HLN");
    const BlockReadResult none = RoadFile::ReadFile(missing);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.error.contains(missing));
    EXPECT_TRUE(none.blocks.empty());
}

} // namespace
