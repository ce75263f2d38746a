#include "exchange/DownloadProtocol.h"
#include "SerialPtyPeer.h"
#include "exchange/DataTypeCode.h"
#include "exchange/RecordFrame.h"
#include "platform/SerialPort.h"

#include <gtest/gtest.h>
#include <iterator>
#include <random>

using namespace kes;

TEST(DataTypeCode, CaptionIsTwoBlanksAndTheDescriptionOfTheCode)
{
    const std::pair<int, const char*> cases[] = {
        { 10, "  Corvanta Application -> Fixed Point File" },
        { 13, "  Corvanta Application -> Cross Section File" },
        { 16, "  Corvanta Application -> Corss Section Survey" },
        { 17, "  Corvanta Application -> Stake Stakeout File" },
        { 20, "  Halvesk Application -> Fixed Point File" },
        { 21, "  Ostrelin  Application -> Format 1 File" },
        { 22, "  Ostrelin  Application -> Format 2 File" },
        { 33, "  Pavrique Application -> Stakeout File" },
        { 36, "  Zendrell Application -> Measurement File" },
        { 99, "  Unkonwn file type" },
        { 18, "  Unkonwn file type" },
        { 0, "  Unkonwn file type" },
        { -5, "  Unkonwn file type" },
    };
    for (const auto& [code, caption] : cases)
        EXPECT_EQ(DataTypeCaption(code), caption) << code;
    for (int code = 10; code <= 17; ++code)
        EXPECT_EQ(DataTypeStringId(code), 161 + code);
}

TEST(DataTypeCode, ReadsAtMostTwoCharactersLikeAtoi)
{
    const std::pair<const char*, int> cases[] = {
        { "13", 13 },
        { "99", 99 },
        { "1x", 1 },
        { "x1", 0 },
        { " 7", 7 },
        { "-1", -1 },
        { "", 0 },
        { "5", 5 },
        { "123", 12 },
        { "+4", 4 },
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ParseDataTypeCode(text), code) << text;
}

TEST(DownloadProtocol, FirmwareValueIsReadFromTheTailOfTheText)
{
    // "*591..0011200 ": the first "0 " sits at 12, so the last 6 characters
    // "11200 " hold the value.
    const std::string accepted = "*591..0011200 ";
    EXPECT_EQ(ParseFirmwareValue(accepted, accepted.find("0 ")), 11200);
    const std::string refused = "*591..0011199 0 ";
    EXPECT_EQ(ParseFirmwareValue(refused, refused.find("0 ")), 11199);
    EXPECT_EQ(ParseFirmwareValue("*591..", 6), 0); // count not positive
    EXPECT_EQ(ParseFirmwareValue("0 *591..", 0), 0);
    EXPECT_EQ(ParseFirmwareValue("ab", 40), 0); // count beyond the text: all of it, no digits
    EXPECT_EQ(ParseFirmwareValue("*591..99999999999999999990 ", 25), 2147483647); // no overflow
}

TEST(DownloadProtocol, ActsOnFirmwareAnswerHeaderAndEndMarker)
{
    struct Case {
        const char* name;
        std::string text;
        std::string textAfter;
        bool firmware, refused, header;
        int type;
        std::string downloadName;
        bool finished;
    };
    const Case cases[] = {
        { "firmware accepted", "*591..0011200 ", "", true, false, false, 0, "", false },
        { "firmware refused", "*591..0011199 0 ", "", true, true, false, 0, "", false },
        { "framed answer with its line end", "*591..00000000 11200\r\n", "", true, false, false, 0, "",
            false },
        { "framed answer refused", "*591..00000000 11199\r\n", "", true, true, false, 0, "", false },
        { "firmware answer not complete yet", "*591..00112", "*591..00112", false, false, false, 0, "",
            false },
        { "header with data", "junkDOWNLOAD13 PROJ1\r\nA,1\r\nB,2\r\n", "A,1\r\nB,2\r\n", false, false, true,
            13, "PROJ1", false },
        { "header whose line end did not come", "DOWNLOAD11 ROAD", "", false, false, true, 11, "ROAD",
            false },
        { "header cut after the code", "DOWNLOAD1", "", false, false, true, 1, "", false },
        { "bare header", "DOWNLOAD", "", false, false, true, 0, "", false },
        { "whole short download", "DOWNLOAD10 P\r\n1,2,3\r\nSENDFINISH\r\nrest", "1,2,3\r\n", false, false,
            true, 10, "P", true },
        { "second marker", "x\r\nDownload Finish\r\n", "x\r\n", false, false, false, 0, "", true },
        { "SENDFINISH wins over the earlier other marker", "Download Finish a SENDFINISH",
            "Download Finish a ", false, false, false, 0, "", true },
        { "plain data", "1,2\r\n", "1,2\r\n", false, false, false, 0, "", false },
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const ReceiveResult r = ProcessReceivedText(text);
        EXPECT_EQ(text, c.textAfter) << c.name;
        EXPECT_EQ(r.firmwareAnswer, c.firmware) << c.name;
        EXPECT_EQ(r.firmwareRefused, c.refused) << c.name;
        EXPECT_EQ(r.header, c.header) << c.name;
        if (c.header) {
            EXPECT_EQ(r.downloadType, c.type) << c.name;
            EXPECT_EQ(r.downloadName, c.downloadName) << c.name;
        }
        EXPECT_EQ(r.finished, c.finished) << c.name;
    }
}

