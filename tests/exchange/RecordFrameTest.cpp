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
        // A lone LF ends a line as CR and CR LF do.
        { "plain CR LF, LF and CR", "ab\r\ncd\nef\r", true, "ab\r\ncd\r\nef\r\n" },
        { "plain LF only", "a\nb\n\nc", true, "a\r\nb\r\n\r\nc" },
        { "plain CR CR LF", "a\r\r\nb", true, "a\r\n\r\nb" },
        { "plain LF CR", "a\n\rb", true, "a\r\n\r\nb" },
        { "plain keeps frame bytes",
            "\x1A"
            "a\r",
            true,
            "\x1A"
            "a\r\n" },
        { "empty", "", false, "" },
        { "empty plain", "", true, "" },
    };
    for (const Case& c : cases) {
        bool afterCr = false;
        EXPECT_EQ(DecodeChunk(c.bytes, c.plain, afterCr), c.text) << c.name;
    }
}

// In plain mode a CR LF pair is one line end even when a read ends between
// its two bytes: every cut of a stream into two chunks gives the text of the
// whole, which is every CR LF, CR or LF turned into CR LF.
TEST(RecordFrame, PlainLineEndsAreTheSameWhereverAReadEnds)
{
    auto expected = [](std::string s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' || s[i] == '\n') {
                out += "\r\n";
                if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                    ++i;
            } else {
                out += s[i];
            }
        }
        return out;
    };
    const std::string streams[] = {
        "DOWNLOAD16 Survey\r\nP1,1\r\nP2,2\r\n",
        "DOWNLOAD16 Survey\nP1,1\nP2,2\n",
        "DOWNLOAD16 Survey\rP1,1\rP2,2\r",
        "a\r\n\r\n\n\r\rb\n",
    };
    for (const std::string& stream : streams) {
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            bool afterCr = false;
            std::string text = DecodeChunk(stream.substr(0, cut), true, afterCr);
            text += DecodeChunk(stream.substr(cut), true, afterCr);
            EXPECT_EQ(text, expected(stream)) << testing::PrintToString(stream) << " cut at " << cut;
        }
    }
    // Framed mode leaves nothing over for the next chunk.
    bool afterCr = true;
    EXPECT_EQ(DecodeChunk("\x1A\x1Bx\r", false, afterCr), "x");
    EXPECT_FALSE(afterCr);
}

TEST(RecordFrame, AFramedLineComesBackAsTheLineWithCrLf)
{
    for (std::string line : { "12,3456.789,1.5", "BeginRoad,1", ">>K0+100.00,2", "x" })
        EXPECT_EQ(DecodeFramedChunk(FrameRecord(line)), line + "\r\n") << line;
}
