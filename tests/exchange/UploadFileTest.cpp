#include "exchange/UploadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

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

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// A byte-order mark before the first line loads nothing of its own: the file
// loads as it does without one, first header included.
TEST(UploadFile, LeadingByteOrderMarkIsSkipped)
{
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        int type;
        std::string bytes;
    } cases[] = {
        { 13, ReadBytes(GALVORA_REPO_SAMPLES "/Tunnel.TLN") },
        { 11, ReadBytes(GALVORA_REPO_SAMPLES "/Tunnel.HLN") },
        { 12, ReadBytes(GALVORA_REPO_SAMPLES "/Tunnel.VLN") },
        { 10, "P1,100.000,200.000,10.000\r\nP2,110.000,200.000,10.000\r\n" },
        { 99, "only line" },
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.type;
        const kes::UploadFile plain = kes::LoadUploadBytes(c.type, c.bytes);
        const kes::UploadFile marked = kes::LoadUploadBytes(c.type, bom + c.bytes);
        EXPECT_EQ(marked.text, plain.text) << c.type;
        EXPECT_EQ(marked.blockNames, plain.blockNames) << c.type;
        EXPECT_EQ(marked.blockTexts, plain.blockTexts) << c.type;
        EXPECT_EQ(marked.text.find(bom), std::string::npos) << c.type;
    }
    // The sample's first section is the one a mark used to hide.
    const kes::UploadFile sections
        = kes::LoadUploadBytes(13, bom + ReadBytes(GALVORA_REPO_SAMPLES "/Tunnel.TLN"));
    const std::string first = "Excavation,A,-4.8000,0.0000,0,B,-4.8000,3.5000,,\r\n";
    EXPECT_EQ(sections.text.substr(0, first.size()), first);
    EXPECT_EQ(std::count(sections.text.begin(), sections.text.end(), '\n'), 8);
    // Only a mark at the very start is skipped.
    EXPECT_EQ(kes::LoadUploadBytes(99, "a\n" + bom + "b\n").text, "a\r\n" + bom + "b\r\n");
}

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// One header with a name of `nameLength` characters over `lines` lines "1".
std::string LongNameOverShortLines(std::size_t nameLength, std::size_t lines)
{
    std::string bytes = ">>" + std::string(nameLength, 'N') + ",1\n";
    for (std::size_t i = 0; i < lines; ++i)
        bytes += "1\n";
    return bytes;
}

// A cross-section file puts its section name before every line. What that
// would make of a file is counted as it loads: past four times the file (and
// a small allowance) the file is refused whole, so memory stays a small
// multiple of the file whatever its shape.
TEST(UploadFile, ALoadThatWouldOutgrowTheFileIsRefused)
{
    // 1000 lines under a name of n characters load n + 4 bytes each
    // ("N..N,1\r\n") from a file of n + 5 + 2000 bytes: the last name that
    // fits 4 * (n + 2005) + 65536 is 69 characters long.
    const struct {
        const char* name;
        int type;
        std::string bytes;
        bool refused;
    } cases[] = {
        { "name of 69 over 1000 lines", 13, LongNameOverShortLines(69, 1000), false },
        { "name of 70 over 1000 lines", 13, LongNameOverShortLines(70, 1000), true },
        { "one long name over a few lines", 13, LongNameOverShortLines(10000, 5), false },
        { "long name over many lines", 13, LongNameOverShortLines(65536, 20000), true },
        { "the same as plain lines", 10, LongNameOverShortLines(65536, 20000), false },
        { "the same as an alignment file", 11, "BeginRoad,1\n" + LongNameOverShortLines(65536, 20000),
            false },
        // Block names and their slots are counted too: a file of nothing but
        // empty headers would cost far more than its size in slots.
        { "alignment file of empty headers", 12, "BeginRoad,1\n" + Repeat(">>\n", 200000), true },
        { "alignment file of 5000 ordinary blocks", 11,
            "BeginRoad,1\n" + Repeat(">>A1234,1\r\r\n1.000,0,99999999.999,100,200\r\r\n", 5000), false },
        { "the sample sections", 13, ReadBytes(GALVORA_REPO_SAMPLES "/Tunnel.TLN"), false },
    };
    for (const auto& c : cases) {
        const kes::UploadFile file = kes::LoadUploadBytes(c.type, c.bytes);
        EXPECT_EQ(file.tooLarge, c.refused) << c.name;
        EXPECT_TRUE(file.opened) << c.name;
        std::size_t held = file.text.size();
        for (std::size_t k = 0; k < file.blockNames.size(); ++k)
            held += file.blockNames[k].size() + file.blockTexts[k].size() + 2 * sizeof(std::string);
        EXPECT_LE(held, 4 * c.bytes.size() + 65536) << c.name;
        if (c.refused) {
            EXPECT_TRUE(file.text.empty()) << c.name;
            EXPECT_TRUE(file.blockNames.empty()) << c.name;
            EXPECT_TRUE(file.blockTexts.empty()) << c.name;
        } else {
            EXPECT_FALSE(file.text.empty()) << c.name;
        }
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
        EXPECT_EQ(kes::BuildUploadLines(text).ToStrings(), lines) << text;
}

} // namespace