TEST(DownloadProtocol, StatusLogLinesAndItsLimit)
{
    std::string log;
    EXPECT_EQ(
        AppendStatusLine(log, "Data upload finished!", 7, 5, 9), "[07:05:09]: Data upload finished!\r\n");
    EXPECT_EQ(log, "[07:05:09]: Data upload finished!\r\n");

    log.assign(kMaxStatusLogChars - 20, 'x');
    const std::string shown = AppendStatusLine(log, "passes the limit", 23, 59, 59);
    EXPECT_EQ(shown.size(), kMaxStatusLogChars - 20 + 12 + 16 + 2);
    EXPECT_TRUE(log.empty()) << "emptied once longer than the limit";
    EXPECT_EQ(AppendStatusLine(log, "next", 0, 0, 0), "[00:00:00]: next\r\n");

    log.assign(kMaxStatusLogChars - 14, 'x'); // ends exactly at the limit: kept
    AppendStatusLine(log, "", 1, 2, 3);
    EXPECT_EQ(log.size(), kMaxStatusLogChars);
}

TEST(DownloadProtocol, ReadsQueuedBytesInChunksCutAtNul)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(peer.slavePath()));
    std::string chunk;
    EXPECT_FALSE(ReadQueuedChunk(port, chunk)) << "nothing queued";

    ASSERT_TRUE(peer.Send(std::string("ab\0cd", 5) + "ef"));
    auto waitQueued = [&](int n) {
        for (int i = 0; i < 400 && port.InputQueueSize() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    waitQueued(7);
    ASSERT_TRUE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk, "ab") << "the bytes after a NUL in the same read are lost";
    EXPECT_FALSE(ReadQueuedChunk(port, chunk));

    ASSERT_TRUE(peer.Send(std::string(1500, 'z')));
    waitQueued(1500);
    ASSERT_TRUE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk.size(), kMaxChunkBytes);
    ASSERT_TRUE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk.size(), 1500 - kMaxChunkBytes) << "the next tick takes the rest";

    port.Close();
    EXPECT_FALSE(ReadQueuedChunk(port, chunk));
    EXPECT_EQ(chunk, "");
}

TEST(DownloadProtocol, ArbitraryLineNoiseKeepsTheCollectedTextConsistent)
{
    const std::string pieces[] = { "DOWNLOAD", "SENDFINISH", "Download Finish", "*591..", "0 ", "13", "\r",
        "\n", "\r\n", std::string(1, '\0'), "\x1A", "\x1B", "\x1C", "\x1D", "\xFF", "ab", "9" };
    std::mt19937 random(1234);
    for (const bool plain : { false, true }) {
        std::string dataText;
        for (int tick = 0; tick < 3000; ++tick) {
            std::string bytes;
            const int count = static_cast<int>(random() % 40);
            for (int i = 0; i < count; ++i)
                bytes += pieces[random() % std::size(pieces)];
            bytes = bytes.substr(0, kMaxChunkBytes);
            const std::string chunk(bytes.c_str()); // cut at the first NUL, as a tick does
            const std::string decoded = DecodeChunk(chunk, plain);
            if (!plain) {
                ASSERT_EQ(decoded.find_first_of("\x1A\x1B\x1C\x1D"), std::string::npos);
            }
            dataText += decoded;
            const ReceiveResult r = ProcessReceivedText(dataText);
            ASSERT_EQ(dataText.find("SENDFINISH"), std::string::npos);
            if (r.firmwareAnswer) {
                ASSERT_TRUE(dataText.empty() || r.header);
            }
            ASSERT_LE(r.downloadType, 99);
            ASSERT_GE(r.downloadType, -9);
            if (dataText.size() > 100000)
                dataText.clear();
        }
    }
}
