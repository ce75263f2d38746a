#include "common/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace common;

namespace {

std::vector<std::string> Lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    LineReader reader(bytes);
    std::string_view line;
    while (reader.Next(line))
        lines.emplace_back(line);
    return lines;
}

TEST(LineReader, LinesAsTextModeReadsThem)
{
    using L = std::vector<std::string>;
    struct Case {
        std::string bytes;
        L lines;
    };
    const Case cases[] = {
        { "a\nb", { "a", "b" } },
        { "a\nb\n", { "a", "b" } },
        { "a\r\nb\r\n", { "a", "b" } },
        { "a\r\r\nb\r\r\n", { "a\r", "b\r" } },
        { "a\n\nb\n", { "a", "", "b" } },
        // A CR before a record ends its line, also in a file with LF; a CR
        // run before a record keeps one CR, as CR CR LF does.
        { "a\rb\n", { "a", "b" } },
        { "a\r\nb\rc\r\nd\r\n", { "a", "b", "c", "d" } },
        { "a\r\r\nb\rc\r\r\n", { "a\r", "b", "c\r" } },
        { "a\r\rb\r\r\n", { "a\r", "b\r" } },
        { "a\nb\rc", { "a", "b", "c" } },
        { "a\nb\r", { "a", "b\r" } }, // a CR at the very end is before no record
        { "\n", { "" } },
        { "\r\n\r\n", { "", "" } },
        { "", {} },
        { std::string("x\0y\n", 4), { std::string("x\0y", 3) } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << "bytes of size " << c.bytes.size();
}

TEST(LineReader, FileWithoutAnyLfIsCutAtEachCr)
{
    using L = std::vector<std::string>;
    struct Case {
        std::string bytes;
        L lines;
    };
    const Case cases[] = {
        { "a\r", { "a" } },
        { "a\rb", { "a", "b" } },
        { "a\rb\r", { "a", "b" } },
        { "a\r\rb\r", { "a", "", "b" } }, // an empty line, as the stop rules see it
        { "\r", { "" } },
        { "abc", { "abc" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(LineReader, LeadingByteOrderMarkIsNoPartOfTheFirstLine)
{
    using L = std::vector<std::string>;
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string bytes;
        L lines;
    };
    const Case cases[] = {
        { bom + ">>A,1\r\r\nr\r\r\n", { ">>A,1\r", "r\r" } }, { bom + ">>A,1\nr\n", { ">>A,1", "r" } },
        { bom + ">>A,1\rr\r", { ">>A,1", "r" } }, { bom, {} },
        { bom + bom + "a\n", { bom + "a" } }, // only the first mark is the file's
        { "a\n" + bom + "b\n", { "a", bom + "b" } }, // a mark inside the file is text
        { "\xEF\xBB"
          "a\n",
            { "\xEF\xBB"
              "a" } }, // not a whole mark
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(LineReader, CountsLinesAndTellsWhatIsLeft)
{
    struct Case {
        std::string bytes;
        int taken; // lines read before asking
        int lineNumber;
        int restLines;
        bool restHoldsText;
    };
    const Case cases[] = {
        { "a\n\nb\n \t\n", 2, 2, 2, true },
        { "a\n\nb\n \t\n", 3, 3, 1, false },
        { "a\n\nb\n \t\n", 4, 4, 0, false },
        { "a\r\r\n\r\r\nEndRoad", 1, 1, 2, true },
        { "a\r\r\n\r\r\n\r\r\n", 1, 1, 2, false }, // CR CR LF blank lines hold no text
        { "\xEF\xBB\xBF"
          "a\rb\r\rc",
            2, 2, 2, true },
        { "", 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        LineReader reader(c.bytes);
        std::string_view line;
        for (int i = 0; i < c.taken; ++i)
            ASSERT_TRUE(reader.Next(line)) << c.bytes;
        EXPECT_EQ(reader.LineNumber(), c.lineNumber) << c.bytes;
        const LineReader::Rest rest = reader.RestOfLines();
        EXPECT_EQ(rest.lines, c.restLines) << c.bytes;
        EXPECT_EQ(rest.holdsText, c.restHoldsText) << c.bytes;
        // Asking reads nothing: the next line is still there.
        int left = 0;
        while (reader.Next(line))
            ++left;
        EXPECT_EQ(left, c.restLines) << c.bytes;
    }
}

} // namespace
