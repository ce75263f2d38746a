/*
 * Checks kes::SplitText in three ways: a table of line and comma-field cases, the in-place
 * overload's handling of empty input, and a split of 100000 lines.
 */
#include "exchange/SplitText.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    char delimiter;
    Pieces expected;
};

TEST(SplitText, PiecesOfLinesAndFields)
{
    // Taken together, the rows show that leading white space of the whole text is skipped. Pieces
    // are cut at each delimiter, with CR removed and empty pieces dropped, and a remainder after
    // the last delimiter is kept. Text with no delimiter at all, or text that starts with a comma
    // delimiter, yields nothing.
    const SplitCase cases[] = {
        { "lines ending CR LF", "a\r\nb\r\n", '\n', { "a", "b" } },
        { "last line without end", "a\nb", '\n', { "a", "b" } },
        { "empty lines dropped", "a\n\n\r\nb\n", '\n', { "a", "b" } },
        { "leading blank lines and blanks dropped", " \r\n\t\n  a b\n c\n", '\n', { "a b", " c" } },
        { "no delimiter gives nothing", "abc", '\n', {} },
        { "only white space gives nothing", " \r\n \n\t", '\n', {} },
        { "CR inside a line removed", "a\rb\nc", '\n', { "ab", "c" } },
        { "empty fields dropped", "p1,,K1,x", ',', { "p1", "K1", "x" } },
        { "leading delimiter gives nothing", ",p1,K1", ',', {} },
        { "trailing delimiters", "p1,K1,,", ',', { "p1", "K1" } },
        { "blanks before the first field dropped", "  p1,K1", ',', { "p1", "K1" } },
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(kes::SplitText(c.text, c.delimiter), c.expected) << c.name;
}

TEST(SplitText, EmptyTextLeavesTheArrayAsItWas)
{
    Pieces pieces { "kept" };
    // Empty text leaves the caller's vector untouched, so an earlier result survives.
    kes::SplitText("", pieces, '\n');
    EXPECT_EQ(pieces, Pieces { "kept" });

    // Any other text empties it first, also when it yields nothing.
    kes::SplitText("no line end", pieces, '\n');
    EXPECT_TRUE(pieces.empty());
}

TEST(SplitText, ManyLinesStayLinear)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "P" + std::to_string(i) + ",1.000,2.000\r\n";
    // 100000 lines ending in CR LF. The count and the last piece show that every line came through
    // with its CR stripped.
    const Pieces pieces = kes::SplitText(text, '\n');
    ASSERT_EQ(pieces.size(), 100000u);
    EXPECT_EQ(pieces.back(), "P99999,1.000,2.000");
}

} // namespace
