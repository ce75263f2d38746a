/*
 * Checks the pure export functions: BuildExport turns received text of a numeric data type plus a
 * name into file bytes and an ok flag, ExportExtension picks the file suffix for a type, and
 * ExportBasePath cuts the suffix off a chosen path. Golden cases compare the bytes against fixture
 * files, and table cases pin each type's layout. Other cases check that a malformed survey line
 * fails the whole export with no bytes, and that many survey sections merge by key in first-seen
 * order.
 */
#include "exchange/ExportData.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened records a failure naming it but still returns an empty string, so
// the comparison that follows fails too instead of the test stopping.
std::string Fixture(const std::string& name)
{
    QFile f(QStringLiteral(GALVORA_FIXTURES "/") + QString::fromStdString(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll().toStdString();
}

// Ties a data type to a fixture holding the received text and a fixture holding the file expected
// from it.
struct GoldenCase {
    int type;
    const char* input;
    const char* expected;
};

// Received text in, file bytes out, for the layouts Galvora reads.
TEST(ExportData, GoldenFiles)
{
    const GoldenCase cases[] = {
        { 11, "exchange/transfer_horizontal_in.txt", "exchange/transfer_horizontal.HLN" },
        { 13, "exchange/transfer_sections_in.txt", "exchange/transfer_sections.TLN" },
        { 16, "exchange/transfer_survey_in.txt", "exchange/transfer_survey.OBS" },
    };
    for (const GoldenCase& c : cases) {
        // The name argument shows up in survey section headers, as the later ">>K1,100,N" case
        // shows for the name N.
        const kes::ExportContent content = kes::BuildExport(c.type, Fixture(c.input), "SURVEY1");
        EXPECT_TRUE(content.ok) << c.input;
        EXPECT_EQ(content.bytes, Fixture(c.expected)) << c.input;
    }
}

// The one-block road file is the same file the shared block-file tests hold
// as the data exchange tool's: the alignment readers are proven on it.
TEST(ExportData, VerticalRoadFileMatchesTheSharedFixture)
{
    // Two CRLF-ended rows of type 12 (the .VLN suffix in the extension table) with an empty name.
    const std::string received = "0.000,100.000,0,0\r\n250.000,103.500,5000,40\r\n";
    EXPECT_EQ(kes::BuildExport(12, received, "").bytes, Fixture("common/exchange_default.VLN"));
}

struct LayoutCase {
    const char* name;
    int type;
    std::string text;
    std::string expected;
};

TEST(ExportData, LayoutsByType)
{
    // Type 10 drops empty lines and an unterminated last line. Type 11 with no complete line still
    // yields an empty Default block. Types 33 to 36, 99 and 0 turn LF into CRLF or add one, and
    // type 35 trims leading spaces.
    const LayoutCase cases[] = {
        { "fixed points: lines", 10, "P1,1,2\r\n\r\nP2,3,4\r\n", "P1,1,2\r\nP2,3,4\r\n" },
        { "fixed points without a line end: empty file", 10, "P1,1,2", "" },
        { "road file of no line", 11, "text", "BeginRoad,1\r\n>>Default,0\r\nEndRoad\r\n" },
        { "sections: no line gives no block", 13, "S1,a", "" },
        { "sections: line end inside the text only", 13, "S1,a\nS1,b", ">>S1,2\r\na\r\nb\r\n" },
        { "survey: no line gives an empty file", 16, "P,K,I,3,4,5,6,7,8", "" },
        { "csv lines", 33, "a;b\nc;d\n", "a;b\r\nc;d\r\n" },
        { "csv check: whole text without line end", 34, "a;b", "a;b\r\n" },
        { "design lines", 35, " x\n", "x\r\n" },
        { "measurement: whole text", 36, "m1 m2", "m1 m2\r\n" },
        { "unknown type: whole text", 99, "just one line", "just one line\r\n" },
        { "a type never announced: plain lines", 0, "a\nb", "a\r\nb\r\n" },
        { "section check goes to plain lines", 14, "S1,a,b\n", "S1,a,b\r\n" },
    };
    for (const LayoutCase& c : cases) {
        const kes::ExportContent content = kes::BuildExport(c.type, c.text, "N");
        EXPECT_TRUE(content.ok) << c.name;
        EXPECT_EQ(content.bytes, c.expected) << c.name;
    }
}

TEST(ExportData, MalformedSurveyLinesStopTheExport)
{
    // One bad line anywhere fails the whole export, even after a good line has been laid out.
    const LayoutCase cases[] = {
        { "one field", 16, "P1,K1,100,x,1,2,3,4,5\nlonely,\n", "" },
        { "no comma at all", 16, "P1,K1,100,x,1,2,3,4,5\nlonely\n", "" },
        { "begins with a comma", 16, ",P1,K1,100,x,1,2,3,4,5\n", "" },
        { "new section without info", 16, "P1,K1,100,x,1,2,3,4,5\nP2,K2\n", "" },
        { "empty fields leave too few", 16, "P1,,,K1\n", "" },
    };
    for (const LayoutCase& c : cases) {
        const kes::ExportContent content = kes::BuildExport(c.type, c.text, "N");
        EXPECT_FALSE(content.ok) << c.name;
        EXPECT_TRUE(content.bytes.empty()) << c.name;
    }
    // Two fields are enough to continue the current section.
    const kes::ExportContent content = kes::BuildExport(16, "P1,K1,100,x,1,2,3,4,5\nP2,K1\n", "N");
    EXPECT_TRUE(content.ok);
    // Traced from "P1,K1,100,x,1,2,3,4,5": the header takes the second and third fields plus the
    // name, and the row takes the first field and fields five to nine, dropping "x". The P2 line
    // adds no row.
    EXPECT_EQ(content.bytes, ">>K1,100,N\r\nP1,1,2,3,4,5\r\n");
}

TEST(ExportData, ManySurveySectionsStayInOrder)
{
    // 2000 sections of 1000 keys, every key twice: the merge must not be
    // quadratic, and each key's block keeps its first occurrence first.
    std::string text;
    // Builds 2000 lines: round 0 gives keys K0..K999 with info I0, and round 1 repeats every key
    // with I1. Merged, each key gets one header that keeps I0, with the P0 row before the P1 row.
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < 1000; ++k)
            text += "P" + std::to_string(round) + ",K" + std::to_string(k) + ",I" + std::to_string(round)
                + ",x,1,2,3,4,5\n";
    const kes::ExportContent content = kes::BuildExport(16, text, "N");
    ASSERT_TRUE(content.ok);
    EXPECT_TRUE(content.bytes.starts_with(">>K0,I0,N\r\nP0,1,2,3,4,5\r\nP1,1,2,3,4,5\r\n>>K1,I0,N\r\n"));
    // Counts header markers by searching again two bytes past each hit.
    std::size_t headers = 0;
    for (std::size_t at = content.bytes.find(">>"); at != std::string::npos;
         at = content.bytes.find(">>", at + 2))
        ++headers;
    EXPECT_EQ(headers, 1000u);
}

TEST(ExportData, ExtensionsAndBasePath)
{
    // Types 14, 20, 99 and the negative -5 all fall back to .TXT.
    const std::pair<int, const char*> extensions[] = {
        { 10, ".CPT" },
        { 11, ".HLN" },
        { 12, ".VLN" },
        { 13, ".TLN" },
        { 14, ".TXT" },
        { 16, ".OBS" },
        { 20, ".TXT" },
        { 33, ".csv" },
        { 34, ".csv" },
        { 35, ".des" },
        { 36, ".mes" },
        { 99, ".TXT" },
        { -5, ".TXT" },
    };
    for (const auto& [type, ext] : extensions)
        EXPECT_EQ(kes::ExportExtension(type), ext) << type;

    // Only a dot in the last path component counts: "/home/x.y/survey" is kept whole, and for
    // "a.b.c" only ".c" is cut.
    const std::pair<const char*, const char*> paths[] = {
        { "/tmp/survey.txt", "/tmp/survey" },
        { "/tmp/survey", "/tmp/survey" },
        { "/tmp/a.b.c", "/tmp/a.b" },
        { "/home/x.y/survey", "/home/x.y/survey" },
        { "survey.OBS", "survey" },
    };
    for (const auto& [chosen, base] : paths)
        EXPECT_EQ(kes::ExportBasePath(chosen), base) << chosen;
}

} // namespace
