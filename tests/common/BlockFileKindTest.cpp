// Telling the kinds of block file apart, and the .TLN reading that keeps
// only element records.
#include "common/BlockFileKind.h"
#include "common/CrossSectionFile.h"
#include "common/RoadFile.h"

#include "BlockFileTestHelpers.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace common;

namespace {

// GALVORA_REPO_SAMPLES names the samples directory. A file that cannot be opened gives non-sample
// text, so the kind check fails instead of the read throwing.
std::string Sample(const char* name)
{
    QFile file(QStringLiteral(GALVORA_REPO_SAMPLES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

TEST(BlockFileKind, RecordsOfEachKind)
{
    struct Case {
        const char* record;
        bool alignment, profile, element;
    };
    // Alignment records have five fields, with the type in the second field. The radius field may
    // be non-numeric, but the coordinates may not. Profile records have four numeric fields.
    // Element records join two named points, with seven or nine fields. A curve type needs its
    // angle and radius fields filled.
    const Case cases[] = {
        { "0.0000,0,99999999.999,5000.0000,3000.0000", true, false, false },
        { "120,1,-250.,5084.85,3084.85", true, false, false },
        { "120,4,250,5084.85,3084.85", false, false, false }, // no such alignment type
        { "120,1,n/a,5084.85,3084.85", true, false, false }, // the radius as typed
        { "120,1,250,n/a,3084.85", false, false, false },
        { "0.0000,100.0000,0.0000,0.0000", false, true, false },
        { "200,103,5000,57.5,", false, true, false }, // a trailing comma the RoadFile trims
        { "200,103,abc,57.5", false, false, false },
        { "A,-4.8000,0.0000,0,B,-4.8000,3.5000,,", false, false, true },
        { "B,-4.8,3.5,1,C,4.8,3.5,3.141593,4.8", false, false, true },
        { "A,0,0,0,B,3,0", false, false, true }, // a line without its two empty fields
        { ",,,,,,,,", false, false, false },
        { "A,0,0,1,B,3,0,,", false, false, false }, // a curve without angle and radius
        { "A,0,0,2,B,3,0,,", false, false, false },
        { "A,1e3,0,0,B,x,0,,", false, false, false },
        { "S1,4.6883,0.3828,0.000,0,0", false, false, false }, // a measured point
        { "", false, false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAlignmentRecord(c.record), c.alignment) << c.record;
        EXPECT_EQ(IsProfileRecord(c.record), c.profile) << c.record;
        EXPECT_EQ(IsElementRecord(c.record), c.element) << c.record;
    }
    // A number field may have surrounding spaces, a sign, an exponent, or a dot on only one side
    // of the digits. Hex, inf, nan and incomplete exponents are refused.
    for (const char* number : { "12", "-0.5", " 7 ", "+3", "1e3", "2.5E-2", "250.", ".5" })
        EXPECT_TRUE(IsNumberField(number)) << number;
    for (const char* text : { "", " ", "12abc", "n/a", "-", ".", "1e", "1 2", "0x10", "inf", "nan" })
        EXPECT_FALSE(IsNumberField(text)) << text;
}

TEST(BlockFileKind, TheSamplesAndTheirNames)
{
    // Each sample is classified from its contents alone, because the text, not a file name, is
    // passed in.
    EXPECT_EQ(KindOfBlockFile(Sample("Tunnel.HLN")), BlockFileKind::Alignment);
    EXPECT_EQ(KindOfBlockFile(Sample("Tunnel.VLN")), BlockFileKind::Profile);
    EXPECT_EQ(KindOfBlockFile(Sample("Tunnel.TLN")), BlockFileKind::Section);
    EXPECT_EQ(KindOfBlockFile(Sample("Survey.obs")), BlockFileKind::Measurement);
    // A measured file without its header, and files of no plain kind.
    EXPECT_EQ(KindOfBlockFile("S1,1,2\r\nS2,3,4\r\n"), BlockFileKind::Unknown);
    EXPECT_EQ(KindOfBlockFile("BeginRoad,1\r\r\n>>A,0\r\r\nEndRoad"), BlockFileKind::Unknown);
    EXPECT_EQ(KindOfBlockFile(""), BlockFileKind::Unknown);
    EXPECT_EQ(KindOfBlockFile("\x89PNG\r\n\x1A\n"), BlockFileKind::Unknown);

    // Only the last extension counts, with any letter case, and only after a dot in the final path
    // component.
    EXPECT_EQ(KindOfFileName("/a/Tunnel.hln"), BlockFileKind::Alignment);
    EXPECT_EQ(KindOfFileName("b.VLN"), BlockFileKind::Profile);
    EXPECT_EQ(KindOfFileName("c.Tln"), BlockFileKind::Section);
    EXPECT_EQ(KindOfFileName("Survey.OBS"), BlockFileKind::Measurement);
    for (const char* other : { "a.xml", "a.dxf", "HLN", "a.HLN/b", "a.HLNX", "" })
        EXPECT_EQ(KindOfFileName(other), BlockFileKind::Unknown) << other;
}

TEST(CrossSectionFileElements, RecordsThatAreNoElementAreLeftOutWithTheirLines)
{
    const std::string bytes = ">>Excavation,4\r\r\n"
                              "A,-4.8,0,0,B,-4.8,3.5,,\r\r\n"
                              ",,,,,,,,\r\r\n"
                              "B,-4.8,3.5,1,C,4.8,3.5,3.141593,4.8\r\r\n"
                              ">>Second,2\r\r\n"
                              "C,4.8,3.5,0,D,n/a,0,,\r\r\n"
                              "D,4.8,0,0,A,-4.8,0,,\r\r\n";
    const BlockReadResult r = ToBlocks(CrossSectionFile::ReadElementViews(bytes));
    ASSERT_EQ(r.blocks.size(), 2u);
    EXPECT_EQ(r.blocks[0].records,
        (std::vector<std::string> { "A,-4.8,0,0,B,-4.8,3.5,,", "B,-4.8,3.5,1,C,4.8,3.5,3.141593,4.8" }));
    EXPECT_EQ(r.blocks[1].records, std::vector<std::string> { "D,4.8,0,0,A,-4.8,0,," });
    EXPECT_EQ(r.notRead.skippedRecords, 2);
    EXPECT_EQ(r.notRead.skippedLines, (std::vector<int> { 3, 6 }));

    // The plain reader keeps every record, as before.
    EXPECT_EQ(CrossSectionFile::Read(bytes).blocks[0].records.size(), 3u);
    EXPECT_EQ(CrossSectionFile::Read(bytes).notRead.skippedRecords, 0);

    // Only the first few lines are listed; all are counted.
    std::string many = ">>S,30\n";
    for (int i = 0; i < 30; ++i)
        many += ",,,,,,,,\n";
    const BlockViewResult m = CrossSectionFile::ReadElementViews(many);
    EXPECT_EQ(m.notRead.skippedRecords, 30);
    EXPECT_EQ(m.notRead.skippedLines, (std::vector<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
}

TEST(BlockFileLineEnds, ALoneCrInsideACrLfFileEndsItsRecord)
{
    // One record in each file ends with a lone CR. It still ends the record, so three records are
    // read instead of two.
    const std::string tln = ">>S,3\r\nA,0,0,0,B,0,1,,\rB,0,1,0,C,1,1,,\r\nC,1,1,0,A,0,0,,\r\n";
    EXPECT_EQ(CrossSectionFile::Read(tln).blocks.at(0).records,
        (std::vector<std::string> { "A,0,0,0,B,0,1,,", "B,0,1,0,C,1,1,,", "C,1,1,0,A,0,0,," }));
    const std::string hln = "BeginRoad,1\r\n>>A,3\r\n0,0,99999999.999,0,0\r10,0,99999999.999,0,10\r\n"
                            "20,3,99999999.999,0,20\r\nEndRoad";
    const BlockReadResult road = RoadFile::Read(hln);
    EXPECT_EQ(road.blocks.at(0).records,
        (std::vector<std::string> {
            "0,0,99999999.999,0,0", "10,0,99999999.999,0,10", "20,3,99999999.999,0,20" }));
    EXPECT_EQ(road.notRead.skippedRecords, 0);
    EXPECT_EQ(road.notRead.unreadLines, 0);
}

TEST(BlockFileLineEnds, ATrailingCtrlZIsTheEndOfTheFile)
{
    // The file ends with one or more Ctrl+Z bytes, with or without a line end before them. They
    // end the file and are not reported as unread lines.
    for (const std::string end : { "EndRoad\x1A", "EndRoad\r\n\x1A", "EndRoad\r\r\n\x1A\x1A" }) {
        const BlockReadResult r
            = RoadFile::Read("BeginRoad,1\r\r\n>>A,1\r\r\n0,0,99999999.999,0,0\r\r\n" + end);
        EXPECT_EQ(r.blocks.at(0).records.size(), 1u);
        EXPECT_EQ(r.notRead.unreadLines, 0) << end.size();
    }
    const BlockReadResult tln = CrossSectionFile::Read(">>S,1\r\r\nA,0,0,0,B,0,1,,\r\r\n\x1A");
    EXPECT_EQ(tln.blocks.at(0).records, std::vector<std::string> { "A,0,0,0,B,0,1,," });
    // A default LinesNotRead means nothing was skipped and no line was left unread.
    EXPECT_EQ(tln.notRead, LinesNotRead {});
}

} // namespace
