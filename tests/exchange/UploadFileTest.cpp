#include "exchange/UploadFile.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(UploadFile, TypeByExtension)
{
    const std::pair<const char*, int> cases[] = {
        { "/data/a.CPT", 10 },
        { "/data/a.hln", 11 },
        { "/data/a.Vln", 12 },
        { "/data/a.TLN", 13 },
        { "/data/a.upt", 20 },
        { "/data/a.HSC", 33 },
        { "/data/a.des", 35 },
        { "/data/a.txt", 99 },
        { "/data/a.TLN.bak", 99 },
        { "TLN", 99 },
        { ".TLN", 13 },
        { "", 99 },
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(kes::UploadTypeForPath(path), type) << path;
}

TEST(UploadFile, AlignmentFileOffersItsBlocks)
{
    const kes::UploadFile file = kes::LoadUploadFile(GALVORA_FIXTURES "/exchange/transfer_two_blocks.HLN");
    ASSERT_TRUE(file.opened);
    EXPECT_EQ(file.type, 11);
    EXPECT_EQ(file.blockNames, (Lines { "A", "B" }));
    ASSERT_EQ(file.blockTexts.size(), 2u);
    EXPECT_EQ(file.blockTexts[0],
        "0.0000,0,99999999.999,1000.0000,2000.0000\r\n100.0000,3,99999999.999,1000.0000,2100.0000\r\n");
    EXPECT_EQ(file.blockTexts[1], "0.0000,3,99999999.999,500.0000,500.0000\r\n");
    // The whole text keeps every line, container lines included, CR CR LF read as one line end.
    EXPECT_EQ(file.text,
        "BeginRoad,2\r\n>>A,2\r\n0.0000,0,99999999.999,1000.0000,2000.0000\r\n"
        "100.0000,3,99999999.999,1000.0000,2100.0000\r\n>>B,1\r\n0.0000,3,99999999.999,500.0000,500.0000\r\n"
        "EndRoad\r\n");
}

struct LoadCase {
    const char* name;
    int type;
    std::string bytes;
    std::string text;
    Lines blocks;
};

TEST(UploadFile, LoadingByType)
{
    const LoadCase cases[] = {
        { "road file without blocks: whole text, no list", 12, "BeginRoad,0\nEndRoad\n",
            "BeginRoad,0\r\nEndRoad\r\n", {} },
        { "road file: reading ends at EndRoad", 12,
            "BeginRoad,1\n>>V1,1\n0,1,0,0\nEndRoad\n>>late,1\n9,9,9,9\n",
            "BeginRoad,1\r\n>>V1,1\r\n0,1,0,0\r\nEndRoad\r\n", { "V1" } },
        { "road file: header without comma names an empty block", 11, "BeginRoad,1\n>>noname\n1,2\n",
            "BeginRoad,1\r\n>>noname\r\n1,2\r\n", { "" } },
        { "road file: first line is no block even as a header", 11, ">>X,1\n>>Y,1\n", ">>X,1\r\n>>Y,1\r\n",
            { "Y" } },
        { "plain lines: any line end becomes CR LF", 10, "a\nb\r\nc\r\r\nd", "a\r\nb\r\nc\r\nd\r\n", {} },
        { "plain lines: empty file", 99, "", "", {} },
        { "plain lines: empty lines kept", 35, "a\n\nb\n", "a\r\n\r\nb\r\n", {} },
    };
    for (const LoadCase& c : cases) {
        const kes::UploadFile file = kes::LoadUploadBytes(c.type, c.bytes);
        EXPECT_EQ(file.text, c.text) << c.name;
        EXPECT_EQ(file.blockNames, c.blocks) << c.name;
        EXPECT_EQ(file.blockTexts.size(), file.blockNames.size()) << c.name;
    }
}

TEST(UploadFile, SectionLinesCarryTheirSectionName)
{
    const kes::UploadFile file = kes::LoadUploadFile(GALVORA_FIXTURES "/exchange/transfer_upload.TLN");
    EXPECT_EQ(file.type, 13);
    EXPECT_TRUE(file.blockNames.empty());
    // Lines before the first header get no name; empty lines are no elements;
    // a header without a comma names no section; reading stops at EndRoad.
    EXPECT_EQ(file.text,
        ",S0 orphan\r\n"
        "S1,P1,0.0000,0.0000,0,P2,5.0000,0.0000,,\r\n"
        "S1,P2,5.0000,0.0000,1,P1,0.0000,0.0000,3.141593,2.5000\r\n"
        ",Q1,0.0000,0.0000,0,Q2,1.0000,0.0000,,\r\n");
}

TEST(UploadFile, EveryBlockIsKeptPastTheHundredth)
{
    std::string bytes = "BeginRoad,120\n";
    for (int b = 0; b < 120; ++b)
        bytes += ">>B" + std::to_string(b) + ",1\n" + std::to_string(b) + ",0,0,0\n";
    bytes += "EndRoad\n";
    const kes::UploadFile file = kes::LoadUploadBytes(12, bytes);
    ASSERT_EQ(file.blockNames.size(), 120u);
    ASSERT_EQ(file.blockTexts.size(), 120u);
    EXPECT_EQ(file.blockNames[100], "B100");
    EXPECT_EQ(file.blockTexts[100], "100,0,0,0\r\n");
    EXPECT_EQ(file.blockNames.back(), "B119");
    EXPECT_EQ(file.blockTexts.back(), "119,0,0,0\r\n");
}

TEST(UploadFile, AFileThatCannotBeReadLoadsNothing)
{
    const kes::UploadFile missing = kes::LoadUploadFile("/nonexistent/folder/a.TLN");
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.type, 13);
    EXPECT_TRUE(missing.text.empty());

    // Neither a folder nor a device that never ends is read.
    for (const char* path : { GALVORA_FIXTURES "/exchange", "/dev/zero" }) {
        const kes::UploadFile file = kes::LoadUploadFile(path);
        EXPECT_FALSE(file.opened) << path;
        EXPECT_TRUE(file.text.empty()) << path;
    }
}

TEST(UploadFile, UploadLines)
{
    const std::pair<std::string, Lines> cases[] = {
        { "a\r\nb\r\n", { "a", "b", "SENDFINISH" } },
        { "\r\n  \r\n  a\r\n\r\nb", { "a", "b", "SENDFINISH" } },
        { "typed without a line end", { "SENDFINISH" } },
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(kes::BuildUploadLines(text), lines) << text;
}

} // namespace
