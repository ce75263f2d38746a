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
        { "a\r", { "a\r" } }, // a lone CR ends no line
        { "a\rb\n", { "a\rb" } },
        { "\n", { "" } },
        { "\r\n\r\n", { "", "" } },
        { "", {} },
        { std::string("x\0y\n", 4), { std::string("x\0y", 3) } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << "bytes of size " << c.bytes.size();
}

} // namespace
