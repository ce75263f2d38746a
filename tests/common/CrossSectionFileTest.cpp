/*
 * Tests the section-block writer and reader together. Format writes a ">>name,count" header and
 * the records of each section that has any, each line ended by CR CR LF, and leaves sections
 * without records out entirely. Write and WriteFile must report every device or path failure with
 * a message. Read accepts three line-end styles, stops at blank or too-short lines, keeps at most
 * 1000 blocks and counts the rest. On a failing device, Read keeps only the whole lines it got.
 */
#include "common/CrossSectionFile.h"

#include "BlockFileTestHelpers.h"
#include "common/FailingDevice.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace common;
using namespace blocktest;

namespace {

using Records = std::vector<std::string>;

// The middle section has no records, so it must be missing from the written bytes and from
// anything read back.
const std::vector<Block> kSections {
    { "Tunnel 1",
        { "A,0.0000,0.0000,0,B,0.0000,1.0000,,", "B,0.0000,1.0000,1,C,1.0000,0.0000,1.570796,1.0000" } },
    { "Empty", {} },
    { "S2", { "C,1.0000,0.0000,0,A,0.0000,0.0000,," } },
};

TEST(CrossSectionFileWrite, BlocksOnlyForSectionsWithRecords)
{
    EXPECT_EQ(CrossSectionFile::Format(kSections), Fixture("two_sections.TLN"));
    // One header carrying the record count, then the records; "S2" has no records, so it adds
    // nothing.
    EXPECT_EQ(
        CrossSectionFile::Format({ { "S1", { "r1", "r2" } }, { "S2", {} } }), ">>S1,2\r\r\nr1\r\r\nr2\r\r\n");
    EXPECT_EQ(CrossSectionFile::Format({}), "");
    // A list holding only empty sections writes no header at all and gives an empty string.
    EXPECT_EQ(CrossSectionFile::Format({ { "S", {} } }), "");
}

TEST(CrossSectionFileWrite, RoundTripKeepsEverySectionWithRecords)
{
    const BlockReadResult back = CrossSectionFile::Read(CrossSectionFile::Format(kSections));
    // Only the sections with records come back, in their order, so "Empty" is missing.
    EXPECT_EQ(back.blocks, (std::vector<Block> { kSections[0], kSections[2] }));
}

TEST(CrossSectionFileWrite, EveryFailingWriteIsReported)
{
    const std::string full = CrossSectionFile::Format(kSections);
    // Each limit below the formatted size cuts the output at a different byte, from nothing
    // written to all but the last byte; every one must fail and fill the error.
    for (qint64 limit = 0; limit < static_cast<qint64>(full.size()); ++limit) {
        FailingDevice device(limit);
        QString error;
        EXPECT_FALSE(CrossSectionFile::Write(device, kSections, &error)) << "limit " << limit;
        EXPECT_FALSE(error.isEmpty());
    }
    // A limit of 1 << 20 (1,048,576 bytes) is far above the formatted size, so the write succeeds
    // and the device holds exactly the Format bytes.
    FailingDevice device(1 << 20);
    EXPECT_TRUE(CrossSectionFile::Write(device, kSections));
    EXPECT_EQ(device.written(), full);
}

TEST(CrossSectionFileWrite, NamedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sec.TLN"));
    QString error;
    ASSERT_TRUE(CrossSectionFile::WriteFile(path, kSections, &error)) << error.toStdString();
    EXPECT_EQ(FileBytes(path), Fixture("two_sections.TLN"));
    const BlockReadResult back = CrossSectionFile::ReadFile(path);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(Names(back), (Records { "Tunnel 1", "S2" }));

    // A folder in the file's place: nothing written, the error names the path.
    EXPECT_FALSE(CrossSectionFile::WriteFile(dir.path(), kSections, &error));
    // Opening the folder's own path as a file fails, and the message must contain that path.
    EXPECT_TRUE(error.contains(dir.path())) << error.toStdString();
}

TEST(CrossSectionFileRead, LineEndStylesReadAlike)
{
    const Records lines { ">>S1,2", "A,0,0,0,B,0,1,,", "B,0,1,1,C,1,0,1.570796,1", ">>S2,1",
        "C,1,0,0,A,0,0,," };
    // LF, CR LF and CR CR LF must give the same blocks; the trace names the style by the length of
    // its end.
    for (const char* end : kLineEnds) {
        const BlockReadResult r = CrossSectionFile::Read(Join(lines, end));
        ASSERT_EQ(Names(r), (Records { "S1", "S2" })) << "line end size " << strlen(end);
        EXPECT_EQ(r.blocks[0].records, (Records { "A,0,0,0,B,0,1,,", "B,0,1,1,C,1,0,1.570796,1" }));
        EXPECT_EQ(r.blocks[1].records, (Records { "C,1,0,0,A,0,0,," }));
    }
}

TEST(CrossSectionFileRead, StopRulesAndRecords)
{
    struct Case {
        const char* what;
        std::string bytes;
        Records names;
        std::vector<Records> records;
    };
    // The pair of one-character cases pins a difference: after LF such a line stops the reading,
    // after CR CR LF it is kept as a record. A name is cut at its first comma. A header with no
    // comma gives an empty name, and an empty first line loads nothing.
    const Case cases[] = {
        { "a blank line ends the reading", ">>S1,1\nr1\n\n>>S2,1\nr2\n", { "S1" }, { { "r1" } } },
        { "a one-character line ends it", ">>S1,2\nr1\nx\nr3\n", { "S1" }, { { "r1" } } },
        { "a one-character CR CR LF line is a record", ">>S1,2\r\r\nr1\r\r\nx\r\r\n", { "S1" },
            { { "r1", "x" } } },
        { "a two-character line is a record", ">>S1,2\nr1\nxy\n", { "S1" }, { { "r1", "xy" } } },
        { "no EndRoad test", ">>S1,2\nEndRoad\nr2\n", { "S1" }, { { "EndRoad", "r2" } } },
        { "the first line is read", ">>S1,1\nr1", { "S1" }, { { "r1" } } },
        { "trailing commas and blanks stay", ">>S1,1\nA,0,0,0,B,1,1,, \n", { "S1" },
            { { "A,0,0,0,B,1,1,, " } } },
        { "a name with a blank", ">>Tunnel 1,5\nr1\n", { "Tunnel 1" }, { { "r1" } } },
        { "a name with a comma is cut", ">>Tun,nel,5\nr1\n", { "Tun" }, { { "r1" } } },
        { "a header without comma has an empty name", ">>S1\nr1\n", { "" }, { { "r1" } } },
        { "a bare header", ">>\nr1\n", { "" }, { { "r1" } } },
        { "an empty first line loads nothing", "\n>>S1,1\nr1\n", {}, {} },
        { "an empty block", ">>S1,0\n>>S2,1\nr1\n", { "S1", "S2" }, { {}, { "r1" } } },
    };
    for (const Case& c : cases) {
        const BlockReadResult r = CrossSectionFile::Read(c.bytes);
        ASSERT_EQ(Names(r), c.names) << c.what;
        // Names were asserted first, so indexing r.blocks by the listed cases stays in range.
        for (size_t i = 0; i < c.records.size(); ++i)
            EXPECT_EQ(r.blocks[i].records, c.records[i]) << c.what;
    }
}

TEST(CrossSectionFileRead, RecordsBeforeTheFirstHeaderAreIgnored)
{
    const BlockReadResult r = CrossSectionFile::Read("stray,1\n>>S1,1\nr1\n");
    EXPECT_EQ(Names(r), (Records { "S1" }));
    // A line before any header belongs to no block; it is counted as ignored, not as a dropped
    // block.
    EXPECT_EQ(r.ignoredRecords, 1);
    EXPECT_EQ(r.droppedBlocks, 0);
}

TEST(CrossSectionFileRead, BlocksBeyondTheSlotsAreDroppedAndCounted)
{
    std::string bytes;
    // 1003 blocks of two records each, so the total passes the 1000 slots by three.
    for (int i = 0; i < 1003; ++i)
        bytes += ">>S" + std::to_string(i) + ",2\r\r\nA" + std::to_string(i) + ",0,0,0,B,1,1,,\r\r\nx"
            + "\r\r\n";
    const BlockReadResult r = CrossSectionFile::Read(bytes);
    // The 1000th block still holds both its records, so the cut falls between whole blocks.
    ASSERT_EQ(r.blocks.size(), 1000u);
    EXPECT_EQ(r.droppedBlocks, 3);
    EXPECT_EQ(r.blocks[999].name, "S999");
    EXPECT_EQ(r.blocks[999].records, (Records { "A999,0,0,0,B,1,1,,", "x" }));
}

TEST(CrossSectionFileRead, DeviceFailureKeepsWholeLinesRead)
{
    const std::string bytes = Fixture("two_sections.TLN");
    // 15 bytes: the first header, then one byte of the first record.
    FailingDevice failing(15, bytes);
    // The header line arrived whole, but the record line did not, so the block is kept with no
    // records and ok is false.
    const BlockReadResult r = CrossSectionFile::Read(failing);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    ASSERT_EQ(Names(r), (Records { "Tunnel 1" }));
    EXPECT_TRUE(r.blocks[0].records.empty());

    // A path that cannot be opened fails, and the error names the path.
    const BlockReadResult missing = CrossSectionFile::ReadFile(QStringLiteral("/nonexistent/x.TLN"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("/nonexistent/x.TLN")));
}

} // namespace
