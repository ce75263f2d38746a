#include "exchange/RecordFrame.h"

#include <gtest/gtest.h>

using namespace kes;

TEST(RecordFrame, WrapsTheLineInTheFourMarkerBytes)
{
    EXPECT_EQ(FrameRecord("ab"),
        std::string("\x1A\x1B"
                    "ab"
                    "\x1C\x1D"));
    EXPECT_EQ(FrameRecord(""), std::string("\x1A\x1B\x1C\x1D"));
    std::string withNul("a\0b", 3);
    EXPECT_EQ(FrameRecord(withNul).size(), 7u);
}

TEST(RecordFrame, DecodesReceivedBytesOfEitherMode)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool plain;
        std::string text;
    };
    const Case cases[] = {
        { "two frames",
            "\x1A\x1B"
            "ab\x1C\x1D\x1A\x1B"
            "cd\x1C\x1D",
            false, "ab\r\ncd\r\n" },
        { "stray line ends vanish in framed mode",
            "\r\n\x1A\x1B"
            "a\rb\n\x1C\x1D\r\n",
            false, "ab\r\n" },
        { "frame split over chunks: first half",
            "\x1A\x1B"
            "ab",
            false, "ab" },
        { "frame split over chunks: second half", "c\x1C", false, "c\r" },
        { "plain CR LF, LF and CR", "ab\r\ncd\nef\r", true, "ab\r\ncdef\r\n" },
        { "plain keeps frame bytes",
            "\x1A"
            "a\r",
            true,
            "\x1A"
            "a\r\n" },
        { "empty", "", false, "" },
        { "empty plain", "", true, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeChunk(c.bytes, c.plain), c.text) << c.name;
}

TEST(RecordFrame, AFramedLineComesBackAsTheLineWithCrLf)
{
    for (std::string line : { "12,3456.789,1.5", "BeginRoad,1", ">>K0+100.00,2", "x" })
        EXPECT_EQ(DecodeFramedChunk(FrameRecord(line)), line + "\r\n") << line;
}
